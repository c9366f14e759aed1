"""Daily Modified Hargreaves scenario worked out by hand: writes input/ and
the expected ".omh" and ".sum".

One station STN1 (latitude 40) weighing 1.0 / 1.0 on one structure 0100001
"TEST DITCH" with 100 acres of CORN_GRAIN in 1996 and 1997.  The crop's
season runs from its earliest planting day 30 May (later than the 1 April
spring 28 F frost) and is cut to its 5-day maximum length: days 151-155 of
leap year 1996, 30 May - 3 June, so the report has header blocks on 30 May
and 1 June, month totals on 31 May and 3 June, and the season total.
Modified Hargreaves coefficients d1..d4 = 1, 3, 10, 20 and c1..c3 = 0.5,
1.0, 0.8 give kc 0.5, 0.5, 0.75, 1.0, 1.0 on the five days.
Weather: tmax 80, tmin 50 every day (mean 65 F); solar 400 langleys, on
the season days 500, 600, 700, 650, 550; wind 100 miles/day, on the season
days 79, 80, 119, 120, 150 (wind coefficients 0.008, 0.0085, 0.0085,
0.009, 0.009); precipitation 0, on the season days 0, 0.4, 0, 1.2, 0.1.
Reference ET = solar x c x 65 / 1498.6 inches; effective precipitation by
the daily fraction 0.5 (rn_xco 4), at most the crop ET.
1997: maximum temperature of 10 July missing, so the station's whole year
has no reference ET and the structure-year is reported as missing climate
data; in the climate summary 1997 counts for January-June temperature only.
Modified Hargreaves writes no ".BD1"."""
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
open(os.path.join(inp, "case.ccu"), "w").write("""Daily case: one ditch, Modified Hargreaves
Five-day corn season and a missing-climate year
Irrigation water requirement only
1996 1997           first and last year
4                   ET method
4 0.5               effective precipitation: daily fraction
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
    "# Modified Hargreaves coefficients\nDaily case coefficients\n1\n1 CORN_GRAIN\n1\n3\n10\n20\n0.5\n1.0\n0.8\n")
write_series(inp, series)

# ------------------------------------------------------------ expected .omh
out = ff("(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'Modified Hargreaves Method',A1)",
         Q, Q, Q, Q)


kcs = [0.5, 0.5, 0.75, 1.0, 1.0]
tm = f32((80.0 + 50.0) / 2)
mon = {}
for n, (m, d) in enumerate(SEASON):
    doy = sum(days_in(1996)[:m - 1]) + d
    w = WND[(m, d)]
    c = f32(0.008) if w < 80 else f32(0.0085) if w < 120 else f32(0.009)
    etr = f32(f32(f32(f32(SOL[(m, d)]) * c) * tm) / f32(1498.6))
    kc = f32(kcs[n])
    et = f32(f32(etr * kc) * 1.0)
    rain = f32(f32(PDY[(m, d)]) * f32(1.0)) * 0.5
    rain = f32(rain)
    ep = min(rain, et)
    qi = f32(et - ep)
    if d == 1 or n == 0:
        out += daily_header(" " * 21)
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
open("expected/case.omh", "w").write("\n".join(out) + "\n")

# ------------------------------------------------------------ expected .sum
out = sum_opening(("Daily case: one ditch, Modified Hargreaves", "Five-day corn season and a missing-climate year",
                    "Irrigation water requirement only"))
out += ff("(A1,'Daily Precip Method    :    Effective rainfall = factor x total rainfall',A1,47(\" \")/"
          "A1,'                       :    Factor = ',F4.2,A1,78(\" \"))", Q, Q, Q, 0.5, Q) + [BLANK]
out += sum_crops(5, 30)

# daily climate, means only (sout 0); months use February 28
out += ff("(A1,'Modified Hargreaves Weather Parameters = (St',I1,')',1X,A12,A1,3(\" \"))", Q, 1, "STN1".ljust(12), Q)
out += climate_columns()
out += climate_means(series, "tmp", "(A1,'Mean Temp (F) ',A1,13F8.2,1(\" \"))")
out += climate_means(series, "pdy", "(A1,'Rainfall (in) ',A1,13F8.2,1(\" \"))")
out += climate_means(series, "sol", "(A1,'Solar (lang/d)',A1,13F8.2,1(\" \"))")
out += climate_means(series, "wnd", "(A1,'Wind  (mi/day)',A1,13F8.2)")
out += sum_weights()
open("expected/case.sum", "w").write("\n".join(out) + "\n")
