#!/usr/bin/env python3
# Works out the expected demo.obc, demo.BD1, season.csv and gtemp of this
# case by hand, in 32-bit floats (the rounding helpers, calendar and
# daylight tables of ../bc_monthly/derive.py).  Two structures, year 2000:
#   East Ditch: corn 60 ac (season from the 55 F / 45 F mean-temperature
#     crossings, capped at 140 days) and grass 40 ac whose fall 32 F frost
#     date is missing (no season: the year's crop ET, effective
#     precipitation and requirement are missing);
#   West Ditch: corn grain 30 ac and corn silage 20 ac, both of the
#     subirrigated name "CORN_" (one summed group in "gtemp").
# Run it from this folder: python3 derive.py
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'bc_monthly'))
from derive import (f, add, sub, mul, div, MISS, MONTH, MIDDLE, T, PCL, julian, clndr, kt_of,  # noqa: E402
                    report_head, structure_head, parcel_table, report_text, METHOD)
import struct  # noqa: E402

KP = [f(v) for v in (0.30, 0.32, 0.35, 0.40, 0.46, 0.53, 0.60, 0.68, 0.76, 0.84, 0.92, 1.00, 1.05, 1.08, 1.10,
                     1.10, 1.08, 1.02, 0.95, 0.85, 0.70)]
NP = [5 * i for i in range(21)]
P = [f(0.5)] * 12

def spring(tf):
    if tf > T[6]:
        return julian(7, 15)
    i = max(m for m in range(1, 8) if T[m - 1] <= tf)
    x = int(add(div(mul(sub(tf, T[i - 1]), f(30.5)), sub(T[i], T[i - 1])), f(0.5)))
    return julian(i, x + 15) if x <= 15 else julian(i + 1, x - 15)

def fall(tf):
    i = next(m for m in range(7, 12) if T[m] < tf)
    d = f(31.0) if i == 7 else f(30.5)
    x = int(add(div(mul(sub(T[i - 1], tf), d), sub(T[i - 1], T[i])), f(0.5)))
    return julian(i, x + 15) if x <= 15 else julian(i + 1, x - 15)

# Corn season: [max(E, S), min(F, L)], cut to 140 days at its end.
E, L, G = julian(5, 1), julian(10, 15), 140
first, last = max(E, spring(f(55.0))), min(fall(f(45.0)), L)
if last - first >= G:
    last = first + G - 1
assert (first, last) == (132, 271)

def intertd(k, npart, selmon, midpt):
    jd = julian(selmon, midpt)
    r = div(f(jd - MIDDLE[k - 2]), f(MIDDLE[k - 1] - MIDDLE[k - 2]))
    t = add(T[k - 2], mul(sub(T[k - 1], T[k - 2]), r))
    d = div(mul(add(PCL[k - 2], mul(sub(PCL[k - 1], PCL[k - 2]), r)), f(npart)), f(MONTH[selmon - 1]))
    return t, d

def ref(npart, selmon, midpt):
    jd = julian(selmon, midpt)
    for k in range(1, 13):
        if jd < MIDDLE[k - 1]:
            return intertd(k, npart, selmon, midpt)
        if jd == MIDDLE[k - 1]:
            return T[k - 1], PCL[k - 1]

def kc_pct(pct):
    for i, p in enumerate(NP):
        if pct < p:
            return add(KP[i - 1], div(mul(f(pct - NP[i - 1]), sub(KP[i], KP[i - 1])), f(p - NP[i - 1])))
        if pct == p:
            return KP[i]
    return 0.0

def corn():
    nbeg, nend = first, last
    bm, bd = clndr(nbeg)
    em, ed = clndr(nend)
    ln = nend - nbeg
    npart = MONTH[bm - 1] - bd + 1
    midpts = bd + npart // 2
    midptf = (ed + 1) // 2
    pct = {}
    pct[bm] = int(mul(div(f(julian(bm, midpts) - nbeg), f(ln)), f(100.0)))
    temps, days = ref(npart, bm, midpts)
    tempf, dayf = ref(ed, em, midptf)
    xf = [0.0] * 13; xkt = [0.0] * 13; xkc = [0.0] * 13

    def interkc(m, t, d):
        xkc[m] = kc_pct(pct[m])
        xf[m] = div(mul(t, d), f(100.0))
        xkt[m] = kt_of(0, t)
    interkc(bm, temps, days)
    for m in range(bm + 1, em):
        pct[m] = int(mul(div(f(julian(m, 15) - nbeg), f(ln)), f(100.0)))
        interkc(m, T[m - 1], PCL[m - 1])
    pct[em] = int(mul(div(f(nend - nbeg - (ed + 1) // 2), f(ln)), f(100.0)))
    interkc(em, tempf, dayf)
    cu = [0.0] * 14; re = [0.0] * 14; ir = [0.0] * 14
    for m in range(1, 13):
        cu[m] = mul(mul(mul(xkt[m], xf[m]), xkc[m]), f(1.0))
        r = min(max(mul(f(0.95), P[m - 1]), 0.0), P[m - 1])
        if m == bm: r = div(mul(r, f(MONTH[m - 1] - bd + 1)), f(MONTH[m - 1]))
        if m == em: r = div(mul(r, f(ed)), f(MONTH[m - 1]))
        re[m] = min(r, cu[m])
        ir[m] = sub(cu[m], re[m])
    for a in (cu, re, ir):
        t = 0.0
        for m in range(1, 13):
            t = add(t, a[m])
        a[13] = t
    return dict(bm=bm, bd=bd, em=em, ed=ed, npart=npart, temps=temps, days=days, tempf=tempf,
                dayf=dayf, xf=xf, xkt=xkt, xkc=xkc, cu=cu, re=re, ir=ir, edec=f(1.0))

def grass():
    # No season: cu missing every month; the USBR rule still gives
    # 0.95 x 0.5 in every month (no partial months); requirement missing.
    cu = [MISS] * 14
    re = [0.0] + [mul(f(0.95), P[m - 1]) for m in range(1, 13)] + [0.0]
    t = 0.0
    for m in range(1, 13):
        t = add(t, re[m])
    re[13] = t
    return dict(bm=MISS, cu=cu, re=re, ir=[MISS] * 14)

C = corn()
G_ = grass()
STRUCTS = [
    dict(id='0300503', name='East Ditch', parcels=[('CORN_GRAIN', f(60.0), C, 2, (first, last)),
                                                   ('GRASS_PASTURE', f(40.0), G_, 1, (MISS, MISS))]),
    dict(id='0300504', name='West Ditch', parcels=[('CORN_GRAIN', f(30.0), C, 2, (first, last)),
                                                   ('CORN_SILAGE', f(20.0), C, 2, (first, last))]),
]

def structure_results(s):
    rq = [0.0] * 13; et = [0.0] * 13; ep = [0.0] * 13
    for m in range(1, 13):
        for _, a, p, _, _ in s['parcels']:
            if p['ir'][m] < -998:
                rq[m] = MISS
                break
            rq[m] = add(rq[m], div(mul(p['ir'][m], a), f(12.0)))
    for _, a, p, _, _ in s['parcels']:
        if p['bm'] < -998:
            for m in range(1, 13):
                et[m] = ep[m] = MISS
            continue
        for m in range(p['bm'], p['em'] + 1):
            if et[m] < -998:
                continue
            et[m] = add(et[m], div(mul(p['cu'][m], a), f(12.0)))
            ep[m] = add(ep[m], div(mul(p['re'][m], a), f(12.0)))
    s['reqt'], s['ettot'], s['effppt'] = rq, et, ep
    s['tarea'] = 0.0
    for _, a, _, _, _ in s['parcels']:
        s['tarea'] = add(s['tarea'], a)

for s in STRUCTS:
    structure_results(s)

def obc():
    L = report_head(('Blaney-Criddle annual crops', 'Corn by percent of season, grass without a season',
                     'Two subirrigated crop names'))
    variant = {'CORN_GRAIN': 0, 'CORN_SILAGE': 0, 'GRASS_PASTURE': 1}
    for s in STRUCTS:
        L += structure_head(s['id'], s['name'])
        for crop, _, p, _, _ in s['parcels']:
            L += parcel_table(crop, METHOD[variant[crop]], 2000, p)
    return report_text(L)

def bd1():
    i4 = lambda v: struct.pack('<i', v)
    r4 = lambda v: struct.pack('<f', v)
    tx = lambda t, w: t.ljust(w)[:w].encode()
    b = i4(2) + i4(12) + i4(3) + i4(8) + i4(12)
    for t, w, n, fl in (('I', 4, 'Structure Index', 0), ('C', 12, 'Structure ID', 1), ('C', 12, 'Structure Name', 1)):
        b += t.encode() + i4(w) + tx(n, 24) + i4(fl) + tx(n, 60)
    for t, n, fl, u in (('I', 'Structure Index', 0, ''), ('I', 'Year', 0, ''), ('I', 'Month Index', 0, ''),
                        ('R', 'Total Acreage', 0, 'ACRE'), ('R', 'Modeled Acreage', 0, 'ACRE'),
                        ('R', 'Potential Crop ET', 1, 'ACFT'), ('R', 'Effective Precip', 1, 'ACFT'),
                        ('R', 'Irrigation Water Reqt', 1, 'ACFT')):
        b += t.encode() + i4(4) + tx(n, 24) + i4(fl) + tx(u, 10)
    b += i4(1) + tx('0300503', 12) + tx('East Ditch', 12) + i4(2) + tx('0300504', 12) + tx('West Ditch', 12)
    for ib, s in enumerate(STRUCTS, start=1):
        for m in range(1, 13):
            a, R, Pm = s['tarea'], s['reqt'][m], s['effppt'][m]
            vals = (a, 0.0, MISS, MISS, MISS) if (R < -998 or Pm < -998) else (a, a, add(R, Pm), Pm, R)
            b += i4(ib) + i4(2000) + i4(m) + b''.join(r4(v) for v in vals)
    return b

def season():
    out = ''
    for s in STRUCTS:
        for crop, _, _, _, (b, e) in s['parcels']:
            out += ' %s%s,   1,%s,%4d,%4d\n' % (s['id'].ljust(12), s['name'], crop, b, e)
    return out

def gtemp():
    out = ''
    for s in STRUCTS:
        groups = {}
        order = []
        for _, a, p, j, _ in s['parcels']:
            if j not in groups:
                groups[j] = [[0.0] * 13, 0.0]
                order.append(j)
            g = groups[j]
            for m in range(1, 13):
                if p['ir'][m] < -1:
                    g[0][m] = MISS
                elif g[0][m] > -998:
                    g[0][m] = add(g[0][m], div(mul(p['ir'][m], a), f(12.0)))
            g[1] = add(g[1], a)
        for j in order:
            for m in range(1, 13):
                out += '%5d%8.2f%8.2f\n' % (j, groups[j][0][m], groups[j][1])
        for j in (1, 2):
            if j not in groups:
                out += ''.join('%5d%8.2f%8.2f\n' % (j, 0.0, 0.0) for _ in range(12))
    return out

open('expected/demo.obc', 'w').write(obc())
open('expected/demo.BD1', 'wb').write(bd1())
open('expected/season.csv', 'w').write(season())
open('expected/gtemp', 'w').write(gtemp())
