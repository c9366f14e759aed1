#!/usr/bin/env python3
# Derivation of the expected rows of the project-table unit tests: 32-bit
# sums and quotients in the order the tables compute them, fields in the
# widths of the report (Jan 6, Feb-Mar 7, Apr-Oct 8, Nov 7, Dec 6, annual 10,
# AF/ac 7).
import struct

def f(x):
    return struct.unpack('f', struct.pack('f', x))[0]

W = [6, 7, 7, 8, 8, 8, 8, 8, 8, 8, 7, 6]

def F(v, w, d):
    s = '%.*f' % (d, v)
    if d == 0:
        s = s + '.'
    if s.startswith('0.') and len(s) > w:
        s = s[1:]
    return s.rjust(w) if len(s) <= w else '*' * w

def row(year, area, vals, ann, afac, d, dafac, area_int=False):
    s = ' %4d  ' % year + (('%7d' % area) if area_int else F(area, 7, 0))
    s += ''.join(F(v, w, d) for v, w in zip(vals, W))
    return s + F(ann, 10, d) + F(afac, 7, dafac)

def mean(area, vals, ann, afac, d, area_int=False):
    s = ' Mean  ' + (('%7d' % area) if area_int else F(area, 7, 0))
    s += ''.join(F(v, w, d) for v, w in zip(vals, W))
    return s + F(ann, 10, d) + F(afac, 7, 2)

def fsum(xs):
    t = f(0.0)
    for x in xs:
        t = f(t + f(x))
    return t

def div(a, b):
    return f(f(a) / f(b))

# Structure scenario: STR_A printed, STR_B (output type 0) only in the total.
a1 = [0, 0, 10, 20, 100, 200, 300, 250, 100, 50, 0, 0]
a2 = [2 * m for m in range(1, 13)]
b1 = [10] * 12
b2 = [6] * 12; b2[4] = -999
print('STR_A rows')
r1, r2 = fsum(a1), fsum(a2)
print(repr(row(2000, 100, a1, r1, div(r1, 100), 0, 2)))
print(repr(row(2001, 0, a2, r2, 0.0, 0, 2)))
arav = div(fsum([100, 0]), 2)
print(repr(mean(arav, [div(f(a + b), 2) for a, b in zip(a1, a2)], div(fsum([r1, r2]), 2),
               div(div(fsum([r1, r2]), 2), arav), 0)))
print('Project rows')
p1 = [f(a + b) for a, b in zip(a1, b1)]
p2 = [f(a + b) if b > -998 else -999.0 for a, b in zip(a2, b2)]
pann1 = f(r1 + fsum(b1))
pja = [f(150.7), f(50.2)]
print(repr(row(2000, int(pja[0]), p1, pann1, div(pann1, pja[0]), 0, 2, True)))
print(repr(row(2001, int(pja[1]), p2, -999.0, -999.0, 0, 2, True)))
marea = int(div(fsum(pja), 2))
mm = [div(f(x + y), 2) if y > -998 else x for x, y in zip(p1, p2)]
print(repr(mean(marea, mm, pann1, div(pann1, marea), 0, True)))

# Supply-limited use: every month 1 acre-foot for both structures.
print('wsl STR_A')
one = [1.0] * 12
print(repr(row(2000, 100, one, 12, div(12, 100), 0, 2)))
print(repr(row(2001, 0, one, 12, 0.0, 0, 2)))
print(repr(mean(arav, one, 12, div(12, arav), 0)))
print('wsl project')
two = [2.0] * 12
print(repr(row(2000, int(pja[0]), two, 24, div(24, pja[0]), 0, 2, True)))
print(repr(row(2001, int(pja[1]), two, 24, div(24, pja[1]), 0, 2, True)))
print(repr(mean(marea, two, 24, div(24, marea), 0, True)))

# Climate-station scenario: hundredths of the requirement, acreage / 100.
print('station')
c1 = [-999, 0, 0, 40, 120, 210, 330, 260, 90, 60, 0, 0]
c2 = [10 * m for m in range(1, 13)]
c3 = [10] * 11 + [-999]
def h(v):
    return div(v, 100) if v >= 0 else float(v)
b = [[h(v) for v in c] for c in (c1, c2, c3)]
area = div(260, 100)
rr2 = fsum(b[1])
print(repr(row(2000, area, b[0], -999.0, -999.0, 0, 0)))
print(repr(row(2001, area, b[1], rr2, f(div(rr2, 260) * f(100)), 2, 2)))
print(repr(row(2002, area, b[2], -999.0, -999.0, 2, 2)))
arav = div(fsum([area] * 3), 3)
ms = []
for m in range(12):
    known = [b[y][m] for y in range(3) if b[y][m] > -998]
    ms.append(div(fsum(known), len(known)) if known else -999.0)
print(repr(mean(arav, ms, rr2, div(rr2, arav), 2)))
