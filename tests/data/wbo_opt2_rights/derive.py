"""Budget outputs of one structure under water supply option 2 (diversions
split by water-right priority), water-rights option 5 (monthly diversions,
one administration number), cutoff 12345.5, 1999-2000; the North Ditch of
../wb_opt1_two_years with a right of 12.5 cfs (administration number
10000, senior to the cutoff) and one of 2 cfs (20000, junior).  Expected
".dwb", ".BD1" and ".def" worked out by hand.

The senior decree volume of a month, 1.9835 x 12.5 x days (at least
694 acre-feet), exceeds every diversion and the total decree 14.5 cfs more
so: every month's senior share is 1 and the share beyond the decrees 0, so
the whole diversion is senior water, as under option 1 (checked below).

What to look at:
- ".dwb": the option-2 header with the senior, junior and other starting
  contents, the cutoff line (F14.5: 12345.50000), total rights 14.50 cfs,
  senior 12.50 cfs, junior 2.00 cfs, a blank line; 36 columns, every line
  359 wide; the junior and other columns 0, the replacement requirement
  column repeating the junior crop use.
- ".BD1": 48 fields, records of 197 bytes; the senior, junior and other
  non-consumed fields are net of their part of the conveyance loss and add
  up to the total non-consumed field; "Replacement Requirement" equals
  "Total Crop CU_Junior".
- ".def": the sixteen header lines only.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/)."""
import importlib.util
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget, C1, f, mul, WbScenario  # noqa: E402
from wbo_common import MONTH, Report  # noqa: E402

spec = importlib.util.spec_from_file_location("opt1", os.path.join(HERE, "..", "wb_opt1_two_years", "derive.py"))
opt1 = importlib.util.module_from_spec(spec)
spec.loader.exec_module(opt1)

NORTH = opt1.NORTH
NORTH.senasp, NORTH.junasp = f(12.5), f(2.0)


def check_bd1(path):
    """Net non-consumed senior + junior + other = total, field 47 = field 44."""
    b = open(path, "rb").read()
    ns, _, _, nf, _ = struct.unpack("<5i", b[:20])
    assert nf == 48
    off = 20 + 3 * 93 + 48 * 43 + ns * 28
    for r in range((len(b) - off) // 197):
        rec = b[off + r * 197: off + (r + 1) * 197]
        # fields 1-3 int, 4 text(3), 5-6 real, 7 text(10): the reals from byte 33
        reals = struct.unpack("<41f", rec[33:])
        fld = {k: reals[k - 8] for k in range(8, 49)}
        assert abs(fld[29] + fld[30] + fld[31] - fld[32]) < 1e-3, r
        assert fld[47] == fld[44]


if __name__ == "__main__":
    sc = WbScenario("wb", [NORTH], 1999, 2000, isuply=2, ism=1, psenmo=0.5, imiss2=0,
                    titles=("Budget outputs: one ditch with water rights", "Water supply option 2, rights option 5",
                            "Replacement requirements, winter carry-over"),
                    idaily=5, adminent="    12345.5", rights=[("0100501", 10000.0, 12.5), ("0100501", 20000.0, 2.0)])
    for y in sc.years:
        for l, d in enumerate(NORTH.div[y]):
            assert d <= mul(mul(C1, f(12.5)), f(float(MONTH[l])))     # senior share 1, nothing beyond the decrees
    sc.write_all()
    b = Budget(sc)
    b.run()
    Report(sc, b).write()
    check_bd1("expected/wb.BD1")
    open("absent", "w").write("\n".join(["temp1", "temp2", "SCRATCH", "gtemp", "wb.wef"]) + "\n")
