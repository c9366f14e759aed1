"""Expected input summary and senior-share listing of the bundled water
supply example (examples/supply, the input of this case), worked out by
hand.

Scenario: one station STA1 at latitude 40 (daylight = the 40 degree row),
the same monthly temperatures and precipitation in 1999-2001, three
structures each weighted 1.0 / 1.0 on STA1: North Ditch 100 acres of
alfalfa, Middle Ditch 60 alfalfa and 40 grass pasture, South Ditch 80 grass
pasture (both crops with day-of-year curves, so their dates show --/--).
Detailed-tables switch 0: the crop-type table, the station mean lines and
the water supply table of monthly means.

Diversions (acre-feet): the 1999 and 2001 lines are the same, the 2000
line is 0.9 times them, and the Middle Ditch's July 2000 is missing, so its
July mean is the mean of 1999 and 2001.  The table's total is the sum of
the twelve monthly means.

Water-rights option 5 with cutoff 20000: North Ditch rights 10000 (5 cfs,
senior) and 30000 (3 cfs, junior); Middle Ditch 15000 (2.5 cfs, senior);
South Ditch 25000 (2 cfs, junior).  persen = min(U, V) / U with U the
month's diversion and V = 1.9835 x senior decree x days (February 28 in a
monthly-method run); 1 when U = 0, and 1 for the missing July (U = -999
gives min(-999, V) / -999)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from sup_derive_common import (M, crop_types, f32, project_crops, station_means, sum_header,  # noqa: E402
                               supply_means, weights, ff)

YEARS = (1999, 2000, 2001)
STR = ["0100501     North Ditch                 ",
       "0100502     Middle Ditch                ",
       "0200503     South Ditch                 "]
BASE = {"0100501": [0, 0, 0, 120, 260, 310, 330, 280, 150, 40, 0, 0],
        "0100502": [0, 0, 0, 80, 170, 200, 210, 180, 90, 20, 0, 0],
        "0200503": [0, 0, 0, 60, 140, 160, 150, 130, 70, 10, 0, 0]}


def diversions(sid, year):
    # The file holds whole acre-feet (F8.0 of 0.9 x the base values).
    v = [float(round(x * (0.9 if year == 2000 else 1.0))) for x in BASE[sid]]
    if year == 2000 and sid == "0100502":
        v[6] = M
    return v


out = sum_header("supply", ("Water supply example: three ditches of two water districts, 1999-2001",
                            "Monthly Blaney-Criddle with USBR effective precipitation",
                            "Historic diversions split by one administration number (water-rights option 5)"),
                 1999, 2001)
out += project_crops(["ALFALFA", "GRASS_PASTURE"], {y: [160.0, 120.0, 280.0] for y in YEARS})
out += crop_types([("ALFALFA", 5.0, 0.15), ("GRASS_PASTURE", 3.0, 0.10)])
out += station_means(len(YEARS))
out += weights(STR)
out += supply_means(STR, [{y: diversions(s[:7], y) for y in YEARS} for s in STR], YEARS)
open("expected/supply.sum", "w").write("\n".join(out) + "\n")

# ------------------------------------------------------------ senper
DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
SENIOR = {"0100501": 5.0, "0100502": 2.5, "0200503": 0.0}
lines = []
for y in YEARS:
    for s in STR:
        sid = s[:7]
        row = []
        for m in range(12):
            u = diversions(sid, y)[m]
            v = f32(f32(f32(1.9835) * SENIOR[sid]) * DAYS[m])
            row.append(1.0 if u == 0 else f32(min(u, v) / u))
        lines += ff("(i4,2x,a12,12f8.3)", y, s[:12], *row)
open("expected/senper", "w").write("\n".join(lines) + "\n")
