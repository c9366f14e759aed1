#!/usr/bin/env python3
# Works out the expected demo.obc, demo.BD1, season.csv and gtemp of this
# case (a structure scenario with district output and one subirrigated crop
# name) and of its twin ../bc_climsta (the same climate and crops as a
# climate-station scenario: 100 acres per crop, volumes per acre in the
# results file, no districts, no "gtemp") by hand from the scenario inputs,
# step by step in 32-bit floats (every operation rounded to single
# precision, in the order the formulas are written).
# Run it from this folder: python3 derive.py
import os
import struct
import sys

def f(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]

def add(a, b): return f(a + b)
def sub(a, b): return f(a - b)
def mul(a, b): return f(a * b)
def div(a, b): return f(a / b)

MISS = -999.0
MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
MIDDLE = [16, 45, 75, 105, 136, 166, 197, 228, 258, 289, 319, 350]
AMN = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec']
# percent of daytime hours at 40 degrees north
H40 = [f(v) for v in (6.75, 6.72, 8.32, 8.93, 10.01, 10.09, 10.22, 9.55, 8.39, 7.75, 6.73, 6.54)]
H42 = [f(v) for v in (6.61, 6.65, 8.30, 8.99, 10.13, 10.24, 10.35, 9.62, 8.40, 7.70, 6.62, 6.39)]

def julian(m, d): return sum(MONTH[:m - 1]) + d

T = [f(v) for v in (25, 30, 38, 47, 56, 65, 72, 70, 61, 50, 37, 28)]
NYR1, NYRS = 2000, 2
PTS = [1, 15, 30, 46, 60, 74, 90, 105, 120, 135, 150, 166, 181, 196, 212, 227, 243, 258, 273, 288, 304, 319, 334, 349, 365]
KA = [f(v) for v in (0.60, 0.60, 0.60, 0.60, 0.60, 0.60, 0.70, 0.80, 0.90, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00,
                     0.90, 0.80, 0.70, 0.60, 0.60, 0.60, 0.60, 0.60, 0.60)]
KG = [f(0.90)] * 25

def prec(station, y):
    if station == 'STA1':
        return [f(0.5)] * 12
    p = [f(1.0)] * 12
    if y == 2:
        p[1] = MISS
    return p

# structures: id, name, elevation, station, crop, variant, curve, area,
# season (first, last day of year from the 32 F frost dates), root depth, awc
STRUCTS = [
    dict(id='0100501', name='North Ditch', elev=f(5000.0), sta='STA1', crop='ALFALFA', v=1, kc=KA,
         area=f(100.0), beg=julian(5, 1), end=julian(9, 30), frz=f(5.0), awcr=f(0.15), sub=False),
    dict(id='0200502', name='South Ditch', elev=f(6000.0), sta='STA2', crop='GRASS_PASTURE', v=2, kc=KG,
         area=f(80.0), beg=julian(5, 16), end=julian(9, 15), frz=f(3.0), awcr=f(0.10), sub=True),
]

def clndr(j):
    m = 1
    while j > sum(MONTH[:m]):
        m += 1
    return m, j - sum(MONTH[:m - 1])

def dayhrs():
    # latitude 40: d = 40, p = h40 + (h40 - h42) x 0.5 x (40 - 40)
    return [add(H40[m], mul(mul(sub(H40[m], H42[m]), f(0.5)), f(0.0))) for m in range(12)]

PCL = dayhrs()

def kt_of(v, t):
    if v in (1, 3):
        return f(1.0)
    if t < 36.0:
        return f(0.3)
    return sub(mul(f(0.0173), t), f(0.314))

def curve(kc, x):
    for i, p in enumerate(PTS):
        if x < p:
            return add(kc[i - 1], div(mul(f(x - PTS[i - 1]), sub(kc[i], kc[i - 1])), f(p - PTS[i - 1])))
        if x == p:
            return kc[i]
    return 0.0

def ref_values(npart, selmon, midpt, kmax):
    jd = julian(selmon, midpt)
    for k in range(1, kmax + 1):
        if jd < MIDDLE[k - 1]:
            r = div(f(jd - MIDDLE[k - 2]), f(MIDDLE[k - 1] - MIDDLE[k - 2]))
            t = add(T[k - 2], mul(sub(T[k - 1], T[k - 2]), r))
            d = div(mul(add(PCL[k - 2], mul(sub(PCL[k - 1], PCL[k - 2]), r)), f(npart)), f(MONTH[selmon - 1]))
            return t, d
        if jd == MIDDLE[k - 1]:
            return T[k - 1], PCL[k - 1]
    raise ValueError

def elevfac(v, e, m):
    if v in (2, 3):
        return max(f(1.0), add(f(1.0), div(mul(mul(f(0.304878), e), f(0.1)), f(1000.0))))
    return f(1.0)

def parcel(s, y):
    """Perennial crop factors, consumptive use, effective precipitation
    (USBR) and requirement of one parcel-year, inches."""
    nbeg, nend = s['beg'], s['end']
    bm, bd = clndr(nbeg)
    em, ed = clndr(nend)
    npart = MONTH[bm - 1] - bd + 1
    midpts = bd + npart // 2
    midptf = (ed + 1) // 2
    temps, days = ref_values(npart, bm, midpts, 8)
    tempf, dayf = ref_values(ed, em, midptf, 12)
    xf = [0.0] * 13; xkt = [0.0] * 13; xkc = [0.0] * 13
    xkc[bm] = curve(s['kc'], nbeg + midpts - bd)
    xf[bm] = div(mul(temps, days), f(100.0))
    xkt[bm] = kt_of(s['v'], temps)
    for m in range(bm + 1, em):
        xkc[m] = s['kc'][PTS.index(julian(m, 15))]
        xf[m] = div(mul(T[m - 1], PCL[m - 1]), f(100.0))
        xkt[m] = kt_of(s['v'], T[m - 1])
    xkc[em] = curve(s['kc'], nend - midptf)
    xf[em] = div(mul(tempf, dayf), f(100.0))
    xkt[em] = kt_of(s['v'], tempf)
    cu = [0.0] * 14; re = [0.0] * 14; ir = [0.0] * 14
    for m in range(1, 13):
        cu[m] = mul(mul(mul(xkt[m], xf[m]), xkc[m]), elevfac(s['v'], s['elev'], m))
    P = prec(s['sta'], y)
    for m in range(1, 13):
        p = P[m - 1]
        if p < -998:
            re[m] = MISS
            continue
        r = mul(f(0.95), p)            # USBR, P <= 1 inch
        r = max(r, 0.0); r = min(r, p)
        if m == bm: r = div(mul(r, f(MONTH[m - 1] - bd + 1)), f(MONTH[m - 1]))
        if m == em: r = div(mul(r, f(ed)), f(MONTH[m - 1]))
        re[m] = r
    if any(re[m] < -998 for m in range(1, 13)):
        re = [MISS] * 14
    for m in range(1, 13):
        if cu[m] > -998 and re[m] > -998:
            re[m] = min(re[m], cu[m])
            ir[m] = sub(cu[m], re[m])
        else:
            ir[m] = MISS
    for a in (cu, re, ir):
        t = 0.0
        for m in range(1, 13):
            t = MISS if (t < -998 or a[m] < -998) else add(t, a[m])
        a[13] = t
    return dict(bm=bm, bd=bd, em=em, ed=ed, npart=npart, temps=temps, days=days, tempf=tempf, dayf=dayf,
                xf=xf, xkt=xkt, xkc=xkc, cu=cu, re=re, ir=ir, edec=elevfac(s['v'], s['elev'], 12))

def F(w, d, v): return '%*.*f' % (w, d, v)

def report_head(titles):
    """The report header and the report's title lines."""
    q = ' '
    L = ['Brenloc Version 14.0.1            10/04/21    ', 'Scenario name: ' + 'demo'.ljust(200),
         'Model execution time: 01-02-2026  03:04:05']
    L += [t.ljust(120) for t in titles]
    L += ['', q + 'Detailed Results of the Consumptive Use Calculation' + q + ' ' * 34,
          q + 'Blaney-Criddle Method' + q + ' ' * 64, ' ' * 87]
    return L

def structure_head(sid, name):
    return [' ' + sid.ljust(12) + name.ljust(24) + '    ' + ' ' + ' ' * 45, ' ' * 87]

def parcel_table(crop, method, year, p):
    """The table of one parcel-year; p holds its season, factors and
    cu/re/ir rows (month 13 the season total)."""
    q = ' '
    h1 = (q + 'Month' + q + '  ' + q + 'percent' + q + q + 'temp' + q + q + 'daylight' + q + '  ' + q + 'f' + q + '    ' +
          q + 'kt' + q + '   ' + q + 'kc' + q + '     ' + q + 'k' + q + '     ' + q + 'ETp' + q + '    ' + q + 'Re' + q +
          '   ' + q + 'IWR')
    h2 = '  ' + q + q + '     ' + q + 'month' + q + ' ' * 71
    h3 = ' ' * 19 + '(F)' + ' ' * 5 + '(%)' + ' ' * 37 + '(in)' + ' ' * 5 + '(in)' + ' ' * 3 + '(in)'
    L = [q + crop.ljust(30) + q + q + 'METHOD=' + method.ljust(40)[:35] + q + q + 'Year=' + '%4d' % year + q,
         '=' * 87, h1, h2, h3, '-' * 87]
    if p['bm'] > -998:
        for m in range(p['bm'], p['em'] + 1):
            kc = mul(p['xkc'][m], p['edec'])
            k = MISS if p['xkt'][m] < -998 else mul(p['xkt'][m], kc)
            vals = p['xf'][m], p['xkt'][m], kc, k, p['cu'][m], p['re'][m], p['ir'][m]
            tail = ''.join(F(8, 2, v) for v in vals)
            if m == p['bm']:
                pct = div(mul(f(p['npart']), f(100.0)), f(MONTH[m - 1]))
                L.append(q + AMN[m - 1] + '%2d' % p['bd'] + q + F(8, 1, pct) + F(8, 2, p['temps']) +
                         F(8, 2, p['days']) + tail)
            elif m == p['em']:
                pct = div(mul(f(p['ed']), f(100.0)), f(MONTH[m - 1]))
                L.append(q + AMN[m - 1] + '%2d' % p['ed'] + q + F(8, 1, pct) + F(8, 2, p['tempf']) +
                         F(8, 2, p['dayf']) + tail)
            else:
                L.append(q + AMN[m - 1] + q + '  ' + '   100.0' + F(8, 2, T[m - 1]) + F(8, 2, PCL[m - 1]) + tail)
    L.append('-' * 87)
    L.append(q + 'Season Total' + q + q * 14 + ' ' * 35 + F(8, 2, p['cu'][13]) + F(8, 2, p['re'][13]) +
             F(8, 2, p['ir'][13]))
    L.append(' ' * 87)
    return L

def report_text(L):
    for i, l in enumerate(L):
        assert i < 7 or len(l) == 87, (i, len(l), l)
    return ''.join(l + '\n' for l in L)

METHOD = {0: 'TR21 Modified Blaney-Criddle', 1: 'Original Blaney-Criddle',
          2: 'TR21 Modified BC w/Elevation Adjustment'}

def obc():
    L = report_head(TITLES)
    for s in STRUCTS:
        L += structure_head(s['id'], s['name'])
        for y in range(1, NYRS + 1):
            L += parcel_table(s['crop'], METHOD[s['v']], NYR1 + y - 1, s['res'][y])
    return report_text(L)

def results():
    for s in STRUCTS:
        s['res'] = {}
        s['reqt'] = {}; s['ettot'] = {}; s['effppt'] = {}
        for y in range(1, NYRS + 1):
            p = parcel(s, y)
            s['res'][y] = p
            a = s['area']
            rq = [0.0] * 13; et = [0.0] * 13; ep = [0.0] * 13
            for m in range(1, 13):
                rq[m] = MISS if p['ir'][m] < -998 else add(0.0, div(mul(p['ir'][m], a), f(12.0)))
            for m in range(p['bm'], p['em'] + 1):
                if p['cu'][m] < -998 or p['re'][m] < -998:
                    et[m] = ep[m] = MISS
                else:
                    et[m] = add(0.0, div(mul(p['cu'][m], a), f(12.0)))
                    ep[m] = add(0.0, div(mul(p['re'][m], a), f(12.0)))
            s['reqt'][y] = rq; s['ettot'][y] = et; s['effppt'][y] = ep

def i4(v): return struct.pack('<i', v)
def r4(v): return struct.pack('<f', v)
def tx(t, w): return t.ljust(w)[:w].encode()

def bd1():
    fields = [('I', 'Structure Index', 0, ''), ('I', 'Year', 0, ''), ('I', 'Month Index', 0, ''),
              ('R', 'Total Acreage', 0, 'ACRE'), ('R', 'Modeled Acreage', 0, 'ACRE'),
              ('R', 'Potential Crop ET', 1, 'ACFT'), ('R', 'Effective Precip', 1, 'ACFT'),
              ('R', 'Irrigation Water Reqt', 1, 'ACFT')]
    b = i4(6 if DISTRICTS else 2) + i4(NYRS * 12) + i4(3) + i4(8) + i4(12)
    for t, w, n, fl in (('I', 4, 'Structure Index', 0), ('C', 12, 'Structure ID', 1), ('C', 12, 'Structure Name', 1)):
        b += t.encode() + i4(w) + tx(n, 24) + i4(fl) + tx(n, 60)
    for t, n, fl, u in fields:
        b += t.encode() + i4(4) + tx(n, 24) + i4(fl) + tx(u, 10)
    stations = [(1, '0100501', 'North Ditch'), (2, '0200502', 'South Ditch'), (3, 'DIST00', 'Other Struct'),
                (4, 'DIST01', 'District 01'), (5, 'DIST02', 'District 02'), (6, 'TOTAL', 'Scenario tot')]
    for i, n, nm in stations[:6 if DISTRICTS else 2]:
        b += i4(i) + tx(n, 12) + tx(nm, 12)
    # district rows 0..2 and the total, by year and month: tarea, marea, et, p, r
    dist = {k: {(y, m): [0.0] * 5 for y in (1, 2) for m in range(1, 13)} for k in (0, 1, 2, 'T')}
    for ib, s in enumerate(STRUCTS, start=1):
        for y in range(1, NYRS + 1):
            for m in range(1, 13):
                a = s['area']
                R = s['reqt'][y][m]; P = s['effppt'][y][m]
                for k in (ib, 'T'):
                    acc = dist[k][(y, m)]
                    acc[0] = add(acc[0], a)
                if R < -998 or P < -998:
                    vals = (a, 0.0, MISS, MISS, MISS)
                else:
                    E = add(R, P)
                    if ICLIM == 0:
                        # climate-station scenario: volumes of the 100 acres per acre
                        E = div(E, f(100.0)); P = div(P, f(100.0)); R = div(R, f(100.0))
                    vals = (a, a, E, P, R)
                    for k in (ib, 'T'):
                        acc = dist[k][(y, m)]
                        acc[1] = add(acc[1], a); acc[2] = add(acc[2], E)
                        acc[3] = add(acc[3], P); acc[4] = add(acc[4], R)
                b += i4(ib) + i4(NYR1 + y - 1) + i4(m) + b''.join(r4(v) for v in vals)
    for idx, k in ((3, 0), (4, 1), (5, 2), (6, 'T')) if DISTRICTS else ():
        for y in range(1, NYRS + 1):
            for m in range(1, 13):
                b += i4(idx) + i4(NYR1 + y - 1) + i4(m) + b''.join(r4(v) for v in dist[k][(y, m)])
    return b

def season():
    out = ''
    for s in STRUCTS:
        for y in range(1, NYRS + 1):
            out += ' ' + s['id'].ljust(12) + s['name'] + ',' + '%4d' % y + ',' + s['crop'] + ',' + \
                   '%4d' % s['beg'] + ',' + '%4d' % s['end'] + '\n'
    return out

def gtemp():
    out = ''
    for s in STRUCTS:
        for y in range(1, NYRS + 1):
            p = s['res'][y]
            for m in range(1, 13):
                if s['sub']:
                    v = MISS if p['ir'][m] < -1 else add(0.0, div(mul(p['ir'][m], s['area']), f(12.0)))
                    out += '%5d%8.2f%8.2f\n' % (1, v, s['area'])
                else:
                    out += '%5d%8.2f%8.2f\n' % (1, 0.0, 0.0)
    return out

def main():
    global TITLES, ICLIM, DISTRICTS
    # Structure scenario (this folder).
    TITLES = ('Blaney-Criddle demo scenario', 'Two structures in two districts, years 2000-2001',
              'Alfalfa (original BC) and grass pasture (TR-21 with elevation adjustment)')
    ICLIM, DISTRICTS = 1, True
    results()
    open('expected/demo.obc', 'w').write(obc())
    open('expected/demo.BD1', 'wb').write(bd1())
    open('expected/season.csv', 'w').write(season())
    open('expected/gtemp', 'w').write(gtemp())

    # Climate-station scenario: every crop on 100 acres (100 x fraction 1.0).
    TITLES = ('Blaney-Criddle demo scenario', 'Climate-station analysis, years 2000-2001',
              'Alfalfa (original BC) and grass pasture (TR-21 with elevation adjustment)')
    ICLIM, DISTRICTS = 0, False
    for s in STRUCTS:
        s['area'] = f(100.0)
    results()
    twin = '../bc_climsta/expected/'
    os.makedirs(twin, exist_ok=True)
    open(twin + 'demo.obc', 'w').write(obc())
    open(twin + 'demo.BD1', 'wb').write(bd1())
    open(twin + 'season.csv', 'w').write(season())


if __name__ == '__main__':
    main()
