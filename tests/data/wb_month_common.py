"""Hand derivation of the water budget cases wb_gw_two_years, wb_estimate,
wb_missing and wb_presim_estimates, in 32-bit floats, every operation
rounded in the order the budget writes it.

The cases stay on the simple roads of the budget, which this module follows
step by step: the requirement comes from a replacement file (no winter
carry-over: winter-precipitation efficiency 0), water-rights option 0 (the
whole diversion is senior water), no tail water, soil priorities off, the
proportional spread of ground-water mode 2 over surface-water flood land
and surface-and-ground-water flood land, ground water pumped within the
irrigation-practice capacity (no well file).  A flagged year of the second
pass is estimated from its district's share of the requirement met, or
takes the missing-year path.

Also the writers of the files compared: ".cir"/".wsl" tables, ".ddc"/".gwp"
lines."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sup_derive_common import Scenario, header_line, monthly_line, write_expected  # noqa: E402,F401

M = -999.0
DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def f(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def add(a, b): return f(a + b)
def sub(a, b): return f(a - b)
def mul(a, b): return f(a * b)
def div(a, b): return f(a / b)


class Site:
    """One structure-year's irrigation practice: conveyance c, flood and
    sprinkler efficiency fl, sp, acreage a, surface-water flood sf and
    surface-and-ground-water flood gf acres, pumping capacity t8 (acre-feet
    per month of 30.4 days)."""

    def __init__(self, c, fl, sp, a, sf, gf, t8=0.0):
        self.c, self.fl, self.sp, self.a = f(c), f(fl), f(sp), f(a)
        self.sf, self.gf, self.t8 = f(sf), f(gf), f(t8)


def month(s, reqt, d, soil, cap, days, isuply, estimate=None):
    """One month.  soil: the senior content (the only priority here), cap the
    capacity; estimate: the district share w of a flagged year, which
    replaces the diversion d.  Returns the month's values, the new content
    among them."""
    o = {}
    # Carry-over: nothing is credited, so nothing is carried or used.
    reqreq = reqt
    sfreq = div(mul(reqreq, s.sf), s.a)
    gfreq = div(mul(reqreq, s.gf), s.a)
    swreq = add(sfreq, 0.0)
    if estimate is not None:
        w = f(estimate)
        sfcu, gfcu = mul(w, sfreq), mul(w, gfreq)
        fd = add(add(add(div(sfcu, s.fl), div(gfcu, s.fl)), div(0.0, s.sp)), div(0.0, s.sp))
        d = div(fd, s.c)
    o['divsup'] = d
    o['fdiv'] = add(0.0, mul(d, s.c))
    o['closs'] = mul(d, sub(1.0, s.c))
    holdfs = mul(s.c, d)                    # all senior water
    sfshares = div(mul(holdfs, s.sf), s.a)
    gfshares = div(mul(holdfs, s.gf), s.a)
    sfcu = min(sfreq, max(0.0, mul(sfshares, s.fl)))
    gfcu = min(gfreq, max(0.0, mul(gfshares, s.fl)))
    gfreq = sub(gfreq, gfcu)
    holdt = add(add(add(sfcu, 0.0), gfcu), 0.0)
    # What the crops could not use goes to the soil, up to its room.
    inefs = add(add(add(mul(max(0.0, sub(sfshares, div(sfcu, s.fl))), s.fl), 0.0),
                    mul(max(0.0, sub(gfshares, div(gfcu, s.fl))), s.fl)), 0.0)
    holds1 = min(max(0.0, sub(cap, soil)), inefs)
    if -0.1 < holds1 < 0.1:
        holds1 = 0.0
    soil = add(soil, holds1)
    # The crops draw on the soil for what the diversion left.
    holdcrop = swhold = 0.0
    if reqreq > holdt:
        sfhold = min(div(mul(soil, s.sf), s.a), sub(sfreq, sfcu))
        gfhold = min(div(mul(soil, s.gf), s.a), gfreq)
        swhold = add(sfhold, 0.0)
        gfreq = sub(gfreq, gfhold)
        holdcrop = add(add(add(sfhold, 0.0), gfhold), 0.0)
        if soil > 0:
            holdcrop = mul(div(soil, soil), holdcrop)
        soil = sub(soil, holdcrop)
        if -0.001 < soil < 0.001:
            soil = 0.0
    o['estcrpt'] = add(add(add(holdt, holdcrop), 0.0), 0.0)
    o['met'] = div(add(add(sfcu, 0.0), swhold), swreq) if swreq > 0 else None
    # Ground water within the capacity (ground-water option): the flood land
    # with ground water gets what its requirement still lacks.
    o['gdiv'] = o['gwcu'] = 0.0
    if isuply == 4:
        mp = mul(div(s.t8, f(30.4)), f(days))
        gfdiv = max(0.0, min(sub(mp, 0.0), div(gfreq, s.fl)))
        gwcu = add(add(0.0, min(mul(gfdiv, s.fl), gfreq)), 0.0)
        if gwcu < 1.0:
            gwcu = 0.0
        o['gdiv'] = add(add(0.0, gfdiv), 0.0)
        o['gwcu'] = gwcu
    o['custot'] = add(sub(o['gwcu'], 0.0), o['estcrpt'])
    o['soil'] = soil
    o['reqreq'] = reqreq
    return o


def structure(s, reqt, div_, cap, psenmo, isuply, flagged=(), imiss2=0, share=None, soil0=None, end=None):
    """The years of a structure: s[y] its practice, reqt[y] and div_[y] the
    twelve requirements and diversions; flagged: the year indexes that lack
    a requirement or a diversion; share(y, l) the district share of an
    estimated year; soil0 the starting content instead of cap x psenmo.
    Returns a list of years, each a list of twelve month dicts (None for a
    month of a missing year); end['soil'] receives the final content."""
    soil = mul(cap, f(psenmo)) if soil0 is None else soil0
    years = []
    for y in range(len(reqt)):
        months = []
        for l in range(12):
            if y in flagged and imiss2 != 1:
                months.append(None)
                continue
            est = share(y, l) if y in flagged else None
            o = month(s[y], f(reqt[y][l]), f(div_[y][l]), soil, cap, DAYS[l], isuply, est)
            soil = o['soil']
            months.append(o)
        years.append(months)
    if end is not None:
        end['soil'] = soil
    return years


# ------------------------------------------------------------ files

W = [6, 7, 7, 8, 8, 8, 8, 8, 8, 8, 7, 6]


def F(v, w, d):
    s = '%.*f' % (d, v)
    if d == 0:
        s += '.'
    return s.rjust(w) if len(s) <= w else '*' * w


def fsum(xs):
    t = 0.0
    for x in xs:
        t = add(t, x)
    return t


def project_table(sc, body, area, itime, titles=None):
    """".cir" (itime 0, with the report header) or ".wsl" (itime 1) of the
    structures of sc: body[k][y] twelve values, area[k][y] acres."""
    q = ' '
    out = []
    if itime == 0:
        out.append('Brenloc Version ' + '14.0.1'.ljust(12) + '  ' + '10/04/21    '.rjust(16))
        out.append('Scenario name: ' + sc.name.ljust(200))
        out.append('Model execution time: 01-02-2026  03:04:05')
        out += [t.ljust(120) for t in sc.titles]
        out.append('')
    title = (' ' * 35 + q + ' CROP IRRIGATION WATER REQUIREMENT (acre-ft)' + q + ' ' * 39 if itime == 0 else
             ' ' * 37 + q + ' SUPPLY-LIMITED CONSUMPTIVE USE (acre-ft)' + q + ' ' * 40)
    method = ' ' * 35 + q + '     Based on Blaney-Criddle Methodology' + q + ' ' * 43
    head = q + 'Year' + q + '  ' + q + 'Area' + q + ' ' + q + 'Jan' + q + '  ' + q + 'Feb' + q + '  ' + q + 'Mar' + q
    for mn in ['Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct']:
        head += '   ' + q + mn + q
    head += '  ' + q + 'Nov' + q + ' ' + q + 'Dec' + q + '  ' + q + 'Annual' + q + ' ' + q + 'AF/ac'
    ny = len(sc.years)
    pm = [[0.0] * 12 for _ in range(ny)]
    pmiss = [[False] * 12 for _ in range(ny)]
    pa, pamiss = [0.0] * ny, [False] * ny
    for k in range(len(sc.structs)):
        out.append('_' + sc.bas_id(k) + q + ' ' * 78)
        out += [title, method, '=' * 120, head, '-' * 120]
        down, nd, ptot, npt = [0.0] * 12, [0] * 12, 0.0, 0
        for y in range(ny):
            r, miss = 0.0, False
            for m in range(12):
                v = body[k][y][m]
                if v > -998:
                    r = add(r, v)
                    down[m] = add(down[m], v)
                    nd[m] += 1
                    pm[y][m] = add(pm[y][m], v)
                else:
                    miss = True
                    pmiss[y][m] = True
            if miss:
                r = M
                pamiss[y] = True
            else:
                ptot = add(ptot, r)
                npt += 1
                pa[y] = add(pa[y], r)
            a = area[k][y]
            afac = M if miss else (div(r, a) if a != 0 else 0.0)
            out.append(' %4d  ' % sc.years[y] + F(a, 7, 0) + ''.join(F(v, w, 0) for v, w in zip(body[k][y], W)) +
                       F(r, 10, 0) + F(afac, 7, 2))
        out.append('-' * 120)
        arav = div(fsum(area[k]), f(ny))
        means = [div(down[m], f(nd[m])) if nd[m] else M for m in range(12)]
        mann = div(ptot, f(npt)) if npt else M
        mafac = (div(mann, arav) if arav != 0 else 0.0) if npt else M
        out.append(q + 'Mean' + q + ' ' + F(arav, 7, 0) + ''.join(F(v, w, 0) for v, w in zip(means, W)) +
                   F(mann, 10, 0) + F(mafac, 7, 2))
        out += [' ' * 120, ' ' * 120]
    pja = [fsum([area[k][y] for k in range(len(sc.structs))]) for y in range(ny)]
    out.append(q + 'Project Total' + q + ' ' * 105)
    out += [title, method, '=' * 120, head, '-' * 120]
    msum, mcnt, asum, acnt = [0.0] * 12, [0] * 12, 0.0, 0
    for y in range(ny):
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
            afac = div(ann, pja[y]) if pja[y] != 0 else 0.0
            asum = add(asum, ann)
            acnt += 1
        out.append(' %4d  ' % sc.years[y] + '%7d' % int(pja[y]) + ''.join(F(v, w, 0) for v, w in zip(vals, W)) +
                   F(ann, 10, 0) + F(afac, 7, 2))
    out.append('-' * 120)
    marea = int(div(fsum(pja), f(ny)))
    means = [div(msum[m], f(mcnt[m])) if mcnt[m] else M for m in range(12)]
    mann = div(asum, f(acnt)) if acnt else M
    mafac = (div(mann, f(marea)) if marea != 0 else 0.0) if acnt else M
    out.append(q + 'Mean' + q + ' ' + '%7d' % marea + ''.join(F(v, w, 0) for v, w in zip(means, W)) +
               F(mann, 10, 0) + F(mafac, 7, 2))
    out += [' ' * 120, ' ' * 120]
    return out


def river_file(sc, values, title):
    """".ddc" (title 'ddc') or ".gwp" ('gwp') in calendar years:
    values[k][y] twelve values."""
    first = ('# File of tollbeck formatted CU results generated by tarvox' + ' ' * 54 if title == 'ddc' else
             '# File of tollbeck formatted ground water pumping results  generated by Brenloc' + ' ' * 34)
    out = [first, '    1/%4d  -     12/%4d ACFT  CYR' % (sc.years[0], sc.years[-1]) + ' ' * 78]
    for y in range(len(sc.years)):
        for k, (sid, _) in enumerate(sc.structs):
            out.append('%4d %-12s' % (sc.years[y], sid) + ''.join(F(v, 8, 0) for v in values[k][y]))
    return out


def rcr_text(sc, reqt):
    """A whole-table replacement requirement file: reqt[k][y] twelve values."""
    lines = ['# replacement requirements', header_line(sc.years[0], sc.years[-1])]
    for y in range(len(sc.years)):
        for k, (sid, _) in enumerate(sc.structs):
            lines.append(monthly_line(sc.years[y], sid, reqt[k][y]))
    return '\n'.join(lines) + '\n'


def ipy_text(sc, site):
    """The irrigation practice of every structure-year: site[k]."""
    lines = ['# irrigation practice', header_line(sc.years[0], sc.years[-1])]
    for y in sc.years:
        for k, (sid, _) in enumerate(sc.structs):
            s = site[k]
            lines.append('%4d %-12s%6.2f%6.2f%6.2f%8.1f%8.1f%8.1f%8.1f%12.1f%4d' %
                         (y, sid, s.c, s.fl, s.sp, s.sf, 0.0, s.gf, 0.0, s.t8, 2))
    return '\n'.join(lines) + '\n'


def control_text(sc, isuply, ism, psenmo, imiss2):
    """Control file: monthly Blaney-Criddle with USBR effective precipitation,
    structure scenario, no winter carry-over, output type 1, river-model
    file in calendar years, no water rights, no drains."""
    return '\n'.join(
        ['# control file'] + list(sc.titles) +
        ['# study period', '%d %d' % (sc.years[0], sc.years[-1]), '1', '2 USBR', '1', str(isuply),
         '0', str(ism), '%.2f 0.0 0.0' % psenmo, '0', '0.0', '1', '     0', '1', '    0', '         0.',
         '    0', '%5d' % imiss2]) + '\n'
