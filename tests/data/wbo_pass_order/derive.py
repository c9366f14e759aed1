"""Budget outputs of three structures under water supply option 1, 1999-
2000, with district output (output type 11) and without river-model files:
the Middle Ditch (second structure) lacks its July 2000 diversion and,
with missing-data option 1, has its year 2000 estimated in the second pass
from district 01's share of the requirement met (the North Ditch alone; the
East Ditch is in district 02).  Expected ".dwb" and ".BD1" worked out by
hand; no ".def" or ".wef" (river-model switch 0).

What to look at:
- ".BD1": the structure records in the order of the passes, North (index
  1), East (3), then Middle (2); then the records of district 0 (no
  structure: all zeros, "N.A."), district 01 (North + Middle), district 02
  (East) and the scenario total; station count 3 + 2 + 2 = 7.  Every
  district field is the sum of its structures' fields (the efficiencies
  are ratios of those sums, fractions), the acreages include every
  structure.
- ".dwb": the blocks in structure order (North, Middle, East); the Middle
  Ditch's 2000 year row and its twelve monthly rows say "Prorated", and so
  do its average, monthly-average and total rows; its 1999 rows say
  "Calculated".

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/).  The arithmetic is in ../wbo_common.py and ../wb_derive_common.py."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget, Struct, WbScenario  # noqa: E402
from wbo_common import Report  # noqa: E402


def load(name):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, "..", name, "derive.py"))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


opt1 = load("wb_opt1_two_years")
est = load("wb_pass2_estimated")

# East Ditch, district 02: 80 flood and 20 sprinkler acres.
IPY = (0.85, 0.60, 0.75, 80.0, 20.0, 0.0, 0.0, 0.0, 2)
EAST = Struct("0200503", "East Ditch", {1999: IPY, 2000: IPY},
              {1999: [0, 0, 0, 0, 30, 55, 75, 60, 25, 0, 0, 0],
               2000: [0, 0, 0, 8, 35, 65, 80, 60, 20, 0, 0, 0]},
              {1999: [0, 0, 0, 0, 70, 90, 100, 80, 30, 10, 0, 0],
               2000: [0, 0, 0, 20, 60, 100, 90, 70, 20, 0, 0, 0]})


def scenario(ism, imiss2, title):
    sc = WbScenario("wb", [opt1.NORTH, est.MIDDLE, EAST], 1999, 2000, isuply=1, ism=ism, psenmo=0.5,
                    imiss2=imiss2, titles=("Budget outputs: three ditches in two districts", title,
                                           "Missing-data option %d, district output" % imiss2),
                    otype=11, ddcsw=0)
    sc.districts = [("DIST00", "Other Structures", []), ("DIST01", "District 01", ["0100501", "0100502"]),
                    ("DIST02", "District 02", ["0200503"])]
    return sc


def main(ism, imiss2, title):
    sc = scenario(ism, imiss2, title)
    sc.write_all()
    b = Budget(sc)
    b.run()
    Report(sc, b).write()
    open("absent", "w").write("\n".join(["temp1", "temp2", "SCRATCH", "gtemp", "wb.def", "wb.wef"]) + "\n")


if __name__ == "__main__":
    main(1, 1, "Middle Ditch July 2000 diversion missing, estimated")
