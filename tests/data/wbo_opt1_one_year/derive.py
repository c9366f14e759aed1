"""Budget outputs of two structures under water supply option 1 in one
year (1999), no district output, river-model files on: expected ".dwb",
".BD1" and ".def" worked out by hand.

What to look at:
- ".BD1": header (2, 12, 3, 29, 12); 20 + 3 x 93 + 29 x 43 + 2 x 28 +
  24 x 121 = 4506 bytes; descriptor 4 is "C", 3, "Month Name", flag 1,
  blank units; the North Ditch's twelve records, then the South Ditch's.
- ".dwb": two blocks of 40 + 17 = 57 lines, every line 179 wide.
- ".def": the South Ditch (100 flood acres, conveyance 0.80, flood
  efficiency 0.60) diverts nothing from January to April nor in November
  and December: its system efficiency of those months is 0, below 0.5 %,
  so they take conveyance x maximum application efficiency, 0.8 x 0.6,
  written 48; from May on it diverts far more than its crops and its soil
  take (the soil is full from June), so those months write their own,
  lower system efficiency.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/).  The arithmetic is in ../wbo_common.py and ../wb_derive_common.py."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget, Struct, WbScenario  # noqa: E402
from wbo_common import Report  # noqa: E402

spec = importlib.util.spec_from_file_location("opt1", os.path.join(HERE, "..", "wb_opt1_two_years", "derive.py"))
opt1 = importlib.util.module_from_spec(spec)
spec.loader.exec_module(opt1)

SOUTH = Struct("0100502", "South Ditch", {1999: (0.80, 0.60, 0.80, 100.0, 0.0, 0.0, 0.0, 0.0, 2)},
               {1999: [0, 0, 0, 5, 30, 60, 80, 70, 30, 0, 0, 0]},
               {1999: [0, 0, 0, 0, 200, 200, 200, 200, 200, 100, 0, 0]})

if __name__ == "__main__":
    sc = WbScenario("wb", [opt1.NORTH, SOUTH], 1999, 1999, isuply=1, ism=1, psenmo=0.5, imiss2=0,
                    titles=("Budget outputs: two ditches, one year", "Water supply option 1, soil moisture",
                            "Replacement requirements, winter carry-over"))
    sc.write_all()
    b = Budget(sc)
    b.run()
    Report(sc, b).write()
    open("absent", "w").write("\n".join(["temp1", "temp2", "SCRATCH", "gtemp", "wb.wef"]) + "\n")
