#!/usr/bin/env python3
"""Generates the daily benchmark scenario: 70 climate stations, 50 years
(1950-1999), 300 structures with two stations and three crops each,
Penman-Monteith with curve-number effective precipitation.

    gen_daily_bench.py <folder>

Writes bench.rcu and every file it names into <folder> (about 70 MB,
most of it the six daily weather files).  Fixed seed: the same files on
every run.
"""
import math
import os
import random
import shutil
import sys

NSTA, Y1, Y2, NSTR = 70, 1950, 1999, 300
HERE = os.path.dirname(os.path.abspath(__file__))


def mdays(y):
    return [31, 29 if y % 4 == 0 else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def main(out):
    os.makedirs(out, exist_ok=True)
    rnd = random.Random(50)
    sta = ['BST%02d' % (i + 1) for i in range(NSTA)]
    lat = [37.0 + 4.0 * rnd.random() for _ in sta]
    elev = [4500.0 + 2500.0 * rnd.random() for _ in sta]

    with open(os.path.join(out, 'bench.cli'), 'w') as f:
        f.write('# Benchmark climate stations\n')
        for s, la, el in zip(sta, lat, elev):
            f.write('%-12s%6.2f%9.1f%s%6.2f%6.2f\n' % (s, la, el, ' ' * 56, 4.92, 6.56))

    with open(os.path.join(out, 'bench.str'), 'w') as f:
        f.write('# Benchmark structures\n')
        for i in range(NSTR):
            a, b = i % NSTA, (i * 7 + 3) % NSTA
            if a == b:
                b = (b + 1) % NSTA
            f.write('%-12s%6.2f%9.1f  %-20s%-8s  %-24s%4d%8.2f\n' % (
                'B%02d%04d' % (i % 40 + 1, i + 1), lat[a], elev[a], 'COUNTY', '10190007',
                'BENCH DITCH %d' % (i + 1), 2, 0.17))
            f.write('%-12s%6.2f%9.2f\n' % (sta[a], 0.5, 0.5))
            f.write('%-12s%6.2f%9.2f\n' % (sta[b], 0.5, 0.5))

    shutil.copy(os.path.join(HERE, '..', 'examples', 'daily', 'daily.cch'), os.path.join(out, 'bench.cch'))
    shutil.copy(os.path.join(HERE, '..', 'examples', 'daily', 'daily.kpm'), os.path.join(out, 'bench.kpm'))

    with open(os.path.join(out, 'bench.cds'), 'w') as f:
        f.write('# Benchmark crop distribution\n    1/%4d        12/%4d       CYR\n' % (Y1, Y2))
        for y in range(Y1, Y2 + 1):
            for i in range(NSTR):
                tot = 1000.0 + 10.0 * (i % 50)
                f.write('%4d %s %.1f 3\n' % (y, 'B%02d%04d' % (i % 40 + 1, i + 1), tot))
                for c, fr in (('ALFALFA', 0.40), ('CORN_GRAIN', 0.35), ('GRASS_PASTURE', 0.25)):
                    f.write('  %-14s %.3f %.1f\n' % (c, fr, fr * tot))

    with open(os.path.join(out, 'bench.fd'), 'w') as f:
        f.write('# Benchmark frost dates\n    1/%4d        12/%4d       CYR\n' % (Y1, Y2))
        for y in range(Y1, Y2 + 1):
            for s in sta:
                d = rnd.randint(0, 12)
                f.write('%4d %-12s   04/%02d   05/%02d   10/%02d   10/%02d\n' % (y, s, 8 + d, 15 + d, 1 + d, 12 + d))

    files = {k: open(os.path.join(out, 'bench.' + k), 'w') for k in ('tmx', 'tmn', 'pdy', 'sol', 'vap', 'wnd')}
    for k, f in files.items():
        f.write('# Benchmark daily series %s\n    1/%4d        12/%4d       CYR\n' % (k, Y1, Y2))
    for y in range(Y1, Y2 + 1):
        for m in range(1, 13):
            nd = mdays(y)[m - 1]
            first = sum(mdays(y)[:m - 1])
            for si, s in enumerate(sta):
                key = '%4d  %2d %-12s' % (y, m, s)
                rows = {k: [] for k in files}
                for d in range(1, 32):
                    if d > nd:
                        for k in rows:
                            rows[k].append('-999.00')
                        continue
                    season = math.sin(2 * math.pi * (first + d - 105) / 365.0)
                    wet = rnd.random() < 0.2
                    tx = 60.0 + 26.0 * season + rnd.uniform(-8, 8)
                    tn = tx - 27.0 + rnd.uniform(-4, 4)
                    tdew = (tn - 32.0) * 5.0 / 9.0 - rnd.uniform(0.5, 4.0)
                    rows['tmx'].append('%.1f' % tx)
                    rows['tmn'].append('%.1f' % tn)
                    rows['pdy'].append('%.2f' % (rnd.uniform(0.01, 0.8) if wet else 0.0))
                    rows['sol'].append('%.1f' % ((410.0 + 250.0 * season) * (0.5 if wet else 0.9)))
                    rows['vap'].append('%.2f' % (6.108 * math.exp(17.27 * tdew / (tdew + 237.3))))
                    rows['wnd'].append('%.1f' % (100.0 + 80.0 * rnd.random()))
                for k, f in files.items():
                    f.write(key + ''.join('%8s' % v for v in rows[k]) + '\n')
    for f in files.values():
        f.close()

    with open(os.path.join(out, 'bench.ccu'), 'w') as f:
        f.write('''# Benchmark control file
Daily benchmark: 300 structures, 70 stations, 50 years
Penman-Monteith, SCS curve-number effective precipitation
Irrigation water requirement only
%d %d
3
5 70.0 82.0 92.0
1
0
0
0
0.0 0.0 0.0
0
0.0
1
     0
0
    0
         0.
    0
    0
''' % (Y1, Y2))

    with open(os.path.join(out, 'bench.rcu'), 'w') as f:
        for kw, ext in (('CUControl', 'ccu'), ('ClimateStation', 'cli'), ('Structure', 'str'),
                        ('FrostDate_Yearly', 'fd'), ('CropCharacteristic', 'cch'),
                        ('CropDistribution_Yearly', 'cds'), ('Penman_CropCoefficient', 'kpm'),
                        ('MaxTemperature_Daily', 'tmx'), ('MinTemperature_Daily', 'tmn'),
                        ('Precipitation_Daily', 'pdy'), ('SolarRadiation_Daily', 'sol'),
                        ('VaporPressure_Daily', 'vap'), ('Wind_Daily', 'wnd')):
            f.write('%s = bench.%s\n' % (kw, ext))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'bench/out/daily')
