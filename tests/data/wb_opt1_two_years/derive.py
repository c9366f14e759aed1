"""Water supply option 1 (diversions, no water rights), one structure,
1999-2000, soil moisture on: expected ".cir", ".wsl", ".ddc" and ".sum"
worked out by hand; option 1 writes no ".gwp".

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/); python3 derive.py trace prints every month's values.
The budget arithmetic is in ../wb_derive_common.py; this file holds the
case's own inputs and the reasoning behind the numbers."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from wb_derive_common import Budget, Struct, WbScenario, write_case  # noqa: E402

# North Ditch: 100 acres, 70 flood and 30 sprinkler acres served by surface
# water only; conveyance 0.80, flood 0.60, sprinkler 0.80 efficiency.
IPY = (0.80, 0.60, 0.80, 70.0, 30.0, 0.0, 0.0, 0.0, 2)
NORTH = Struct("0100501", "North Ditch", {1999: IPY, 2000: IPY},
               {1999: [0, 0, 0, 10, 40, 70, 90, 75, 35, 0, 0, 0],
                2000: [0, 0, 0, 0, 45, 80, 95, 70, 30, 0, 0, 0]},
               {1999: [0, 0, 0, 0, 120, 110, 80, 100, 60, 100, 0, 0],
                2000: [0, 0, 0, 0, 90, 150, 60, 70, 40, 30, 0, 0]})


def scenario(ism=1):
    return WbScenario("wb", [NORTH], 1999, 2000, isuply=1, ism=ism, psenmo=0.5, imiss2=0,
                      titles=("Water budget case: one ditch, two years", "Water supply option 1, soil moisture",
                              "Replacement requirements, winter carry-over"))


if __name__ == "__main__":
    sc = scenario()
    sc.write_all()
    b = Budget(sc)
    write_case(sc, b.run())
    if sys.argv[1:] == ["trace"]:
        print("\n".join(b.trace))
