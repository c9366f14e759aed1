"""Budget outputs of one structure under water supply option 1 over two
years (the inputs of ../wb_opt1_two_years: North Ditch, 70 flood and 30
sprinkler acres, conveyance 0.80, soil moisture on, river-model files on):
expected ".dwb", ".BD1" and ".def" worked out by hand.

What to look at:
- ".dwb": one block of 40 + 17 x 2 = 74 lines, every line 179 wide; the
  average and total rows print the all-years conveyance and application
  efficiencies as averages of the two years, the carry-over cell the
  all-years mean of the yearly carry-over sums divided by 12 (once).
- ".BD1": header (1, 24, 3, 29, 12), 24 records of 121 bytes; the carry-
  over field is the month's remaining carry-over, the requirement field the
  requirement before the winter carry-over took its share.
- ".def": January to April and November-December have no diversion in
  either year, so their system efficiency is 0 and the row takes the
  average conveyance x maximum application efficiency, 0.8 x 0.66 = 52.8 %.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/).  The arithmetic is in ../wbo_common.py and ../wb_derive_common.py."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget  # noqa: E402
from wbo_common import Report  # noqa: E402

spec = importlib.util.spec_from_file_location("opt1", os.path.join(HERE, "..", "wb_opt1_two_years", "derive.py"))
opt1 = importlib.util.module_from_spec(spec)
spec.loader.exec_module(opt1)

if __name__ == "__main__":
    sc = opt1.scenario()
    sc.write_all()
    b = Budget(sc)
    b.run()
    Report(sc, b).write()
    open("absent", "w").write("\n".join(["temp1", "temp2", "SCRATCH", "gtemp", "wb.wef"]) + "\n")
