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
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "unit", "summary"))
from ff import ff, Q, BLANK, SLLINE, DLLINE  # noqa: E402


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def days_in(y):
    return [31, 29 if y % 4 == 0 else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


SEASON = [(5, 30), (5, 31), (6, 1), (6, 2), (6, 3)]
SOL = dict(zip(SEASON, [500.0, 600.0, 700.0, 650.0, 550.0]))
WND = dict(zip(SEASON, [79.0, 80.0, 119.0, 120.0, 150.0]))
PDY = dict(zip(SEASON, [0.0, 0.4, 0.0, 1.2, 0.1]))


def series(name, y, m, d):
    if name == "tmx":
        return -999.0 if (y, m, d) == (1997, 7, 10) else 80.0
    if name == "tmn":
        return 50.0
    if name == "sol":
        return SOL.get((m, d), 400.0) if y == 1996 else 400.0
    if name == "wnd":
        return WND.get((m, d), 100.0) if y == 1996 else 100.0
    if name == "pdy":
        return PDY.get((m, d), 0.0) if y == 1996 else 0.0
    return 10.0  # vapour pressure: checked, not used by this method


# ------------------------------------------------------------ input files
inp = "input"
open(os.path.join(inp, "case.rcu"), "w").write("""# Daily Modified Hargreaves case
CUControl                      = case.ccu
ClimateStation                 = case.cli
Structure                      = case.str
FrostDate_Yearly               = case.fd
CropCharacteristic             = case.cch
CropDistribution_Yearly        = case.cds
Penman_CropCoefficient         = case.kpm
MaxTemperature_Daily           = case.tmx
MinTemperature_Daily           = case.tmn
Precipitation_Daily            = case.pdy
SolarRadiation_Daily           = case.sol
VaporPressure_Daily            = case.vap
Wind_Daily                     = case.wnd
""")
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
open(os.path.join(inp, "case.cli"), "w").write(
    "# id          lat     elev\n"
    + "STN1        " + "%6.2f" % 40.0 + "%9.1f" % 5000.0 + " " * 56 + "%6.2f%6.2f" % (4.92, 6.56) + "\n")
open(os.path.join(inp, "case.str"), "w").write(
    "# structures\n"
    + "0100001     " + "%6.2f" % 40.0 + "%9.1f" % 5000.0 + "  " + "LARIMER".ljust(20) + "10190007"
    + "  " + "TEST DITCH".ljust(24) + "%4d" % 1 + "%8.2f" % 0.2 + "\n"
    + "STN1        " + "%6.2f" % 1.0 + "%9.2f" % 1.0 + "\n")
open(os.path.join(inp, "case.cch"), "w").write(
    "# crop characteristics\nCORN_GRAIN 1 5 30 9 30 10 5 55.0 32.0 50.0 1.0 4.0 0.17 3.0 1 1\n")
open(os.path.join(inp, "case.cds"), "w").write(
    "# acreage\n    1/1996        12/1997       CYR\n"
        "1997 0100001 100.0 1\n  CORN_GRAIN 1.000 100.0\n")
open(os.path.join(inp, "case.fd"), "w").write(
    "# frost dates\n    1/1996        12/1997       CYR\n"
    + "".join("%4d %-12s  %6s  %6s  %6s  %6s\n" % (y, "STN1", " 04/01", " 04/10", " 10/20", " 10/25")
              for y in (1996, 1997)))
open(os.path.join(inp, "case.kpm"), "w").write(
    "# Penman-Monteith coefficients\nDaily case coefficients\n1\n1 CORN_GRAIN\n"
    + "".join("%d %.2f\n" % (10 * k, 0.3 + 0.05 * k) for k in range(11))
    + "".join("%d %.2f\n" % (10 * k, 1.0 - 0.02 * k) for k in range(11)))
for name in ("tmx", "tmn", "pdy", "sol", "vap", "wnd"):
    lines = ["# daily %s" % name, "    1/1996        12/1997       CYR"]
    for y in (1996, 1997):
        for m in range(1, 13):
            vals = "".join("%8.2f" % series(name, y, m, d) for d in range(1, 32))
            lines.append("%4d  %2d %-12s" % (y, m, "STN1") + vals)
    open(os.path.join(inp, "case." + name), "w").write("\n".join(lines) + "\n")


# ------------------------------------------------------------ expected .BD1
def i4(v):
    return struct.pack("<i", v)


def r4(v):
    return struct.pack("<f", v)


def txt(s, n):
    return s.ljust(n)[:n].encode()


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
S1 = "0100001     TEST DITCH                  "
out = ff("(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'Penman-Montieth Method',A1)", Q, Q, Q, Q)
out += ff("(/A1,A40,A1,i4)", Q, S1, Q, 1997)
out += ["Missing climate data for the year, no ET calculated"]
open("expected/case.opm", "w").write("\n".join(out) + "\n")
