"""Hand derivation of the water budget end-to-end cases (wb_*/derive.py).

Every case starts from the small monthly Blaney-Criddle scenario of the
water-supply cases (sup_derive_common.Scenario: one station STA1, every
structure 100 acres of alfalfa, season May 1 - September 30 from the 32 F
frost dates 05/01 and 09/30), and adds:

- a replacement requirement file (".rcr", calendar years) that sets the
  irrigation water requirement of every structure-month to round numbers,
  so the budget starts from known requirements (the computed ones never
  reach the budget);
- winter precipitation efficiency 0.5: the off-season precipitation of
  STA1 is credited to the soil (Jan-Apr of every year before the May 1
  planting; Oct-Dec after the September 30 harvest, only in years followed
  by another study year);
- soil moisture on (available water capacity 0.15 in/in, root depth 5 ft);
- historic diversions (".ddh") and irrigation parameters (".ipy");
- river-model output in calendar years (".ddc", and ".gwp" under option 4).

The budget itself is worked out below in 32-bit floats, every operation
rounded to single precision in the order the rules write it.  The case
scripts call `Budget.run` and write the expected ".cir", ".wsl", ".ddc",
".gwp" and ".sum".  `trace` keeps one line per structure-month with the
intermediate values, printed by each case's derive.py (python3 derive.py
trace) to follow the arithmetic by hand.

Only what these cases use is covered: water supply options 1 and 4,
ground-water mode 2 (the proportional spread), no water rights (option
0: the whole diversion is senior water), no drain or tail water, soil
moisture priority option 0, full irrigation (no deficit percentage)."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sup_derive_common import Scenario, P, ff, header_line, monthly_line, write_expected  # noqa: E402,F401

M = -999.0
DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]   # February 28 in a monthly-method run


def f(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def add(a, b): return f(a + b)
def sub(a, b): return f(a - b)
def mul(a, b): return f(a * b)
def div(a, b): return f(a / b)


def fsum(vals):
    s = 0.0
    for v in vals:
        s = add(s, v)
    return s


def missing(x):
    return x < -998.0


C1 = f(1.9835)          # acre-feet in one cfs-day
SENASP = f(1000000.0)   # senior decree of every structure without water rights (cfs)
SMEF = f(0.5)           # winter precipitation efficiency of the control file
AWC, FRZ, AREA = f(0.15), f(5.0), f(100.0)


# ------------------------------------------------------------ inputs

class Struct:
    """One structure: id, name and, per year, the ".ipy" record (conveyance,
    flood and sprinkler efficiency, the four land-category acreages, the
    pumping capacity per 30.4 days and the ground-water mode), the
    ".rcr" requirements and the ".ddh" diversions (-999 = missing)."""

    def __init__(self, sid, name, ipy, reqt, div):
        self.sid, self.name, self.ipy, self.reqt, self.div = sid, name, ipy, reqt, div


class WbScenario(Scenario):
    """The water-supply scenario with the budget's own control options."""

    def __init__(self, name, structs, y1, y2, isuply, ism, psenmo, imiss2, titles):
        super().__init__(name, [(s.sid, s.name) for s in structs], y1, y2, isuply=isuply, titles=titles)
        self.wb, self.ism, self.psenmo, self.imiss2 = structs, ism, psenmo, imiss2

    def write_all(self):
        n = self.name
        ddh = ["# historic monthly diversions (acre-feet)", header_line(self.y1, self.y2)]
        rcr = ["# replacement irrigation water requirements (acre-feet)", header_line(self.y1, self.y2)]
        ipy = ["# year, id, conveyance, flood and sprinkler efficiency, acreage SW flood, SW sprinkler,",
               "# SW/GW flood, SW/GW sprinkler, pumping capacity (af per 30.4 days), ground-water mode",
               header_line(self.y1, self.y2)]
        for y in self.years:
            for s in self.wb:
                ddh.append(monthly_line(y, s.sid, s.div[y]))
                rcr.append(monthly_line(y, s.sid, s.reqt[y]))
                c, fl, sp, a1, a2, a3, a4, t8, mode = s.ipy[y]
                ipy.append("%4d %-12s%6.2f%6.2f%6.2f%8.1f%8.1f%8.1f%8.1f%12.1f%4d"
                           % (y, s.sid, c, fl, sp, a1, a2, a3, a4, t8, mode))
        self.write_inputs({"Diversion_Historic_Monthly": (n + ".ddh", "\n".join(ddh) + "\n"),
                           "IrrigationParameter_Yearly": (n + ".ipy", "\n".join(ipy) + "\n"),
                           "Replacement_Crop_Requirement": (n + ".rcr", "\n".join(rcr) + "\n")})
        # The control file with the budget's options (the shared writer knows
        # only the requirement-side ones).
        ccu = ["# control file"] + list(self.titles) + [
            "# study period, methods and analysis type",
            "%d %d              first and last year" % (self.y1, self.y2),
            "1                   ET method: 1 Blaney-Criddle",
            "2 USBR              effective precipitation",
            "1                   analysis type: structure scenario",
            "%d                   water supply option" % self.isuply,
            "0                   detailed tables switch",
            "%d                   soil moisture option" % self.ism,
            "%.2f 0.0 0.0        initial soil moisture fractions (senior, junior, other)" % self.psenmo,
            "0                   soil moisture priority option",
            "%.1f                 winter precipitation efficiency" % SMEF,
            "1                   output type 1",
            "     0 subirrigated crop names",
            "1                   river-model files in calendar years",
            "    0 water rights option",
            "         0. administration number cutoff",
            "    0 drain option",
            "%5d missing-data option" % self.imiss2]
        open(os.path.join("input", n + ".ccu"), "w").write("\n".join(ccu) + "\n")


def wintprec(years):
    """Off-season precipitation credited to the soil, acre-feet, per year
    and month: smef x P x acres / 12 in the months before the planting
    month (January-April) and, when another study year follows, in the
    months after the harvest month (October-December, with the next year's
    100 acres).  The planting month May and the harvest month September
    hold crop ET, and a month with crop ET gets no credit, so they hold 0.
    STA1's precipitation is the same every year (weight 1, no orographic
    factor)."""
    out = {}
    for k, y in enumerate(years):
        row = [0.0] * 12
        for m in range(4):
            row[m] = div(mul(mul(SMEF, f(P[m])), AREA), f(12.0))
        if k < len(years) - 1:
            for m in range(9, 12):
                row[m] = div(mul(mul(SMEF, f(P[m])), AREA), f(12.0))
        out[y] = row
    return out


def scapatot():
    """Soil-moisture capacity: root depth x 12 x available water capacity x
    acres / 12 = 5 x 12 x 0.15 x 100 / 12 = 75 acre-feet."""
    return div(mul(mul(mul(FRZ, f(12.0)), AWC), AREA), f(12.0))


# ------------------------------------------------------------ the budget

class Month:
    """The values of one computed structure-month that the checks follow."""

    def __init__(self, **kw):
        self.__dict__.update(kw)

    def line(self):
        keys = ["wbu", "wbused", "reqreq", "D", "fdiv", "closs", "cu", "stored", "draw",
                "soil", "estcrpt", "gdiv", "gwcu", "gwro", "custot", "met", "ulagt"]
        return " ".join("%s=%.4f" % (k, getattr(self, k)) for k in keys if hasattr(self, k))


class Budget:
    """One run of the water budget: the final call, preceded by a
    presimulation when ism is 2."""

    def __init__(self, sc):
        self.sc, self.years = sc, sc.years
        self.ny = len(sc.years)
        self.isuply, self.imiss2 = sc.isuply, sc.imiss2
        self.cap = scapatot()
        self.wint = wintprec(sc.years)
        self.trace = []

    # -------------------------------------------------------- one call
    def call(self, ipresim, endsoil):
        """ipresim 0 (only call), 1 (presimulation) or 2 (final call after
        one).  Returns {sid: results} and the end-of-run soil contents."""
        sc = self.sc
        # Every call starts from the shared values as the requirement phase
        # and the water-supply reader left them (the presimulation leaves no
        # trace but the starting soil contents).
        self.divsup = {s.sid: {y: [f(v) for v in s.div[y]] for y in self.years} for s in sc.wb}
        self.reqt = {s.sid: {y: [f(v) for v in s.reqt[y]] for y in self.years} for s in sc.wb}
        # District supply fractions: the share of the surface-water-only
        # requirement met, summed over the first-pass structures of each
        # district key (the id's first two characters) and counted.
        self.swmet, self.idcnt = {}, {}
        res, ends = {}, {}
        # Pass 1, every structure: a structure-year with a missing
        # requirement or diversion is flagged, its twelve diversions become
        # -999, and the structure waits for the second pass.
        flags = {}
        for s in sc.wb:
            fl = {}
            for y in self.years:
                fl[y] = any(missing(v) for v in self.reqt[s.sid][y]) or any(missing(v) for v in self.divsup[s.sid][y])
                if fl[y]:
                    self.divsup[s.sid][y] = [M] * 12
            flags[s.sid] = fl
        for s in sc.wb:
            if not any(flags[s.sid].values()):
                res[s.sid], ends[s.sid] = self.structure(s, 1, flags[s.sid], ipresim, endsoil)
        # End of pass 1: the fractions are averaged; a key and month without
        # any contribution counts as fully met (1.0).
        for k in self.swmet:
            if self.idcnt[k] > 0:
                self.swmet[k] = div(self.swmet[k], f(float(self.idcnt[k])))
        # Pass 2: the flagged structures.
        for s in sc.wb:
            if any(flags[s.sid].values()):
                res[s.sid], ends[s.sid] = self.structure(s, 2, flags[s.sid], ipresim, endsoil)
        return res, ends

    def run(self):
        endsoil = None
        if self.sc.ism == 2:
            self.trace.append("--- presimulation")
            _, endsoil = self.call(1, None)
            self.trace.append("--- final call")
            res, _ = self.call(2, endsoil)
        else:
            res, _ = self.call(0, None)
        return res

    # -------------------------------------------------------- one structure
    def structure(self, s, itime, flags, ipresim, endsoil):
        key = int(s.sid[:2])      # district key: the id's first two characters as a number
        isuply, ny = self.isuply, self.ny
        estcrpt = {y: [0.0] * 12 for y in self.years}
        custot = {y: [0.0] * 12 for y in self.years}
        reqreqts = {y: [0.0] * 12 for y in self.years}
        gdiv = {y: [0.0] * 12 for y in self.years}
        wbu_prev = None
        for yi, y in enumerate(self.years):
            c, fl, sp, sfac, ssac, gfac, gsac, t8, mode = [f(v) if isinstance(v, float) else v for v in s.ipy[y]]
            A = AREA
            cap = self.cap                 # capacity in force: scapatot (mode 2)
            if yi == 0:
                if ipresim == 1:
                    # The presimulation starts from an empty soil.
                    soils = 0.0
                elif ipresim == 2:
                    # The final call starts from the presimulation's end
                    # contents, scaled down when they exceed the capacity.
                    e = endsoil[s.sid]
                    fac = div(cap, e) if e > cap else 1.0
                    soils = mul(fac, e)
                else:
                    # Initial senior fraction of the capacity; under options 1
                    # and 4 the junior and other fractions are forced to 0.
                    soils = mul(cap, f(self.sc.psenmo))
            # (The capacity is the same every year: no scaling of later years.)
            for l in range(12):
                days = DAYS[l]
                tag = "%s %d %02d pass %d" % (s.sid, y, l + 1, itime)
                if flags[y] and self.imiss2 != 1:
                    # Missing year that is not estimated: nothing is computed;
                    # requirement, supply-limited use, total use and pumping
                    # read -999, the carry-over and the soil repeat the previous
                    # month.
                    self.reqt[s.sid][y][l] = M
                    estcrpt[y][l] = custot[y][l] = M
                    reqreqts[y][l] = M
                    gdiv[y][l] = M
                    wbu_prev = 0.0 if wbu_prev is None else wbu_prev
                    self.trace.append(tag + " missing year")
                    continue
                soiltot = soils
                # Carry-over of off-season precipitation: last month's remaining
                # carry-over plus this month's credit (a credit below -998 counts
                # as 0), kept within the free soil capacity at the start of the
                # month, capacity scapatot - soil contents.
                w = self.wint[y][l]
                w = 0.0 if missing(w) else w
                wbu = w if wbu_prev is None else add(wbu_prev, w)
                wbu = max(0.0, min(sub(self.cap, soiltot), wbu))
                # Requirement: the carry-over meets what it can first; the rest
                # (net requirement) is split to the four land categories by
                # acreage.
                r = self.reqt[s.sid][y][l]
                wbused = max(0.0, min(r, wbu))
                reqreq = sub(r, wbused)
                wbu = sub(wbu, wbused)
                sfreq = div(mul(reqreq, sfac), A)
                ssreq = div(mul(reqreq, ssac), A)
                gfreq = div(mul(reqreq, gfac), A)
                gsreq = div(mul(reqreq, gsac), A)
                swreq = add(sfreq, ssreq)
                # Estimate of a flagged year (second pass, missing-data option
                # 1): the surface-water lands get the district's met share w of
                # their requirement; the diversion that delivers it through the
                # application and conveyance efficiencies replaces the shared
                # diversion.
                D = self.divsup[s.sid][y][l]
                if itime == 2 and flags[y]:
                    wm = self.swmet.get((key, yi, l), None)
                    wm = 1.0 if wm is None or self.idcnt[(key, yi, l)] == 0 else wm
                    esf, ess, egf, egs = mul(wm, sfreq), mul(wm, ssreq), mul(wm, gfreq), mul(wm, gsreq)
                    efd = add(add(add(div(esf, fl), div(egf, fl)), div(ess, sp)), div(egs, sp))
                    D = div(efd, c)
                    self.divsup[s.sid][y][l] = D
                # Farm delivery (no tail water) and conveyance loss.
                fdiv = mul(D, c)
                closs = mul(D, sub(1.0, c))
                # Priority: without water rights the senior decree is 1000000
                # cfs, so senior water is the whole diversion (min(D, decree
                # volume) in the first pass, the share 1 x D in the second);
                # other water is 0 (no decree total to exceed; in the second
                # pass capped by D - senior = 0) and junior water, D - other -
                # senior, is 0.
                S = mul(mul(C1, SENASP), f(float(days)))
                ps = min(D, S) if itime == 1 else mul(1.0, D)
                po = 0.0
                pj = sub(sub(D, po), ps)
                hfs = mul(c, ps)
                # Spread over the land categories in proportion to their
                # acreage (mode 2); each category uses what its delivery times
                # its efficiency allows, up to its requirement.
                sh = [div(mul(hfs, a), A) for a in (sfac, ssac, gfac, gsac)]
                eff = [fl, sp, fl, sp]
                rq = [sfreq, ssreq, gfreq, gsreq]
                cu = [min(rq[k], max(0.0, mul(sh[k], eff[k]))) for k in range(4)]
                sfcu, sscu, gfcu, gscu = cu
                swcu = add(sfcu, sscu)
                gsreq = sub(gsreq, gscu)
                gfreq = sub(gfreq, gfcu)
                holdt = add(add(add(cu[0], cu[1]), cu[2]), cu[3])
                # Excess delivery that the soil can take: (delivery - use /
                # efficiency) x efficiency per category, all of it senior water.
                inefs = 0.0
                for k in range(4):
                    inefs = add(inefs, mul(max(0.0, sub(sh[k], div(cu[k], eff[k]))), eff[k]))
                room = max(0.0, sub(cap, soiltot))
                holds1 = min(room, inefs)
                if -0.1 < holds1 < 0.1:
                    holds1 = 0.0
                soils = add(soils, holds1)
                soiltot = soils
                # Draw: when the net requirement exceeds the use from the
                # diversion, the soil contents T serve each category in
                # proportion to its acreage, up to its unmet requirement.
                draw = 0.0
                swhold = 0.0
                if reqreq > holdt:
                    T = soiltot
                    sfh = min(div(mul(T, sfac), A), sub(sfreq, sfcu))
                    ssh = min(sub(ssreq, sscu), div(mul(T, ssac), A))
                    swhold = add(sfh, ssh)
                    gfh = min(div(mul(T, gfac), A), gfreq)
                    gsh = min(div(mul(T, gsac), A), gsreq)
                    gfreq = sub(gfreq, gfh)
                    gsreq = sub(gsreq, gsh)
                    draw = add(add(add(sfh, ssh), gfh), gsh)
                    # All contents are senior water: the senior draw is
                    # contents/contents x draw = the whole draw.
                    hcs = mul(div(soils, soiltot), draw) if soiltot > 0 else 0.0
                    soils = sub(soils, hcs)
                    if -0.001 < soils < 0.001:
                        soils = 0.0
                    soiltot = soils
                else:
                    hcs = 0.0
                # Supply-limited consumptive use: use from the diversion plus
                # the senior, junior and other draws (the last two 0).
                est = add(add(add(holdt, hcs), 0.0), 0.0)
                estcrpt[y][l] = add(0.0, est)
                # Ground water (option 4): pumping meets the requirement left
                # on the ground-water lands after the surface water and the
                # soil, within the monthly capacity t8 / 30.4 x days; sprinkler
                # lands first.  Nothing goes to the soil (no well file).
                gd = gcu = gro = 0.0
                if isuply == 4:
                    mp = mul(div(t8, f(30.4)), f(float(days)))
                    gsdiv = max(0.0, min(mp, div(gsreq, sp)))
                    gfdiv = max(0.0, min(sub(mp, gsdiv), div(gfreq, fl)))
                    gd = add(add(gsdiv, gfdiv), 0.0)
                    gwcuf = min(mul(gfdiv, fl), gfreq)
                    gwcus = min(mul(gsdiv, sp), gsreq)
                    gwcusm = 0.0
                    gcu = add(add(gwcusm, gwcuf), gwcus)
                    gro = add(add(sub(gfdiv, gwcuf), sub(gsdiv, gwcus)), 0.0)
                    if gcu < 1.0:
                        # Use below 1 acre-foot: its flood and sprinkler parts
                        # become ground-water return flow (pumping = use + return
                        # flow still holds); the part put into the soil (none
                        # here) stays.
                        gro = add(gro, add(gwcuf, gwcus))
                        gcu = gwcusm
                gdiv[y][l] = gd
                # Total consumptive use with ground water: estcrpt + gwcu -
                # gwcusm (the ground water put into the soil, 0 here).
                custot[y][l] = sub(add(estcrpt[y][l], gcu), 0.0)
                # District supply fraction, first pass only: (use from the
                # diversion + draw on the surface-water-only lands) / their
                # requirement, where that requirement is positive.
                met = None
                if itime == 1 and swreq > 0:
                    met = div(add(swcu, swhold), swreq)
                    k3 = (key, yi, l)
                    self.swmet[k3] = add(self.swmet.get(k3, 0.0), met)
                    self.idcnt[k3] = self.idcnt.get(k3, 0) + 1
                elif itime == 1:
                    self.swmet.setdefault((key, yi, l), 0.0)
                    self.idcnt.setdefault((key, yi, l), 0)
                # Non-consumed diversion: senior water less its use and its
                # storage, less the conveyance loss.
                ulagt = sub(sub(sub(ps, holdt), holds1), closs)
                reqreqts[y][l] = reqreq
                wbu_prev = wbu
                mo = Month(wbu=wbu, wbused=wbused, reqreq=reqreq, D=D, fdiv=fdiv, closs=closs, cu=holdt,
                           stored=holds1, draw=draw, soil=soiltot, estcrpt=estcrpt[y][l], ulagt=ulagt)
                if isuply == 4:
                    mo.gdiv, mo.gwcu, mo.gwro, mo.custot = gd, gcu, gro, custot[y][l]
                if met is not None:
                    mo.met = met
                self.trace.append(tag + " " + mo.line())
        if ipresim == 1:
            return None, soils
        # Project totals of the structure: in a year without missing data the
        # shared requirement becomes the net requirement after the carry-over;
        # under option 4 the supply-limited use becomes the total with ground
        # water.
        for y in self.years:
            for l in range(12):
                if not flags[y]:
                    self.reqt[s.sid][y][l] = reqreqts[y][l]
                if not missing(reqreqts[y][l]) and not missing(self.divsup[s.sid][y][l]) and isuply == 4:
                    estcrpt[y][l] = custot[y][l]
        return dict(reqt=self.reqt[s.sid], estcrpt=estcrpt, gwp=gdiv, divsup=self.divsup[s.sid]), soils


# ------------------------------------------------------------ reports

Q = " "
W = "F6.0,2F7.0,7F8.0,F7.0,F6.0"
HEAD = (Q + "Year" + Q + "  " + Q + "Area" + Q + " " + Q + "Jan" + Q + "  " + Q + "Feb" + Q + "  " + Q + "Mar" + Q +
        "".join("   " + Q + m + Q for m in ("Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct")) +
        "  " + Q + "Nov" + Q + " " + Q + "Dec" + Q + "  " + Q + "Annual" + Q + " " + Q + "AF/ac")


def cir_header(sc):
    """Report header of ".cir" (clock frozen at 2026-01-02 03:04:05)."""
    return ["Brenloc Version " + "14.0.1".ljust(12) + "  " + "10/04/21    ".rjust(16),
            "Scenario name: " + sc.name.ljust(200),
            "Model execution time: 01-02-2026  03:04:05"] + [t.ljust(120) for t in sc.titles] + [""]


def table(sc, values, itime):
    """One project-table report (".cir" itime 0, ".wsl" itime 1): a table per
    structure of values[sid][year] (twelve months), then the project table.
    A year with a missing month has annual value and AF/ac -999; the mean
    row averages the known values; the project sums skip missing values and
    flag the project year-month (and year) missing."""
    if itime == 0:
        title = " " * 35 + Q + " CROP IRRIGATION WATER REQUIREMENT (acre-ft)" + Q + " " * 39
    else:
        title = " " * 37 + Q + " SUPPLY-LIMITED CONSUMPTIVE USE (acre-ft)" + Q + " " * 40
    method = " " * 35 + Q + "     Based on Blaney-Criddle Methodology" + Q + " " * 43
    out = cir_header(sc) if itime == 0 else []
    years = sc.years
    pm = {y: [0.0] * 12 for y in years}
    pmiss = {y: [False] * 12 for y in years}
    pa = {y: 0.0 for y in years}
    pamiss = {y: False for y in years}
    for k, s in enumerate(sc.wb):
        out.append("_" + sc.bas_id(k)[:40] + Q + " " * 78)
        out += [title, method, "=" * 120, HEAD, "-" * 120]
        down, nd, ptot, npt = [0.0] * 12, [0] * 12, 0.0, 0
        for y in years:
            row = values[s.sid][y]
            r, miss = 0.0, False
            for m in range(12):
                if not missing(row[m]):
                    r = add(r, row[m])
                    down[m] = add(down[m], row[m])
                    nd[m] += 1
                else:
                    miss = True
            if miss:
                r = M
            else:
                ptot = add(ptot, r)
                npt += 1
            afac = M if miss else div(r, AREA)
            out += ff("(1x,I4,2x,F7.0," + W + ",F10.0,F7.2)", y, AREA, *row, r, afac)
            if not miss:
                pa[y] = add(pa[y], r)
            else:
                pamiss[y] = True
            for m in range(12):
                if not missing(row[m]):
                    pm[y][m] = add(pm[y][m], row[m])
                else:
                    pmiss[y][m] = True
        out.append("-" * 120)
        arav = div(fsum([AREA] * len(years)), f(float(len(years))))
        means = [div(down[m], f(float(nd[m]))) if nd[m] else M for m in range(12)]
        mann = div(ptot, f(float(npt))) if npt else M
        mafac = div(mann, arav) if npt else M
        out += ff("(A1,'Mean',A1,1x,F7.0," + W + ",F10.0,F7.2)", Q, Q, arav, *means, mann, mafac)
        out += [" " * 120, " " * 120]
    pja = fsum([AREA] * len(sc.wb))
    out.append(Q + "Project Total" + Q + " " * 105)
    out += [title, method, "=" * 120, HEAD, "-" * 120]
    msum, mcnt, asum, acnt = [0.0] * 12, [0] * 12, 0.0, 0
    for y in years:
        vals = []
        for m in range(12):
            if pmiss[y][m]:
                vals.append(M)
            else:
                vals.append(pm[y][m])
                msum[m] = add(msum[m], pm[y][m])
                mcnt[m] += 1
        if pamiss[y]:
            ann, afac = M, M
        else:
            ann = pa[y]
            afac = div(ann, pja)
            asum = add(asum, ann)
            acnt += 1
        out += ff("(1x,I4,2x,I7," + W + ",F10.0,F7.2)", y, int(pja), *vals, ann, afac)
    out.append("-" * 120)
    marea = int(div(fsum([pja] * len(years)), f(float(len(years)))))
    means = [div(msum[m], f(float(mcnt[m]))) if mcnt[m] else M for m in range(12)]
    mann = div(asum, f(float(acnt))) if acnt else M
    mafac = div(mann, f(float(marea))) if acnt else M
    out += ff("(A1,'Mean',A1,1x,I7," + W + ",F10.0,F7.2)", Q, Q, marea, *means, mann, mafac)
    out += [" " * 120, " " * 120]
    return out


def river_file(sc, values, gwp):
    """".ddc" (requirement) or ".gwp" (ground-water pumping), calendar years:
    title, period line, one line per year and structure."""
    if gwp:
        out = ["# File of tollbeck formatted ground water pumping results  generated by Brenloc" + " " * 34]
    else:
        out = ["# File of tollbeck formatted CU results generated by tarvox" + " " * 54]
    out += ff("(I5,A1,I4,A5,I5,A1,I4,A5,A5,78(\" \"))", 1, "/", sc.y1, "  -  ", 12, "/", sc.y2, " ACFT", "  CYR")
    for y in sc.years:
        for s in sc.wb:
            out += ff("(I4,1x,A12,12(F8.0))", y, s.sid.ljust(12), *values[s.sid][y])
    return out


def write_case(sc, res, trace=False):
    """Expected files of a case from the budget results."""
    n = sc.name
    reqt = {sid: r["reqt"] for sid, r in res.items()}
    est = {sid: r["estcrpt"] for sid, r in res.items()}
    write_expected(n + ".cir", table(sc, reqt, 0))
    write_expected(n + ".wsl", table(sc, est, 1))
    write_expected(n + ".ddc", river_file(sc, reqt, False))
    if sc.isuply == 4:
        write_expected(n + ".gwp", river_file(sc, {sid: r["gwp"] for sid, r in res.items()}, True))
    write_expected(n + ".sum", sc.sum_lines([res[s.sid]["divsup"] for s in sc.wb]))
    # Nothing of the budget's working files is left behind; option 1 writes
    # no pumping file.
    absent = ["temp1", "temp2", "SCRATCH", "gtemp"] + ([n + ".gwp"] if sc.isuply != 4 else [])
    open("absent", "w").write("\n".join(absent) + "\n")
