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
import importlib.util  # noqa: E402

_spec = importlib.util.spec_from_file_location(
    "bcm", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bc_monthly", "derive.py"))
bcm = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(bcm)
add, sub, mul, div, f = bcm.add, bcm.sub, bcm.mul, bcm.div, bcm.f
PREC = [f(v) for v in (0.5, 0.4, 0.9, 1.6, 2.4, 1.5, 1.3, 1.4, 1.2, 1.0, 0.6, 0.5)]
USBR = [(1.0, 0.0, 0.95), (2.0, 0.95, 0.90), (3.0, 1.85, 0.82), (4.0, 2.67, 0.65), (5.0, 3.32, 0.45),
        (6.0, 3.77, 0.25)]


def usbr(p):
    lo = 0.0
    for hi, base, slope in USBR:
        if p <= hi:
            return mul(f(slope), p) if lo == 0.0 else add(f(base), mul(f(slope), sub(p, f(lo))))
        lo = hi
    return add(f(4.02), mul(f(0.05), sub(p, f(6.0))))


def parcel_ir(crop):
    """Monthly requirement (inches) of a parcel: both crops on STA1 from the
    32 F frost dates, May 1 to September 30, alfalfa original Blaney-Criddle,
    grass pasture TR-21 with the elevation adjustment; USBR effective
    precipitation prorated in the partial months, at most the use."""
    s = dict(v=1, kc=bcm.KA) if crop == "ALFALFA" else dict(v=2, kc=bcm.KG)
    s.update(elev=f(5000.0), sta="STA1", beg=bcm.julian(5, 1), end=bcm.julian(9, 30))
    p = bcm.parcel(s, 1)
    ir = []
    for m in range(1, 13):
        r = min(max(usbr(PREC[m - 1]), 0.0), PREC[m - 1])
        if m == p['bm']:
            r = div(mul(r, f(bcm.MONTH[m - 1] - p['bd'] + 1)), f(bcm.MONTH[m - 1]))
        if m == p['em']:
            r = div(mul(r, f(p['ed'])), f(bcm.MONTH[m - 1]))
        r = max(r, 0.0)
        ir.append(sub(p['cu'][m], min(r, p['cu'][m])))
    return ir


PARCELS = {"0100501": [("ALFALFA", 100.0, 5.0)], "0100502": [("ALFALFA", 60.0, 5.0), ("GRASS_PASTURE", 40.0, 3.0)],
           "0200503": [("GRASS_PASTURE", 80.0, 3.0)]}
AWC = {"0100501": 0.15, "0100502": 0.15, "0200503": 0.10}
# Irrigation practice: conveyance, flood and sprinkler efficiency, acres of
# surface-water flood and sprinkler land.
IPY = {"0100501": (0.80, 0.60, 0.80, 100.0, 0.0), "0100502": (0.75, 0.55, 0.80, 70.0, 30.0),
       "0200503": (0.85, 0.65, 0.80, 80.0, 0.0)}
DECREES = {"0100501": (5.0, 3.0), "0100502": (2.5, 0.0), "0200503": (0.0, 2.0)}  # senior, junior (cfs)
SMEF = f(0.5)


def requirement(sid):
    req = [0.0] * 12
    for crop, a, _ in PARCELS[sid]:
        ir = parcel_ir(crop)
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


def shares(sid, y, l, d):
    """Senior and beyond-decree shares of the first run (option 5)."""
    sen, jun = DECREES[sid]
    v = mul(mul(f(1.9835), f(sen)), f(DAYS[l]))
    w = mul(mul(f(1.9835), f(add(f(sen), f(jun)))), f(DAYS[l]))
    if d == 0:
        return 1.0, 0.0
    return div(min(d, v), d), div(max(0.0, sub(d, w)) if d > w else 0.0, d)


def drop(x, t):
    return 0.0 if -t < x < t else x


def budget_month(sid, st, reqt, wint, scap, d, persen, peroth, second, w=None, days=31):
    """One month of a structure on surface-water flood and sprinkler land,
    soil priorities off (water-rights option 5, water supply option 2)."""
    c, fl, sp, sf, ss = (f(v) for v in IPY[sid])
    a = add(sf, ss)
    wbu = st['wbu']
    wbu = add(wbu, wint)
    wbu = max(0.0, min(sub(scap, st['t']), wbu))
    used = max(0.0, min(reqt, wbu))
    reqreq = sub(reqt, used)
    st['wbu'] = sub(wbu, used)
    sfreq, ssreq = div(mul(reqreq, sf), a), div(mul(reqreq, ss), a)
    swreq = add(sfreq, ssreq)
    if w is not None:
        fd = add(add(add(div(mul(w, sfreq), fl), div(0.0, fl)), div(mul(w, ssreq), sp)), div(0.0, sp))
        d = div(fd, c)
    trights = add(f(DECREES[sid][0]), f(DECREES[sid][1]))
    if not second:
        ps = mul(persen, d)
        po = min(mul(peroth, d), sub(d, ps))
    else:
        ps = mul(persen, d)
        po = mul(f(days), max(0.0, sub(div(d, f(days)), mul(f(1.9835), trights))))
        po = min(sub(d, ps), po)
    pj = sub(sub(d, po), ps)
    hf = [mul(c, ps), mul(c, pj), mul(c, po)]
    sh_sf = [div(mul(x, sf), a) for x in hf]
    sh_ss = [div(mul(x, ss), a) for x in hf]
    sfcu = min(sfreq, max(0.0, mul(add(add(sh_sf[0], sh_sf[1]), sh_sf[2]), fl)))
    sscu = min(ssreq, max(0.0, mul(add(add(sh_ss[0], sh_ss[1]), sh_ss[2]), sp)))

    def use(cu, ds, e):
        u0 = min(cu, max(0.0, mul(ds[0], e)))
        u1 = min(sub(cu, u0), max(0.0, mul(ds[1], e)))
        u2 = min(sub(sub(cu, u0), u1), max(0.0, mul(ds[2], e)))
        return [u0, u1, u2]
    usf, uss = use(sfcu, sh_sf, fl), use(sscu, sh_ss, sp)
    hold = [add(add(add(usf[p], uss[p]), 0.0), 0.0) for p in range(3)]
    holdt = add(add(hold[0], hold[1]), hold[2])

    def exc(share, u, e):
        return mul(max(0.0, sub(share, div(u, e))), e)
    inef = [add(add(add(exc(sh_sf[p], usf[p], fl), exc(sh_ss[p], uss[p], sp)), exc(0.0, 0.0, fl)),
                exc(0.0, 0.0, sp)) for p in range(3)]
    cap = scap
    s1 = drop(min(max(0.0, sub(cap, st['t'])), inef[0]), 0.1)
    j1 = drop(min(max(0.0, sub(sub(cap, st['t']), s1)), inef[1]), 0.1)
    o1 = drop(min(max(0.0, sub(sub(sub(cap, add(st['s'], s1)), add(st['j'], j1)), st['o'])), inef[2]), 0.1)
    st['s'], st['j'], st['o'] = add(st['s'], s1), add(st['j'], j1), add(st['o'], o1)
    st['t'] = add(add(st['s'], st['j']), st['o'])
    swhold = 0.0
    if reqreq > holdt:
        tt = st['t']
        sfhold = min(div(mul(tt, sf), a), sub(sfreq, sfcu))
        sshold = min(sub(ssreq, sscu), div(mul(tt, ss), a))
        swhold = add(sfhold, sshold)
        crop = add(add(add(sfhold, sshold), 0.0), 0.0)
        dr = [0.0, 0.0, 0.0]
        if tt > 0:
            dr = [mul(div(st[k], tt), crop) for k in ('s', 'j', 'o')]
        st['s'], st['j'], st['o'] = sub(st['s'], dr[0]), sub(st['j'], dr[1]), sub(st['o'], dr[2])
        st['t'] = sub(st['t'], crop)
        for k in ('s', 'j', 'o', 't'):
            st[k] = drop(st[k], 0.001)
    met = div(add(add(sfcu, sscu), swhold), swreq) if swreq > 0 else None
    return d, met


def run_structure(sid, divs, persen, second, flagged=None, wshare=None, option=2, soil0=None, end=None):
    """Every year of a structure; returns the diversions and the monthly
    shares met.  option 1 or 4: every diversion is senior water; soil0: the
    starting contents (senior, junior, other) instead of half the capacity
    as senior water; end receives the final contents."""
    req = requirement(sid)
    cap = capacity(sid)
    if soil0 is None:
        st = dict(s=mul(cap, f(0.5)), j=mul(cap, f(0.0)), o=mul(cap, f(0.0)), wbu=0.0)
    else:
        st = dict(s=soil0[0], j=soil0[1], o=soil0[2], wbu=0.0)
    st['t'] = add(add(st['s'], st['j']), st['o'])
    out_d, out_met = [], []
    for y in range(len(YEARS)):
        wint = credit(sid, y)
        dy, my = [], []
        for l in range(12):
            d = f(divs[y][l])
            if y == flagged:
                pr, po, w = 1.0, 0.0, f(wshare[l])
            else:
                pr, po = shares(sid, y, l, d) if option == 2 else (1.0, 0.0)
                w = None
            dd, met = budget_month(sid, st, f(req[l]), wint[l], cap, d, pr, po, second, w, DAYS[l])
            dy.append(dd)
            my.append(met)
        out_d.append(dy)
        out_met.append(my)
    if end is not None:
        end[sid] = (st['s'], st['j'], st['o'])
    return out_d, out_met


north = [diversions("0100501", y) for y in YEARS]
_, north_met = run_structure("0100501", north, None, False)
w2000 = [m if m is not None else 1.0 for m in north_met[1]]
middle = [diversions("0100502", y) for y in YEARS]
middle_div, _ = run_structure("0100502", middle, None, True, flagged=1, wshare=w2000)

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


# ------------------------------------------------------------ options 1 and 4 with a presimulation
# supply1 and supply4 (../sup_example_opt1, ../sup_example_opt4): the same
# ditches with diversions only (option 1) or with ground water (option 4:
# no structure has ground-water land, so nothing is pumped), every
# diversion senior water, the soil initialised by a presimulation (soil
# moisture option 2).  The presimulation runs both passes from empty soils;
# the final call starts each structure from the contents it left.  The
# estimate of the Middle Ditch's 2000 is the final call's.
def presimulated(folder, name):
    ends = {}
    start = {sid: (0.0, 0.0, 0.0) for sid in ("0100501", "0100502")}
    for call in ("presimulation", "final"):
        _, met = run_structure("0100501", north, None, False, option=1, soil0=start["0100501"], end=ends)
        w = [m if m is not None else 1.0 for m in met[1]]
        mdiv, _ = run_structure("0100502", middle, None, True, flagged=1, wshare=w, option=1,
                                soil0=start["0100502"], end=ends)
        start = dict(ends)
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", folder)
    os.makedirs(os.path.join(here, "expected"), exist_ok=True)
    titles = ("Water supply example: three ditches of two water districts, 1999-2001",
              "Monthly Blaney-Criddle with USBR effective precipitation",
              {"supply1": "Diversions only (option 1), soil moisture from a presimulation",
               "supply4": "Ground-water option 4 without ground-water land, soil from a presimulation"}[name])
    text = sum_header(name, titles, 1999, 2001)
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
