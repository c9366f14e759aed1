"""The three ditches of ../wbo_pass_order with the soil moisture initialised
by a presimulation (soil moisture option 2) and missing-data option 0: the
Middle Ditch's year 2000 stays missing.  Expected ".dwb" and ".BD1" worked
out by hand; no ".def" or ".wef".

What to look at:
- One ".dwb" block and one set of records per structure, from the final
  call; the starting soil moisture of each block is the presimulation's
  end-of-study contents.
- The Middle Ditch's 2000 records: "Calculated", modeled acreage 0, -999 in
  every volume, carry-over and efficiency field of the month, the soil
  contents repeating December 1999; CU shortage -999.
- District records: the missing structure-months add nothing, so district
  01 holds the North Ditch alone in 2000, while its total acreage counts
  both ditches and its modeled acreage only the North Ditch; the acreages
  are those of the same run without the presimulation (checked below).

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/)."""
import importlib.util
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget  # noqa: E402
from wbo_common import Report  # noqa: E402

spec = importlib.util.spec_from_file_location("po", os.path.join(HERE, "..", "wbo_pass_order", "derive.py"))
po = importlib.util.module_from_spec(spec)
spec.loader.exec_module(po)


def district_acreages(ism):
    sc = po.scenario(ism, 0, "")
    b = Budget(sc)
    b.run()
    rep = Report(sc, b)
    from wbo_common import Bd1
    bd = Bd1(rep)
    return [struct.unpack('<2f', r[15:23]) for r in bd.district_records()]


if __name__ == "__main__":
    po.main(2, 0, "Presimulation; Middle Ditch July 2000 diversion missing, left missing")
    assert district_acreages(1) == district_acreages(2)
