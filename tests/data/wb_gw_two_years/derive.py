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
from wb_month_common import (Scenario, Site, control_text, ipy_text, monthly_line, header_line,  # noqa: E402
                              project_table, rcr_text, river_file, structure, write_expected, f)

sc = Scenario("wbgw", [("0100501", "North Ditch")], 2000, 2001, isuply=4,
              titles=("Water budget with ground water", "One structure, two years", ""))
site = Site(0.80, 0.60, 0.80, 100.0, 60.0, 40.0, 60.8)
REQT = [[0, 0, 0, 12, 30, 45, 60, 50, 30, 8, 0, 0],
        [0, 0, 0, 10, 25, 40, 55, 45, 25, 6, 0, 0]]
DIV = [[0, 0, 0, 50, 40, 50, 40, 30, 20, 30, 0, 0],
       [0, 0, 0, 0, 60, 40, 40, 30, 10, 0, 0, 0]]
ddh = "\n".join(["# diversions", header_line(2000, 2001)] +
                [monthly_line(2000 + y, "0100501", DIV[y]) for y in range(2)]) + "\n"
sc.write_inputs({"Diversion_Historic_Monthly": ("wbgw.ddh", ddh),
                 "IrrigationParameter_Yearly": ("wbgw.ipy", ipy_text(sc, [site])),
                 "Replacement_Crop_Requirement": ("wbgw.rcr", rcr_text(sc, [REQT]))})
open("input/wbgw.ccu", "w").write(control_text(sc, 4, 1, 0.2, 0))

years = structure([site, site], REQT, DIV, f(75.0), 0.2, 4)
reqt = [[[o['reqreq'] for o in years[y]] for y in range(2)]]
use = [[[o['custot'] for o in years[y]] for y in range(2)]]
pump = [[[o['gdiv'] for o in years[y]] for y in range(2)]]
area = [[100.0, 100.0]]
write_expected("wbgw.cir", project_table(sc, reqt, area, 0))
write_expected("wbgw.wsl", project_table(sc, use, area, 1))
write_expected("wbgw.ddc", river_file(sc, reqt, 'ddc'))
write_expected("wbgw.gwp", river_file(sc, pump, 'gwp'))
