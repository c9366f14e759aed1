#!/usr/bin/env python3
"""Reference ET of single station-days worked out in 32-bit floats.

Every intermediate is rounded to float32 after each operation, in the order
the equations are written (Penman-Monteith alfalfa reference, ASCE
standardized tall reference, Modified Hargreaves).  Prints the table of
expected values used by daily_refet.cpp.
"""
import math
import struct


def f(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def add(a, b): return f(a + b)
def sub(a, b): return f(a - b)
def mul(a, b): return f(a * b)
def div(a, b): return f(a / b)
def fexp(a): return f(math.exp(a))
def flog(a): return f(math.log(a))
def fsqrt(a): return f(math.sqrt(a))
def fsin(a): return f(math.sin(a))
def fcos(a): return f(math.cos(a))
def ftan(a): return f(math.tan(a))
def facos(a): return f(math.acos(a))
def fpow(a, b): return f(a ** b)


C = f  # literal constant as a float32


def pow4(x):
    x2 = mul(x, x)
    return mul(x2, x2)


def esat(t):
    return fexp(div(sub(mul(C(16.78), t), C(116.9)), add(t, C(237.3))))


def to_c(tf):
    return mul(sub(f(tf), C(32.0)), C(0.5556))


def julian(m, d, leap):
    ml = [31, 29 if leap else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    return d + sum(ml[:m - 1])


def day_state(case):
    tmax = to_c(case['tx'])
    tmin = to_c(case['tn'])
    tavg = div(add(tmax, tmin), C(2.0))
    hist = [div(add(to_c(a), to_c(b)), C(2.0)) for (a, b) in case['prev']]  # most recent first
    return tmax, tmin, tavg, hist


def etrref(case):
    lat, elev = f(case['lat']), f(case['elev'])
    zh, zm = f(case['zh']), f(case['zm'])
    nmo, dom = case['m'], case['d']
    tmax, tmin, t, hist = day_state(case)
    emx, emn, eav = esat(tmax), esat(tmin), esat(t)
    rs = div(f(case['rs']), C(23.892))
    wd = mul(f(case['wd']), C(1.609))
    edpt = mul(f(case['vp']), C(0.1))
    aprm = add(sub(C(31.54), mul(C(0.273), lat)), mul(C(0.00078), elev))
    bprm = add(sub(mul(C(0.268), lat), C(0.3)), mul(C(0.00041), elev))

    t2 = add(t, C(237.3))
    delta = div(mul(C(4098.0), eav), mul(t2, t2))
    xltht = sub(C(2.501), mul(C(0.002361), t))
    px = sub(C(101.3), mul(C(0.01055), elev))
    pc = div(mul(px, C(0.001013)), mul(C(0.622), xltht))
    doy = julian(nmo, dom, case['leap'])
    angle = div(mul(mul(C(30.0), add(add(f(nmo), mul(C(0.0333), f(dom))), C(2.25))), C(3.14159)), C(180.0))
    albedo = add(C(0.29), mul(C(0.06), fsin(angle)))
    y = mul(C(0.0154), f(30 * nmo + dom - 207))
    a1 = add(C(0.26), mul(C(0.1), fexp(-mul(y, y))))
    rbo = div(mul(mul(sub(a1, mul(C(0.139), fsqrt(edpt))), C(4.903e-9)),
                  add(pow4(add(tmax, C(273.15))), pow4(add(tmin, C(273.15))))), C(2.0))
    rso = add(aprm, mul(bprm, fcos(sub(div(mul(C(6.28318), f(doy)), C(365.0)), C(2.93)))))
    ratio = div(rs, rso)
    if ratio <= C(0.7):
        a, b = C(1.017), C(-0.06)
    else:
        a, b = C(1.126), C(-0.07)
    rb = mul(rbo, add(mul(a, ratio), b))
    rn = sub(mul(sub(C(1.0), albedo), rs), rb)
    g = mul(C(0.377), sub(t, mul(add(add(hist[0], hist[1]), hist[2]), C(0.3333))))
    uz = div(wd, C(86.4))
    if uz < C(0.01):
        uz = C(0.01)
    vpd = sub(div(add(emx, emn), C(2.0)), edpt)
    raalf = div(mul(flog(div(sub(zm, C(0.335)), C(0.0615))), flog(div(sub(zh, C(0.335)), C(0.00615)))),
                mul(C(0.1681), uz))
    dd = add(delta, mul(pc, add(C(1.0), div(C(44.84024), raalf))))
    term1 = mul(div(delta, dd), sub(rn, g))
    term2 = div(mul(mul(div(pc, dd), sub(C(1710.0), mul(C(6.85), t))), vpd), raalf)
    return div(div(add(term1, term2), xltht), C(25.4))


def etascer(case):
    lat, z = f(case['lat']), f(case['elev'])
    zm = f(case['zm'])
    nmo, dom = case['m'], case['d']
    tmax, tmin, t, hist = day_state(case)
    rs = div(f(case['rs']), C(23.892))
    wd = mul(f(case['wd']), C(1.609))
    edpt = mul(f(case['vp']), C(0.1))

    px = mul(C(101.3), fpow(div(sub(C(293.0), mul(C(0.0065), z)), C(293.0)), C(5.26)))
    pc = mul(C(0.000665), px)
    t2 = add(t, C(237.3))
    delta = div(mul(C(2503.0), fexp(div(mul(C(17.27), t), t2))), mul(t2, t2))
    es = div(add(mul(C(0.6108), fexp(div(mul(C(17.27), tmax), add(tmax, C(237.3))))),
                 mul(C(0.6108), fexp(div(mul(C(17.27), tmin), add(tmin, C(237.3)))))), C(2.0))
    ea = edpt
    uz = div(wd, C(86.4))
    u2 = div(mul(uz, C(4.87)), flog(sub(mul(C(67.8), zm), C(5.42))))
    doy = julian(nmo, dom, case['leap'])
    dr = add(C(1.0), mul(C(0.033), fcos(div(mul(C(6.28318), f(doy)), C(365.0)))))
    sd = mul(C(0.409), fsin(sub(div(mul(C(6.28318), f(doy)), C(365.0)), C(1.39))))
    latr = div(mul(C(3.14159), lat), C(180.0))
    ws = facos(mul(-ftan(latr), ftan(sd)))
    ra = mul(mul(C(37.586063), dr), add(mul(mul(ws, fsin(latr)), fsin(sd)),
                                          mul(mul(fcos(latr), fcos(sd)), fsin(ws))))
    rso = mul(add(C(0.75), mul(C(2e-5), z)), ra)
    rnl = mul(mul(div(mul(C(4.901e-9), add(pow4(add(tmax, C(273.16))), pow4(add(tmin, C(273.16))))), C(2.0)),
                  sub(C(0.34), mul(C(0.14), fsqrt(ea)))),
              sub(div(mul(C(1.35), rs), rso), C(0.35)))
    rn = sub(mul(C(0.77), rs), rnl)
    num = add(mul(mul(C(0.408), delta), rn),
              mul(mul(div(mul(pc, C(1600.0)), add(t, C(273.0))), u2), sub(es, ea)))
    den = add(delta, mul(pc, add(C(1.0), mul(C(0.38), u2))))
    return div(div(num, den), C(25.4))


def hargreaves(case):
    tx, tn = f(case['tx']), f(case['tn'])
    tmeanf = div(add(tx, tn), C(2.0))
    wnd = f(case['wd'])
    c = C(0.008) if wnd < 80 else (C(0.0085) if wnd < 120 else C(0.009))
    return div(mul(mul(f(case['rs']), c), tmeanf), C(1498.6))


# Station-days.  prev: (max, min) of the three complete days before, the
# most recent first.  Heights in metres, elevation in metres.
Z15, Z20 = 1.5, 2.0
CASES = [
    ('clear_summer', dict(lat=40.0, elev=1500.0, zh=Z15, zm=Z20, m=7, d=15, leap=False,
                          tx=92.0, tn=56.0, prev=[(92.0, 56.0)] * 3, rs=680.0, wd=120.0, vp=11.0)),
    ('cloudy_spring_soil_heat', dict(lat=38.5, elev=1200.0, zh=Z15, zm=Z20, m=4, d=10, leap=False,
                                     tx=50.0, tn=32.0, prev=[(66.0, 38.0), (64.0, 36.0), (60.0, 34.0)],
                                     rs=180.0, wd=260.0, vp=6.5)),
    ('winter', dict(lat=41.0, elev=1600.0, zh=Z15, zm=Z20, m=1, d=5, leap=False,
                    tx=30.0, tn=6.0, prev=[(28.0, 4.0), (33.0, 10.0), (35.0, 12.0)], rs=170.0, wd=90.0, vp=2.5)),
    ('leap_day', dict(lat=39.0, elev=1400.0, zh=Z15, zm=Z20, m=2, d=29, leap=True,
                      tx=46.0, tn=21.0, prev=[(44.0, 20.0), (42.0, 19.0), (40.0, 18.0)], rs=320.0, wd=140.0,
                      vp=4.0)),
    ('wind_at_10ft', dict(lat=40.0, elev=1500.0, zh=Z15, zm=10.0 * 0.304878, m=7, d=15, leap=False,
                          tx=92.0, tn=56.0, prev=[(92.0, 56.0)] * 3, rs=680.0, wd=120.0, vp=11.0)),
    ('calm', dict(lat=40.0, elev=1500.0, zh=Z15, zm=Z20, m=8, d=2, leap=False,
                  tx=88.0, tn=54.0, prev=[(87.0, 55.0), (86.0, 53.0), (88.0, 52.0)], rs=600.0, wd=0.0, vp=10.0)),
    ('rs_above_clear_sky', dict(lat=40.0, elev=1500.0, zh=Z15, zm=Z20, m=6, d=21, leap=False,
                                tx=85.0, tn=50.0, prev=[(85.0, 50.0)] * 3, rs=900.0, wd=100.0, vp=9.0)),
    ('vapour_above_saturation', dict(lat=40.0, elev=1500.0, zh=Z15, zm=Z20, m=5, d=20, leap=False,
                                     tx=60.0, tn=40.0, prev=[(62.0, 41.0), (61.0, 42.0), (63.0, 43.0)], rs=300.0,
                                     wd=80.0, vp=40.0)),
    ('first_of_month', dict(lat=40.3, elev=1450.0, zh=Z15, zm=Z20, m=6, d=1, leap=False,
                            tx=78.0, tn=45.0, prev=[(70.0, 44.0), (74.0, 46.0), (81.0, 50.0)], rs=610.0, wd=170.0,
                            vp=8.0)),
]

MH = [  # wind classes: below 80, exactly 80, below 120, exactly 120, above
    ('mh_79', dict(tx=90.0, tn=60.0, rs=600.0, wd=79.0)),
    ('mh_80', dict(tx=90.0, tn=60.0, rs=600.0, wd=80.0)),
    ('mh_119', dict(tx=90.0, tn=60.0, rs=600.0, wd=119.0)),
    ('mh_120', dict(tx=90.0, tn=60.0, rs=600.0, wd=120.0)),
    ('mh_200', dict(tx=40.0, tn=10.0, rs=250.0, wd=200.0)),
]


def fmt(v):
    return repr(float(v)) + 'f'


if __name__ == '__main__':
    for name, c in CASES:
        zm = f(c['zm'])
        print(f'// {name}: alfalfa {etrref(c)!r}  tall {etascer(c)!r}')
        print('{"%s", %s, %s, %s, %s, %d, %d, %s, %s, %s, {%s}, %s, %s, %s, %s, %s},' % (
            name, fmt(c['lat']), fmt(c['elev']), fmt(c['zh']), fmt(zm), c['m'], c['d'],
            'true' if c['leap'] else 'false', fmt(c['tx']), fmt(c['tn']),
            ', '.join('%s, %s' % (fmt(a), fmt(b)) for a, b in c['prev']),
            fmt(c['rs']), fmt(c['wd']), fmt(c['vp']), fmt(etrref(c)), fmt(etascer(c))))
    for name, c in MH:
        print('{"%s", %s, %s, %s, %s, %s},' % (name, fmt(c['tx']), fmt(c['tn']), fmt(c['rs']), fmt(c['wd']),
                                              fmt(hargreaves(c))))
