"""Two structures of district key 01, water supply option 1, 1999-2000,
soil moisture on; the Middle Ditch's July 2000 diversion is missing.
Missing-data option 1: the Middle Ditch goes through the second pass and
its whole year 2000 is estimated from the district's share of the
surface-water requirement met in the first pass (the North Ditch alone).
Expected ".cir", ".wsl", ".ddc" and ".sum" worked out by hand.

What the rules give, month by month, for the Middle Ditch:
- First pass: the year 2000 is flagged (a missing diversion), all twelve
  of its diversions become -999, and the structure waits for the second
  pass.  The North Ditch is computed; its met share of each month, (use
  from the diversion + soil draw on the surface-water-only lands) / their
  net requirement, is the district's share (the only contributor); a
  month in which it has no requirement counts as fully met (1.0).
- Second pass, 1999 (not flagged): computed like any year.
- Second pass, 2000: each month's diversion is estimated as the
  district share x the net requirement of each category, divided by its
  application efficiency, then by the conveyance efficiency; the estimate
  replaces the diversion (the input summary's water supply table shows the
  estimates, the known months of the file included, since the whole year
  was replaced) and the month is budgeted with it.
- The net requirement replaces the shared requirement only in years
  without missing data, so ".cir" and ".ddc" show the Middle Ditch's 2000
  requirement as given (before the winter carry-over), its 1999 and the
  North Ditch's years net of the carry-over.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/); python3 derive.py trace prints every month's values.
../wb_pass2_missing runs the same inputs with missing-data option 0."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget, Struct, WbScenario, write_case  # noqa: E402

spec = importlib.util.spec_from_file_location("opt1", os.path.join(HERE, "..", "wb_opt1_two_years", "derive.py"))
opt1 = importlib.util.module_from_spec(spec)
spec.loader.exec_module(opt1)

# Middle Ditch: 100 acres of flood-irrigated land with surface water only;
# conveyance 0.75, flood 0.55 efficiency.
IPY = (0.75, 0.55, 0.80, 100.0, 0.0, 0.0, 0.0, 0.0, 2)
MIDDLE = Struct("0100502", "Middle Ditch", {1999: IPY, 2000: IPY},
                {1999: [0, 0, 0, 0, 35, 60, 80, 70, 30, 0, 0, 0],
                 2000: [0, 0, 0, 5, 40, 70, 85, 65, 25, 0, 0, 0]},
                {1999: [0, 0, 0, 0, 90, 100, 110, 90, 40, 0, 0, 0],
                 2000: [0, 0, 0, 0, 80, 95, -999, 85, 30, 0, 0, 0]})


def scenario(imiss2):
    return WbScenario("wb", [opt1.NORTH, MIDDLE], 1999, 2000, isuply=1, ism=1, psenmo=0.5, imiss2=imiss2,
                      titles=("Water budget case: two ditches of district 01", "Middle Ditch July 2000 diversion missing",
                              "Missing-data option %d" % imiss2))


def main(imiss2):
    sc = scenario(imiss2)
    sc.write_all()
    b = Budget(sc)
    write_case(sc, b.run())
    if sys.argv[1:] == ["trace"]:
        print("\n".join(b.trace))


if __name__ == "__main__":
    main(1)
