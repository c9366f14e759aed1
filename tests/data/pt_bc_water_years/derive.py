#!/usr/bin/env python3
# Expected pt.cir and pt.ddc of this case, in 32-bit arithmetic.
#
# One station at 40 N with 50 F in every month (June 1951 missing), two
# ditches on it with weight 1, alfalfa from January 1 to December 31 (frost
# dates 01/01 and 12/31), original Blaney-Criddle (kt = 1), kc 1.00 at every
# day point, no effective precipitation.  So every month
#   cu = kt * f * kc * e = 50 * p / 100 inches (p: daytime-hours percent of
#   the 40-degree row, since the latitude is exactly 40), and
#   reqt = cu * acres / 12 acre-feet; June 1951 is missing (-999).
# DITCH_A has 100 acres in 1950 and 1951 and 0 in 1952; DITCH_B 50 acres.
import struct, sys

def f(x):
    return struct.unpack('f', struct.pack('f', x))[0]

P40 = [6.75, 6.72, 8.32, 8.93, 10.01, 10.09, 10.22, 9.55, 8.39, 7.75, 6.73, 6.54]
YEARS = [1950, 1951, 1952]
AREA = {'DITCH_A': [100.0, 100.0, 0.0], 'DITCH_B': [50.0, 50.0, 50.0]}
IDS = ['DITCH_A', 'DITCH_B']
NAMES = {'DITCH_A': 'DITCH A', 'DITCH_B': 'DITCH B'}

def cu(y, m):
    if y == 1 and m == 5:
        return None
    fac = f(f(f(50.0) * f(P40[m])) / f(100.0))
    return f(f(f(f(1.0) * fac) * f(1.0)) * f(1.0))

def requirements():
    """The computed requirement of every ditch and year index, 12 months."""
    reqt = {}
    for s in IDS:
        for y in range(3):
            row = []
            for m in range(12):
                c = cu(y, m)
                row.append(-999.0 if c is None else f(f(f(0.0) + f(f(c * f(AREA[s][y])) / f(12.0)))))
            reqt[s, y] = row
    return reqt

W = [6, 7, 7, 8, 8, 8, 8, 8, 8, 8, 7, 6]

def F(v, w, d):
    s = '%.*f' % (d, v)
    if d == 0:
        s += '.'
    return s.rjust(w) if len(s) <= w else '*' * w

def fsum(xs):
    t = f(0.0)
    for x in xs:
        t = f(t + f(x))
    return t

def write(outdir, reqt, mode=''):
    """pt.cir and pt.ddc of the requirements reqt into outdir; mode 'cyr' for
    calendar-year river-model rows (pt.ddc only), 'typ0' for output type 0
    (pt.cir only)."""
    q = ' '
    out = []
    # Header of the report (clock frozen at 2026-01-02 03:04:05).
    out.append('Brenloc Version ' + '14.0.1'.ljust(12) + '  ' + '10/04/21    '.rjust(16))
    out.append('Scenario name: ' + 'pt'.ljust(200))
    out.append('Model execution time: 01-02-2026  03:04:05')
    out.append('Project tables and river-model file'.ljust(120))
    out.append('Constant 50 F temperatures, full-year alfalfa season'.ljust(120))
    out.append('June 1951 temperature missing'.ljust(120))
    out.append('')
    title = ' ' * 35 + q + ' CROP IRRIGATION WATER REQUIREMENT (acre-ft)' + q + ' ' * 39
    method = ' ' * 35 + q + '     Based on Blaney-Criddle Methodology' + q + ' ' * 43
    head = q + 'Year' + q + '  ' + q + 'Area' + q + ' ' + q + 'Jan' + q + '  ' + q + 'Feb' + q + '  ' + q + 'Mar' + q
    for mn in ['Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct']:
        head += '   ' + q + mn + q
    head += '  ' + q + 'Nov' + q + ' ' + q + 'Dec' + q + '  ' + q + 'Annual' + q + ' ' + q + 'AF/ac'
    proj_m = [[f(0.0)] * 12 for _ in range(3)]
    proj_miss = [[False] * 12 for _ in range(3)]
    proj_a = [f(0.0)] * 3
    proj_amiss = [False] * 3
    # Output type 0 ("typ0", case pt_bc_output_type_0): no structure table is
    # written, the project table still sums every structure.
    typ0 = mode == 'typ0'
    for s in IDS:
        block = []
        block.append('_' + (s.ljust(12) + NAMES[s]).ljust(40) + q + ' ' * 78)
        block += [title, method, '=' * 120, head, '-' * 120]
        righ, down, nd, ptot, npt = [], [f(0.0)] * 12, [0] * 12, f(0.0), 0
        for y in range(3):
            r, miss = f(0.0), False
            for m in range(12):
                v = reqt[s, y][m]
                if v > -998:
                    r = f(r + v)
                    down[m] = f(down[m] + v)
                    nd[m] += 1
                else:
                    miss = True
            if miss:
                r = -999.0
            else:
                ptot = f(ptot + r)
                npt += 1
            righ.append(r)
            a = AREA[s][y]
            afac = -999.0 if miss else (f(r / f(a)) if a != 0 else 0.0)
            block.append(' %4d  ' % YEARS[y] + F(a, 7, 0) + ''.join(F(v, w, 0) for v, w in zip(reqt[s, y], W)) +
                       F(r, 10, 0) + F(afac, 7, 2))
            # project sums
            if r > -998:
                proj_a[y] = f(proj_a[y] + r)
            else:
                proj_amiss[y] = True
            for m in range(12):
                v = reqt[s, y][m]
                if v > -998:
                    proj_m[y][m] = f(proj_m[y][m] + v)
                else:
                    proj_miss[y][m] = True
        block.append('-' * 120)
        arav = f(fsum(AREA[s]) / f(3.0))
        means = [f(down[m] / f(nd[m])) if nd[m] else -999.0 for m in range(12)]
        mann = f(ptot / f(npt)) if npt else -999.0
        mafac = (f(mann / arav) if arav != 0 else 0.0) if npt else -999.0
        block.append(q + 'Mean' + q + ' ' + F(arav, 7, 0) + ''.join(F(v, w, 0) for v, w in zip(means, W)) +
                   F(mann, 10, 0) + F(mafac, 7, 2))
        block += [' ' * 120, ' ' * 120]
        if not typ0:
            out += block
    # Project total: pjarea = 150, 150, 50.
    pja = [f(150.0), f(150.0), f(50.0)]
    out.append(q + 'Project Total' + q + ' ' * 105)
    out += [title, method, '=' * 120, head, '-' * 120]
    msum, mcnt, asum, acnt = [f(0.0)] * 12, [0] * 12, f(0.0), 0
    for y in range(3):
        vals = []
        for m in range(12):
            if proj_miss[y][m]:
                vals.append(-999.0)
            else:
                vals.append(proj_m[y][m])
                msum[m] = f(msum[m] + proj_m[y][m])
                mcnt[m] += 1
        if proj_amiss[y]:
            ann, afac = -999.0, -999.0
        else:
            ann = proj_a[y]
            afac = f(ann / pja[y]) if pja[y] != 0 else 0.0
            asum = f(asum + ann)
            acnt += 1
        out.append(' %4d  ' % YEARS[y] + '%7d' % int(pja[y]) + ''.join(F(v, w, 0) for v, w in zip(vals, W)) +
                   F(ann, 10, 0) + F(afac, 7, 2))
    out.append('-' * 120)
    marea = int(f(fsum(pja) / f(3.0)))
    means = [f(msum[m] / f(mcnt[m])) if mcnt[m] else -999.0 for m in range(12)]
    mann = f(asum / f(acnt)) if acnt else -999.0
    mafac = (f(mann / f(marea)) if marea != 0 else 0.0) if acnt else -999.0
    out.append(q + 'Mean' + q + ' ' + '%7d' % marea + ''.join(F(v, w, 0) for v, w in zip(means, W)) +
               F(mann, 10, 0) + F(mafac, 7, 2))
    out += [' ' * 120, ' ' * 120]
    open(outdir + '/pt.cir', 'w').write('\n'.join(out) + '\n')
    if typ0:
        return

    # River-model file.  Water years (this case): lines for 1951 and 1952 only,
    # October-December of the year before and January-September of the year.
    # Calendar years ("cyr", case pt_bc_calendar_years): one line per year.
    calendar = mode == 'cyr'
    ddc = ['# File of tollbeck formatted CU results generated by tarvox' + ' ' * 54,
           '    1/1950  -     12/1952 ACFT' + ('  CYR' if calendar else '  WYR') + ' ' * 78]
    for y in range(3 if calendar else 2):
        for s in IDS:
            if calendar:
                year, vals = YEARS[y], reqt[s, y]
            else:
                year, vals = YEARS[y] + 1, reqt[s, y][9:12] + reqt[s, y + 1][0:9]
            ddc.append('%4d %-12s' % (year, s) + ''.join(F(v, 8, 0) for v in vals))
    open(outdir + '/pt.ddc', 'w').write('\n'.join(ddc) + '\n')
    if calendar:
        import os
        os.remove(outdir + '/pt.cir')


if __name__ == '__main__':
    write(sys.argv[1], requirements(), sys.argv[2] if len(sys.argv) > 2 else '')
