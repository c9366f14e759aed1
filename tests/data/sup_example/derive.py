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

# ------------------------------------------------------------ the water budget
# After the budget the Middle Ditch's 2000 holds its estimated diversions,
# and the budget has rebuilt the senior shares once more (a second "senper"
# block).  The estimate needs the requirement of that year after the winter
# carry-over and the share of its district's requirement met by the North
# Ditch, the one complete structure of district 01 (the Middle Ditch's year
# lacks its July diversion, so it is computed in the second pass).
import wb_derive_common as wbc  # noqa: E402
from wb_derive_common import PREC, add, sub, mul, div, f, parcel_use  # noqa: E402,F401


PARCELS = {"0100501": [("ALFALFA", 100.0, 5.0)], "0100502": [("ALFALFA", 60.0, 5.0), ("GRASS_PASTURE", 40.0, 3.0)],
           "0200503": [("GRASS_PASTURE", 80.0, 3.0)]}
AWC = {"0100501": 0.15, "0100502": 0.15, "0200503": 0.10}
# Irrigation practice: conveyance, flood and sprinkler efficiency, acres of
# surface-water flood and sprinkler land.
IPY = {"0100501": (0.80, 0.60, 0.80, 100.0, 0.0), "0100502": (0.75, 0.55, 0.80, 70.0, 30.0),
       "0200503": (0.85, 0.65, 0.80, 80.0, 0.0)}
DECREES = {"0100501": (5.0, 3.0), "0100502": (2.5, 0.0), "0200503": (0.0, 2.0)}  # senior, junior (cfs)
SMEF = f(0.5)


def requirement(sid, which=2):
    """Requirement (which 2), crop ET (0) or effective precipitation (1) of
    the structure, acre-feet: the parcels' inches x acres / 12."""
    req = [0.0] * 12
    for crop, a, _ in PARCELS[sid]:
        ir = parcel_use(crop)[which]
        for m in range(12):
            req[m] = add(req[m], div(mul(ir[m], f(a)), f(12.0)))
    return req


def capacity(sid):
    c = 0.0
    for _, a, frz in PARCELS[sid]:
        c = add(c, div(mul(mul(mul(f(frz), f(12.0)), f(AWC[sid])), f(a)), f(12.0)))
    return c


def credit(sid, y):
    """Off-season precipitation credited to the soil, year index y: before
    the May 1 planting (1/31 of May) and, except in the last year, after the
    September 30 harvest (1/30 of September); months with crop ET (May to
    September) get none."""
    w = [0.0] * 12
    for _, a, _ in PARCELS[sid]:
        for m in range(1, 6):
            v = div(mul(mul(SMEF, PREC[m - 1]), f(a)), f(12.0))
            if m == 5:
                v = mul(v, div(f(1.0), f(31.0)))
            w[m - 1] = add(w[m - 1], v)
    if y < len(YEARS) - 1:
        for _, a, _ in PARCELS[sid]:
            for m in range(9, 13):
                v = div(mul(mul(SMEF, PREC[m - 1]), f(a)), f(12.0))
                if m == 9:
                    v = mul(v, div(f(1.0), f(30.0)))
                w[m - 1] = add(w[m - 1], v)
    return [0.0 if 5 <= m <= 9 else w[m - 1] for m in range(1, 13)]


# The whole budget of the three ditches (../wb_derive_common.py follows
# every step of a month: the carry-over, the split by priority, the spread
# over the land categories, the soil, the non-consumed water), for the
# estimate and for the reports.
SIDS = ("0100501", "0100502", "0200503")


def sites(rights):
    out = []
    for k, sid in enumerate(SIDS):
        c, fl, sp, sf, ss = IPY[sid]
        pr = wbc.Practice(c, fl, sp, sf, ss, 0.0, 0.0)
        cap = capacity(sid)
        out.append(wbc.Site(sid, STR[k][12:36].strip(), {y: pr for y in YEARS}, {y: cap for y in YEARS},
                            {y: requirement(sid) for y in YEARS}, {y: requirement(sid, 0) for y in YEARS},
                            {y: requirement(sid, 1) for y in YEARS},
                            {y: credit(sid, YEARS.index(y)) for y in YEARS},
                            {y: diversions(sid, y) for y in YEARS}, DECREES[sid] if rights else None))
    return out


def budget(isuply, ism):
    """The final call's runs (processing order) and scenario totals;
    missing-data option 1, initial soil contents half the capacity."""
    return wbc.budget_calls(sites(isuply == 2), list(YEARS), isuply, 1, 0.5, ism)


def estimated(runs):
    """The Middle Ditch's diversions after the budget, by year: its 2000
    estimated."""
    r = next(r for r in runs if r.site.sid == "0100502")
    return [[o['divsup'] for o in r.months[y]] for y in YEARS]


RUNS = {"supply": budget(2, 1), "supply1": budget(1, 2), "supply4": budget(4, 2)}
middle_div = estimated(RUNS["supply"][0])

# The water supply table after the budget: the Middle Ditch's 2000 estimated.
def div_after(sid, y):
    if sid == "0100502":
        return middle_div[YEARS.index(y)]
    return diversions(sid, y)


out = out[:out.index(next(l for l in out if "Water Supply Information" in l)) - 1]
out += supply_means(STR, [{y: div_after(s[:7], y) for y in YEARS} for s in STR], YEARS)
open("expected/supply.sum", "w").write("\n".join(out) + "\n")

# "senper": the budget rebuilds the shares after its first pass: the Middle
# Ditch's 2000 now lacks every diversion, which is all senior.
rerun = []
for y in YEARS:
    for s in STR:
        sid = s[:7]
        row = []
        for m in range(12):
            u = M if (sid == "0100502" and y == 2000) else diversions(sid, y)[m]
            v = f32(f32(f32(1.9835) * SENIOR[sid]) * DAYS[m])
            row.append(1.0 if u == 0 else f32(min(u, v) / u))
        rerun += ff("(i4,2x,a12,12f8.3)", y, s[:12], *row)
open("expected/senper", "w").write("\n".join(lines + rerun) + "\n")


TITLES = {"supply": ("Water supply example: three ditches of two water districts, 1999-2001",
                     "Monthly Blaney-Criddle with USBR effective precipitation",
                     "Historic diversions split by one administration number (water-rights option 5)"),
          "supply1": ("Water supply example: three ditches of two water districts, 1999-2001",
                      "Monthly Blaney-Criddle with USBR effective precipitation",
                      "Diversions only (option 1), soil moisture from a presimulation"),
          "supply4": ("Water supply example: three ditches of two water districts, 1999-2001",
                      "Monthly Blaney-Criddle with USBR effective precipitation",
                      "Ground-water option 4 without ground-water land, soil from a presimulation")}


# ------------------------------------------------------------ options 1 and 4 with a presimulation
# supply1 and supply4 (../sup_example_opt1, ../sup_example_opt4): the same
# ditches with diversions only (option 1) or with ground water (option 4:
# no structure has ground-water land, so nothing is pumped), every
# diversion senior water, the soil initialised by a presimulation (soil
# moisture option 2).  The presimulation runs both passes from empty soils;
# the final call starts each structure from the contents it left.  The
# estimate of the Middle Ditch's 2000 is the final call's.
def presimulated(folder, name):
    mdiv = estimated(RUNS[name][0])
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", folder)
    os.makedirs(os.path.join(here, "expected"), exist_ok=True)
    text = sum_header(name, TITLES[name], 1999, 2001)
    text += project_crops(["ALFALFA", "GRASS_PASTURE"], {y: [160.0, 120.0, 280.0] for y in YEARS})
    text += crop_types([("ALFALFA", 5.0, 0.15), ("GRASS_PASTURE", 3.0, 0.10)])
    text += station_means(len(YEARS))
    text += weights(STR)

    def after(sid, y):
        return mdiv[YEARS.index(y)] if sid == "0100502" else diversions(sid, y)
    text += supply_means(STR, [{y: after(s[:7], y) for y in YEARS} for s in STR], YEARS)
    open(os.path.join(here, "expected", name + ".sum"), "w").write("\n".join(text) + "\n")
    return text


presimulated("sup_example_opt1", "supply1")
presimulated("sup_example_opt4", "supply4")
# Nothing is pumped: every ".gwp" month is 0.
gwp = ['# File of tollbeck formatted ground water pumping results  generated by Brenloc' + ' ' * 34,
       '    1/1999  -     12/2001 ACFT  CYR' + ' ' * 78]
gwp += ['%4d %-12s' % (y, st[:12]) + '      0.' * 12 for y in YEARS for st in STR]
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sup_example_opt4", "expected", "supply4.gwp"),
     "w").write("\n".join(gwp) + "\n")


# ------------------------------------------------------------ the scenario and four-category reports
# The scenario report ".swb" of each variant, and for supply1 (which names
# the Middle Ditch in its output type) the Middle Ditch's four-land-category
# report ".4wb".
CROPS = ["ALFALFA   ", "GRASS_PAST", "     Total"]
ACRES = {y: [ff("(f10.0)", v)[0] for v in (160.0, 120.0, 280.0)] for y in YEARS}
def reports(folder, name, isuply, fourcat=None):
    runs, scen = RUNS[name]
    rows = [wbc.fourcat_row(y, l + 1, wbc.fourcat_values(r.site.practice[y], r.months[y][l], r.months[y][l]['ettot'],
                                                         r.months[y][l]['effppt']), r.site.sid)
            for r in runs if r.site.sid == fourcat for y in YEARS for l in range(12) if r.months[y][l] is not None]
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", folder, "expected")
    lines = wbc.swb_report(list(YEARS), scen, isuply, 0, CROPS, ACRES)
    open(os.path.join(here, name + ".swb"), "w").write("\n".join(lines) + "\n")
    if fourcat:
        text = wbc.fourcat_header(name, TITLES[name], fourcat) + wbc.fourcat_heads() + rows
        open(os.path.join(here, name + ".4wb"), "w").write("\n".join(text) + "\n")
    return runs


reports("sup_example", "supply", 2)
reports("sup_example_opt1", "supply1", 1, fourcat="0100502")
reports("sup_example_opt4", "supply4", 4)
