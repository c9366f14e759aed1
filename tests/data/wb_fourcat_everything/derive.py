"""Three ditches of district key 01, water supply option 1, 1999-2000,
output type 5: the four-land-category report of every structure.

- 0100501 North Ditch (../wb_opt1_two_years) and 0100503 Lower Ditch are
  complete and go through the first pass; 0100502 Middle Ditch lacks its
  July 2000 diversion (../wb_pass2_estimated) and, with missing-data
  option 0, its 2000 takes the missing-year path of the second pass.
- ".4wb": the rows follow the order in which the budget computes: the 24
  months of the North Ditch, the 24 of the Lower Ditch, then the Middle
  Ditch's 1999 alone (its 2000 has no row).  Option 1 pumps nothing: the
  ground-water columns 81-84 and 86-93 are 0.0 (column 85, the pumping
  capacity of the irrigation practice, is 0 too).
- ".swb": the year 2000 totals hold two of the three ditches, 66.7 % of the
  acreage; the Middle Ditch's 1999 counts in the 1999 totals.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/); python3 derive.py trace prints every month's values."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget, Struct, WbScenario, write_case, write_reports  # noqa: E402

spec = importlib.util.spec_from_file_location("est", os.path.join(HERE, "..", "wb_pass2_estimated", "derive.py"))
est = importlib.util.module_from_spec(spec)
spec.loader.exec_module(est)

# Lower Ditch: 60 flood and 40 sprinkler acres served by surface water
# only; conveyance 0.85, flood 0.65, sprinkler 0.85 efficiency.
IPY = (0.85, 0.65, 0.85, 60.0, 40.0, 0.0, 0.0, 0.0, 2)
LOWER = Struct("0100503", "Lower Ditch", {1999: IPY, 2000: IPY},
               {1999: [0, 0, 0, 5, 30, 55, 75, 60, 25, 0, 0, 0],
                2000: [0, 0, 0, 0, 35, 65, 80, 55, 20, 0, 0, 0]},
               {1999: [0, 0, 0, 20, 70, 90, 100, 80, 40, 20, 0, 0],
                2000: [0, 0, 0, 0, 60, 110, 70, 60, 30, 10, 0, 0]})

if __name__ == "__main__":
    sc = WbScenario("wb", [est.opt1.NORTH, est.MIDDLE, LOWER], 1999, 2000, isuply=1, ism=1, psenmo=0.5, imiss2=0,
                    titles=("Water budget case: three ditches of district 01", "Middle Ditch July 2000 diversion missing",
                            "Four-land-category report of every structure"), otype="5")
    sc.write_all()
    b = Budget(sc)
    res = b.run()
    write_case(sc, res)
    write_reports(sc, b, fourcat="everything")
    if sys.argv[1:] == ["trace"]:
        print("\n".join(b.trace))
