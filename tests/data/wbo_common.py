"""Hand derivation of the budget output cases (wbo_*/derive.py): the
structure water budget report ".dwb", the budget's binary results ".BD1"
(structure records in the order the structures were processed, then the
district and scenario records) and the station efficiency files
".def"/".wef".

The budget itself is the one of ../wb_derive_common.py: Budget.run leaves
the final call's runs (b.runs, in processing order: pass 1, then pass 2),
each with every computed structure-month (run.months[y][l], None on the
missing-year path, whose repeated contents and carry-over are in
run.repeat), the pass flags and the starting contents; this module adds
what the outputs need on top of it, in 32-bit floats in the order the
rules write them:

- the crop ET and effective precipitation of the Blaney-Criddle run in
  the cells of every computed month (the replacement requirements replace
  only the requirement; the arithmetic is wb_derive_common.alfalfa); the
  subirrigated category whose name is the first five letters of ALFALFA
  gets the computed requirement in "gtemp" (written with two decimals and
  read back);
- the year and structure closing of the budget: the annual column, the
  all-years row (averages over the computed years, monthly averages over
  the computed months), the efficiencies of the year and of the averages;
- the rows of the ".dwb" tables (options 1, 2 and 4), its block header and
  column heads, the ".BD1" field sets, records and district sums, the
  station efficiency rows.

Only the roads of the cases are covered: ground-water mode 2, no drain or
tail water, soil priorities off, and under option 2 rights so large that
every month's senior share is 1 (the junior and other water are 0)."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from wb_derive_common import M, AREA, f, add, sub, mul, div, missing, alfalfa, scapatot  # noqa: E402
from sup_derive_common import write_expected  # noqa: E402

AMN = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec']
MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def F(v, w, d):
    """F w.d: rounded, right-aligned, a w.0 field ends with its point; a
    value that does not fit gives w asterisks."""
    s = '%.*f' % (d, v)
    if d == 0:
        s += '.'
    return s.rjust(w) if len(s) <= w else '*' * w


# ------------------------------------------------------------ closing of a structure

SETA = ['ddhmonot', 'seniorf', 'juniorf', 'otherf', 'allf', 'closs', 'fdiv', 'gwro', 'gdiv', 'gsdiv', 'gfdiv',
        'gwdivsm', 'arech', 'gwcu', 'gwcusm', 'tdp', 'crop_cus', 'crop_cuj', 'crop_cuo', 'crop_cut', 'soil_cus',
        'soil_cuj', 'soil_cuo', 'soil_cu', 'ulags', 'ulagj', 'ulago', 'ulagt', 'divcu', 'cropcusoil', 'estcrps',
        'estcrpj', 'estcrpo', 'reqreqts']
SOIL = ['soiltotts', 'soiltottj', 'soiltotto', 'soiltott']
EFF = ['effcu', 'seffcu', 'effgw']
# set to -999 in a month of a year left missing
MISSING_SET = EFF + ['seniorf', 'juniorf', 'otherf', 'allf', 'fdiv', 'closs', 'arech', 'gdiv', 'gsdiv', 'gfdiv',
                     'gwdivsm', 'gwcu', 'gwcusm', 'gwro', 'tdp', 'reqreqts', 'ddhmonot', 'crop_cus', 'crop_cuj',
                     'crop_cuo', 'crop_cut', 'soil_cus', 'soil_cuj', 'soil_cuo', 'soil_cu', 'ulags', 'ulagj',
                     'ulago', 'ulagt', 'divcu', 'cropcusoil', 'estcrps', 'estcrpj', 'estcrpo',
                     'ettot', 'effppt', 'reqt', 'estcrpt', 'custot']


class Work:
    """The working arrays of one structure after the budget: W[name][m][c],
    m = 1..nyrs year rows, Y = nyrs + 1 the all-years row, c = 1..12
    months, 13 the annual column; plus the year-level parameters."""

    def __init__(self, rep, s):
        sc, b = rep.sc, rep.b
        self.s, self.sid = s, s.sid
        ny = self.ny = len(sc.years)
        Y = self.Y = ny + 1
        self.names = SETA + SOIL + EFF + ['reqt', 'effppt', 'ettot', 'divsup', 'wbu', 'tail', 'estcrpt',
                                          'custot', 'reqreq'] + rep.gnames
        W = self.W = {n: [[0.0] * 15 for _ in range(ny + 3)] for n in self.names}
        run = self.run = rep.runs[s.sid]
        self.flags = run.flags
        self.missyear = {m: self.flags[y] and sc.imiss2 != 1 for m, y in enumerate(sc.years, 1)}
        self.prorated = {m: self.flags[y] and sc.imiss2 == 1 for m, y in enumerate(sc.years, 1)}
        self.ipy = {m: [f(v) if isinstance(v, float) else v for v in s.ipy[y]] for m, y in enumerate(sc.years, 1)}
        imonth = [0] * 13

        def acc(n, m, l, x):
            W[n][m][l] = add(W[n][m][l], x)
            W[n][m][13] = add(W[n][m][13], x)
            W[n][Y][l] = add(W[n][Y][l], x)

        for m, y in enumerate(sc.years, 1):
            c = self.ipy[m][0]
            for l in range(1, 13):
                mo = run.months[y][l - 1]
                W['tail'][m][l] = 0.0
                if mo is None:
                    # Nothing computed: -999 in the month's cells, the soil
                    # and the carry-over repeat the month before (added to
                    # the annual cells, not to the monthly averages).
                    was = run.repeat[(y, l - 1)]
                    for n in MISSING_SET:
                        W[n][m][l] = M
                    W['divsup'][m][l] = M
                    for n, k in zip(SOIL, 'sjot'):
                        W[n][m][l] = was[k]
                        W[n][m][13] = add(W[n][m][13], was[k])
                        W[n][Y][13] = add(W[n][Y][13], was[k])
                    W['wbu'][m][l] = was['wbu']
                    W['wbu'][m][13] = add(W['wbu'][m][13], was['wbu'])
                    continue
                imonth[l] += 1
                W['ettot'][m][l] = rep.et[l - 1]
                W['effppt'][m][l] = rep.ep[l - 1]
                W['reqt'][m][l] = f(s.reqt[y][l - 1])
                W['divsup'][m][l] = mo['divsup']
                W['reqreq'][m][l] = mo['reqreq']
                for n in ('fdiv', 'closs', 'seniorf', 'juniorf', 'otherf', 'allf', 'crop_cus', 'crop_cuj',
                          'crop_cuo', 'crop_cut', 'soil_cus', 'soil_cuj', 'soil_cuo'):
                    acc(n, m, l, mo[n])
                W['soil_cu'][m][l] = add(add(W['soil_cus'][m][l], W['soil_cuj'][m][l]), W['soil_cuo'][m][l])
                W['soil_cu'][m][13] = add(W['soil_cu'][m][13], mo['holdt1'])
                W['soil_cu'][Y][l] = add(W['soil_cu'][Y][l], mo['holdt1'])
                acc('cropcusoil', m, l, mo['cropcusoil'])
                for n in SOIL:
                    W[n][m][l] = add(W[n][m][l], mo[n])
                    W[n][m][13] = add(W[n][m][13], mo[n])
                    W[n][Y][l] = add(W[n][Y][l], mo[n])
                    W[n][Y][13] = add(W[n][Y][13], mo[n])
                W['wbu'][m][l] = mo['wbu']
                W['wbu'][m][13] = add(W['wbu'][m][13], mo['wbu'])
                W['wbu'][Y][l] = add(W['wbu'][Y][l], mo['wbu'])
                for n in ('estcrps', 'estcrpj', 'estcrpo', 'estcrpt', 'gdiv', 'gsdiv', 'gfdiv', 'gwdivsm', 'gwcusm',
                          'gwcu', 'gwro', 'ulags', 'ulagj', 'ulago', 'ulagt', 'tdp', 'divcu'):
                    acc(n, m, l, mo[n])
                # Total use: with the ground water that reached the crops under option 4.
                W['custot'][m][l] = (add(mo['estcrpt'], sub(mo['gwcu'], mo['gwcusm'])) if sc.isuply == 4
                                     else mo['estcrpt'])
                # Efficiencies of the month (percent; ground water a fraction).
                dc = W['divcu'][m][l]
                if dc < 0:
                    W['effcu'][m][l] = W['seffcu'][m][l] = 0.0
                else:
                    fd = sub(add(add(W['seniorf'][m][l], W['juniorf'][m][l]), W['otherf'][m][l]), W['arech'][m][l])
                    W['effcu'][m][l] = mul(div(dc, fd), f(100.0)) if fd > 0 else 0.0
                    h = sub(add(W['tail'][m][l], mo['divsup']), W['arech'][m][l])
                    W['seffcu'][m][l] = mul(div(dc, h), f(100.0)) if h > 0 else 0.0
                g = W['gdiv'][m][l]
                W['effgw'][m][l] = div(W['gwcu'][m][l], g) if g > 0 else 0.0
                for k, gname in enumerate(rep.gnames):
                    W[gname][m][l] = rep.grass(k, l)
            # End of the year: its efficiencies.
            self.year_effs(m)
        # End of the structure: the irrigation parameters of the years,
        # averaged over their counts.
        ceffs = [self.ipy[m][0] for m in range(1, Y)]
        self.ceffY = div(fsum(ceffs), f(float(ny)))
        sfe = [self.sfeff(m) for m in range(1, Y) if self.sfeff(m) > 0]
        self.sfeffY = div(fsum(sfe), f(float(len(sfe)))) if sfe else 0.0
        gfe = [self.gfeff(m) for m in range(1, Y) if self.gfeff(m) > 0]
        self.gfeffY = div(fsum(gfe), f(float(len(gfe)))) if gfe else 0.0
        # Monthly sums of the shared results.
        for m in range(1, Y):
            for l in range(1, 13):
                if W['reqreq'][m][l] > -998 and W['divsup'][m][l] > -998 and not self.missyear[m]:
                    for n in ('divsup', 'effppt', 'ettot', 'reqt'):
                        W[n][m][13] = add(W[n][m][13], W[n][m][l])
                        W[n][Y][l] = add(W[n][Y][l], W[n][m][l])
                    W['reqreqts'][m][l] = W['reqreq'][m][l]
                    W['reqreqts'][m][13] = add(W['reqreqts'][m][13], W['reqreq'][m][l])
                    W['reqreqts'][Y][l] = add(W['reqreqts'][Y][l], W['reqreq'][m][l])
                    W['ddhmonot'][m][l] = add(W['ddhmonot'][m][l], W['divsup'][m][l])
                W['tail'][m][13] = add(W['tail'][m][13], W['tail'][m][l])
                W['tail'][Y][l] = add(W['tail'][Y][l], W['tail'][m][l])
                for gname in rep.gnames:
                    if not self.missyear[m]:
                        W[gname][m][13] = add(W[gname][m][13], W[gname][m][l])
                        W[gname][Y][l] = add(W[gname][Y][l], W[gname][m][l])
        # Annual column, all-years annual cell.
        sets = SETA + ['reqt', 'effppt', 'ettot', 'divsup', 'wbu', 'tail', 'estcrpt'] + rep.gnames
        N = 0
        for m in range(1, Y):
            if self.missyear[m]:
                for n in sets:
                    W[n][m][13] = M
                for l in range(1, 15):
                    W['wbu'][m][l] = M
            else:
                N += 1
                for n in sets:
                    W[n][Y][13] = add(W[n][Y][13], W[n][m][13])
        # Averages over the computed years and months.
        if N > 0:
            for n in sets:
                W[n][Y][13] = div(W[n][Y][13], f(float(N)))
            self.year_effs(Y)
        for l in range(1, 13):
            if imonth[l] > 0:
                for n in sets + SOIL:
                    W[n][Y][l] = div(W[n][Y][l], f(float(imonth[l])))
                for n in EFF:
                    pos = [W[n][m][l] for m in range(1, Y) if W[n][m][l] > 0]
                    W[n][Y][l] = div(fsum(pos), f(float(len(pos)))) if pos else 0.0
            else:
                for n in sets + SOIL:
                    W[n][Y][l] = M
                for n in EFF:
                    W[n][Y][l] = 0.0

    def year_effs(self, m):
        W = self.W
        dc = W['divcu'][m][13]
        W['effcu'][m][13] = W['seffcu'][m][13] = 0.0
        if dc >= 0:
            fd = sub(add(add(W['seniorf'][m][13], W['juniorf'][m][13]), W['otherf'][m][13]), W['arech'][m][13])
            if fd > 0:
                W['effcu'][m][13] = mul(div(dc, fd), f(100.0))
                W['seffcu'][m][13] = mul(div(dc, add(W['closs'][m][13], fd)), f(100.0))
        g = W['gdiv'][m][13]
        W['effgw'][m][13] = div(W['gwcu'][m][13], g) if g > 0 else 0.0

    # year-level parameters of the irrigation practice
    def ceff(self, m):
        return self.ceffY if m == self.Y else self.ipy[m][0]

    def acres(self, m):
        c, fl, sp, sf, ss, gf, gs, t8, mode = self.ipy[m]
        return sf, ss, gf, gs

    def sfeff(self, m):
        if m == self.Y:
            return self.sfeffY
        c, fl, sp, sf, ss, gf, gs, t8, mode = self.ipy[m]
        # ground-water mode 2: all four categories
        d = add(add(add(sf, ss), gf), gs)
        return div(add(add(add(mul(sf, fl), mul(ss, sp)), mul(gf, fl)), mul(gs, sp)), d) if d != 0 else 0.0

    def gfeff(self, m):
        if m == self.Y:
            return self.gfeffY
        c, fl, sp, sf, ss, gf, gs, t8, mode = self.ipy[m]
        d = add(gf, gs)
        return div(add(mul(gf, fl), mul(gs, sp)), d) if d != 0 else 0.0

    def method(self, m):
        """"Prorated" for an estimated year, and for the period rows when
        any year is."""
        if m == self.Y:
            return "Prorated  " if any(self.prorated.values()) else "Calculated"
        return "Prorated  " if self.prorated[m] else "Calculated"

    def cu(self, m, c):
        """Option 4: ground-water use to crops d, the use from surface and
        ground water, the total use and the shortage of a cell."""
        W = self.W
        d = sub(W['gwcu'][m][c], W['gwcusm'][m][c])
        if W['crop_cut'][m][c] > -998:
            cutot = add(d, W['crop_cut'][m][c])
            T = add(d, W['estcrpt'][m][c])
            return d, cutot, T, sub(W['reqreqts'][m][c], T)
        return d, M, M, M


def fsum(xs):
    t = 0.0
    for x in xs:
        t = add(t, x)
    return t


# ------------------------------------------------------------ ".dwb"

HEAD1 = [
    "|Year/| Analysis | Potential | Effect| Irrigation|   EOM   |    IWR    |                   River Diversion Accounting                    |   Soil  |       Estimated Crop CU      |",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |-----------------------------------------------------------------| Moisture|------------------------------|",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |       River Diversion To        | Efficiency Calc.  | Contents|    From   |  From   |  Total |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  | Diversion |---------------------------------|-------------------|         | Diversion |   Soil  |        |",
    "|     |          |           |       |           |         |           |           |     CU    |Soil Zone|   Non-    |  Div to | System  |         |           | Moisture|        |",
    "|     |          |           |       |           |         |           |           |           |         | Consumed  |CU and SM|Effic (%)|         |           |         |        |"]
HEAD4 = [
    "|Year/| Analysis | Potential | Effect| Irrigation|   EOM   |    IWR    |                        River Diversion (Surface Water) Accounting                         |       Ground Water Diversion Accounting         |Delivered|       Estimated Crop CU       |          |",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |-------------------------------------------------------------------------------------------|-------------------------------------------------|  Soil   |-------------------------------|          |",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |     |       |   Farm   |Sprnklr|Maxim |     Farm Diversion to      |Calculated|Groundwater|      |      Farm Diversion to       | Moisture|    From    |  From   |        |  Total   |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  |   River   |Conv | Conv  | Headgate |FHG(Not|Applic|----------------------------| Surface  |           |Calcd |------------------------------|   EOM   |  Surface/  |  Soil   |        |  Month   |",
    "|     |          |           |       |           |         |           | Diversion |Effic| Loss  | Diversion|Applied|Effic |   CU   | Soil Zone|  Non-  |Water Appl| Diversion |Applic|    CU    | Soil Zone|  Non-  | Contents| Groundwater| Moisture|  Total |   Non-   |",
    "|     |          |           |       |           |         |           |           |     |       |          |       |      |        |          |Consumed|Effic (%) |           |Effic |          |          |Consumed|         |  Diversion |         |        | Consumed |"]
HEAD2 = [
    "|Year/|          | Potential | Effect| Irrigation|   EOM   |    IWR    |                                                                           River Diversion Accounting                                                                           |Delivered EOM Soil Moisture Content|                       Estimated Crop CU                     |Replacement|",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |--------------------------------------------------------------------------------------------------------------------------------------------------------------------------------|-----------------------------------|-------------------------------------------------------------|Requirement|",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |             Diversion By Priority             |          Diversion to CU          |        Add To Soil Moisture       |   Non-Consumed River Diversion    |  Efficiency Calc.  | Senior | Junior | Other  | Total  |   From  |  From   |         By water rights        |  Total |           |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  |-----------------------------------------------|-----------------------------------|-----------------------------------|-----------------------------------|--------------------|        |        |        |        |  Divert |   Soil  |--------------------------------|        |           |",
    "|     |          |           |       |           |         |           |  Senior   |  Junior   |   Other   |   Total   | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  |  Div to |Calculated|        |        |        |        |         |         |  Senior  |  Junior  |   Other  |        |           |",
    "|     |          |           |       |           |         |           |           |           |           |           |        |        |        |        |        |        |        |        |        |        |        |        |CU and SM| Effic (%)|        |        |        |        |         |         |          |          |          |        |           |",
]
# continuation of the eight option-4 head lines with subirrigated crops
# (the 18-column crop group, columns 37-54, repeated per crop)
CONT = [
    "---------------------------------------------------------------",
    "       Ground Water       |        |   SubIrrigated  | Tail-  |",
    "--------------------------|        |      Crop 1     | Water  |",
    "        Delivery To       |        |                 |        |",
    "--------------------------| Total  |-----------------|--------|",
    "  Spr   | Flood  |  Soil  |Shortage|   IWR  | Acreage| Diver- |",
    " Acreage| Acreage|  Zone  |        |        |        |  sion  |",
    "---------------------------------------------------------------"]


def heads(isuply, iflood):
    if isuply == 1:
        return ['-' * 179] + HEAD1 + ['-' * 179]
    if isuply == 2:
        return ['-' * 359] + HEAD2 + ['-' * 359]
    lines = ['-' * 267] + HEAD4 + ['-' * 267]
    if iflood:
        for i, c in enumerate(CONT):
            groups = "".join(c[36:54].replace("Crop 1", "Crop %d" % (k + 1)) for k in range(iflood))
            lines[i] += c[:36] + groups + c[54:]
    return lines


class Report:
    """The outputs of a final budget call: sc the scenario, b the Budget
    after run()."""

    def __init__(self, sc, b):
        self.sc, self.b = sc, b
        self.ny = len(sc.years)
        self.et, self.ep, self.gt = alfalfa()
        self.iflood = len(sc.subnames)
        self.gnames = ['grass%d' % j for j in range(1, 2 * self.iflood + 1)]
        self.runs = {r.site.sid: r for r in b.runs}
        self.works = {s.sid: Work(self, s) for s in sc.wb}
        self.W = {1: 179, 2: 359, 4: 372}[sc.isuply]

    def grass(self, k, l):
        """Series k (0-based: IWR, acreage of crop 1, ...) of month l."""
        j = k // 2
        if self.sc.subnames[j][:5] == "ALFALFA"[:5]:
            return self.gt[l - 1] if k % 2 == 0 else AREA
        return 0.0

    # ---------------------------------------------------- rows
    def label(self, kind, m, l):
        if kind == 'year':
            return ' %4d' % self.sc.years[m - 1]
        return '  ' + {'ave': 'Ave', 'tot': 'Tot'}.get(kind, AMN[l - 1] if l else '')

    def cell(self, w, kind, m, l):
        """(row, column) of the cell a row kind prints."""
        Y = w.Y
        return {'year': (m, 13), 'ave': (Y, 13), 'tot': (Y, 13), 'mavg': (Y, l), 'month': (m, l)}[kind]

    def row1(self, w, kind, m=None, l=None, label=None):
        W = w.W
        r, c = self.cell(w, kind, m, l)
        meth = w.method(w.Y if kind in ('ave', 'tot', 'mavg') else m)

        def v(n):
            return W[n][r][c]
        wbu = W['wbu'][m][12] if kind == 'year' else (div(W['wbu'][w.Y][13], f(12.0)) if kind in ('ave', 'tot')
                                                       else v('wbu'))
        soil = W['soiltott'][m][12] if kind == 'year' else (
            div(div(W['soiltott'][w.Y][13], f(float(self.ny))), f(12.0)) if kind in ('ave', 'tot') else v('soiltott'))
        div_ = W['ddhmonot'][m][l] if kind == 'month' else v('divsup')
        nc = M if (v('ulagt') < -998 or v('closs') < -998) else add(v('ulagt'), v('closs'))
        vals = [(v('ettot'), 11), (v('effppt'), 7), (v('reqt'), 11), (wbu, 9), (v('reqreqts'), 11), (div_, 11),
                (v('crop_cut'), 11), (v('soil_cu'), 9), (nc, 11), (v('divcu'), 9), (v('seffcu'), 9), (soil, 9),
                (v('crop_cut'), 11), (v('cropcusoil'), 9), (v('estcrpt'), 9)]
        return (label or self.label(kind, m, l)).ljust(7) + meth + "".join(' ' + F(x, wd, 0) for x, wd in vals)

    def row4(self, w, kind, m=None, l=None, label=None):
        W = w.W
        r, c = self.cell(w, kind, m, l)
        meth = w.method(w.Y if kind in ('ave', 'tot', 'mavg') else m)

        def v(n):
            return W[n][r][c]
        yr = m if kind in ('year', 'month') else w.Y
        d, cutot, T, short = w.cu(r, c)
        if kind == 'month':
            W['custot'][m][l] = T
        if kind == 'year' and W['crop_cut'][r][c] <= -998:
            W['effgw'][m][13] = M
        wbu = W['wbu'][m][12] if kind == 'year' else (div(W['wbu'][w.Y][13], f(12.0)) if kind in ('ave', 'tot')
                                                       else v('wbu'))
        soil = W['soiltott'][m][12] if kind == 'year' else (
            div(div(W['soiltott'][w.Y][13], f(float(self.ny))), f(12.0)) if kind in ('ave', 'tot') else v('soiltott'))
        div_ = W['ddhmonot'][m][l] if kind == 'month' else v('divsup')
        cells = [(v('ettot'), 11, 0, 1), (v('effppt'), 7, 0, 1), (v('reqt'), 11, 0, 1), (wbu, 9, 0, 1),
                 (v('reqreqts'), 11, 0, 1), (div_, 11, 0, 1), (w.ceff(yr), 6, 2, 0), (v('closs'), 8, 0, 0),
                 (v('fdiv'), 11, 0, 0), (v('arech'), 8, 0, 0), (w.sfeff(yr), 7, 2, 0), (v('crop_cut'), 9, 0, 0),
                 (v('soil_cu'), 11, 0, 0), (v('ulagt'), 9, 0, 0), (v('effcu'), 11, 0, 0), (v('gdiv'), 12, 0, 0),
                 (v('effgw'), 7, 2, 0), (sub(v('gwcu'), v('gwcusm')), 11, 0, 0), (v('gwcusm'), 11, 0, 0),
                 (v('gwro'), 9, 0, 0), (soil, 10, 0, 0), (cutot, 13, 0, 0), (v('cropcusoil'), 10, 0, 0),
                 (T, 9, 0, 0), (v('tdp'), 11, 0, 0)]
        if self.iflood:
            cells += [(v('gsdiv'), 9, 0, 0), (v('gfdiv'), 9, 0, 0), (v('gwdivsm'), 9, 0, 0), (short, 9, 0, 0)]
            cells += [(v(g), 9, 0, 0) for g in self.gnames]
            cells += [(v('tail'), 9, 0, 0)]
        return (label or self.label(kind, m, l)).ljust(7) + meth + "".join(
            ' ' * sp + F(x, wd, dd) for x, wd, dd, sp in cells)

    def row2(self, w, kind, m=None, l=None, label=None):
        W = w.W
        r, c = self.cell(w, kind, m, l)
        meth = w.method(w.Y if kind in ('ave', 'tot', 'mavg') else m)

        def v(n):
            return W[n][r][c]

        def soil(n):
            if kind == 'year':
                return W[n][m][12]
            if kind in ('ave', 'tot'):
                return div(div(W[n][w.Y][13], f(float(self.ny))), f(12.0))
            return v(n)
        wbu = W['wbu'][m][12] if kind == 'year' else (div(W['wbu'][w.Y][13], f(12.0)) if kind in ('ave', 'tot')
                                                       else v('wbu'))
        nc = M if (v('ulagt') < -998 or v('closs') < -998) else add(v('ulagt'), v('closs'))
        cells = [(v('ettot'), 11, 1), (v('effppt'), 7, 1), (v('reqt'), 11, 1), (wbu, 9, 1), (v('reqreqts'), 11, 1)]
        cells += [(v(n), 11, 1) for n in ('seniorf', 'juniorf', 'otherf', 'allf')]
        cells += [(v(n), 8, 1) for n in ('crop_cus', 'crop_cuj', 'crop_cuo', 'crop_cut', 'soil_cus', 'soil_cuj',
                                         'soil_cuo', 'soil_cu', 'ulags', 'ulagj', 'ulago')]
        cells += [(nc, 8, 1), (v('divcu'), 9, 1), (v('seffcu'), 10, 1)]
        cells += [(soil(n), 8, 1) for n in SOIL]
        cells += [(v('crop_cut'), 9, 1), (v('cropcusoil'), 9, 1)]
        cells += [(v(n), 10, 1) for n in ('estcrps', 'estcrpj', 'estcrpo')]
        cells += [(v('estcrpt'), 9, 0), (v('estcrpj'), 11, 2)]
        return (label or self.label(kind, m, l)).ljust(7) + meth + "".join(' ' * sp + F(x, wd, 0)
                                                                          for x, wd, sp in cells)

    def row(self, *a, **k):
        return {1: self.row1, 2: self.row2, 4: self.row4}[self.sc.isuply](*a, **k)

    # ---------------------------------------------------- a block
    def block(self, s, hooks):
        """The ".dwb" block of structure s; hooks: the structure's month
        hook (BD1 record and district sums) and station efficiency hook."""
        sc, w = self.sc, self.works[s.sid]
        W, Y, ny = w.W, w.Y, self.ny
        op4 = sc.isuply == 4
        bas = sc.bas_id(sc.wb.index(s))
        c, fl, sp, sf, ss, gf, gs, t8, mode = w.ipy[1]
        area = f(100.0)
        sper = div(add(ss, gs), area)
        eff = mul(add(mul(sub(f(1.0), sper), fl), mul(sper, sp)), c)
        L = ['    ID:    ' + bas[:24], '',
             '    Soil Moisture Capacity:' + ' ' * 11 + F(scapatot(), 11, 2) + ' af']
        if sc.isuply == 2:
            # the priorities' starting contents: all of it senior
            L.append('    Starting Soil Moisture:  Senior = ' + F(w.run.start[0], 8, 2) + '   Junior = ' +
                     F(w.run.start[1], 8, 2) + '   Other = ' + F(w.run.start[2], 8, 2))
        else:
            L.append('    Starting Soil Moisture:' + ' ' * 12 + F(w.run.start[3], 10, 2) + ' af')
        L.append('    Maximum Irrigation Efficiency:' + ' ' * 9 + F(eff, 6, 2))
        if op4:
            L.append('')
        L.append('')          # no drain or tail water
        if sc.isuply == 2:
            sen, jun = s.senasp, s.junasp
            if sc.idaily in (3, 5):
                L += ['    Administration Cutoff:  ' + ' ' * 26 + F(sc.adminent_value, 14, 5),
                      '    Total Rights :' + ' ' * 37 + F(add(sen, jun), 10, 2) + ' cfs',
                      '    Water rights senior or equal to Cutoff Admin Date: ' + F(sen, 10, 2) + ' cfs',
                      '    Water rights junior to Cutoff Admin Date:          ' + F(jun, 10, 2) + ' cfs']
            else:
                L += [' Variable               administration dates', '', '', '']
            L.append('')
        L.append('Yearly Totals   %4d - %4d' % (sc.years[0], sc.years[-1]))
        L += heads(sc.isuply, self.iflood)
        for m in range(1, Y):
            L.append(self.row(w, 'year', m))
        L.append('')
        L.append(self.row(w, 'ave'))
        L += [''] * 3
        L.append('Monthly Averages %4d - %4d' % (sc.years[0], sc.years[-1]))
        comeff, wef = [], []
        for l in range(1, 13):
            L.append(self.row(w, 'mavg', l=l))
            ce = div(W['seffcu'][Y][l], f(100.0))
            if ce < 0.005:
                ce = mul(w.ceff(Y), w.sfeff(Y))
            comeff.append(ce)
            if op4:
                g = W['effgw'][Y][l]
                wef.append(w.gfeff(Y) if g < 0.005 else g)
        hooks['stneff'](s, comeff, wef)
        L.append('')
        L.append(self.row(w, 'tot', label='  Ave' if self.iflood else '  Tot'))
        L += [''] * 2
        for m in range(1, Y):
            L.append('')
            L.append('%4d' % sc.years[m - 1] + ' ' * 4 + ' ' * 84)
            if op4:
                sf, ss, gf, gs = w.acres(m)
                a = add(gs, gf)
                pct = div(mul(f(100.0), a), area)
                spct = div(mul(f(100.0), gs), add(gs, gf)) if add(gs, gf) > 0 else 0.0
                L.append('% of Acreage with Ground Water:   ' + F(pct, 6, 2) + '  ' + F(a, 12, 0) + ' acres')
                L.append('% of GW Acreage w/Sprinklers:     ' + F(spct, 6, 2) + '  ' + F(gs, 12, 0) + ' acres')
                cc, fle, spe = w.ipy[m][0:3]
                L.append('Conveyance Efficiency = ' + F(cc, 6, 2) + '  Flood Efficiency = ' + F(fle, 6, 2) +
                         '  Sprinkler Efficiency = ' + F(spe, 6, 2))
                L.append('Analysis Uses ' + ('Ground Water First on Sprinklered Lands' if w.ipy[m][8] == 1
                                             else 'Surface Water as Primary Use'.ljust(39)))
            L.append('Crops  ' + 'ALFALFA'.ljust(10) + ' ' + 'Total'.ljust(10))
            L.append('Acres  ' + F(area, 10, 0) + ' ' + F(area, 10, 0))
            for l in range(1, 13):
                L.append(self.row(w, 'month', m, l))
                hooks['month'](s, w, m, l)
        L += [''] * 3
        return L

    # ---------------------------------------------------- the outputs
    def write(self):
        """Writes expected/<name>.dwb, .BD1 and, with the river-model
        switch, .def (and .wef under option 4); returns the station
        efficiency rows in processing order."""
        sc = self.sc
        n = sc.name
        self.bd1 = Bd1(self)
        rows = {'def': [], 'wef': []}

        def stneff(s, comeff, wef):
            if sc.isuply == 2:
                return            # the diversion file holds its header only
            rows['def'].append('     ' + s.sid.ljust(12) + ''.join(F(mul(f(100.0), x), 8, 0) for x in comeff) +
                               ' ' * 13)
            if wef:
                rows['wef'].append('     ' + s.sid.ljust(12) + ''.join(F(mul(f(100.0), x), 8, 0) for x in wef) +
                                   ' ' * 13)
        hooks = {'stneff': stneff, 'month': self.bd1.month}
        blocks = {}
        for sid in (r.site.sid for r in self.b.runs):   # processing order: pass 1, then pass 2
            s = next(x for x in sc.wb if x.sid == sid)
            blocks[sid] = self.block(s, hooks)
        dwb = []
        for s in sc.wb:                   # the report in structure order
            dwb += [ln.ljust(self.W)[:self.W] for ln in blocks[s.sid]]
        write_expected(n + ".dwb", dwb)
        os.makedirs("expected", exist_ok=True)
        open(os.path.join("expected", n + ".BD1"), "wb").write(self.bd1.bytes())
        if sc.ddcsw > 0:
            write_expected(n + ".def", stneff_header("*.def: Diversion") + rows['def'])
            if sc.isuply == 4:
                write_expected(n + ".wef", stneff_header("*.wef:      Well") + rows['wef'])
        return rows


def stneff_header(label):
    return ["# " + label + " Station Efficiency file for TOLLBECK", "#", "#     Card 1   Control",
            "#     format:  (Free)", "#     NOTE EFF1 IS JANUARY, EFF2 IS FEBRUARY, ETC.", "#",
            "#     ID       cwelid:   Well ID", "#     Eff1     eff(1)    Efficiency in month 1",
            "#     Eff1     eff(2)    Efficiency in month 2", "#     ...      ....      ...",
            "#     Eff1     eff(12)   Efficiency in month 12", "#", "#",
            "#1 ID           Eff1    Eff2    Eff3    Eff4    Eff5    Eff6Eff7    Eff8    Eff9   Eff10   Eff11   Eff12",
            "#----------eb------eb------eb------eb------eb------eb------eb---'---eb------eb------eb------eb------eb------exb----------eb-----",
            "#"]


# ------------------------------------------------------------ ".BD1"

def i4(v):
    return struct.pack('<i', v)


def r4(v):
    return struct.pack('<f', v)


def tx(t, w):
    return t.ljust(w)[:w].encode()


# (type, width, name, flag, units, quantity); the quantity names a cell of
# the structure's working arrays or a value worked out per record.
COMMON = [('I', 4, 'Structure Index', 0, '', 'index'), ('I', 4, 'Year', 0, '', 'year'),
          ('I', 4, 'Month Index', 0, '', 'month'), ('C', 3, 'Month Name', 1, '', 'amn'),
          ('R', 4, 'Total Irrigated Acreage', 1, 'ACRE', 't_area'), ('R', 4, 'Modeled Irrig Acreage', 0, 'ACRE', 'm_area'),
          ('C', 10, 'Analysis Method', 1, '', 'method'), ('R', 4, 'Potential Crop ET', 1, 'ACFT', 'ettot'),
          ('R', 4, 'Effective Precip', 1, 'ACFT', 'effppt'), ('R', 4, 'Irrigation Water Reqt', 1, 'ACFT', 'reqt'),
          ('R', 4, 'Wint Prec Soil Content', 1, 'ACFT', 'wbu'), ('R', 4, 'IWR After Winter Precip', 1, 'ACFT', 'reqreqts')]
OPT1 = [('River Diversion', 1, 'ACFT', 'ddhmonot'), ('Conveyance Efficiency', 0, 'PERCENT', 'ceff'),
        ('Conveyance Loss', 0, 'ACFT', 'closs'), ('Farm Headgate Delivery', 0, 'ACFT', 'fdiv'),
        ('Supply_Tail Water_Drains', 1, 'ACFT', 'tail'), ('SW to CU', 1, 'ACFT', 'crop_cut'),
        ('SW to Soil', 1, 'ACFT', 'soil_cu'), ('SW to CU & Soil', 1, 'ACFT', 'divcu'),
        ('SW_Non_Consumed', 1, 'ACFT', 'ulagt'), ('Max Application Effic', 0, 'PERCENT', 'sfeff'),
        ('Calc SW Applic Effic', 0, 'PERCENT', 'effcu'), ('Calc SW System Effic', 1, 'PERCENT', 'seffcu'),
        ('SW Soil Content', 1, 'ACFT', 'soiltott'), ('Crop CU from SW', 1, 'ACFT', 'crop_cut'),
        ('Crop CU from Soil', 1, 'ACFT', 'cropcusoil'), ('Total Crop CU', 1, 'ACFT', 'estcrpt'),
        ('CU Shortage', 0, 'ACFT', 'shortage')]
OPT2 = [('Farm Headgate Deliv Sr', 1, 'ACFT', 'seniorf'), ('Farm Headgate Deliv Jr', 1, 'ACFT', 'juniorf'),
        ('Farm Headgate Deliv Oth', 1, 'ACFT', 'otherf'), ('Farm Headgate Deliv Tot', 1, 'ACFT', 'allf'),
        ('Conveyance Efficiency', 0, 'PERCENT', 'ceff'), ('Conveyance Loss', 0, 'ACFT', 'closs'),
        ('Farm Headgate Delivery', 0, 'ACFT', 'fdiv'), ('SW to CU_Senior', 1, 'ACFT', 'crop_cus'),
        ('SW to CU_Junior', 1, 'ACFT', 'crop_cuj'), ('SW to CU_Other', 1, 'ACFT', 'crop_cuo'),
        ('SW to CU_Total', 1, 'ACFT', 'crop_cut'), ('SW to Soil_Senior', 1, 'ACFT', 'soil_cus'),
        ('SW to Soil_Junior', 1, 'ACFT', 'soil_cuj'), ('SW to Soil_Other', 1, 'ACFT', 'soil_cuo'),
        ('SW to Soil_Total', 1, 'ACFT', 'soil_cu'), ('SW to CU & Soil_Total', 1, 'ACFT', 'divcu'),
        ('SW_Non_Consumed_Senior', 1, 'ACFT', 'ulags_net'), ('SW_Non_Consumed_Junior', 1, 'ACFT', 'ulagj_net'),
        ('SW_Non_Consumed_Other', 1, 'ACFT', 'ulago_net'), ('SW_Non_Consumed_Total', 1, 'ACFT', 'ulagt'),
        ('Supply_Tail Water_Drains', 1, 'ACFT', 'tail'), ('Max Application Effic', 0, 'PERCENT', 'sfeff'),
        ('Calc SW Applic Effic', 0, 'PERCENT', 'effcu'), ('Calc SW System Effic', 1, 'PERCENT', 'seffcu'),
        ('SW Soil Content_Senior', 1, 'ACFT', 'soiltotts'), ('SW Soil Content_Junior', 1, 'ACFT', 'soiltottj'),
        ('SW Soil Content_Other', 1, 'ACFT', 'soiltotto'), ('SW Soil Content_Total', 1, 'ACFT', 'soiltott'),
        ('Crop CU from SW', 1, 'ACFT', 'crop_cut'), ('Crop CU from Soil', 1, 'ACFT', 'cropcusoil'),
        ('Total Crop CU_Senior', 1, 'ACFT', 'estcrps'), ('Total Crop CU_Junior', 1, 'ACFT', 'estcrpj'),
        ('Total Crop CU_Other', 1, 'ACFT', 'estcrpo'), ('Total Crop CU', 1, 'ACFT', 'estcrpt'),
        ('Replacement Requirement', 1, 'ACFT', 'estcrpj'), ('CU Shortage', 0, 'ACFT', 'shortage')]
OPT4 = [('River Diversion', 1, 'ACFT', 'ddhmonot'), ('Conveyance Efficiency', 0, 'PERCENT', 'ceff'),
        ('Conveyance Loss', 0, 'ACFT', 'closs'), ('Farm Headgate Delivery', 0, 'ACFT', 'fdiv'),
        ('Supply_Tail Water_Drains', 1, 'ACFT', 'tail'), ('SW to Recharge', 0, 'ACFT', 'arech'),
        ('Max Application Effic', 0, 'PERCENT', 'sfeff'), ('SW to CU', 1, 'ACFT', 'crop_cut'),
        ('SW to Soil', 1, 'ACFT', 'soil_cu'), ('SW_Non_Consumed', 1, 'ACFT', 'ulagt'),
        ('Calc SW Applic Effic', 0, 'PERCENT', 'effcu'), ('Calc SW System Effic', 1, 'PERCENT', 'seffcu'),
        ('GW Diversion', 0, 'ACFT', 'gdiv'), ('Calc GW Application Eff', 0, 'PERCENT', 'effgw'),
        ('GW CU', 0, 'ACFT', 'gwcu_net'), ('GW_Non-Consumed', 0, 'ACFT', 'gwro'),
        ('SW Soil Content', 1, 'ACFT', 'soiltott'), ('Crop CU from SW and GW', 1, 'ACFT', 'cutot'),
        ('Crop CU from Soil', 1, 'ACFT', 'cropcusoil'), ('Total Crop CU', 1, 'ACFT', 'custot'),
        ('SW & GW Non_Consumed', 1, 'ACFT', 'tdp'), ('CU Shortage', 0, 'ACFT', 'shortage')]
OPT4_0 = [('GW Soil Zone Delivery', 1, 'ACFT', 'gwdivsm'), ('GW Soil Zone Storage', 1, 'ACFT', 'gwcusm')]
OPT4_K = [('GW Applied by Sprinklers', 1, 'ACFT', 'gsdiv'), ('GW Applied by Flood Irr', 1, 'ACFT', 'gfdiv'),
          ('GW Soil Zone Delivery', 1, 'ACFT', 'gwdivsm'), ('GW Soil Zone Storage', 1, 'ACFT', 'gwcusm')]
# what a structure-month adds to its district and to the scenario (tail
# and sfeff x acreage always; the acreages apart)
SUMS = ['ettot', 'effppt', 'reqt', 'wbu', 'reqreqts', 'divsup', 'seniorf', 'juniorf', 'otherf', 'allf', 'closs',
        'fdiv', 'arech', 'crop_cus', 'crop_cuj', 'crop_cuo', 'crop_cut', 'soil_cus', 'soil_cuj', 'soil_cuo', 'soil_cu',
        'soiltotts', 'soiltottj', 'soiltotto', 'soiltott', 'cropcusoil', 'estcrps', 'estcrpj', 'estcrpo', 'estcrpt',
        'divcu', 'ulags_net', 'ulagj_net', 'ulago_net', 'ulagt', 'shortage', 'gdiv', 'gsdiv', 'gfdiv', 'gwdivsm', 'gwcu', 'gwcusm',
        'gwro', 'cutot', 'custot', 'tdp']


class Bd1:
    def __init__(self, rep):
        self.rep, sc = rep, rep.sc
        self.sc = sc
        if sc.isuply == 1:
            tail = OPT1
        elif sc.isuply == 2:
            tail = OPT2
        else:
            tail = OPT4 + (OPT4_K if rep.iflood else OPT4_0)
            for k, nm in enumerate(sc.subnames):
                nm5 = nm.ljust(5)[:5]
                tail = tail + [(nm5 + ' IWR', 0, 'ACFT', 'grass%d' % (2 * k + 1)),
                               (nm5 + ' Acreage', 0, 'ACFT', 'grass%d' % (2 * k + 2))]
        self.fields = COMMON + [('R', 4) + t for t in tail]
        self.reclen = sum(w for _, w, *_ in self.fields)
        self.recs = []
        ny = len(sc.years)
        self.districts = sc.districts if sc.otype >= 10 else None
        if self.districts is not None:
            nd = len(self.districts)
            self.sb = {(k, m, l): {} for k in list(range(nd)) + ['T'] for m in range(1, ny + 1) for l in range(1, 13)}
            # acreages: every structure, every year, in the first pass
            for s in sc.wb:
                w = rep.works[s.sid]
                k = self.dist(s)
                for m in range(1, ny + 1):
                    for l in range(1, 13):
                        for kk in (k, 'T'):
                            acc = self.sb[(kk, m, l)]
                            acc['t_area'] = add(acc.get('t_area', 0.0), AREA)
                            if not w.missyear[m]:
                                acc['m_area'] = add(acc.get('m_area', 0.0), AREA)

    def dist(self, s):
        for k, (sid, name, members) in enumerate(self.districts):
            if s.sid in members:
                return k
        raise KeyError(s.sid)

    def value(self, q, s, w, m, l):
        W = w.W
        d, cutot, T, short = w.cu(m, l)
        if q == 'index':
            return self.sc.wb.index(s) + 1
        if q == 'year':
            return self.sc.years[m - 1]
        if q == 'month':
            return l
        if q == 'amn':
            return AMN[l - 1]
        if q == 't_area':
            return AREA
        if q == 'm_area':
            return 0.0 if w.missyear[m] else AREA
        if q == 'method':
            return w.method(m)
        if q == 'ceff':
            return w.ceff(m)
        if q == 'sfeff':
            return w.sfeff(m)
        if q == 'shortage':
            if self.sc.isuply == 4:
                return short
            rr, e = W['reqreqts'][m][l], W['estcrpt'][m][l]
            return M if (missing(rr) or missing(e)) else sub(rr, e)
        if q in ('ulags_net', 'ulagj_net', 'ulago_net'):
            # non-consumed water of a priority net of its share of the
            # conveyance loss (the junior and other diversions are 0 here)
            x = W[q[:5]][m][l]
            if x <= -999:
                return M
            hold = w.run.months[self.sc.years[m - 1]][l - 1]['holdp' + q[4]]
            return sub(x, mul(sub(f(1.0), w.ceff(m)), hold))
        if q == 'gwcu_net':
            return M if W['gwcu'][m][l] <= -999 else sub(W['gwcu'][m][l], W['gwcusm'][m][l])
        if q == 'cutot':
            return cutot
        if q == 'custot':
            return T if self.sc.isuply == 4 else W['estcrpt'][m][l]
        return W[q][m][l]

    def pack(self, vals):
        b = b''
        for (t, wd, *_), v in zip(self.fields, vals):
            b += i4(v) if t == 'I' else (r4(v) if t == 'R' else tx(v, wd))
        assert len(b) == self.reclen
        return b

    def month(self, s, w, m, l):
        """The record of a structure-month and its district sums."""
        vals = [self.value(fd[5], s, w, m, l) for fd in self.fields]
        self.recs.append(self.pack(vals))
        if self.districts is None:
            return
        k = self.dist(s)
        for kk in (k, 'T'):
            acc = self.sb[(kk, m, l)]
            for q in SUMS + self.rep.gnames:
                v = (self.value(q, s, w, m, l) if q in ('shortage', 'cutot', 'custot', 'ulags_net', 'ulagj_net',
                                                        'ulago_net') else w.W[q][m][l])
                if v > -999:
                    acc[q] = add(acc.get(q, 0.0), v)
            acc['tail'] = add(acc.get('tail', 0.0), w.W['tail'][m][l])
            acc['sfeffa'] = add(acc.get('sfeffa', 0.0), mul(w.sfeff(m), AREA))

    def district_records(self):
        sc, nb = self.sc, len(self.sc.wb)
        out = []
        keys = list(range(len(self.districts))) + ['T']
        for k in keys:
            idx = nb + len(self.districts) + 1 if k == 'T' else nb + k + 1
            for m in range(1, len(sc.years) + 1):
                for l in range(1, 13):
                    a = self.sb[(k, m, l)]

                    def g(q):
                        return a.get(q, 0.0)

                    def ratio(x, y):
                        return div(x, y) if y > 0 else 0.0
                    r = {'ceff': ratio(sub(g('fdiv'), g('tail')), g('divsup')),
                         'sfeff': ratio(g('sfeffa'), g('t_area')),
                         'effcu': ratio(g('divcu'), sub(add(add(g('seniorf'), g('juniorf')), g('otherf')), g('arech'))),
                         'seffcu': ratio(g('divcu'), sub(add(g('divsup'), g('tail')), g('arech'))),
                         'effgw': ratio(g('gwcu'), g('gdiv'))}
                    vals = []
                    for fd in self.fields:
                        q = fd[5]
                        if q == 'index':
                            vals.append(idx)
                        elif q == 'year':
                            vals.append(sc.years[m - 1])
                        elif q == 'month':
                            vals.append(l)
                        elif q == 'amn':
                            vals.append(AMN[l - 1])
                        elif q == 'method':
                            vals.append('N.A.      ')
                        elif q in r:
                            vals.append(r[q])
                        elif q == 'ddhmonot':
                            vals.append(g('divsup'))
                        elif q == 'gwcu_net':
                            vals.append(sub(g('gwcu'), g('gwcusm')))
                        else:
                            vals.append(g(q))
                    out.append(self.pack(vals))
        return out

    def bytes(self):
        sc = self.sc
        nb = len(sc.wb)
        ns = nb + (len(self.districts) + 1 if self.districts is not None else 0)
        b = i4(ns) + i4(len(sc.years) * 12) + i4(3) + i4(len(self.fields)) + i4(12)
        for t, wd, nm, fl in (('I', 4, 'Structure Index', 0), ('C', 12, 'Structure ID', 1),
                              ('C', 12, 'Structure Name', 1)):
            b += t.encode() + i4(wd) + tx(nm, 24) + i4(fl) + tx(nm, 60)
        for t, wd, nm, fl, un, _ in self.fields:
            b += t.encode() + i4(wd) + tx(nm, 24) + i4(fl) + tx(un, 10)
        for k, s in enumerate(sc.wb):
            b += i4(k + 1) + tx(s.sid, 12) + tx(s.name, 12)
        if self.districts is not None:
            for k, (sid, name, _) in enumerate(self.districts):
                b += i4(nb + k + 1) + tx(sid, 12) + tx(name, 12)
            b += i4(ns) + tx('TOTAL', 12) + tx('Scenario total', 12)
        b += b''.join(self.recs)
        if self.districts is not None:
            b += b''.join(self.district_records())
        return b
