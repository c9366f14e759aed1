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
rounded to single precision in the order the rules write it: the whole
month (carry-over, requirement by land category, estimate, delivery by
priority, spread, crop use, soil storage and draw, ground water,
non-consumed water), the yearly and all-years cells of each structure, the
passes with the presimulation and the scenario totals.  The case scripts
call `Budget.run` and write the expected ".cir", ".wsl", ".ddc", ".gwp",
".sum" (`write_case`) and ".swb", ".4wb" (`write_reports`).  `trace` keeps
one line per computed month of the final call, printed by each case's
derive.py (python3 derive.py trace) to follow the arithmetic by hand.
../sup_example/derive.py runs the same budget on the bundled supply
example, with water rights at one administration number.

Only what these cases use is covered: water supply options 1, 2 and 4,
ground-water mode 2 (the proportional spread), water-rights options 0 (the
whole diversion is senior water) and 5 (monthly diversions, one
administration number), no drain or tail water, soil moisture priority
option 0, full irrigation (no deficit percentage), no well file."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sup_derive_common import Scenario, P, ddr_text, ff, header_line, monthly_line, write_expected  # noqa: E402,F401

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

    def __init__(self, name, structs, y1, y2, isuply, ism, psenmo, imiss2, titles,
                 otype=1, subnames=(), ddcsw=1, idaily=0, adminent="         0.", rights=()):
        """otype: the output type of the control file, a number (10 added
        for district output) or its text with the structure id ("5" every
        structure's four-land-category report, "4 <id>" one structure's);
        subnames: the subirrigated crop names (5 characters); ddcsw: the
        river-model file switch (1 calendar years, 0 none); idaily,
        adminent (the text of its F11.0 field) and rights, the water
        rights (id, administration number, decree cfs) of option 2."""
        super().__init__(name, [(s.sid, s.name) for s in structs], y1, y2, isuply=isuply, titles=titles)
        self.wb, self.ism, self.psenmo, self.imiss2 = structs, ism, psenmo, imiss2
        self.otype_text = str(otype)
        self.otype = int(self.otype_text.split()[0])
        self.subnames, self.ddcsw = tuple(subnames), ddcsw
        self.idaily, self.adminent, self.rights = idaily, adminent, list(rights)
        self.adminent_value = float(adminent)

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
                ipy.append("%4d %-12s%6.2f%6.2f%6.2f%8.1f%8.1f%8.1f%8.1f%12.2f%4d"
                           % (y, s.sid, c, fl, sp, a1, a2, a3, a4, t8, mode))
        files = {"Diversion_Historic_Monthly": (n + ".ddh", "\n".join(ddh) + "\n"),
                 "IrrigationParameter_Yearly": (n + ".ipy", "\n".join(ipy) + "\n"),
                 "Replacement_Crop_Requirement": (n + ".rcr", "\n".join(rcr) + "\n")}
        if self.rights:
            files["Diversion_Right"] = (n + ".ddr", ddr_text(self.rights))
        elif self.isuply == 2:
            # Option 2 reads the water-right file even without priorities
            # (water-rights option 0): none of these structures has a right.
            files["Diversion_Right"] = (n + ".ddr", "# water rights: none\n")
        self.write_inputs(files)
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
            # (a lone number keeps 19 blanks before its comment)
            ("%s%19s" % (self.otype_text, "") if self.otype_text.isdigit() else "%-20s" % self.otype_text)
            + "output type %d" % self.otype,
            "%6d subirrigated crop names" % len(self.subnames)] + list(self.subnames) + [
            ("1                   river-model files in calendar years" if self.ddcsw == 1 else
             "%d                   river-model files (0: none)" % self.ddcsw),
            "%5d water rights option" % self.idaily,
            self.adminent + " administration number cutoff",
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

class Budget:
    """One run of the water budget (the whole budget below: the final call,
    preceded by a presimulation when ism is 2) and what the tables and
    river-model files read after it, per structure and year: the shared
    requirement (net of the winter carry-over in a complete year, as given
    in an estimated year, -999 in a year left missing), the supply-limited
    use (with ground water under option 4), the pumping and the diversions
    (the estimates of an estimated year).  `trace` keeps one line per
    computed month of the final call."""

    KEYS = ["wbu", "wbused", "reqreq", "divsup", "fdiv", "closs", "crop_cut", "soil_cu", "cropcusoil",
            "soiltott", "estcrpt", "gdiv", "gwcu", "gwro", "met", "ulagt"]

    def __init__(self, sc):
        self.sc = sc
        self.trace = []

    def run(self):
        sc = self.sc

        def hook(site, y, l, o):
            self.trace.append("%s %d %02d " % (site.sid, y, l + 1) + " ".join(
                "%s=%.4f" % (k, o[k]) for k in self.KEYS if o.get(k) is not None))
        self.runs, self.scen = budget_calls(sites_of(sc), sc.years, sc.isuply, sc.imiss2, sc.psenmo, sc.ism, hook)
        res = {}
        for r in self.runs:
            out = dict(reqt={}, estcrpt={}, gwp={}, divsup={})
            for y in sc.years:
                for k in out:
                    out[k][y] = [M] * 12
                for l in range(12):
                    o = r.months[y][l]
                    if o is None:
                        continue
                    out['reqt'][y][l] = o['reqt'] if r.flags[y] else o['reqreq']
                    valid = not missing(o['reqreq']) and not missing(o['divsup'])
                    out['estcrpt'][y][l] = (add(o['estcrpt'], sub(o['gwcu'], o['gwcusm']))
                                            if valid and sc.isuply == 4 else o['estcrpt'])
                    out['gwp'][y][l] = o['gdiv']
                    out['divsup'][y][l] = o['divsup']
            res[r.site.sid] = out
        return res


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


# ============================================================ crop ET and effective precipitation
#
# The requirement side of the small scenario, for the cases that report crop
# ET and effective precipitation: a parcel on STA1 (the Blaney-Criddle
# arithmetic of ../bc_monthly/derive.py), USBR effective precipitation.

import importlib.util  # noqa: E402

_spec = importlib.util.spec_from_file_location(
    "bcm", os.path.join(os.path.dirname(os.path.abspath(__file__)), "bc_monthly", "derive.py"))
bcm = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(bcm)
PREC = [f(v) for v in P]
USBR = [(1.0, 0.0, 0.95), (2.0, 0.95, 0.90), (3.0, 1.85, 0.82), (4.0, 2.67, 0.65), (5.0, 3.32, 0.45),
        (6.0, 3.77, 0.25)]


def usbr(p):
    lo = 0.0
    for hi, base, slope in USBR:
        if p <= hi:
            return mul(f(slope), p) if lo == 0.0 else add(f(base), mul(f(slope), sub(p, f(lo))))
        lo = hi
    return add(f(4.02), mul(f(0.05), sub(p, f(6.0))))


def parcel_use(crop):
    """Monthly crop ET, effective precipitation and requirement (inches) of
    a parcel: both crops on STA1 from the 32 F frost dates, May 1 to
    September 30, alfalfa original Blaney-Criddle, grass pasture TR-21 with
    the elevation adjustment; USBR effective precipitation prorated in the
    partial months, at most the use."""
    s = dict(v=1, kc=bcm.KA) if crop == "ALFALFA" else dict(v=2, kc=bcm.KG)
    s.update(elev=f(5000.0), sta="STA1", beg=bcm.julian(5, 1), end=bcm.julian(9, 30))
    p = bcm.parcel(s, 1)
    cu, re, ir = [], [], []
    for m in range(1, 13):
        r = min(max(usbr(PREC[m - 1]), 0.0), PREC[m - 1])
        if m == p['bm']:
            r = div(mul(r, f(bcm.MONTH[m - 1] - p['bd'] + 1)), f(bcm.MONTH[m - 1]))
        if m == p['em']:
            r = div(mul(r, f(p['ed'])), f(bcm.MONTH[m - 1]))
        r = max(r, 0.0)
        cu.append(p['cu'][m])
        re.append(min(r, p['cu'][m]))
        ir.append(sub(p['cu'][m], min(r, p['cu'][m])))
    return cu, re, ir



def alfalfa():
    """Crop ET, effective precipitation (acre-feet) and the requirement as
    the subirrigated-crop file holds it (acre-feet, two decimals) of 100
    acres of alfalfa, months 1..12 (0-based lists); the same every year
    (same climate and frost dates)."""
    cu, re, ir = parcel_use("ALFALFA")
    et = [div(mul(v, AREA), f(12.0)) for v in cu]
    ep = [div(mul(v, AREA), f(12.0)) for v in re]
    gt = [f(float('%.2f' % div(mul(v, AREA), f(12.0)))) for v in ir]
    return et, ep, gt


# ============================================================ the whole budget, for the reports
#
# The scenario report (".swb") and the four-land-category report (".4wb")
# show every quantity of the budget, so the cases that compare them follow
# the whole month of the budget rules: the winter carry-over, the
# requirement by land category, the estimate of a flagged year, the farm
# delivery split into senior, junior and other water, the proportional
# spread over the four land categories (ground-water mode 2, the only mode
# these cases use), the crop use by priority, the storage in the soil by
# priority (soil priorities off), the draw on the soil, ground water within
# the irrigation-practice capacity (option 4, no well file), the
# non-consumed water; then the yearly and all-years cells of each structure
# and the scenario sums that the reports read.  Still no drain or tail
# water and no deficit irrigation.

KEYS_A = ["seniorf", "juniorf", "otherf", "allf", "closs", "fdiv", "gwro", "gdiv", "gsdiv", "gfdiv", "gwdivsm",
          "arech", "gwcu", "gwcusm", "tdp", "crop_cus", "crop_cuj", "crop_cuo", "crop_cut", "soil_cus", "soil_cuj",
          "soil_cuo", "soil_cu", "ulags", "ulagj", "ulago", "ulagt", "divcu", "cropcusoil", "estcrps", "estcrpj",
          "estcrpo", "reqreqts"]
KEYS_S = ["reqt", "effppt", "ettot", "divsup", "wbu", "tail", "estcrpt"]
KEYS_SOIL = ["soiltotts", "soiltottj", "soiltotto", "soiltott"]


def drop(x, t):
    """A value whose magnitude is below t (strictly) becomes 0."""
    return 0.0 if -t < x < t else x


class Practice:
    """A structure-year's irrigation practice (".ipy" record): conveyance c,
    flood and sprinkler efficiency fl, sp, the four land-category acreages
    (surface water only flood sf and sprinkler ss, surface and ground water
    flood gf and sprinkler gs), the pumping capacity t8 per 30.4 days."""

    def __init__(self, c, fl, sp, sf, ss, gf, gs, t8=0.0):
        self.c, self.fl, self.sp = f(c), f(fl), f(sp)
        self.sf, self.ss, self.gf, self.gs, self.t8 = f(sf), f(ss), f(gf), f(gs), f(t8)
        # The four acreages add up to the crop acreage in these cases (no
        # rescaling).
        self.area = add(add(add(self.sf, self.ss), self.gf), self.gs)
        a = self.area
        # Maximum application efficiency of the surface-water lands (mode 2).
        self.sfeff = div(add(add(add(mul(self.sf, self.fl), mul(self.ss, self.sp)), mul(self.gf, self.fl)),
                             mul(self.gs, self.sp)), a) if a > 0 else 0.0

    def split(self, x):
        """A quantity split over the land categories by acreage, and itself."""
        a = self.area
        if a == 0:
            return [mul(x, 0.0)] * 4 + [x]
        return [div(mul(x, self.sf), a), div(mul(x, self.ss), a), div(mul(x, self.gf), a), div(mul(x, self.gs), a), x]


def full_month(p, st, reqt, wint, cap, d, days, isuply, ps_po, estimate=None):
    """One computed month.  p: the year's Practice; st: the soil contents s,
    j, o, t and the carry-over wbu left by the previous month (None in the
    first month of the study); cap: soil capacity; d: the river diversion;
    ps_po(d): the senior and other diversion of the month; estimate: the
    district share of a flagged year, whose diversion is estimated.
    Returns every value of the month."""
    o = {}
    A = p.area
    # Winter carry-over, kept within the free capacity at the start of the month.
    w = 0.0 if missing(wint) else wint
    wbu = w if st['wbu'] is None else add(st['wbu'], w)
    wbu = max(0.0, min(sub(cap, st['t']), wbu))
    # Requirement after the carry-over, by land category.
    wbused = max(0.0, min(reqt, wbu))
    reqreq = sub(reqt, wbused)
    wbu = sub(wbu, wbused)
    sfreq, ssreq, gfreq, gsreq, _ = p.split(reqreq) if A > 0 else [0.0] * 5
    swreq = add(sfreq, ssreq)
    o.update(wbu=wbu, wbused=wbused, reqreq=reqreq, sfreq=sfreq, ssreq=ssreq, gfreq=gfreq, gsreq=gsreq)
    # Estimate of a flagged year: the district share of each category's
    # requirement, through the application and the conveyance efficiency.
    if estimate is not None:
        wm = f(estimate)
        fd = add(add(add(div(mul(wm, sfreq), p.fl), div(mul(wm, gfreq), p.fl)), div(mul(wm, ssreq), p.sp)),
                 div(mul(wm, gsreq), p.sp))
        d = div(fd, p.c)
    o['divsup'] = d
    o['fdiv'] = add(0.0, mul(d, p.c))
    o['closs'] = mul(d, sub(1.0, p.c))
    ps, po = ps_po(d)
    pj = sub(sub(d, po), ps)
    hfs, hfj, hfo = mul(p.c, ps), mul(p.c, pj), mul(p.c, po)
    o.update(holdps=ps, holdpj=pj, holdpo=po, holdfs=hfs, holdfj=hfj, holdfo=hfo)
    o['seniorf'], o['juniorf'], o['otherf'] = hfs, hfj, hfo
    o['allf'] = add(add(hfs, hfj), hfo)
    o['arech'] = 0.0
    # Proportional spread of each priority's farm delivery over the categories.
    acres = (p.sf, p.ss, p.gf, p.gs)
    effs = (p.fl, p.sp, p.fl, p.sp)
    reqs = (sfreq, ssreq, gfreq, gsreq)
    if A > 0:
        sh = [[div(mul(h, a), A) for h in (hfs, hfj, hfo)] for a in acres]
    else:
        sh = [[hfs, hfj, hfo]] + [[0.0, 0.0, 0.0]] * 3
    share = [add(add(x[0], x[1]), x[2]) for x in sh]
    cu = [min(reqs[k], max(0.0, mul(share[k], effs[k]))) for k in range(4)]
    o['shares'], o['share'], o['cu'] = sh, share, cu
    swcu = add(cu[0], cu[1])
    gfreq = sub(gfreq, cu[2])
    gsreq = sub(gsreq, cu[3])
    # Crop use by priority in each category: senior first, then junior, other.
    cup = []
    for k in range(4):
        u0 = min(cu[k], max(0.0, mul(sh[k][0], effs[k])))
        u1 = min(sub(cu[k], u0), max(0.0, mul(sh[k][1], effs[k])))
        u2 = min(sub(sub(cu[k], u0), u1), max(0.0, mul(sh[k][2], effs[k])))
        cup.append((u0, u1, u2))
    holds = add(add(add(cup[0][0], cup[1][0]), cup[2][0]), cup[3][0])
    holdj = add(add(add(cup[0][1], cup[1][1]), cup[2][1]), cup[3][1])
    holdo = add(add(add(cup[0][2], cup[1][2]), cup[2][2]), cup[3][2])
    holdt = add(add(holds, holdj), holdo)
    o.update(crop_cus=holds, crop_cuj=holdj, crop_cuo=holdo, crop_cut=holdt)
    # Excess delivery that the soil can take, by priority.
    inef = []
    for q in range(3):
        v = 0.0
        for k in range(4):
            v = add(v, mul(max(0.0, sub(sh[k][q], div(cup[k][q], effs[k]))), effs[k]))
        inef.append(v)
    s1 = drop(min(max(0.0, sub(cap, st['t'])), inef[0]), 0.1)
    j1 = drop(min(max(0.0, sub(sub(cap, st['t']), s1)), inef[1]), 0.1)
    room = max(0.0, sub(sub(sub(cap, add(st['s'], s1)), add(st['j'], j1)), st['o']))
    o1 = drop(min(room, inef[2]), 0.1)
    free = sub(room, o1)
    t1 = add(add(s1, j1), o1)
    o.update(soil_cus=s1, soil_cuj=j1, soil_cuo=o1, soil_cu=add(add(s1, j1), o1), holdt1=t1)
    st['s'], st['j'], st['o'] = add(st['s'], s1), add(st['j'], j1), add(st['o'], o1)
    st['t'] = add(add(st['s'], st['j']), st['o'])
    # Draw on the soil for the requirement the diversion left unmet, in
    # proportion to the acreage; charged to the priorities in proportion to
    # the contents.
    hold = [0.0] * 4
    hc = [0.0, 0.0, 0.0]
    holdcrop = 0.0
    if reqreq > holdt and A > 0:
        T = st['t']
        hold[0] = min(div(mul(T, p.sf), A), sub(sfreq, cu[0]))
        hold[1] = min(sub(ssreq, cu[1]), div(mul(T, p.ss), A))
        hold[2] = min(div(mul(T, p.gf), A), gfreq)
        hold[3] = min(div(mul(T, p.gs), A), gsreq)
        gfreq = sub(gfreq, hold[2])
        gsreq = sub(gsreq, hold[3])
        holdcrop = add(add(add(hold[0], hold[1]), hold[2]), hold[3])
        if T > 0:
            hc = [mul(div(st[k], T), holdcrop) for k in ('s', 'j', 'o')]
        st['s'], st['j'], st['o'] = sub(st['s'], hc[0]), sub(st['j'], hc[1]), sub(st['o'], hc[2])
        st['t'] = sub(st['t'], holdcrop)
        for k in ('s', 'j', 'o', 't'):
            st[k] = drop(st[k], 0.001)
        free = sub(cap, st['t'])
    swhold = add(hold[0], hold[1])
    o.update(hold=hold, holdcrop=holdcrop, holdcrops=hc[0], holdcropj=hc[1], holdcropo=hc[2], cropcusoil=holdcrop)
    o.update(soiltotts=st['s'], soiltottj=st['j'], soiltotto=st['o'], soiltott=st['t'])
    o['estcrps'] = add(holds, hc[0])
    o['estcrpj'] = add(holdj, hc[1])
    o['estcrpo'] = add(holdo, hc[2])
    o['estcrpt'] = add(add(add(holdt, hc[0]), hc[1]), hc[2])
    # Ground water (option 4): pumping meets the requirement left on the
    # ground-water lands within the capacity, sprinkler land first; nothing
    # is pumped into the soil without a well file.
    g = dict(gsdiv=0.0, gfdiv=0.0, gwdivsm=0.0, gdiv=0.0, gwcuf=0.0, gwcus=0.0, gwcusm=0.0, gwcu=0.0,
             gwrof=0.0, gwros=0.0, gwrosm=0.0, gwro=0.0, mprate=mul(div(p.t8, f(30.4)), f(float(days))))
    if isuply == 4:
        mp = g['mprate']
        g['gsdiv'] = max(0.0, min(mp, div(gsreq, p.sp)))
        g['gfdiv'] = max(0.0, min(sub(mp, g['gsdiv']), div(gfreq, p.fl)))
        g['gdiv'] = add(add(g['gsdiv'], g['gfdiv']), 0.0)
        g['gwcuf'] = min(mul(g['gfdiv'], p.fl), gfreq)
        g['gwcus'] = min(mul(g['gsdiv'], p.sp), gsreq)
        g['gwcu'] = add(add(0.0, g['gwcuf']), g['gwcus'])
        if g['gwcu'] < 1.0:
            # Below an acre-foot the crop use of the pumping is not counted:
            # it runs off with the rest (pumping = use + return flow).
            g['gwcuf'] = g['gwcus'] = 0.0
            g['gwcu'] = 0.0
        g['gwrof'] = sub(g['gfdiv'], g['gwcuf'])
        g['gwros'] = sub(g['gsdiv'], g['gwcus'])
        g['gwro'] = add(add(g['gwrof'], g['gwros']), 0.0)
    o.update(g)
    # Share of the surface-water-only requirement met.
    o['met'] = div(add(swcu, swhold), swreq) if swreq > 0 else None
    # Non-consumed diversion by priority (each includes its conveyance
    # loss; the total does not).
    o['ulags'] = sub(sub(ps, holds), s1)
    o['ulagj'] = sub(sub(pj, holdj), j1)
    o['ulago'] = sub(sub(po, holdo), o1)
    o['ulagt'] = sub(add(add(o['ulags'], o['ulagj']), o['ulago']), o['closs'])
    o['tdp'] = add(g['gwro'], o['ulagt'])
    o['divcu'] = add(holdt, t1)
    o['tail'] = 0.0
    st['wbu'] = wbu
    return o


class Site:
    """A structure for the whole budget: id, name, district key and, per
    year, its Practice, soil capacity, requirement, crop ET, effective
    precipitation, off-season credit and diversions (-999 missing)."""

    def __init__(self, sid, name, practice, cap, reqt, ettot, effppt, wint, div, decrees=None):
        self.sid, self.name = sid, name
        self.practice, self.cap, self.reqt, self.ettot, self.effppt = practice, cap, reqt, ettot, effppt
        self.wint, self.div = wint, div
        # Senior and junior decrees (cfs) of the water-rights option; none:
        # every diversion is senior water.
        self.decrees = decrees
        k = sid[:2]
        self.key = int(k) if k.isdigit() and 1 <= int(k) <= 99 else 99


def shares_monthly(site, d, days):
    """Senior and beyond-decree shares of a month under the water-rights
    option with one administration number: R = min(U, V) and S = U - W
    above the total decree, as fractions of the diversion U."""
    sen, jun = site.decrees
    v = mul(mul(f(1.9835), f(sen)), f(float(days)))
    w = mul(mul(f(1.9835), add(f(sen), f(jun))), f(float(days)))
    if d == 0:
        return 1.0, 0.0
    return div(min(d, v), d), div(sub(d, w) if d > w else 0.0, d)


def split_rule(site, itime, y, l, days, persen_rerun):
    """The senior and other diversion of month l of year y as a function of
    the diversion: the first-pass rules, or the second pass's."""
    if site.decrees is None:
        # No water rights: the senior decree is so large that the senior
        # water is the whole diversion, in the second pass through the
        # share 1; nothing is beyond the decree.
        if itime == 1:
            return lambda d: (min(d, mul(mul(C1, SENASP), f(float(days)))), 0.0)
        return lambda d: (mul(1.0, d), 0.0)
    sen, jun = site.decrees
    trights = add(f(sen), f(jun))
    if itime == 1:
        def first(d):
            pr, po = shares_monthly(site, d, days)
            return mul(pr, d), mul(po, d)
        return first

    def second(d):
        pr = persen_rerun(y, l)
        ps = mul(pr, d)
        po = mul(f(float(days)), max(0.0, sub(div(d, f(float(days))), mul(f(1.9835), trights))))
        return ps, min(sub(d, ps), po)
    return second


class Run:
    """One structure's computed budget: months[y][l] (None for a month of
    the missing-year path), the working and shared cells of its years."""

    def __init__(self, site, years):
        self.site, self.years = site, years
        self.months = {y: [None] * 12 for y in years}


def run_structure(site, years, isuply, itime, flags, start, ipresim, imiss2, swmet=None, persen_rerun=None,
                  hook=None):
    """Every year and month of a structure.  start: the contents (s, j, o)
    at the start of the study; flags[y]: the year lacks a requirement or a
    diversion; swmet(y, l): the district share that estimates a flagged
    year (second pass, missing-data option 1).  Returns the Run and the
    end-of-study contents."""
    r = Run(site, years)
    st = dict(s=start[0], j=start[1], o=start[2], wbu=None)
    st['t'] = add(add(st['s'], st['j']), st['o'])
    r.start = (st['s'], st['j'], st['o'], st['t'])
    prev = dict(s=st['s'], j=st['j'], o=st['o'], t=st['t'], wbu=0.0)
    for y in years:
        p = site.practice[y]
        for l in range(12):
            if flags[y] and imiss2 != 1:
                # Missing year: nothing computed; the contents and the
                # carry-over repeat the previous month's.
                r.months[y][l] = None
                r.__dict__.setdefault('repeat', {})[(y, l)] = dict(prev)
                continue
            est = swmet(y, l) if (itime == 2 and flags[y]) else None
            d = f(site.div[y][l]) if est is None else 0.0
            o = full_month(p, st, f(site.reqt[y][l]), f(site.wint[y][l]), site.cap[y], d, DAYS[l], isuply,
                           split_rule(site, itime, y, l, DAYS[l], persen_rerun), est)
            o['ettot'] = f(site.ettot[y][l])
            o['effppt'] = f(site.effppt[y][l])
            o['reqt'] = f(site.reqt[y][l])
            o['estimated'] = est is not None
            r.months[y][l] = o
            prev = dict(s=st['s'], j=st['j'], o=st['o'], t=st['t'], wbu=o['wbu'])
            if hook:
                hook(site, y, l, o)
    r.end = (st['s'], st['j'], st['o'])
    return r


def structure_cells(r, isuply):
    """The yearly (y, 13) and all-years ('Y', l), ('Y', 13) cells of a
    computed structure, by the year-results rules: sums of the months; the
    all-years annual cell the mean over the computed years, each all-years
    month the mean over the years in which it was computed (a month of a
    missing year, which only repeats the contents and the carry-over before
    it, stays out of that mean); soil contents summed in every cell,
    averaged only in the all-years months; -999 in the annual cells and the
    carry-over of a missing year."""
    years = r.years
    cell = {}
    keys = KEYS_A + KEYS_S + KEYS_SOIL
    for k in keys:
        for y in years:
            cell[(k, y, 13)] = 0.0
        for l in range(13):
            cell[(k, 'Y', l + 1)] = 0.0
    imonth = [0] * 12
    computed = []
    for y in years:
        if all(m is None for m in r.months[y]):
            pass
        else:
            computed.append(y)
        for l in range(12):
            o = r.months[y][l]
            if o is None:
                rep = r.repeat[(y, l)]
                vals = {'soiltotts': rep['s'], 'soiltottj': rep['j'], 'soiltotto': rep['o'], 'soiltott': rep['t'],
                        'wbu': rep['wbu']}
                for k in keys:
                    cell[(k, y, l + 1)] = vals.get(k, M) if k in vals else M
                # The repeated contents count in the year's and the study's
                # sums but stay out of the month's all-years cell: that cell
                # is a mean over the years in which the month was computed,
                # and this month is not one of them.
                for k in KEYS_SOIL + ['wbu']:
                    cell[(k, y, 13)] = add(cell[(k, y, 13)], vals[k])
                for k in KEYS_SOIL:
                    cell[(k, 'Y', 13)] = add(cell[(k, 'Y', 13)], vals[k])
                continue
            imonth[l] += 1
            o['reqreqts'] = o['reqreq']
            for k in keys:
                cell[(k, y, l + 1)] = o[k]
            # Working arrays and the supply-limited use: the accumulation rule.
            for k in KEYS_A + ['estcrpt', 'wbu'] + KEYS_SOIL:
                if k == 'reqreqts':
                    continue
                cell[(k, y, 13)] = add(cell[(k, y, 13)], o[k])
                cell[(k, 'Y', l + 1)] = add(cell[(k, 'Y', l + 1)], o[k])
            for k in KEYS_SOIL:
                cell[(k, 'Y', 13)] = add(cell[(k, 'Y', 13)], o[k])
            # The shared results and the net requirement: months with a
            # requirement and a diversion.
            if not missing(o['reqreq']) and not missing(o['divsup']):
                for k in ('divsup', 'effppt', 'ettot', 'reqt', 'reqreqts'):
                    cell[(k, y, 13)] = add(cell[(k, y, 13)], o[k])
                    cell[(k, 'Y', l + 1)] = add(cell[(k, 'Y', l + 1)], o[k])
    n = len(computed)
    for y in years:
        if y not in computed:
            for k in KEYS_A + KEYS_S:
                cell[(k, y, 13)] = M
            for l in range(12):
                cell[('wbu', y, l + 1)] = M
        else:
            for k in KEYS_A + KEYS_S:
                cell[(k, 'Y', 13)] = add(cell[(k, 'Y', 13)], cell[(k, y, 13)])
    for k in KEYS_A + KEYS_S:
        cell[(k, 'Y', 13)] = div(cell[(k, 'Y', 13)], f(float(n))) if n > 0 else M
    for l in range(12):
        for k in keys:
            cell[(k, 'Y', l + 1)] = div(cell[(k, 'Y', l + 1)], f(float(imonth[l]))) if imonth[l] > 0 else M
    r.cell = cell
    return cell


class Scenario:
    """The scenario totals of a final call, structure by structure in
    processing order (first-pass structures, then second-pass ones)."""

    def __init__(self, years, nbasin):
        self.years, self.nbasin = years, nbasin
        self.c = {}      # (key, row, col): row a year, or 'A' the average year; col 1..14
        self.t = {}      # (key, year, month 1..12): the scenario monthly sums
        self.numat = {y: 0.0 for y in years}
        self.acret = {y: 0.0 for y in years}
        self.tsfeff = {y: 0.0 for y in years}
        self.tspcapz = self.tsenmo = self.tjunmo = self.tothmo = self.ttotmo = 0.0

    def get(self, k, row, col):
        return self.c.get((k, row, col), 0.0)

    def add_cell(self, k, row, col, v):
        self.c[(k, row, col)] = add(self.get(k, row, col), v)

    def add_structure(self, r, isuply):
        cell, site, years = r.cell, r.site, self.years
        for y in years:
            self.acret[y] = add(self.acret[y], site.practice[y].area)
        # Structure-years (and the all-years row) whose net requirement and
        # diversion are known: their annual cells into column 14.
        for y in years + ['Y']:
            if missing(cell[('reqreqts', y, 13)]) or missing(cell[('divsup', y, 13)]):
                continue
            if y != 'Y':
                self.numat[y] = add(self.numat[y], site.practice[y].area)
            for k in KEYS_A:
                self.add_cell(k, y, 14, cell[(k, y, 13)])
            for k in KEYS_SOIL:
                self.add_cell(k, y, 14, cell[(k, y, 12)] if y != 'Y' else cell[(k, 'Y', 13)])
            for k in ('ettot', 'effppt', 'reqt', 'divsup', 'tail', 'estcrpt'):
                self.add_cell(k, y, 14, cell[(k, y, 13)])
            self.add_cell('wbu', y, 14, cell[('wbu', y, 12)] if y != 'Y' else cell[('wbu', 'Y', 13)])
        # The average year: the all-years row of every month with a requirement.
        for l in range(1, 14):
            if missing(cell[('reqreqts', 'Y', l)]):
                continue
            for k in KEYS_A + KEYS_SOIL + ['ettot', 'effppt', 'reqt', 'divsup', 'tail', 'estcrpt']:
                self.add_cell(k, 'A', l, cell[(k, 'Y', l)])
            self.add_cell('wbu', 'A', l, cell[('wbu', 'Y', 12 if l == 13 else l)])
        self.tspcapz = add(self.tspcapz, site.cap[years[-1]])
        self.tsenmo = add(self.tsenmo, r.start[0])
        self.tjunmo = add(self.tjunmo, r.start[1])
        self.tothmo = add(self.tothmo, r.start[2])
        self.ttotmo = add(self.ttotmo, r.start[3])
        for y in years:
            self.tsfeff[y] = add(self.tsfeff[y], site.practice[y].sfeff)
            for l in range(12):
                o = r.months[y][l]
                if o is None or missing(o['reqreq']) or missing(o['divsup']):
                    continue
                # The shared requirement of a complete year is the net one by now.
                vals = dict(o)
                if not r.flags[y]:
                    vals['reqt'] = o['reqreq']
                for k in KEYS_A + KEYS_SOIL + KEYS_S:
                    self.t[(k, y, l + 1)] = add(self.t.get((k, y, l + 1), 0.0), vals[k])
SWB_HEADS = {
    1: [
        '|   %   | Analysis |Year/| Potential | Effect| Irrigation|   EOM   |    IWR    |                   River Diversion Accounting                    |   Soil  |       Estimated Crop CU      |',
        '|Project|          |     |   Crop    |       |   Water   |  Winter |   After   |-----------------------------------------------------------------| Moisture|------------------------------|',
        '| Calcd |  Method  |Month|    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |       River Diversion To        | Efficiency Calc.  | Contents|    From   |  From   |  Total |',
        '|       |          |     |           |       |   (IWR)   |Carryover|   Precip  | Diversion |---------------------------------|-------------------|         | Diversion |   Soil  |        |',
        '|       |          |     |           |       |           |         |           |           |     CU    |Soil Zone|   Non-    |  Div to | System  |         |           | Moisture|        |',
        '|       |          |     |           |       |           |         |           |           |           |         | Consumed  |CU and SM|Effic (%)|         |           |         |        |',
    ],
    2: [
        '|   %   |          |Year/| Potential | Effect| Irrigation|   EOM   |    IWR    |                                                                           River Diversion Accounting                                                                           |Deliverd EOM Soil Moisture Content|                       Estimated Crop CU                     |Replacement|',
        '|Project|          |month|   Crop    |       |   Water   |  Winter |   After   |--------------------------------------------------------------------------------------------------------------------------------------------------------------------------------|-----------------------------------|-------------------------------------------------------------|Requirement|',
        '| Calcd |  Method  |     |    ET     | Precip|Requirement|  Precip |   Winter  |             Farm Headgate Delivery            |          Diversion to CU          |        Add To Soil Moisture       |   Non-Consumed River Diversion    |  Efficiency Calc.  | Senior | Junior | Other  | Total  |   From  |   From  |         By water rights        |  Total |           |',
        '|       |          |     |           |       |   (IWR)   |Carryover|   Precip  |-----------------------------------------------|-----------------------------------|-----------------------------------|-----------------------------------|--------------------|        |        |        |        |  Diver  |   Soil  |--------------------------------|        |           |',
        '|       |          |     |           |       |           |         |           |  Senior   |  Junior   |   Other   |   Total   | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  |  Div to |Calculated|        |        |        |        |         |         |  Senior  |  Junior  |   Other  |        |           |',
        '|       |          |     |           |       |           |         |           |           |           |           |           |        |        |        |        |        |        |        |        |        |        |        |        |CU and SM| Effic (%)|        |        |        |        |         |         |          |          |          |        |           |',
    ],
    4: [
        '|   %   | Analysis |Year/| Potential | Effect| Irrigation|   EOM   |    IWR    |                        River Diversion (Surface Water) Accounting                         |        Ground Water Diversion Accounting        |Delivered|       Estimated Crop CU       |          |',
        '|Project|          |     |   Crop    |       |   Water   |  Winter |   After   |-------------------------------------------------------------------------------------------|-------------------------------------------------|  Soil   |-------------------------------|          |',
        '| Calcd |  Method  |Month|    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |     |       |   Farm   |Sprnklr|Maxim |     Farm Diversion to      |Calculated|Groundwater|      |      Farm Diversion to       | Moisture|    From    |  From   |        |  Total   |',
        '|       |          |     |           |       |   (IWR)   |Carryover|   Precip  |   River   |Conv | Conv  | Headgate |FHG-Not|Applic|----------------------------| Surface  |           |Calcd |------------------------------|   EOM   |  Surface/  |  Soil   |        |  Month   |',
        '|       |          |     |           |       |           |         |           | Diversion |Effic| Loss  | Diversion|Applied|Effic |   CU   | Soil Zone|  Non-  |Water Appl| Diversion |Applic|    CU    | Soil Zone|  Non-  | Contents| Groundwater| Moisture|  Total |   Non-   |',
        '|       |          |     |           |       |           |         |           |           |     |       |          |       |      |        |          |Consumed|Effic (%) |           |Effic |          |          |Consumed|         |  Diversion |         |        | Consumed |',
    ],
    5: [
        '|   %   | Analysis |Year/| Potential | Effect| Irrigation|   EOM   |    IWR    |                        River Diversion (Surface Water) Accounting                         |        Ground Water Diversion Accounting        |Delivered|       Estimated Crop CU       |          |       Ground Water       |',
        '|Project|          |     |   Crop    |       |   Water   |  Winter |   After   |-------------------------------------------------------------------------------------------|-------------------------------------------------|  Soil   |-------------------------------|          |--------------------------|',
        '| Calcd |  Method  |Month|    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |     |       |   Farm   |Sprnklr|Maxim |     Farm Diversion to      |Calculated|Groundwater|      |      Farm Diversion to       | Moisture|    From    |  From   |        |  Total   |        Delivery To       |',
        '|       |          |     |           |       |   (IWR)   |Carryover|   Precip  |   River   |Conv | Conv  | Headgate |FHG-Not|Applic|----------------------------| Surface  |           |Calcd |------------------------------|   EOM   |  Surface/  |  Soil   |        |  Month   |-----------------|--------|',
        '|       |          |     |           |       |           |         |           | Diversion |Effic| Loss  | Diversion|Applied|Effic |   CU   | Soil Zone|  Non-  |Water Appl| Diversion |Applic|    CU    | Soil Zone|  Non-  | Contents| Groundwater| Moisture|  Total |   Non-   |  Spr   | Flood  |  Soil  |',
        '|       |          |     |           |       |           |         |           |           |     |       |          |       |      |        |          |Consumed|Effic (%) |           |Effic |          |          |Consumed|         |  Diversion |         |        | Consumed | Acreage| Acreage|  Zone  |',
    ],
}


# ------------------------------------------------------------ ".swb"

def fields(spec):
    """A column table: (first column, edit, source) per value field."""
    return [(int(c), e, s) for c, e, s in spec]


SWB_FIELDS = {
    1: fields([(27, "F11.0", "ettot"), (39, "F7.0", "effppt"), (47, "F11.0", "reqt"), (59, "F9.0", "wbu"),
               (69, "F11.0", "reqreqts"), (81, "F11.0", "divsup"), (93, "F11.0", "crop_cut"),
               (105, "F9.0", "soil_cu"), (115, "F11.0", "N"), (127, "F9.0", "divcu"), (137, "F9.0", "seffcu"),
               (147, "F9.0", "soil:soiltott"), (157, "F11.0", "crop_cut"), (169, "F9.0", "cropcusoil"),
               (179, "F9.0", "estcrpt")]),
    2: fields([(27, "F11.0", "ettot"), (39, "F7.0", "effppt"), (47, "F10.0", "reqt"), (58, "F10.0", "wbu"),
               (69, "F11.0", "reqreqts"), (81, "F11.0", "seniorf"), (93, "F11.0", "juniorf"),
               (105, "F11.0", "otherf"), (117, "F11.0", "allf"), (129, "F8.0", "crop_cus"),
               (138, "F8.0", "crop_cuj"), (147, "F8.0", "crop_cuo"), (156, "F8.0", "crop_cut"),
               (165, "F8.0", "soil_cus"), (174, "F8.0", "soil_cuj"), (183, "F8.0", "soil_cuo"),
               (192, "F8.0", "soil_cu"), (201, "F8.0", "ulags"), (210, "F8.0", "ulagj"), (219, "F8.0", "ulago"),
               (228, "F8.0", "N"), (237, "F9.0", "divcu"), (247, "F10.0", "seffcu"),
               (258, "F8.0", "soil:soiltotts"), (267, "F8.0", "soil:soiltottj"), (276, "F8.0", "soil:soiltotto"),
               (285, "F8.0", "soil:soiltott"), (294, "F9.0", "crop_cut"), (304, "F9.0", "cropcusoil"),
               (314, "F10.0", "estcrps"), (325, "F10.0", "estcrpj"), (336, "F10.0", "estcrpo"),
               (346, "F9.0", "estcrpt"), (357, "F11.0", "estcrpj")]),
    4: fields([(28, "F11.0", "ettot"), (40, "F7.0", "effppt"), (48, "F11.0", "reqt"), (60, "F9.0", "wbu"),
               (70, "F11.0", "reqreqts"), (82, "F11.0", "divsup"), (93, "F6.2", "V"), (99, "F8.0", "closs"),
               (107, "F11.0", "fdiv"), (118, "F8.0", "arech"), (126, "F7.0", "tsfeff"), (133, "F9.0", "crop_cut"),
               (142, "F11.0", "soil_cu"), (153, "F9.0", "ulagt"), (162, "F11.0", "effcu"), (173, "F12.0", "gdiv"),
               (185, "F7.2", "effgw"), (192, "F11.0", "gwcu-gwcusm"), (203, "F11.0", "gwcusm"), (214, "F9.0", "gwro"),
               (223, "F10.0", "soil:soiltott"), (233, "F13.0", "cutot"), (246, "F10.0", "cropcusoil"),
               (256, "F9.0", "cust"), (265, "F10.0", "tdp")]),
}
# With subirrigated crops option 4 adds the ground-water deliveries.
SWB_SUBIRRIGATED = fields([(275, "F9.0", "gsdiv"), (284, "F9.0", "gfdiv"), (293, "F9.0", "gwdivsm")])
# Option 2's requirement and carry-over in the monthly-average and month rows.
SWB_MONTHLY_2 = {47: (47, "F11.0", "reqt"), 58: (59, "F9.0", "wbu")}
AMN = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def efficiency(d, s, r, c):
    """Application and system efficiency (percent)."""
    if d > 0 and sub(s, r) > 0:
        return mul(f(100.0), div(d, sub(s, r))), mul(f(100.0), div(d, sub(add(s, c), r)))
    return 0.0, 0.0


def layout_of(items):
    """A layout from (first column, edit) pairs in column order."""
    parts, col = [], 1
    for c, e in items:
        if c > col:
            parts.append("%dX" % (c - col))
        elif c < col:
            raise ValueError("overlapping fields at column %d" % c)
        parts.append(e)
        w = int(e[1:].split(".")[0])
        col = c + w
    return "(" + ",".join(parts) + ")", col - 1


def swb_report(years, scen, isuply, iflood, crops, acres):
    """The scenario water budget report of the study years.  crops: the
    crop labels of the input summary (at most nine names, then the total
    label); acres[y]: the acreage texts of year y (then the total text)."""
    ny = len(years)
    W = {1: 187, 2: 367, 4: 263}[isuply]
    out = []

    def pad(lines, w=W):
        return [ln.ljust(w) for ln in lines]

    def g(q, kind, m, l):
        if kind == 'year':
            return scen.get(q, m, 14)
        if kind in ('ave', 'tot'):
            return scen.get(q, 'A', 13)
        if kind == 'mavg':
            return scen.get(q, 'A', l)
        return scen.t.get((q, m, l), 0.0)

    # The scenario efficiencies the report computes.
    eff = {}

    def effic(row, col, get):
        s = add(add(get('seniorf'), get('juniorf')), get('otherf'))
        a, b = efficiency(get('divcu'), s, get('arech'), get('closs'))
        gd = get('gdiv')
        eff[(row, col)] = (a, b, div(get('gwcu'), gd) if gd > 0 else 0.0)
    for l in range(1, 14):
        effic('A', l, lambda q: scen.get(q, 'A', l))
    tsf = {}
    tsf_mean = 0.0
    for m in years:
        effic(m, 14, lambda q: scen.get(q, m, 14))
        for l in range(1, 13):
            effic(m, l, lambda q: scen.t.get((q, m, l), 0.0))
        tsf[m] = div(mul(f(100.0), scen.tsfeff[m]), f(float(scen.nbasin)))
        tsf_mean = add(tsf_mean, tsf[m])
    tsf_mean = div(tsf_mean, f(float(ny)))

    def effcell(kind, m, l):
        if kind == 'year':
            return eff[(m, 14)]
        if kind in ('ave', 'tot'):
            return eff[('A', 13)]
        if kind == 'mavg':
            return eff[('A', l)]
        return eff[(m, l)]

    def value(src, kind, m, l):
        if src.startswith("soil:"):
            q = src[5:]
            return scen.get(q, years[-1], 14) if kind in ('ave', 'tot') else g(q, kind, m, l)
        if src == "N":
            cl, u = g('closs', kind, m, l), g('ulagt', kind, m, l)
            return M if missing(cl) or missing(u) else add(cl, u)
        if src in ("effcu", "seffcu", "effgw"):
            return effcell(kind, m, l)[("effcu", "seffcu", "effgw").index(src)]
        if src == "tsfeff":
            return tsf[m] if kind in ('year', 'month') else tsf_mean
        if src == "V":
            dv, tl = g('divsup', kind, m, l), g('tail', kind, m, l)
            ok = add(dv, tl) > 0 if kind == 'month' else dv > 0
            return div(g('fdiv', kind, m, l), add(dv, tl)) if ok else 0.0
        if src == "gwcu-gwcusm":
            return sub(g('gwcu', kind, m, l), g('gwcusm', kind, m, l))
        if src == "cutot":
            # Ground water stored in the soil counts once: when the crops
            # draw it from the soil.
            return add(g('crop_cut', kind, m, l), sub(g('gwcu', kind, m, l), g('gwcusm', kind, m, l)))
        if src == "cust":
            return add(value("cutot", kind, m, l), g('cropcusoil', kind, m, l))
        return g(src, kind, m, l)

    def row(kind, m=None, l=None, pct=None, label=None):
        cols = list(SWB_FIELDS[isuply])
        if isuply == 4 and iflood > 0:
            cols += SWB_SUBIRRIGATED
        if isuply == 2 and kind in ('mavg', 'month'):
            cols = [SWB_MONTHLY_2.get(c, (c, e, s)) for c, e, s in cols]
        yc = 21 if isuply == 2 else 22
        if kind == 'year':
            lab = [(1, "F6.1", pct), (7, "A1", "%"), (10, "A10", "Calculated"), (yc, "I4", m)]
        elif kind in ('ave', 'tot'):
            lab = [(10, "A10", "Calculated"), (yc, "A4", "Ave." if kind == 'ave' else "Tot.")]
        else:
            lab = [(10, "A10", "Calculated"), (22, "A3", AMN[l - 1])]
        items = lab + [(c, e, value(s, kind, m, l)) for c, e, s in cols]
        fmt, end = layout_of([(c, e) for c, e, _ in items])
        width = 275 if (isuply == 4 and iflood == 0) else end
        return pad(ff(fmt, *[v for _, _, v in items]), width)

    pcta = {m: div(mul(f(100.0), scen.numat[m]), scen.acret[m]) if scen.acret[m] > 0 else 0.0 for m in years}
    blank = " " * W
    out += pad(ff("(4X,'Soil Moisture Capacity:',11X,F11.2,' af')", scen.tspcapz))
    if isuply == 2:
        out += pad(ff("(4X,'Starting Soil Moisture:  Senior = ',F8.2,'   Junior = ',F8.2,'   Other = ',F8.2)",
                      scen.tsenmo, scen.tjunmo, scen.tothmo), W + 1)
    else:
        out += pad(ff("(4X,'Starting Soil Moisture:',12X,F10.2,' af')", scen.ttotmo))
    out.append(blank)
    out += pad(["Yearly Totals for Scenario" + ("  " if isuply == 2 else "   ") + "%4d - %4d" % (years[0], years[-1])])
    heads = SWB_HEADS[5 if (isuply == 4 and iflood > 0) else isuply]
    out += ["-" * len(heads[1])] + heads + ["-" * len(heads[1])]
    for m in years:
        out += row('year', m, pct=pcta[m])
    out.append(blank)
    out += row('ave')
    out += [blank] * 3
    out += pad(["Project Monthly Averages %4d - %4d" % (years[0], years[-1])])
    for l in range(1, 13):
        out += row('mavg', l=l)
    if isuply != 2:
        out.append(blank)
    out += row('tot')
    out += [blank] * 2
    cells = lambda head, vals: pad([head + " " + "".join(" " + v for v in (vals + [" " * 10] * 15)[:15])])
    for m in years:
        out.append(blank)
        out += pad(ff("(F6.1,'%',1X,I4)", pcta[m], m))
        out += cells("Crops", crops)
        out += cells("Acres", acres[m])
        for l in range(1, 13):
            out += row('month', m, l)
    return out


# ------------------------------------------------------------ ".4wb"

# Column groups of the four-land-category report: title and its leading
# blanks, note and its leading blanks, and the label sets of the columns
# (one or two segments of the rule lines).
CAT = [("SW Only", "  Flood"), ("SW Only", "Sprnklr"), ("SW & GW", "  Flood"), ("SW & GW", "Sprnklr"),
       (" Total ", "       ")]
PRI = [(" senior", "       "), (" junior", "       "), (" other ", "       "), (" Total ", "       ")]
GW = [("SW & GW", "  Flood"), ("SW & GW", "Sprnklr"), ("  Soil ", "Moistur"), (" Total ", "       ")]
GROUPS = [
    ("Irrigated Acreage", 11, None, 0, [CAT]),
    ("Potential Crop ET", 10, None, 0, [CAT]),
    ("Effective Precip", 11, None, 0, [CAT]),
    ("Irrigation Water Requirement", 5, None, 0, [CAT]),
    ("Winter Precip Carryover Used", 4, None, 0, [CAT]),
    ("IWR after WCO", 11, None, 0, [CAT]),
    ("SW River Diversion", 6, "(before canal losses)", 4, [PRI]),
    ("SW River Delivery", 7, "(after canal losses)", 5, [PRI]),
    ("Tail", 2, "Water", 1, [[(" Total ", "       ")]]),
    ("SW Farm Headgate Delivery", 38, "(after canal losses)", 40,
     [CAT[:4] + [("  re-  ", " charge"), (" Total ", "       ")],
      [(" senior", " sw div"), (" junior", " sw div"), (" other ", " sw div"), (" other ", "  tail "),
       (" Total ", "       ")]]),
    ("SW to Crop CU", 32, "(after max effic reduction)", 25, [CAT, PRI]),
    ("SW to Soil Moisture CU", 4, "(after max effic reduction)", 1, [PRI]),
    ("Pushed Out Soil Moist Releases", 0, "(goes into non-consumed sw)", 2,
     [[(" junior", " by sr "), (" other ", " by sr "), (" other ", " by jr "), (" Total ", "       ")]]),
    ("Non-consumed SW deliv", 5, "(total sw - total cu + sm rel)", 0, [PRI]),
    ("Soil Moisture To CU", 28, None, 0, [CAT, PRI]),
    ("Groundwater Pumping", 10, "either fixed(PVH) or to meet unmet IWR", 0, [GW + [("  Max  ", "  Rate ")]]),
    ("GW Pumping To Crop and SM CU", 2, "(after max effic reduction)", 2, [GW]),
    ("Non-Consumed GW Pumping", 4, "(total pumping minus total CU)", 1, [GW]),
    ("Total to Crop CU", 10, "(after max effic reduction)", 7, [CAT]),
    ("Total Crop CU Shortage", 8, None, 0, [CAT]),
    ("Total to Soil Moisture CU", 2, "(after max effic reduction)", 1, [PRI]),
]


def fourcat_heads():
    """The eight heading lines, from the group table."""
    def cell(text, n, lead=0):
        w = 8 * n - 1
        return ((" " * lead + (text or "")).ljust(w))[:w] + "|"
    rule = title = note = lab1 = lab2 = units = ""
    col = 0
    for t, tl, nt, nl, segs in GROUPS:
        n = sum(len(s) for s in segs)
        title += cell(t, n, tl)
        note += cell(nt, n, nl)
        for s in segs:
            rule += "-" * (8 * len(s) - 1) + "|"
            for a, b in s:
                col += 1
                lab1 += a + "|"
                lab2 += b + "|"
                units += ("(Acres)" if col <= 5 else "   (AF)") + "|"
    assert col == 107
    r = "#---|---|" + rule + "-" * 12 + "|"
    e = "#   |   |"
    return [r, e + title + "Structure ID|", e + note + " " * 12 + "|", r, e + lab1 + " " * 12 + "|",
            e + lab2 + " " * 12 + "|", "#Yr |Mon|" + units + " " * 12 + "|", r]


def fourcat_values(p, o, ettot, effppt):
    """The 107 values of a month row."""
    sp = p.split
    c = p.c
    hf = [o['holdfs'], o['holdfj'], o['holdfo']]
    cu, hold = o['cu'], o['hold']
    sfcu, sscu, gfcu, gscu = cu
    sfh, ssh, gfh, gsh = hold
    g = o
    R = sp(o['reqreq'])
    v = [p.sf, p.ss, p.gf, p.gs, p.area]
    v += sp(ettot) + sp(effppt) + sp(o['reqt']) + sp(o['wbused']) + R
    v += [o['holdps'], o['holdpj'], o['holdpo'], o['divsup']]
    v += [mul(c, o['holdps']), mul(c, o['holdpj']), mul(c, o['holdpo']), mul(o['divsup'], c)]
    v += [o['tail']]
    v += o['share'] + [o['arech'], o['fdiv'], hf[0], hf[1], sub(hf[2], o['tail']), o['tail'], o['fdiv']]
    holdt = o['crop_cut']
    v += [sfcu, sscu, gfcu, gscu, holdt, o['crop_cus'], o['crop_cuj'], o['crop_cuo'], holdt]
    v += [o['soil_cus'], o['soil_cuj'], o['soil_cuo'], o['holdt1']]
    v += [0.0, 0.0, 0.0, add(add(0.0, 0.0), 0.0)]
    lc = sub(1.0, c)
    v += [sub(o['ulags'], mul(lc, o['holdps'])), sub(o['ulagj'], mul(lc, o['holdpj'])),
          sub(o['ulago'], mul(lc, o['holdpo'])), o['ulagt']]
    v += [sfh, ssh, gfh, gsh, o['holdcrop'], o['holdcrops'], o['holdcropj'], o['holdcropo'], o['holdcrop']]
    v += [g['gfdiv'], g['gsdiv'], g['gwdivsm'], g['gdiv'], g['mprate']]
    v += [g['gwcuf'], g['gwcus'], g['gwcusm'], g['gwcu']]
    v += [g['gwrof'], g['gwros'], g['gwrosm'], g['gwro']]
    v += [add(sfcu, sfh), add(sscu, ssh), add(add(g['gwcuf'], gfcu), gfh), add(add(g['gwcus'], gscu), gsh),
          add(add(add(g['gwcus'], g['gwcuf']), holdt), o['holdcrop'])]
    v += [sub(sub(R[0], sfcu), sfh), sub(sub(R[1], sscu), ssh), sub(sub(sub(R[2], gfcu), gfh), g['gwcuf']),
          sub(sub(sub(R[3], gscu), gsh), g['gwcus']),
          sub(sub(sub(sub(R[4], holdt), o['holdcrop']), g['gwcuf']), g['gwcus'])]
    v += [add(g['gwcusm'], o['soil_cus']), o['soil_cuj'], o['soil_cuo'], add(g['gwcusm'], o['holdt1'])]
    assert len(v) == 107
    return v


def fourcat_header(name, titles, s4catid):
    return ["# Brenloc Version " + "14.0.1".ljust(12) + "  " + "10/04/21    ".rjust(16),
            "# Scenario name: " + name.ljust(200),
            "# Model execution time: 01-02-2026  03:04:05"] + ["# " + t.ljust(120) for t in titles] + \
        ["# ", "# Four Land Category Report for Structure " + s4catid.ljust(12).rjust(20)]


def fourcat_row(year, l, values, sid):
    return ff("(I4,1X,I3,107F8.1,1X,A12)", year, l, *values, sid.ljust(12))[0]


# ------------------------------------------------------------ one run of the budget

def budget_calls(sites, years, isuply, imiss2, psenmo, ism, hook=None):
    """The water budget of a run: a presimulation first when ism is 2 (both
    passes from empty soils, its end contents handed on), then the final
    call.  hook(site, y, l, o) sees every computed month of the final call
    in processing order.  Returns the final call's runs in processing order
    and its Scenario."""
    ends = None
    for call in (("presimulation", "final") if ism == 2 else ("final",)):
        ipresim = {"presimulation": 1, "final": 2 if ism == 2 else 0}[call]
        flags = {}
        for s in sites:
            flags[s.sid] = {y: any(missing(v) for v in s.reqt[y]) or any(missing(v) for v in s.div[y]) for y in years}
        # Sum and count of the share met per district key, year and month.
        met, cnt = {}, {}
        runs, new_ends = [], {}

        def start_of(s):
            cap = s.cap[years[0]]
            if ipresim == 1:
                return (0.0, 0.0, 0.0)
            if ipresim == 2:
                es, ej, eo = ends[s.sid]
                e = add(add(es, ej), eo)
                k = div(cap, e) if e > cap else 1.0
                return (mul(k, es), mul(k, ej), mul(k, eo))
            return (mul(cap, f(psenmo)), mul(cap, 0.0), mul(cap, 0.0))

        def one(s, itime, swmet=None, persen=None):
            # A flagged year's twelve diversions are missing from the first pass on.
            s_div = {y: ([M] * 12 if flags[s.sid][y] else s.div[y]) for y in years}
            saved, s.div = s.div, s_div
            r = run_structure(s, years, isuply, itime, flags[s.sid], start_of(s), ipresim, imiss2, swmet, persen,
                              hook if ipresim != 1 else None)
            s.div = saved
            r.flags = flags[s.sid]
            new_ends[s.sid] = r.end
            runs.append(r)
            if itime == 1:
                for yi, y in enumerate(years):
                    for l in range(12):
                        o = r.months[y][l]
                        if o is not None and o['met'] is not None:
                            k3 = (s.key, y, l)
                            met[k3] = add(met.get(k3, 0.0), o['met'])
                            cnt[k3] = cnt.get(k3, 0) + 1
            return r

        for s in sites:
            if not any(flags[s.sid].values()):
                one(s, 1)
        share = {k: div(met[k], f(float(cnt[k]))) for k in met}

        def persen_rerun(s):
            # The shares rebuilt after the first pass: a flagged year's
            # diversions are all -999, a share of 1.
            def get(y, l):
                if flags[s.sid][y]:
                    return 1.0
                return shares_monthly(s, f(s.div[y][l]), DAYS[l])[0]
            return get
        for s in sites:
            if any(flags[s.sid].values()):
                one(s, 2, lambda y, l, s=s: share.get((s.key, y, l), 1.0),
                    persen_rerun(s) if s.decrees is not None else None)
        ends = new_ends
    scen = Scenario(years, len(sites))
    for r in runs:
        structure_cells(r, isuply)
        scen.add_structure(r, isuply)
    return runs, scen


# ------------------------------------------------------------ the reports of a budget case

def sites_of(sc):
    """The structures of a budget case for the whole budget: 100 acres of
    alfalfa each (crop ET and effective precipitation computed, the
    requirement replaced), the case's irrigation practice, requirements and
    diversions; the senior and junior decrees (senasp, junasp, cfs) of a
    structure given water rights, else none."""
    et, pe, _ = alfalfa()
    wint = wintprec(sc.years)
    out = []
    for s in sc.wb:
        pr = {}
        for y in sc.years:
            c, fl, sp, a1, a2, a3, a4, t8, mode = s.ipy[y]
            assert mode == 2, "the whole budget follows ground-water mode 2 only"
            pr[y] = Practice(c, fl, sp, a1, a2, a3, a4, t8)
        decrees = (s.senasp, s.junasp) if hasattr(s, "senasp") else None
        out.append(Site(s.sid, s.name, pr, {y: scapatot() for y in sc.years}, s.reqt, {y: et for y in sc.years},
                        {y: pe for y in sc.years}, wint, s.div, decrees))
    return out


def write_reports(sc, b, fourcat=None):
    """Expected ".swb" of a budget case (b: its Budget, after run) and, when
    fourcat names a structure id or "everything", its ".4wb"."""
    rows = []
    for r in b.runs:
        if fourcat and (fourcat == "everything" or r.site.sid == fourcat):
            for y in sc.years:
                for l in range(12):
                    o = r.months[y][l]
                    if o is not None:
                        rows.append(fourcat_row(y, l + 1, fourcat_values(r.site.practice[y], o, o['ettot'],
                                                                         o['effppt']), r.site.sid))
    scen = b.scen
    area = fsum([AREA] * len(sc.wb))
    acres = {y: [ff("(f10.0)", area)[0]] * 2 for y in sc.years}
    write_expected(sc.name + ".swb", swb_report(sc.years, scen, sc.isuply, 0, ["ALFALFA   ", "     Total"], acres))
    if fourcat:
        write_expected(sc.name + ".4wb", fourcat_header(sc.name, sc.titles, fourcat) + fourcat_heads() + rows)
