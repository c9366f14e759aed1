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
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from daily_derive_common import *  # noqa: E402,F401,F403

SEASON = [(6, 10), (6, 11), (6, 12), (6, 13), (6, 14)]
SOL = dict(zip(SEASON, [500.0, 600.0, 700.0, 650.0, 550.0]))
WND = dict(zip(SEASON, [79.0, 80.0, 119.0, 120.0, 150.0]))
PDY = {(6, 5): 0.2, (6, 12): 0.3}
series = make_series(SOL, WND, PDY)


# ------------------------------------------------------------ input files
inp = "input"
write_rcu(inp)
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
write_stations(inp)
open(os.path.join(inp, "case.cch"), "w").write(
    "# crop characteristics\nCORN_GRAIN 1 6 10 9 30 10 5 55.0 32.0 50.0 1.0 4.0 0.17 3.0 1 1\n")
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
out += daily_header(" " * 21)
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
out = sum_opening(("Daily case: one ditch, Modified Hargreaves", "Five-day corn season inside June, SCS month ends",
                    "Irrigation water requirement only"))
out += ff("(A1,'Monthly Precip Method  :    SCS',A1,88(\" \"))", Q, Q) + [BLANK]
out += sum_crops(6, 10)

# daily climate, means only (sout 0); months use February 28
out += ff("(A1,'Modified Hargreaves Weather Parameters = (St',I1,')',1X,A12,A1,3(\" \"))", Q, 1, "STN1".ljust(12), Q)
out += climate_columns()
out += climate_means(series, "tmp", "(A1,'Mean Temp (F) ',A1,13F8.2,1(\" \"))")
out += climate_means(series, "pdy", "(A1,'Rainfall (in) ',A1,13F8.2,1(\" \"))")
out += climate_means(series, "sol", "(A1,'Solar (lang/d)',A1,13F8.2,1(\" \"))")
out += climate_means(series, "wnd", "(A1,'Wind  (mi/day)',A1,13F8.2)")
out += sum_weights()
open("expected/case.sum", "w").write("\n".join(out) + "\n")
