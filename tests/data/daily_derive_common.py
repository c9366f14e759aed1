"""Pieces shared by the hand derivations of the daily end-to-end cases
(day_*/derive.py): 32-bit float rounding, the one-station one-ditch
scenario files every case starts from, the layout of the detailed daily
report and of the ".sum" summary, and the little-endian record packing of
the ".BD1" results file.  Each case script keeps what is its own: the
control file, crop data, the reference ET of its method and its expected
numbers."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "unit", "summary"))
from ff import ff, Q, BLANK, SLLINE, DLLINE  # noqa: E402,F401


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def days_in(y):
    return [31, 29 if y % 4 == 0 else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def make_series(sol, wnd, pdy):
    """Daily value of one climate series of station STN1: tmax 80 (10 July
    1997 missing), tmin 50, and solar, wind and precipitation of 1996 taken
    from the case's own days, else 400, 100 and 0."""
    def series(name, y, m, d):
        if name == "tmx":
            return -999.0 if (y, m, d) == (1997, 7, 10) else 80.0
        if name == "tmn":
            return 50.0
        if name == "sol":
            return sol.get((m, d), 400.0) if y == 1996 else 400.0
        if name == "wnd":
            return wnd.get((m, d), 100.0) if y == 1996 else 100.0
        if name == "pdy":
            return pdy.get((m, d), 0.0) if y == 1996 else 0.0
        return 10.0  # vapour pressure: checked, not used by this method
    return series


# ------------------------------------------------------------ input files
def write_rcu(inp):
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


def write_stations(inp):
    """Station STN1 (latitude 40, 5000 ft, heights 4.92 / 6.56 ft) and the
    ditch 0100001 weighing it 1.0 / 1.0."""
    open(os.path.join(inp, "case.cli"), "w").write(
        "# id          lat     elev\n"
        + "STN1        " + "%6.2f" % 40.0 + "%9.1f" % 5000.0 + " " * 56 + "%6.2f%6.2f" % (4.92, 6.56) + "\n")
    open(os.path.join(inp, "case.str"), "w").write(
        "# structures\n"
        + "0100001     " + "%6.2f" % 40.0 + "%9.1f" % 5000.0 + "  " + "LARIMER".ljust(20) + "10190007"
        + "  " + "TEST DITCH".ljust(24) + "%4d" % 1 + "%8.2f" % 0.2 + "\n"
        + "STN1        " + "%6.2f" % 1.0 + "%9.2f" % 1.0 + "\n")


def write_frost(inp):
    open(os.path.join(inp, "case.fd"), "w").write(
        "# frost dates\n    1/1996        12/1997       CYR\n"
        + "".join("%4d %-12s  %6s  %6s  %6s  %6s\n" % (y, "STN1", " 04/01", " 04/10", " 10/20", " 10/25")
                  for y in (1996, 1997)))


def write_series(inp, series):
    for name in ("tmx", "tmn", "pdy", "sol", "vap", "wnd"):
        lines = ["# daily %s" % name, "    1/1996        12/1997       CYR"]
        for y in (1996, 1997):
            for m in range(1, 13):
                vals = "".join("%8.2f" % series(name, y, m, d) for d in range(1, 32))
                lines.append("%4d  %2d %-12s" % (y, m, "STN1") + vals)
        open(os.path.join(inp, "case." + name), "w").write("\n".join(lines) + "\n")


# ------------------------------------------------------------ detailed daily report
S1 = "0100001     TEST DITCH                  "
CROP = "CORN_GRAIN".ljust(30)
AMN = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
COLS = ("(A1,'DOY',A1,1x,A1,'Date',A1,2x,A1,'Ref ET',A1,1x,A1,'Ka',A1,2x,A1,'Kcm',A1,3x,A1,'Kc',A1,"
        "4x,A1,'ET',A1,3x,A1,2x,'Re',A1,4x,A1,'IWR',A1/"
        "1x,2A1,6x,2A1,4x,A1,'(in)',A1,3x,2A1,4x,2A1,6x,2A1,4x,A1,'(in)',A1,3x,A1,'(in)',A1,3x,A1,"
        "'(in)',A1)")
UND = "_" * 68


def daily_header(kc_label):
    """Structure, crop and column heads at the season start and each month."""
    o = ff("(/A1,A40,A1)", Q, S1, Q)
    o += ff("(/A1,A20,A1,A21,A1,A1,'Year = ',I4,A1)", Q, CROP[:20], Q, kc_label, Q, Q, 1996, Q)
    o += [UND] + ff(COLS, *([Q] * 36)) + [UND]
    return o


# ------------------------------------------------------------ summary (.sum)
def sum_opening(titles):
    """Version, scenario, frozen run time, titles and years."""
    out = ff("('Brenloc Version ', a12,2x,a16)", "14.0.1".ljust(16), "10/04/21".ljust(12))
    out += ff("('Scenario name: ', a200)", "case".ljust(200))
    out += ff("('Model execution time: ',A2,'-',A2,'-',A4,'  ',A2,':',A2,':',A2)",
              "01", "02", "2026", "03", "04", "05")
    out += [""]
    out += ff("(A1,'# output file generated by Brenloc version ',a12,A1,73(\" \")/121(\" \"))", Q, "14.0.1".ljust(16), Q)
    for t in titles:
        out += ff("(A1,A119,A1)", Q, t.ljust(120), Q)
    out += [BLANK]
    out += ff("(A1,'Begin Year             :    ',A1,I4,87(\" \")/"
              "A1,'End Year               :    ',A1,I4,87(\" \")/121(\" \"))", Q, Q, 1996, Q, Q, 1997)
    out += ff("(A1,'Penman-Monteith Method :    ',A8,A1,83(\" \"))", Q, "Enabled ", Q) + [BLANK]
    return out


def sum_crops(plant_m, plant_d):
    """Water supply line, project area by crop and the crop table of the
    corn with its earliest / latest planting (plant_m / plant_d)."""
    out = ff("(A1,'Water Supply Data      :    None',A1,87(\" \"))", Q, Q) + [BLANK]
    out += ff("(A1,'Total Project Area by Crop (acres)',A1,85(\" \")/'-----------------------------------',86(\" \"))",
              Q, Q)
    out += ff("(A1,'Year',A1,10(A10,1X),5(\" \"))", Q, Q, "CORN_GRAIN", "     Total", *([" " * 10] * 8))
    for y in (1996, 1997):
        out += ff("(1x,I4,1x,10(1x,A10),5(\" \"))", y, ff("(f10.0)", 100.0)[0], ff("(f10.0)", 100.0)[0],
                  *([" " * 10] * 8))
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
              "F9.1,3F10.1,F8.2,F9.1,3(\" \"))", Q, CROP, Q, Q, plant_m, plant_d, Q, Q, plant_m, plant_d, Q,
              Q, 9, 30, Q, Q, 9, 30, Q, 55.0, 32.0, 4.0, 50.0, 0.17, 3.0)
    out += [SLLINE, BLANK]
    return out


def climate_columns():
    """Rules and month heads of the daily climate table."""
    out = [DLLINE[:121]]
    out += ff("(1x,A1,'Parameter',A1,7x,A1,'Jan',A1,3x,A1,'Feb',A1,3x,A1,'Mar',A1,3x,A1,'Apr',A1,3x,"
              "A1,'May',A1,3x,A1,'Jun',A1,3x,A1,'Jul',A1,3x,A1,'Aug',A1,3x,A1,'Sep',A1,3x,A1,'Oct',"
              "A1,3x,A1,'Nov',A1,3x,A1,'Dec',A1,1x,A1,'Annual',A1)", *([Q] * 28))
    out += [SLLINE[:121]]
    return out


DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def climate_means(series, kind, fmt):
    """Mean of each month over the years (months use February 28) and of
    the complete years; a missing temperature ends its year's months."""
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


def sum_weights():
    out = [BLANK, BLANK]
    out += ff("(A1,'Matrix of Weights for Non-Precip Parameters (1st column) and Precip (2nd Column)',A1)", Q, Q)
    out += ff("(A40,81(\" \"))", S1)
    out += ff("(4x,a8,2f6.2,97(\" \"))", "STN1    ", 1.0, 1.0)
    return out


# ------------------------------------------------------------ results file (.BD1)
def i4(v):
    return struct.pack("<i", v)


def r4(v):
    return struct.pack("<f", v)


def txt(s, n):
    return s.ljust(n)[:n].encode()


def curve_number(p, cn3=90.0):
    if p <= 0:
        return 0.0
    s_ = f32(f32(1000.0 / cn3) - 10.0)
    x = f32(p - f32(0.2 * s_))
    if x <= 0:
        return p
    return f32(p - f32(f32(x * x) / f32(p + f32(0.8 * s_))))


def pm_season_outputs(method_title, case_title, ref_et, season, kcs, pdy, series):
    """Expected ".opm" and ".sum" of the five-day corn season cases of the
    Penman-Monteith family (same station, ditch, curve numbers 70/80/90 and
    a missing-climate 1997); ref_et(m, d) gives the day of year and the
    day's reference ET in inches."""
    out = ff("(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'" + method_title + "',A1)",
             Q, Q, Q, Q)

    mon = {}
    for n, (m, d) in enumerate(season):
        doy, etr = ref_et(m, d)
        kc = f32(kcs[n])
        et = f32(f32(etr * kc) * 1.0)
        ep = min(curve_number(f32(pdy[(m, d)])), et)
        qi = f32(et - ep)
        if d == 1 or n == 0:
            out += daily_header("Mean KC Alfalfa Based")
        out += ff("(1x,I3,1x,A1,A3,I3,A1,F7.3,3F7.2,4F9.3)", doy, Q, AMN[m - 1], d, Q, etr, 1.0, kc, kc, et, ep, qi)
        t = mon.setdefault(m, [0.0, 0.0, 0.0])
        t[0] = f32(t[0] + et)
        t[1] = f32(t[1] + etr)
        t[2] = f32(t[2] + ep)
        if d == days_in(1996)[m - 1] or n == len(season) - 1:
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
    out = sum_opening((case_title, "Five-day corn season and a missing-climate year",
                        "Irrigation water requirement only"))
    out += ff("(A1,'Daily Precip Method    :    Curve Number method from NEH SEC 4 METHOD',A1,50(\" \")/"
              "A1,'                       :    Curve number 1 =',F3.1,A1,73(\" \")/"
              "A1,'                       :    Curve number 2 =',F3.1,A1,73(\" \")/"
              "A1,'                       :    Curve number 2 =',F3.1,A1,73(\" \"))",
              Q, Q, Q, 70.0, Q, Q, 80.0, Q, Q, 90.0, Q) + [BLANK]
    out += sum_crops(5, 30)

    # daily climate, means only (sout 0); months use February 28
    out += ff("(A1,'Penman-Monteith Weather Parameters = (St',I1,')',1X,A12,A1,7(\" \"))", Q, 1, "STN1".ljust(12), Q)
    out += climate_columns()
    out += climate_means(series, "tmp", "(A1,'Mean Temp (F) ',A1,13F8.2,1(\" \"))")
    out += climate_means(series, "pdy", "(A1,'Rainfall (in) ',A1,13F8.2,1(\" \"))")
    out += climate_means(series, "sol", "(A1,'Solar (lang/d)',A1,13F8.2,1(\" \"))")
    out += climate_means(series, "vap", "(A1,'V. Press (mb) ',A1,13F8.2,1(\" \"))")
    out += climate_means(series, "wnd", "(A1,'Wind  (mi/day)',A1,13F8.2)")
    out += sum_weights()
    open("expected/case.sum", "w").write("\n".join(out) + "\n")
