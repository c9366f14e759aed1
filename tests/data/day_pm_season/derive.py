"""Daily Penman-Monteith scenario with an alfalfa reference (method 3)
worked out by hand: writes input/ and the expected ".opm" and ".sum".

As day_asce_season (same station, ditch, crop curve, season 30 May - 3
June 1996, curve numbers 70 / 80 / 90, 1997 a missing-climate year) with ET
method 3.  The temperatures are the same every day, so the soil heat flux
is 0.377 x (T - 3 T x 0.3333), a small positive term.  Reference ET by the
alfalfa-reference daily equation, each step rounded to 32 bits."""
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
open(os.path.join(inp, "case.ccu"), "w").write("""Daily case: one ditch, Penman-Monteith alfalfa
Five-day corn season and a missing-climate year
Irrigation water requirement only
1996 1997           first and last year
3                   ET method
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


ZH = f32(f32(4.92) * f32(0.304878))


def pm_ref(m, d):
    """Alfalfa-reference Penman-Monteith of day (m, d) of 1996."""
    doy = sum(days_in(1996)[:m - 1]) + d
    tmax = f32(f32(80.0 - 32.0) * f32(0.5556))
    tmin = f32(f32(50.0 - 32.0) * f32(0.5556))
    T = f32(f32(tmax + tmin) / 2)

    def e(t):
        return f32(math.exp(f32(f32(f32(16.78 * t) - 116.9) / f32(t + 237.3))))

    emx, emn, eav = e(tmax), e(tmin), e(T)
    rs = f32(f32(SOL[(m, d)]) / f32(23.892))
    wd = f32(f32(WND[(m, d)]) * f32(1.609))
    edpt = f32(f32(10.0) * f32(0.1))
    aprm = f32(f32(31.54 - f32(0.273 * LAT)) + f32(0.00078 * Z))
    bprm = f32(f32(f32(0.268 * LAT) - 0.3) + f32(0.00041 * Z))
    delta = f32(f32(4098.0 * eav) / f32(f32(T + 237.3) ** 2))
    xl = f32(2.501 - f32(0.002361 * T))
    px = f32(101.3 - f32(0.01055 * Z))
    pc = f32(f32(px * 0.001013) / f32(0.622 * xl))
    ang = f32(f32(30.0 * f32(f32(m + f32(0.0333 * d)) + 2.25)) * 3.14159 / 180.0)
    alb = f32(0.29 + f32(0.06 * f32(math.sin(ang))))
    a1 = f32(0.26 + f32(0.1 * f32(math.exp(-f32(f32(0.0154 * f32(30 * m + d - 207)) ** 2)))))
    rbo = f32(f32(f32(a1 - f32(0.139 * f32(math.sqrt(edpt)))) * 4.903e-9)
              * f32(f32(f32(tmax + 273.15) ** 4 + f32(tmin + 273.15) ** 4) / 2))
    rso = f32(aprm + f32(bprm * f32(math.cos(f32(f32(f32(6.28318 * doy) / 365.0) - 2.93)))))
    ratio = f32(rs / rso)
    aa, bb = (1.017, -0.06) if ratio <= 0.7 else (1.126, -0.07)
    rb = f32(rbo * f32(f32(aa * ratio) + bb))
    rn = f32(f32(f32(1.0 - alb) * rs) - rb)
    g = f32(0.377 * f32(T - f32(f32(f32(T + T) + T) * 0.3333)))
    uz = max(f32(wd / 86.4), 0.01)
    vpd = f32(f32(f32(emx + emn) / 2) - edpt)
    raalf = f32(f32(f32(math.log(f32(f32(ZM - 0.335) / 0.0615))) * f32(math.log(f32(f32(ZH - 0.335) / 0.00615))))
                / f32(0.1681 * uz))
    D = f32(delta + f32(pc * f32(1.0 + f32(44.84024 / raalf))))
    et = f32(f32(f32(delta / D) * f32(rn - g)) + f32(f32(f32(f32(pc / D) * f32(1710.0 - f32(6.85 * T))) * vpd) / raalf))
    return doy, f32(f32(et / xl) / 25.4)


pm_season_outputs("Penman-Montieth Method", "Daily case: one ditch, Penman-Monteith alfalfa", pm_ref,
                  SEASON, kcs, PDY, series)

