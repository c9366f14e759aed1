#!/usr/bin/env python3
# Requirement files of two cases and their expected pt.cir and pt.ddc: the
# scenario of ../pt_bc_water_years (two ditches, 1950-1952, water-year
# river-model rows), its computed requirements replaced by hand.
#
#   derive.py rcr   this case: pt.rcr (calendar years) replaces the whole
#                   table, pt.epr is read and changes nothing
#   derive.py pcr   ../pcr_water_years: pt.pcr (water years) replaces the
#                   months it gives
# Run from the case folder; writes input/pt.rcr (or input/pt.pcr) and
# expected/.
#
# Rules: a whole-table file starts from -999 everywhere; a value of -999
# or below leaves the month as it stands (-998.9 replaces it); a calendar
# line gives January-December of its year; a water-year line of year Y
# gives October-December of Y-1 (positions 1-3) and January-September of Y
# (4-12), so the study's first line gives January-September 1950 and the
# line of 1953 October-December 1952.
import importlib.util, os, sys

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location('pt', os.path.join(here, '..', 'pt_bc_water_years', 'derive.py'))
pt = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pt)
f = pt.f

def header(y1, y2, kind):
    return '    1/%4d        12/%4d       %s' % (y1, y2, kind)

def line(year, sid, vals):
    return '%4d %-12s' % (year, sid) + ''.join('%8.1f' % v for v in vals)

def apply(reqt, year, sid, vals, water):
    for p, x in enumerate(vals, start=1):
        if x <= -999.0:
            continue
        if water:
            y, m = (year - 1 - 1950, p + 8) if p <= 3 else (year - 1950, p - 4)
        else:
            y, m = year - 1950, p - 1
        if 0 <= y <= 2 and (sid, y) in reqt:
            reqt[sid, y][m] = f(x)

mode = sys.argv[1]
reqt = pt.requirements()
if mode == 'rcr':
    a1950 = [10.0 + k for k in range(12)]
    a1950[1] = -998.9                       # applied: a missing February
    a1951 = [40.0 + 2 * k for k in range(12)]
    a1952 = [25.0] * 12
    a1952[7] = -999.0                       # passed over: stays missing
    lines = [(1949, 'DITCH_B', [1.0] * 12), (1950, 'DITCH_A', a1950), (1951, 'DITCH_A', [99.0] * 12),
             (1951, 'DITCH_C', [5.0] * 12), (1951, 'DITCH_A', a1951), (1952, 'DITCH_A', a1952),
             (1953, 'DITCH_B', [7.0] * 12)]
    for k in reqt:
        reqt[k] = [-999.0] * 12
    for year, sid, vals in lines:
        if 1950 <= year <= 1952:
            apply(reqt, year, sid, vals, False)
    text = ['# Replacement requirements, calendar years', header(1949, 1953, 'CYR')]
    open('input/pt.rcr', 'w').write('\n'.join(text + [line(*l) for l in lines]) + '\n')
else:
    b1950 = [60.0 + k for k in range(12)]   # October-December 1949 precede the study
    b1951 = [80.0 + k for k in range(12)]
    b1951[1] = -998.9                       # November 1950: applied
    b1951[5] = -999.0                       # March 1951: the computed requirement stays
    b1953 = [3.0, 4.0, 5.0] + [88.0] * 9    # October-December 1952; 1953 is after the study
    lines = [(1950, 'DITCH_B', b1950), (1951, 'DITCH_B', b1951), (1953, 'DITCH_B', b1953),
             (1954, 'DITCH_B', [9.0] * 12)]
    for year, sid, vals in lines:
        if 1950 <= year <= 1953:
            apply(reqt, year, sid, vals, True)
    text = ['# Partial replacement requirements, water years', header(1949, 1953, 'WYR')]
    open('input/pt.pcr', 'w').write('\n'.join(text + [line(*l) for l in lines]) + '\n')
pt.write('expected', reqt)
