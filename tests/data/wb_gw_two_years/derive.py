"""One structure, two years, surface and ground water (water supply option
4), worked out by hand: the supply-limited consumptive use (".wsl"), the
requirement after the budget (".cir", ".ddc") and the pumping (".gwp").

0100501, 100 acres: 60 of surface-water flood land, 40 of flood land with
surface and ground water; conveyance 0.80, flood efficiency 0.60; pumping
capacity 60.8 acre-feet per month of 30.4 days (2 acre-feet a day); soil
capacity 5 ft x 0.15 in/in x 100 acres = 75 acre-feet, one fifth full at
the start.  The requirement comes from a whole replacement table, so no
winter carry-over reduces it: the ".cir" and ".ddc" months are the table's.
The diversion of a month reaches the farm at 80 %; each land category gets
its acreage's share; what the crops cannot use fills the soil; what the
diversion leaves the crops draw from the soil, and on the ground-water land
the pumps make up the rest within the capacity.  The ".wsl" month is the
total use: from the diversion, from the soil and from ground water."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from wb_derive_common import Budget, Struct, WbScenario, write_case  # noqa: E402

IPY = (0.80, 0.60, 0.80, 60.0, 0.0, 40.0, 0.0, 60.8, 2)
NORTH = Struct("0100501", "North Ditch", {2000: IPY, 2001: IPY},
               {2000: [0, 0, 0, 12, 30, 45, 60, 50, 30, 8, 0, 0],
                2001: [0, 0, 0, 10, 25, 40, 55, 45, 25, 6, 0, 0]},
               {2000: [0, 0, 0, 50, 40, 50, 40, 30, 20, 30, 0, 0],
                2001: [0, 0, 0, 0, 60, 40, 40, 30, 10, 0, 0, 0]})

if __name__ == "__main__":
    sc = WbScenario("wbgw", [NORTH], 2000, 2001, isuply=4, ism=1, psenmo=0.2, imiss2=0, smef=0.0,
                    titles=("Water budget with ground water", "One structure, two years", ""))
    sc.write_all()
    write_case(sc, Budget(sc).run(), kinds=("cir", "wsl", "ddc", "gwp"))
