"""Water supply option 4 (surface and ground water), ground-water mode 2,
one structure, 1999-2000, soil moisture on: expected ".cir", ".wsl" (the
total consumptive use with ground water), ".ddc", ".gwp" and ".sum"
worked out by hand.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/); python3 derive.py trace prints every month's values.
The budget arithmetic is in ../wb_derive_common.py."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from wb_derive_common import Budget, Struct, WbScenario, write_case  # noqa: E402

# North Ditch: 100 acres; surface water only on 40 flood and 20 sprinkler
# acres, surface and ground water on 30 flood and 10 sprinkler acres; a
# well capacity of 16.72 acre-feet per 30.4 days (0.55 af a day: 17.05 in
# a 31-day month, 16.5 in a 30-day month, 15.4 in February).  A
# monthly-method run counts February as 28 days in every year, 2000
# included: the February 2000 requirement (50 af, a winter irrigation put
# there for this check) is left largely to the well, which pumps its
# February capacity 15.4 (29 days would give 15.95, printed 16).  The
# capacity also limits July and August 2000; September 1999 leaves the
# ground-water lands less than 1 af of requirement, whose use then counts
# as return flow (0 ground-water use).
IPY = (0.80, 0.60, 0.80, 40.0, 20.0, 30.0, 10.0, 16.72, 2)
NORTH = Struct("0100501", "North Ditch", {1999: IPY, 2000: IPY},
               {1999: [0, 0, 0, 10, 40, 70, 90, 75, 35, 0, 0, 0],
                2000: [0, 50, 0, 0, 45, 80, 95, 70, 30, 0, 0, 0]},
               {1999: [0, 0, 0, 0, 120, 110, 80, 100, 64, 20, 0, 0],
                2000: [0, 0, 0, 0, 90, 150, 60, 70, 40, 0, 0, 0]})

if __name__ == "__main__":
    sc = WbScenario("wb", [NORTH], 1999, 2000, isuply=4, ism=1, psenmo=0.5, imiss2=0,
                    titles=("Water budget case: one ditch, two years", "Water supply option 4, ground-water mode 2",
                            "Replacement requirements, winter carry-over"))
    sc.write_all()
    b = Budget(sc)
    write_case(sc, b.run())
    if sys.argv[1:] == ["trace"]:
        print("\n".join(b.trace))
