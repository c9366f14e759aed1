"""Daily Penman-Monteith (method 3) scenario for the results file, worked
out by hand: writes input/ and the expected ".BD1" and ".opm".

The inputs are those of day_mh_season with ET method 3 and district
records (output type 11).  Structure 0100001 (district DIST01) has no crop
in 1996, so its 1996 months are 0, and 100 acres of corn in 1997, when the
station's 10 July maximum temperature is missing: the structure-year is
missing climate, its months -999 in the results file.  District 0 has no
structure; district 1 and the scenario total add the valid 1996 months
(0) only."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from daily_derive_common import *  # noqa: E402,F401,F403

SEASON = [(5, 30), (5, 31), (6, 1), (6, 2), (6, 3)]
SOL = dict(zip(SEASON, [500.0, 600.0, 700.0, 650.0, 550.0]))
WND = dict(zip(SEASON, [79.0, 80.0, 119.0, 120.0, 150.0]))
PDY = dict(zip(SEASON, [0.0, 0.4, 0.0, 1.2, 0.1]))
series = make_series(SOL, WND, PDY)


# ------------------------------------------------------------ input files
inp = "input"
write_rcu(inp)
open(os.path.join(inp, "case.ccu"), "w").write("""Daily case: Penman-Monteith results file
No crop in 1996, missing climate in 1997
Irrigation water requirement only
1996 1997           first and last year
3                   ET method
4 0.5               effective precipitation: daily fraction
1                   analysis type: structure scenario
0                   water supply option
0                   detailed tables switch
0                   soil moisture option
0.0 0.0 0.0         initial soil moisture fractions
0                   soil moisture priority option
0.0                 winter precipitation efficiency
11                  output type: district records too
     0 subirrigated crop names
0                   river-model requirement file
    0 water rights option
         0. administration number cutoff
    0 drain option
    0 missing data option
""")
write_stations(inp)
open(os.path.join(inp, "case.cch"), "w").write(
    "# crop characteristics\nCORN_GRAIN 1 5 30 9 30 10 5 55.0 32.0 50.0 1.0 4.0 0.17 3.0 1 1\n")
open(os.path.join(inp, "case.cds"), "w").write(
    "# acreage\n    1/1996        12/1997       CYR\n"
        "1997 0100001 100.0 1\n  CORN_GRAIN 1.000 100.0\n")
write_frost(inp)
open(os.path.join(inp, "case.kpm"), "w").write(
    "# Penman-Monteith coefficients\nDaily case coefficients\n1\n1 CORN_GRAIN\n"
    + "".join("%d %.2f\n" % (10 * k, 0.3 + 0.05 * k) for k in range(11))
    + "".join("%d %.2f\n" % (10 * k, 1.0 - 0.02 * k) for k in range(11)))
write_series(inp, series)


# ------------------------------------------------------------ expected .BD1


b = i4(4) + i4(24) + i4(3) + i4(6) + i4(12)
for t, w, nm, fl in (("I", 4, "Structure Index", 0), ("C", 12, "Structure ID", 1), ("C", 12, "Structure Name", 1)):
    b += txt(t, 1) + i4(w) + txt(nm, 24) + i4(fl) + txt(nm, 60)
for t, w, nm, fl, u in (("I", 4, "Structure Index", 0, ""), ("I", 4, "Year", 0, ""), ("I", 4, "Month Index", 0, ""),
                        ("R", 4, "Potential Crop ET", 1, "ACFT"), ("R", 4, "Effective Precip", 1, "ACFT"),
                        ("R", 4, "Irrigation Water Reqt", 1, "ACFT")):
    b += txt(t, 1) + i4(w) + txt(nm, 24) + i4(fl) + txt(u, 10)
for idx, sid, nm in ((1, "0100001", "TEST DITCH"), (2, "DIST00", "Other Struct"), (3, "DIST01", "District 01"),
                     (4, "TOTAL", "Scenario tot")):
    b += i4(idx) + txt(sid, 12) + txt(nm, 12)
for y in (1996, 1997):
    for m in range(1, 13):
        v = 0.0 if y == 1996 else -999.0
        b += i4(1) + i4(y) + i4(m) + r4(v) + r4(v) + r4(v)
for idx in (2, 3, 4):
    for y in (1996, 1997):
        for m in range(1, 13):
            b += i4(idx) + i4(y) + i4(m) + r4(0.0) + r4(0.0) + r4(0.0)
open("expected/case.BD1", "wb").write(b)

# ------------------------------------------------------------ expected .opm
out = ff("(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'Penman-Montieth Method',A1)", Q, Q, Q, Q)
out += ff("(/A1,A40,A1,i4)", Q, S1, Q, 1997)
out += ["Missing climate data for the year, no ET calculated"]
open("expected/case.opm", "w").write("\n".join(out) + "\n")
