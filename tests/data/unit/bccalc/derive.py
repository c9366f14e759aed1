#!/usr/bin/env python3
"""Hand derivation, in 32-bit float arithmetic, of the values that the
Blaney-Criddle unit tests expect.  Every operation is rounded to float32
in the order the formulas are written."""
import math
import struct


def F(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def add(a, b): return F(F(a) + F(b))
def sub(a, b): return F(F(a) - F(b))
def mul(a, b): return F(F(a) * F(b))
def div(a, b): return F(F(a) / F(b))
def powf(a, b): return F(math.pow(F(a), F(b)))


HRS = {
    40: [6.75, 6.72, 8.32, 8.93, 10.01, 10.09, 10.22, 9.55, 8.39, 7.75, 6.73, 6.54],
    42: [6.61, 6.65, 8.30, 8.99, 10.13, 10.24, 10.35, 9.62, 8.40, 7.70, 6.62, 6.39],
    44: [6.48, 6.57, 8.29, 9.05, 10.25, 10.39, 10.49, 9.71, 8.41, 7.64, 6.50, 6.22],
    62: [4.31, 5.49, 8.07, 9.80, 12.11, 12.92, 12.73, 10.87, 8.55, 6.80, 4.70, 3.65],
    64: [3.81, 5.27, 8.00, 9.92, 12.50, 13.63, 13.26, 11.08, 8.56, 6.63, 4.32, 3.02],
}


def dayhrs(lat, d):
    return [add(h, mul(mul(sub(h, h2), 0.5), sub(float(d), lat)))
            for h, h2 in zip(HRS[d], HRS[d + 2])]


def fmt(v):
    return '{:.9g}f'.format(v)


print('dayhrs 41.2:', ', '.join(fmt(v) for v in dayhrs(41.2, 40)))
print('dayhrs 39.7:', ', '.join(fmt(v) for v in dayhrs(39.7, 40)))
print('dayhrs 41.5:', ', '.join(fmt(v) for v in dayhrs(41.5, 42)))
print('dayhrs 63.6:', ', '.join(fmt(v) for v in dayhrs(63.6, 62)))

# Percent of season: 100-day season from April 23 (day 113), June 15 = 166.
print('pct June, April 23 season:', int(mul(div(166 - 113, 100), 100.0)))
print('pct June, May 1 season:', int(mul(div(166 - 121, 152), 100.0)))

# intertd: season from May 2 (npart 30, midpts 17, day 137) between the
# mid-month days 136 and 166; T May 55, June 65; p May 10.01, June 10.09.
r = div(137 - 136, 166 - 136)
print('intertd May 2 temp:', fmt(add(55.0, mul(sub(65.0, 55.0), r))))
print('intertd May 2 day:', fmt(div(mul(add(10.01, mul(sub(10.09, 10.01), r)), 30.0), 31.0)))

# kt and f
T = 65.0
print('kt TR21 65F:', fmt(sub(mul(0.0173, T), 0.314)))
print('kt Pochop 65F:', fmt(add(mul(0.00328, T), 0.65011)))
print('f 65F 10.09:', fmt(div(mul(T, 10.09), 100.0)))

# kc interpolation: percent 29 between points (25, 0.6) and (30, 0.8)
print('kc pct 29:', fmt(add(0.6, div(mul(float(29 - 25), sub(0.8, 0.6)), float(30 - 25)))))

# Storage factor
def storage(d):
    return add(sub(add(0.531747, mul(0.295164, d)), mul(0.057697, mul(d, d))),
               mul(0.003804, mul(mul(d, d), d)))


for d in (1.0, 2.0, 3.0):
    print('sf', d, fmt(storage(d)))

def tr21(p, c, sf):
    return mul(mul(sub(mul(0.70917, powf(p, 0.82416)), 0.11556), powf(10.0, mul(0.02426, c))), sf)

print('TR21 P=2 C=5:', fmt(tr21(2.0, 5.0, 1.0)))
# Season from May 21: cu of May 2.0 in over 11 days -> full month 31*2/11
c = div(mul(31.0, 2.0), 11.0)
re = tr21(3.0, c, 1.0)
re = min(re, 3.0)
print('TR21 May 21 start: C', fmt(c), 're', fmt(div(mul(re, 11.0), 31.0)))
# One-month season June 5..June 24 (20 days), cu 1.5, P 2.0
c = div(mul(30.0, 1.5), 20.0)
re = min(tr21(2.0, c, 1.0), 2.0)
print('TR21 June 5-24: C', fmt(c), 're', fmt(div(mul(re, 20.0), 30.0)))
# Last month October ending Oct 10, cu 0.8, P 1.0, sf of D=2
sf2 = storage(2.0)
c = div(mul(31.0, 0.8), 10.0)
re = min(tr21(1.0, c, F(sf2)), 1.0)
print('TR21 Oct 10 end: C', fmt(c), 're', fmt(div(mul(re, 10.0), 31.0)))

def usbr(p):
    t = [(1, 0.0, 0.95, 0), (2, 0.95, 0.90, 1), (3, 1.85, 0.82, 2), (4, 2.67, 0.65, 3),
         (5, 3.32, 0.45, 4), (6, 3.77, 0.25, 5)]
    if p <= 1: return mul(0.95, p)
    for hi, a, b, lo in t[1:]:
        if p <= hi: return add(a, mul(b, sub(p, float(lo))))
    return add(4.02, mul(0.05, sub(p, 6.0)))

for p in (0.5, 2.5, 7.0, 4.5):
    print('USBR', p, fmt(usbr(p)))

# Off-season credit: smef 0.5, 1 inch, 100 acres
base = div(mul(mul(0.5, 1.0), 100.0), 12.0)
print('wbuild full month:', fmt(base))
print('wbuild May 10/31:', fmt(mul(base, div(10.0, 31.0))))
print('wbuild Oct 17/31:', fmt(mul(base, div(17.0, 31.0))))
print('wbuild Oct 31 1/31:', fmt(mul(base, div(1.0, 31.0))))
print('wbuild Apr 1/30:', fmt(mul(base, div(1.0, 30.0))))
# daily credit 0.1 in/day, smef 0.5, 120 acres
print('wbu day 0.1:', fmt(div(mul(mul(0.1, 0.5), 120.0), 12.0)))

# ---- crop factors (cropfac): profile temperatures and 40-degree daylight
TM = [20, 25, 35, 45, 55, 65, 72, 70, 60, 48, 35, 25]
P40 = HRS[40]
MID = [16, 45, 75, 105, 136, 166, 197, 228, 258, 289, 319, 350]
print('kc pct 9:', fmt(add(0.35, div(mul(float(9 - 5), sub(0.4, 0.35)), 5.0))))
print('kt TR21 55F:', fmt(sub(mul(0.0173, 55.0), 0.314)), 'f May:', fmt(div(mul(55.0, 10.01), 100.0)))
print('kt TR21 60F:', fmt(sub(mul(0.0173, 60.0), 0.314)), 'f Sep:', fmt(div(mul(60.0, 8.39), 100.0)))
print('pct Sep:', int(mul(div(137, 152), 100.0)), 'pct May:', int(mul(div(15, 152), 100.0)))
print('pct June 5-24:', int(mul(div(10, 19), 100.0)))
# Annual crop from September 10: reference day Sep 20 (263) between 258 and 289.
r = div(263 - 258, 289 - 258)
print('Sep 10 temps:', fmt(add(60.0, mul(sub(48.0, 60.0), r))),
      'days:', fmt(div(mul(add(8.39, mul(sub(7.75, 8.39), r)), 21.0), 30.0)))
# December from the 10th: December's own values, daylight x 22/31
print('Dec 10 days:', fmt(div(mul(6.54, 22.0), 31.0)))
# January 5..12 season: January's values, daylight x 27/31
print('Jan 5 days:', fmt(div(mul(6.75, 27.0), 31.0)))
# Perennial April 1 - October 31: reference day 106 between 105 and 136
r = div(106 - 105, 136 - 105)
temps = add(45.0, mul(sub(55.0, 45.0), r))
days = div(mul(add(8.93, mul(sub(10.01, 8.93), r)), 30.0), 30.0)
print('perennial temps:', fmt(temps), 'days:', fmt(days), 'f:', fmt(div(mul(temps, days), 100.0)),
      'kt:', fmt(sub(mul(0.0173, temps), 0.314)))
c5 = add(0.2, mul(0.04, 4.0)); c6 = add(0.2, mul(0.04, 5.0))
print('perennial kc day 106:', fmt(add(c5, div(mul(float(106 - 105), sub(c6, c5)), float(120 - 105)))))
print('perennial kc May:', fmt(add(0.2, mul(0.04, 6.0))), 'Oct:', fmt(add(0.2, mul(0.04, 16.0))))
print('f 35.9F 10.09:', fmt(div(mul(35.9, 10.09), 100.0)))
