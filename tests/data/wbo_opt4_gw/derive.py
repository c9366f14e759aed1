"""Budget outputs of one structure under water supply option 4 (surface and
ground water, ground-water mode 2, no subirrigated crops), 1999-2000: the
inputs of ../wb_opt4_gw.  Expected ".dwb", ".BD1", ".def" and ".wef"
worked out by hand.

What to look at:
- ".dwb": value rows of 266 characters and the 267-column heads, every
  line padded to 372; the year groups carry the ground-water acreage,
  sprinkler and efficiency lines ("% of Acreage with Ground Water:  40.00",
  10 of the 40 acres under sprinklers); the total row is labelled "Tot".
- ".BD1": 36 fields, records of 149 bytes; "GW CU" is the ground-water use
  less what went to the soil zone.
- ".wef": the months in which no year pumped (January, March, April,
  October to December) have a ground-water efficiency of 0, below 0.005,
  and take the average maximum ground-water application efficiency of the
  ground-water lands, (30 x 0.6 + 10 x 0.8) / 40 = 0.65, written 65.; the
  ".dwb" monthly averages show those months' efficiency as 0.00.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/)."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget, WbScenario  # noqa: E402
from wbo_common import Report  # noqa: E402

spec = importlib.util.spec_from_file_location("opt4", os.path.join(HERE, "..", "wb_opt4_gw", "derive.py"))
opt4 = importlib.util.module_from_spec(spec)
spec.loader.exec_module(opt4)

if __name__ == "__main__":
    sc = WbScenario("wb", [opt4.NORTH], 1999, 2000, isuply=4, ism=1, psenmo=0.5, imiss2=0,
                    titles=("Water budget case: one ditch, two years", "Water supply option 4, ground-water mode 2",
                            "Replacement requirements, winter carry-over"))
    sc.write_all()
    b = Budget(sc)
    b.run()
    Report(sc, b).write()
    open("absent", "w").write("\n".join(["temp1", "temp2", "SCRATCH", "gtemp"]) + "\n")
