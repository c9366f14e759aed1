"""Daily ASCE standardized Penman-Monteith scenario (method 5) worked out
by hand: writes input/ and the expected ".opm", ".sum" and ".BD1".

As day_mh_season (station STN1 at latitude 40 and 5000 ft, heights 4.92
and 6.56 ft, one ditch with 100 acres of corn, the 5-day season 30 May - 3
June 1996 across a month end, 1997 a missing-climate year), with vapour
pressure 10 mb, ET method 5 and the daily SCS curve-number rule with curve
numbers 70 / 80 / 90 (class III on every growing day, since the day's crop
ET is positive).  The crop's 22-point curve rises 0.05 per 10 percent of
the 10 days to full cover, so the five season days take 0.35 ... 0.55.
Reference ET by the ASCE standardized tall-reference daily equation, each
step rounded to 32 bits."""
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
open(os.path.join(inp, "case.ccu"), "w").write("""Daily case: one ditch, ASCE Penman-Monteith
Five-day corn season and a missing-climate year
Irrigation water requirement only
1996 1997           first and last year
5                   ET method
5 70 80 90          effective precipitation: daily curve number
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
    "# crop characteristics\nCORN_GRAIN 1 5 30 9 30 10 5 55.0 32.0 50.0 1.0 4.0 0.17 3.0 1 1\n")
open(os.path.join(inp, "case.cds"), "w").write(
    "# acreage\n    1/1996        12/1997       CYR\n"
    "1996 0100001 100.0 1\n  CORN_GRAIN 1.000 100.0\n"
    "1997 0100001 100.0 1\n  CORN_GRAIN 1.000 100.0\n")
open(os.path.join(inp, "case.fd"), "w").write(
    "# frost dates\n    1/1996        12/1997       CYR\n"
    + "".join("%4d %-12s  %6s  %6s  %6s  %6s\n" % (y, "STN1", " 04/01", " 04/10", " 10/20", " 10/25")
              for y in (1996, 1997)))
open(os.path.join(inp, "case.kpm"), "w").write(
    "# Penman-Monteith coefficients\nDaily case coefficients\n1\n1 CORN_GRAIN\n"
    + "".join("%d %.2f\n" % (10 * k, 0.3 + 0.05 * k) for k in range(11))
    + "".join("%d %.2f\n" % (10 * k, 0.8) for k in range(11)))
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


import math

kcs = [0.35, 0.40, 0.45, 0.50, 0.55]
LAT = f32(40.0)
Z = f32(f32(5000.0) * f32(0.304878))
ZM = f32(f32(6.56) * f32(0.304878))


def asce(m, d):
    doy = sum(days_in(1996)[:m - 1]) + d
    tmax = f32(f32(80.0 - 32.0) * f32(0.5556))
    tmin = f32(f32(50.0 - 32.0) * f32(0.5556))
    T = f32(f32(tmax + tmin) / 2)
    rs = f32(f32(SOL[(m, d)]) / f32(23.892))
    wd = f32(f32(WND[(m, d)]) * f32(1.609))
    ea = f32(f32(10.0) * f32(0.1))
    px = f32(101.3 * f32(f32(f32(293.0 - f32(0.0065 * Z)) / 293.0) ** 5.26))
    pc = f32(0.000665 * px)
    delta = f32(f32(2503.0 * f32(math.exp(f32(f32(17.27 * T) / f32(T + 237.3))))) / f32(f32(T + 237.3) ** 2))
    es = f32(f32(f32(0.6108 * f32(math.exp(f32(17.27 * tmax) / f32(tmax + 237.3))))
                 + f32(0.6108 * f32(math.exp(f32(17.27 * tmin) / f32(tmin + 237.3))))) / 2)
    uz = f32(wd / 86.4)
    u2 = f32(f32(uz * 4.87) / f32(math.log(f32(f32(67.8 * ZM) - 5.42))))
    x = f32(f32(6.28318 * doy) / 365.0)
    dr = f32(1.0 + f32(0.033 * f32(math.cos(x))))
    sd = f32(0.409 * f32(math.sin(f32(x - 1.39))))
    lr = f32(f32(3.14159 * LAT) / 180.0)
    ang = f32(math.acos(f32(-f32(math.tan(lr)) * f32(math.tan(sd)))))
    ra = f32(f32(37.586063 * dr) * f32(f32(ang * f32(math.sin(lr))) * f32(math.sin(sd))
                                        + f32(f32(math.cos(lr)) * f32(math.cos(sd))) * f32(math.sin(ang))))
    rso = f32(f32(0.75 + 2e-5 * Z) * ra)
    rnl = f32(f32(f32(4.901e-9 * f32(f32(tmax + 273.16) ** 4 + f32(tmin + 273.16) ** 4)) / 2)
              * f32(0.34 - f32(0.14 * f32(math.sqrt(ea)))) * f32(f32(f32(1.35 * rs) / rso) - 0.35))
    rn = f32(f32(0.77 * rs) - rnl)
    num = f32(f32(f32(0.408 * delta) * rn) + f32(f32(f32(pc * 1600.0) / f32(T + 273.0)) * u2) * f32(es - ea))
    den = f32(delta + f32(pc * f32(1.0 + f32(0.38 * u2))))
    return doy, f32(f32(num / den) / 25.4)


def curve_number(p, cn3=90.0):
    if p <= 0:
        return 0.0
    s_ = f32(f32(1000.0 / cn3) - 10.0)
    x = f32(p - f32(0.2 * s_))
    if x <= 0:
        return p
    return f32(p - f32(f32(x * x) / f32(p + f32(0.8 * s_))))


out = ff("(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'ASCE Standardized Penman-Montieth Method',A1)",
         Q, Q, Q, Q)


def header():
    o = ff("(/A1,A40,A1)", Q, S1, Q)
    o += ff("(/A1,A20,A1,A21,A1,A1,'Year = ',I4,A1)", Q, CROP[:20], Q, "Mean KC Alfalfa Based", Q, Q, 1996, Q)
    o += [UND] + ff(COLS, *([Q] * 36)) + [UND]
    return o


mon = {}
for n, (m, d) in enumerate(SEASON):
    doy, etr = asce(m, d)
    kc = f32(kcs[n])
    et = f32(f32(etr * kc) * 1.0)
    ep = min(curve_number(f32(PDY[(m, d)])), et)
    qi = f32(et - ep)
    if d == 1 or n == 0:
        out += header()
    out += ff("(1x,I3,1x,A1,A3,I3,A1,F7.3,3F7.2,4F9.3)", doy, Q, AMN[m - 1], d, Q, etr, 1.0, kc, kc, et, ep, qi)
    t = mon.setdefault(m, [0.0, 0.0, 0.0])
    t[0] = f32(t[0] + et)
    t[1] = f32(t[1] + etr)
    t[2] = f32(t[2] + ep)
    if d == days_in(1996)[m - 1] or n == len(SEASON) - 1:
        er = min(t[2], t[0])
        out += [UND] + ff("(A1,'Monthly Total',F6.3,A1,A1,A1,A1,A1,16x,5F9.3)", Q, t[1], Q, Q, Q, Q, Q,
                          t[0], er, f32(t[0] - er))
        t[2] = er
se = sr = sq = 0.0
for m in sorted(mon):
    se = f32(se + mon[m][0])
    sr = f32(sr + mon[m][2])
    sq = f32(sq + f32(mon[m][0] - mon[m][2]))
out += [UND] + ff("(A1,'Season Total',A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,17x,5F9.3)", *([Q] * 12), se, sr, sq)
out += ff("(/A1,A40,A1,i4)", Q, S1, Q, 1997)
out += ["Missing climate data for the year, no ET calculated"]
open("expected/case.opm", "w").write("\n".join(out) + "\n")

# ------------------------------------------------------------ expected .sum
out = ff("('Brenloc Version ', a12,2x,a16)", "14.0.1".ljust(16), "10/04/21".ljust(12))
out += ff("('Scenario name: ', a200)", "case".ljust(200))
out += ff("('Model execution time: ',A2,'-',A2,'-',A4,'  ',A2,':',A2,':',A2)", "01", "02", "2026", "03", "04", "05")
out += [""]
out += ff("(A1,'# output file generated by Brenloc version ',a12,A1,73(\" \")/121(\" \"))", Q, "14.0.1".ljust(16), Q)
for t in ("Daily case: one ditch, ASCE Penman-Monteith", "Five-day corn season and a missing-climate year",
          "Irrigation water requirement only"):
    out += ff("(A1,A119,A1)", Q, t.ljust(120), Q)
out += [BLANK]
out += ff("(A1,'Begin Year             :    ',A1,I4,87(\" \")/"
          "A1,'End Year               :    ',A1,I4,87(\" \")/121(\" \"))", Q, Q, 1996, Q, Q, 1997)
out += ff("(A1,'Penman-Monteith Method :    ',A8,A1,83(\" \"))", Q, "Enabled ", Q) + [BLANK]
out += ff("(A1,'Daily Precip Method    :    Curve Number method from NEH SEC 4 METHOD',A1,50(\" \")/"
          "A1,'                       :    Curve number 1 =',F3.1,A1,73(\" \")/"
          "A1,'                       :    Curve number 2 =',F3.1,A1,73(\" \")/"
          "A1,'                       :    Curve number 2 =',F3.1,A1,73(\" \"))",
          Q, Q, Q, 70.0, Q, Q, 80.0, Q, Q, 90.0, Q) + [BLANK]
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
          "F9.1,3F10.1,F8.2,F9.1,3(\" \"))", Q, CROP, Q, Q, 5, 30, Q, Q, 5, 30, Q, Q, 9, 30, Q, Q, 9, 30, Q,
          55.0, 32.0, 4.0, 50.0, 0.17, 3.0)
out += [SLLINE, BLANK]

# daily climate, means only (sout 0); months use February 28
out += ff("(A1,'Penman-Monteith Weather Parameters = (St',I1,')',1X,A12,A1,7(\" \"))", Q, 1, "STN1".ljust(12), Q)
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
out += block("vap", "", "(A1,'V. Press (mb) ',A1,13F8.2,1(\" \"))")
out += block("wnd", "", "(A1,'Wind  (mi/day)',A1,13F8.2)")
out += [BLANK, BLANK]
out += ff("(A1,'Matrix of Weights for Non-Precip Parameters (1st column) and Precip (2nd Column)',A1)", Q, Q)
out += ff("(A40,81(\" \"))", S1)
out += ff("(4x,a8,2f6.2,97(\" \"))", "STN1    ", 1.0, 1.0)
open("expected/case.sum", "w").write("\n".join(out) + "\n")

# ------------------------------------------------------------ expected .BD1
# Structure volumes: 100 acres x the month's depths / 12 (acre-feet);
# 1997 missing.  No district records (output type 1).
def i4(v):
    return struct.pack("<i", v)


def r4(v):
    return struct.pack("<f", v)


def txt(s_, n):
    return s_.ljust(n)[:n].encode()


rq = {}
ef = {}
for n, (m, d) in enumerate(SEASON):
    doy, etr = asce(m, d)
    et = f32(f32(etr * f32(kcs[n])) * 1.0)
    ep = min(curve_number(f32(PDY[(m, d)])), et)
    rq[m] = f32(rq.get(m, 0.0) + f32(et - ep))
    ef[m] = f32(ef.get(m, 0.0) + ep)
b = i4(1) + i4(24) + i4(3) + i4(6) + i4(12)
for t, w, nm, fl in (("I", 4, "Structure Index", 0), ("C", 12, "Structure ID", 1), ("C", 12, "Structure Name", 1)):
    b += txt(t, 1) + i4(w) + txt(nm, 24) + i4(fl) + txt(nm, 60)
for t, w, nm, fl, u in (("I", 4, "Structure Index", 0, ""), ("I", 4, "Year", 0, ""), ("I", 4, "Month Index", 0, ""),
                        ("R", 4, "Potential Crop ET", 1, "ACFT"), ("R", 4, "Effective Precip", 1, "ACFT"),
                        ("R", 4, "Irrigation Water Reqt", 1, "ACFT")):
    b += txt(t, 1) + i4(w) + txt(nm, 24) + i4(fl) + txt(u, 10)
b += i4(1) + txt("0100001", 12) + txt("TEST DITCH", 12)
for y in (1996, 1997):
    for m in range(1, 13):
        if y == 1997:
            vals = (-999.0, -999.0, -999.0)
        else:
            r = f32(f32(f32(0.0 + f32(100.0 * rq.get(m, 0.0)))) / 12.0)
            e = f32(f32(0.0 + f32(100.0 * ef.get(m, 0.0))) / 12.0)
            vals = (f32(r + e), e, r)
        b += i4(1) + i4(y) + i4(m) + b"".join(r4(v) for v in vals)
open("expected/case.BD1", "wb").write(b)
