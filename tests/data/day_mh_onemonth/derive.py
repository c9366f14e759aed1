"""Daily Modified Hargreaves scenario with a season inside one month and
the SCS TR-21 month-end effective precipitation, worked out by hand:
writes input/ and the expected ".omh" and ".sum".

As day_mh_season, but the corn's earliest planting is 10 June, so the
5-day season is days 162-166 of leap year 1996 (10-14 June), and the
effective precipitation is SCS TR-21 applied at the month end (rn_xco 1):
the season's crop ET of June, scaled once to the full month by 30 / 5,
with June's own precipitation of the structure (0.2 inch on 5 June and
0.3 on 12 June, 0.5 in all), storage factor of 3 inches 1.000674, limited
to 0..P, prorated once by 5 / 30 and at most the month's crop ET.  Day
lines show N/A for the daily effective precipitation and IWR.
1997 is again a missing-climate year."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "unit", "summary"))
from ff import ff, Q, BLANK, SLLINE, DLLINE  # noqa: E402


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def days_in(y):
    return [31, 29 if y % 4 == 0 else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


SEASON = [(6, 10), (6, 11), (6, 12), (6, 13), (6, 14)]
SOL = dict(zip(SEASON, [500.0, 600.0, 700.0, 650.0, 550.0]))
WND = dict(zip(SEASON, [79.0, 80.0, 119.0, 120.0, 150.0]))
PDY = {(6, 5): 0.2, (6, 12): 0.3}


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
open(os.path.join(inp, "case.ccu"), "w").write("""Daily case: one ditch, Modified Hargreaves
Five-day corn season inside June, SCS month ends
Irrigation water requirement only
1996 1997           first and last year
4                   ET method
1                   effective precipitation: SCS TR-21 at month ends
1                   analysis type: structure scenario
0                   water supply option
0                   detailed tables switch
0                   soil moisture option
0.0 0.0 0.0         initial soil moisture fractions
0                   soil moisture priority option
0.0                 winter precipitation efficiency
1                   output type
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
    "# crop characteristics\nCORN_GRAIN 1 6 10 9 30 10 5 55.0 32.0 50.0 1.0 4.0 0.17 3.0 1 1\n")
open(os.path.join(inp, "case.cds"), "w").write(
    "# acreage\n    1/1996        12/1997       CYR\n"
    "1996 0100001 100.0 1\n  CORN_GRAIN 1.000 100.0\n"
    "1997 0100001 100.0 1\n  CORN_GRAIN 1.000 100.0\n")
open(os.path.join(inp, "case.fd"), "w").write(
    "# frost dates\n    1/1996        12/1997       CYR\n"
    + "".join("%4d %-12s  %6s  %6s  %6s  %6s\n" % (y, "STN1", " 04/01", " 04/10", " 10/20", " 10/25")
              for y in (1996, 1997)))
open(os.path.join(inp, "case.kpm"), "w").write(
    "# Modified Hargreaves coefficients\nDaily case coefficients\n1\n1 CORN_GRAIN\n1\n3\n10\n20\n0.5\n1.0\n0.8\n")
for name in ("tmx", "tmn", "pdy", "sol", "vap", "wnd"):
    lines = ["# daily %s" % name, "    1/1996        12/1997       CYR"]
    for y in (1996, 1997):
        for m in range(1, 13):
            vals = "".join("%8.2f" % series(name, y, m, d) for d in range(1, 32))
            lines.append("%4d  %2d %-12s" % (y, m, "STN1") + vals)
    open(os.path.join(inp, "case." + name), "w").write("\n".join(lines) + "\n")

# ------------------------------------------------------------ expected .omh
S1 = "0100001     TEST DITCH                  "
CROP = "CORN_GRAIN".ljust(30)
AMN = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
COLS = ("(A1,'DOY',A1,1x,A1,'Date',A1,2x,A1,'Ref ET',A1,1x,A1,'Ka',A1,2x,A1,'Kcm',A1,3x,A1,'Kc',A1,"
        "4x,A1,'ET',A1,3x,A1,2x,'Re',A1,4x,A1,'IWR',A1/"
        "1x,2A1,6x,2A1,4x,A1,'(in)',A1,3x,2A1,4x,2A1,6x,2A1,4x,A1,'(in)',A1,3x,A1,'(in)',A1,3x,A1,"
        "'(in)',A1)")
UND = "_" * 68
out = ff("(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'Modified Hargreaves Method',A1)",
         Q, Q, Q, Q)


def header():
    o = ff("(/A1,A40,A1)", Q, S1, Q)
    o += ff("(/A1,A20,A1,A21,A1,A1,'Year = ',I4,A1)", Q, CROP[:20], Q, " " * 21, Q, Q, 1996, Q)
    o += [UND] + ff(COLS, *([Q] * 36)) + [UND]
    return o


kcs = [0.5, 0.5, 0.75, 1.0, 1.0]
tm = f32((80.0 + 50.0) / 2)
out += header()
etsum = 0.0
rtsum = 0.0
for n, (m, d) in enumerate(SEASON):
    doy = sum(days_in(1996)[:m - 1]) + d
    w = WND[(m, d)]
    c = f32(0.008) if w < 80 else f32(0.0085) if w < 120 else f32(0.009)
    etr = f32(f32(f32(f32(SOL[(m, d)]) * c) * tm) / f32(1498.6))
    kc = f32(kcs[n])
    et = f32(f32(etr * kc) * 1.0)
    out += ff("(1x,I3,1x,A1,A3,I3,A1,F7.3,3F7.2,F9.3,2('    N/A  '))", doy, Q, AMN[m - 1], d, Q, etr, 1.0, kc, kc, et)
    etsum = f32(etsum + et)
    rtsum = f32(rtsum + etr)
# month end: TR-21 on June's crop ET, season of 5 days inside the month
P = f32(f32(0.2) + f32(0.3))
cfull = f32(f32(30.0 * etsum) / 5.0)
sf = 1.000674
re = (0.70917 * P ** 0.82416 - 0.11556) * 10 ** (0.02426 * cfull) * sf
re = min(max(re, 0.0), P)
re = f32(re * 5.0 / 30.0)
eff = min(etsum, re)
out += [UND] + ff("(A1,'Monthly Total',F6.3,A1,A1,A1,A1,A1,16x,5F9.3)", Q, rtsum, Q, Q, Q, Q, Q, etsum, eff,
                  f32(etsum - eff))
out += [UND] + ff("(A1,'Season Total',A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,17x,5F9.3)", *([Q] * 12), etsum, eff,
                  f32(etsum - eff))
print("June crop ET %.6f, P %.3f, effective %.6f" % (etsum, P, eff))
out += ff("(/A1,A40,A1,i4)", Q, S1, Q, 1997)
out += ["Missing climate data for the year, no ET calculated"]
open("expected/case.omh", "w").write("\n".join(out) + "\n")

# ------------------------------------------------------------ expected .sum
out = ff("('Brenloc Version ', a12,2x,a16)", "14.0.1".ljust(16), "10/04/21".ljust(12))
out += ff("('Scenario name: ', a200)", "case".ljust(200))
out += ff("('Model execution time: ',A2,'-',A2,'-',A4,'  ',A2,':',A2,':',A2)", "01", "02", "2026", "03", "04", "05")
out += [""]
out += ff("(A1,'# output file generated by Brenloc version ',a12,A1,73(\" \")/121(\" \"))", Q, "14.0.1".ljust(16), Q)
for t in ("Daily case: one ditch, Modified Hargreaves", "Five-day corn season inside June, SCS month ends",
          "Irrigation water requirement only"):
    out += ff("(A1,A119,A1)", Q, t.ljust(120), Q)
out += [BLANK]
out += ff("(A1,'Begin Year             :    ',A1,I4,87(\" \")/"
          "A1,'End Year               :    ',A1,I4,87(\" \")/121(\" \"))", Q, Q, 1996, Q, Q, 1997)
out += ff("(A1,'Penman-Monteith Method :    ',A8,A1,83(\" \"))", Q, "Enabled ", Q) + [BLANK]
out += ff("(A1,'Monthly Precip Method  :    SCS',A1,88(\" \"))", Q, Q) + [BLANK]
out += ff("(A1,'Water Supply Data      :    None',A1,87(\" \"))", Q, Q) + [BLANK]
out += ff("(A1,'Total Project Area by Crop (acres)',A1,85(\" \")/'-----------------------------------',86(\" \"))", Q, Q)
out += ff("(A1,'Year',A1,10(A10,1X),5(\" \"))", Q, Q, "CORN_GRAIN", "     Total", *([" " * 10] * 8))
for y in (1996, 1997):
    out += ff("(1x,I4,1x,10(1x,A10),5(\" \"))", y, ff("(f10.0)", 100.0)[0], ff("(f10.0)", 100.0)[0], *([" " * 10] * 8))
out += [BLANK, DLLINE]
out += ff("(A1,'Crop',A1,26x,A1,'Earliest',A1,1x,A1,'Latest',A1,2x,"
          "A1,'Earliest',A1,1x,A1,'Latest',A1,2x,A1,'Earliest',A1,1x,A1,"
          "'Latest',A1,3x,A1,'Root',A1,3x,A1,'MAD',A1,3x,A1,'AWC',A1,"
          "4x,A1,'Applic',A1,1(\" \")/"
          "32x,A1,'Planting',A1,A1,'Planting',A1,1x,A1,'Harvest',A1,2x,"
          "A1,'Harvest',A1,1x,A1,'Moisture',A1,1x,A1,'Moisture',A1,27x,A1,"
          "'Depth',A1,2(\" \")/"
          "76x,A1,'(F)',A1,6x,A1,'(F)',A1,4x,A1,'(ft)',A1,3x,A1,'(%)',A1,"
          "2x,A1,'(ft/ft)',A1,2x,A1,'(in)',A1,2(\" \"))", *([Q] * 48))
out += [SLLINE]
out += ff("(A1,A30,A1,A1,I2,'/',I2,A1,4x,A1,I2,'/',I2,A1,4x,A1,I2,'/',I2,A1,4x,A1,I2,'/',I2,A1,"
          "F9.1,3F10.1,F8.2,F9.1,3(\" \"))", Q, CROP, Q, Q, 6, 10, Q, Q, 6, 10, Q, Q, 9, 30, Q, Q, 9, 30, Q,
          55.0, 32.0, 4.0, 50.0, 0.17, 3.0)
out += [SLLINE, BLANK]

# daily climate, means only (sout 0); months use February 28
out += ff("(A1,'Modified Hargreaves Weather Parameters = (St',I1,')',1X,A12,A1,3(\" \"))", Q, 1, "STN1".ljust(12), Q)
out += [DLLINE[:121]]
out += ff("(1x,A1,'Parameter',A1,7x,A1,'Jan',A1,3x,A1,'Feb',A1,3x,A1,'Mar',A1,3x,A1,'Apr',A1,3x,"
          "A1,'May',A1,3x,A1,'Jun',A1,3x,A1,'Jul',A1,3x,A1,'Aug',A1,3x,A1,'Sep',A1,3x,A1,'Oct',"
          "A1,3x,A1,'Nov',A1,3x,A1,'Dec',A1,1x,A1,'Annual',A1)", *([Q] * 28))
out += [SLLINE[:121]]
DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def block(kind, label, fmt):
    msum = [0.0] * 12
    mcnt = [0] * 12
    asum = 0.0
    acnt = 0
    for y in (1996, 1997):
        vals = []
        mark = 13
        for m in range(1, 13):
            s = 0.0
            for d in range(1, DAYS[m - 1] + 1):
                if kind == "tmp":
                    a, b = series("tmx", y, m, d), series("tmn", y, m, d)
                    if a < -998 or b < -998:
                        mark = m
                        break
                    v = f32(f32(a + b) / 2)
                else:
                    v = series(kind, y, m, d)
                s = f32(s + v)
            if mark == m:
                break
            vals.append(s if kind == "pdy" else f32(s / DAYS[m - 1]))
        for m in range(1, mark):
            msum[m - 1] = f32(msum[m - 1] + vals[m - 1])
            mcnt[m - 1] += 1
        if mark == 13:
            t = 0.0
            for v in vals:
                t = f32(t + v)
            asum = f32(asum + (t if kind == "pdy" else f32(t / 12)))
            acnt += 1
    mean = [f32(msum[m] / mcnt[m]) if mcnt[m] else -999.0 for m in range(12)]
    mean.append(f32(asum / acnt) if acnt else -999.0)
    return ff(fmt, Q, Q, *mean)


out += block("tmp", "", "(A1,'Mean Temp (F) ',A1,13F8.2,1(\" \"))")
out += block("pdy", "", "(A1,'Rainfall (in) ',A1,13F8.2,1(\" \"))")
out += block("sol", "", "(A1,'Solar (lang/d)',A1,13F8.2,1(\" \"))")
out += block("wnd", "", "(A1,'Wind  (mi/day)',A1,13F8.2)")
out += [BLANK, BLANK]
out += ff("(A1,'Matrix of Weights for Non-Precip Parameters (1st column) and Precip (2nd Column)',A1)", Q, Q)
out += ff("(A40,81(\" \"))", S1)
out += ff("(4x,a8,2f6.2,97(\" \"))", "STN1    ", 1.0, 1.0)
open("expected/case.sum", "w").write("\n".join(out) + "\n")
