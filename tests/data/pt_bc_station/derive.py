#!/usr/bin/env python3
# Expected pt.cir of this climate-station scenario, in 32-bit arithmetic.
#
# The same ditches and climate as ../pt_bc_water_years (reqt = 50 * p / 100
# * acres / 12 acre-feet), with December 1950, June 1951 and January 1952
# missing, and the analysis type 0: the
# report shows hundredths of the requirement (negative values, -999, are not
# divided) and of the acreage, two decimals (a year whose January is negative
# would have none), AF/ac = annual / acres * 100, and no project table.
import struct, sys

def f(x):
    return struct.unpack('f', struct.pack('f', x))[0]

P40 = [6.75, 6.72, 8.32, 8.93, 10.01, 10.09, 10.22, 9.55, 8.39, 7.75, 6.73, 6.54]
YEARS = [1950, 1951, 1952]
# In a climate-station scenario a parcel's area is 100 x its fraction
# (1.000 here), whatever the record's total: 100 acres every year.
AREA = {'DITCH_A': [100.0, 100.0, 100.0], 'DITCH_B': [100.0, 100.0, 100.0]}
IDS = ['DITCH_A', 'DITCH_B']
NAMES = {'DITCH_A': 'DITCH A', 'DITCH_B': 'DITCH B'}
W = [6, 7, 7, 8, 8, 8, 8, 8, 8, 8, 7, 6]

def reqt(s, y, m):
    if (y, m) in ((0, 11), (1, 5), (2, 0)):
        return -999.0
    fac = f(f(f(50.0) * f(P40[m])) / f(100.0))
    c = f(f(f(f(1.0) * fac) * f(1.0)) * f(1.0))
    return f(f(0.0) + f(f(c * f(AREA[s][y])) / f(12.0)))

def F(v, w, d):
    s = '%.*f' % (d, v)
    if d == 0:
        s += '.'
    return s.rjust(w) if len(s) <= w else '*' * w

q = ' '
out = ['Brenloc Version ' + '14.0.1'.ljust(12) + '  ' + '10/04/21    '.rjust(16),
       'Scenario name: ' + 'pt'.ljust(200),
       'Model execution time: 01-02-2026  03:04:05',
       'Project table of a climate-station scenario'.ljust(120),
       'Constant 50 F temperatures, full-year alfalfa season'.ljust(120),
       'December 1950, June 1951 and January 1952 temperatures missing'.ljust(120), '']
title = ' ' * 35 + q + ' CROP IRRIGATION WATER REQUIREMENT (acre-ft)' + q + ' ' * 39
method = ' ' * 35 + q + '     Based on Blaney-Criddle Methodology' + q + ' ' * 43
head = q + 'Year' + q + '  ' + q + 'Area' + q + ' ' + q + 'Jan' + q + '  ' + q + 'Feb' + q + '  ' + q + 'Mar' + q
for mn in ['Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct']:
    head += '   ' + q + mn + q
head += '  ' + q + 'Nov' + q + ' ' + q + 'Dec' + q + '  ' + q + 'Annual' + q + ' ' + q + 'AF/ac'
for s in IDS:
    out.append('_' + (s.ljust(12) + NAMES[s]).ljust(40) + q + ' ' * 78)
    out += [title, method, '=' * 120, head, '-' * 120]
    down, nd, ptot, npt, asum = [f(0.0)] * 12, [0] * 12, f(0.0), 0, f(0.0)
    for y in range(3):
        body = []
        for m in range(12):
            v = reqt(s, y, m)
            body.append(f(v / f(100.0)) if v >= 0 else v)
        r, miss = f(0.0), False
        for m in range(12):
            if body[m] > -998:
                r = f(r + body[m])
                down[m] = f(down[m] + body[m])
                nd[m] += 1
            else:
                miss = True
        if miss:
            r = -999.0
        else:
            ptot = f(ptot + r)
            npt += 1
        ta = f(AREA[s][y])
        area = f(ta / f(100.0))
        asum = f(asum + area)
        afac = -999.0 if miss else (f(f(r / ta) * f(100.0)) if ta != 0 else 0.0)
        d = 0 if body[0] < 0 else 2
        out.append(' %4d  ' % YEARS[y] + F(area, 7, 0) + ''.join(F(v, w, d) for v, w in zip(body, W)) +
                   F(r, 10, d) + F(afac, 7, d))
    out.append('-' * 120)
    arav = f(asum / f(3.0))
    means = [f(down[m] / f(nd[m])) if nd[m] else -999.0 for m in range(12)]
    mann = f(ptot / f(npt)) if npt else -999.0
    mafac = (f(mann / arav) if arav != 0 else 0.0) if npt else -999.0
    out.append(q + 'Mean' + q + ' ' + F(arav, 7, 0) + ''.join(F(v, w, 2) for v, w in zip(means, W)) +
               F(mann, 10, 2) + F(mafac, 7, 2))
    out += [' ' * 120, ' ' * 120]
open(sys.argv[1] + '/pt.cir', 'w').write('\n'.join(out) + '\n')
