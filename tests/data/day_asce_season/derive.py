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
write_stations(inp)
open(os.path.join(inp, "case.cch"), "w").write(
    "# crop characteristics\nCORN_GRAIN 1 5 30 9 30 10 5 55.0 32.0 50.0 1.0 4.0 0.17 3.0 1 1\n")
open(os.path.join(inp, "case.cds"), "w").write(
    "# acreage\n    1/1996        12/1997       CYR\n"
    "1996 0100001 100.0 1\n  CORN_GRAIN 1.000 100.0\n"
    "1997 0100001 100.0 1\n  CORN_GRAIN 1.000 100.0\n")
write_frost(inp)
open(os.path.join(inp, "case.kpm"), "w").write(
    "# Penman-Monteith coefficients\nDaily case coefficients\n1\n1 CORN_GRAIN\n"
    + "".join("%d %.2f\n" % (10 * k, 0.3 + 0.05 * k) for k in range(11))
    + "".join("%d %.2f\n" % (10 * k, 0.8) for k in range(11)))
write_series(inp, series)

# ------------------------------------------------------------ expected .omh
out = ff("(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'Modified Hargreaves Method',A1)",
         Q, Q, Q, Q)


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


pm_season_outputs("ASCE Standardized Penman-Montieth Method", "Daily case: one ditch, ASCE Penman-Monteith", asce,
                  SEASON, kcs, PDY, series)

# ------------------------------------------------------------ expected .BD1
# Structure volumes: 100 acres x the month's depths / 12 (acre-feet);
# 1997 missing.  No district records (output type 1).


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
