"""Water supply option 1 (diversions, no water rights), one structure,
1999-2000, soil moisture on: expected ".cir", ".wsl", ".ddc" and ".sum"
worked out by hand; option 1 writes no ".gwp".

The months worth following by hand (python3 derive.py trace prints them
all; capacity 75 af, starting soil 0.5 x 75 = 37.5 af; option 1 has no
rights, so every diversion and all soil water is senior water):
- Jan-Apr 1999: the carry-over collects the off-season precipitation
  credit (2.0833 + 1.6667 + 3.75 + 6.6667); April's 10 af requirement is
  met from it, so the net April requirement is 0 (".cir"/".ddc" show 0).
- May 1999: the 4.1667 af left meets part of the 40 af, net 35.8333; the
  delivery 0.8 x 120 = 96 af, 70 % to flood and 30 % to sprinkler land,
  meets it; the excess, (share - use / efficiency) x efficiency = 15.2367 +
  12.29, goes to the soil (room 37.5): 65.0267 af.
- Jun-Aug 1999: the shortage of each category is drawn from the soil in
  proportion to the acreage, capped by the category's unmet requirement
  (June: the sprinkler land is met, the flood land draws 12.04).
- Oct 1999: no requirement; the whole excess 0.8 x 100 x 0.66 = 52.8 af
  is stored (soil 53.106), so by April 2000 the carry-over (8.75 from
  Oct-Dec 1999 plus 14.1667) is cut to the free capacity 75 - 53.106 =
  21.894, and May 2000's net requirement is 45 - 21.894 = 23.106; the
  May excess (24.42) is more than the room (21.894): the soil is full.
- Oct 2000: 15.84 af stored, the contents at the end of the study.

The budget arithmetic is in ../wb_derive_common.py; this file holds the
case's own inputs."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from wb_derive_common import Budget, Struct, WbScenario, write_case, write_reports  # noqa: E402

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
    res = b.run()
    write_case(sc, res)
    write_reports(sc, b)
    if sys.argv[1:] == ["trace"]:
        print("\n".join(b.trace))
