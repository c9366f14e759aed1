#!/usr/bin/env python3
"""Generates the monthly Blaney-Criddle benchmark scenario at full capacity:
1199 structures, 129 years (1872-2000), 10 climate stations, three crops
per structure-year, SCS TR-21 effective precipitation, detailed tables and
district output on.

    gen_monthly_bench.py <folder>

Writes bench.rcu and every file it names into <folder> (about 25 MB, most
of it the crop distribution).  The crop characteristics and coefficients
are those of the bundled demo scenario.  Fixed seed: the same files on
every run.
"""
import os
import random
import shutil
import sys

NSTA, Y1, Y2, NSTR = 10, 1872, 2000, 1199
HERE = os.path.dirname(os.path.abspath(__file__))
TBASE = [25.0, 31.0, 37.5, 46.5, 56.0, 64.5, 71.5, 69.0, 60.0, 48.5, 35.5, 27.5]
PBASE = [0.45, 0.50, 1.10, 1.80, 2.60, 1.70, 1.60, 1.40, 1.20, 1.00, 0.70, 0.50]
CROPS = (('ALFALFA', 0.40), ('CORN_GRAIN', 0.35), ('WHEAT_SPRING', 0.25),
         ('GRASS_PASTURE', 0.40), ('WHEAT_FALL', 0.35), ('CORN_GRAIN', 0.25))


def main(out):
    os.makedirs(out, exist_ok=True)
    rnd = random.Random(129)
    sta = ['MST%02d' % (i + 1) for i in range(NSTA)]
    lat = [38.5 + 3.0 * rnd.random() for _ in sta]
    elev = [4300.0 + 2000.0 * rnd.random() for _ in sta]
    hdr = '    1/%4d        12/%4d       CYR\n' % (Y1, Y2)

    with open(os.path.join(out, 'bench.cli'), 'w') as f:
        f.write('# Benchmark climate stations\n')
        for s, la, el in zip(sta, lat, elev):
            f.write('%-12s%6.2f%9.1f\n' % (s, la, el))

    with open(os.path.join(out, 'bench.str'), 'w') as f:
        f.write('# Benchmark structures\n')
        for i in range(NSTR):
            a, b = i % NSTA, (i * 3 + 1) % NSTA
            if a == b:
                b = (b + 1) % NSTA
            f.write('%-12s%6.2f%9.1f  %-20s%-8s  %-24s%4d%8.2f\n' % (
                'M%02d%04d' % (i % 40 + 1, i + 1), lat[a], elev[a], 'COUNTY', '10190007',
                'BENCH DITCH %d' % (i + 1), 2, 0.17))
            f.write('%-12s%6.2f%9.2f\n' % (sta[a], 0.6, 0.6))
            f.write('%-12s%6.2f%9.2f\n' % (sta[b], 0.4, 0.4))

    for name in ('cch', 'kbc'):
        shutil.copy(os.path.join(HERE, '..', 'examples', 'demo', 'demo.' + name),
                    os.path.join(out, 'bench.' + name))

    with open(os.path.join(out, 'bench.tmp'), 'w') as t, open(os.path.join(out, 'bench.prc'), 'w') as p:
        t.write('# Benchmark monthly mean temperature\n' + hdr)
        p.write('# Benchmark monthly precipitation\n' + hdr)
        for y in range(Y1, Y2 + 1):
            for s in sta:
                t.write('%4d %-12s' % (y, s) + ''.join('%8.2f' % (v + rnd.uniform(-2.0, 2.0)) for v in TBASE) + '\n')
                p.write('%4d %-12s' % (y, s) + ''.join('%8.2f' % (v * rnd.uniform(0.5, 1.5)) for v in PBASE) + '\n')

    with open(os.path.join(out, 'bench.fd'), 'w') as f:
        f.write('# Benchmark frost dates\n' + hdr)
        for y in range(Y1, Y2 + 1):
            for s in sta:
                d = rnd.randint(0, 9)
                f.write('%4d %-12s   04/%02d   04/%02d   10/%02d   10/%02d\n' % (y, s, 10 + d, 20 + d, 5 + d, 15 + d))

    with open(os.path.join(out, 'bench.cds'), 'w') as f:
        f.write('# Benchmark crop distribution\n' + hdr)
        for y in range(Y1, Y2 + 1):
            for i in range(NSTR):
                tot = 1000.0 + 10.0 * (i % 50)
                f.write('%4d %s %.1f 3\n' % (y, 'M%02d%04d' % (i % 40 + 1, i + 1), tot))
                for c, fr in CROPS[3 * (i % 2):3 * (i % 2) + 3]:
                    f.write('  %-14s %.3f %.1f\n' % (c, fr, fr * tot))

    with open(os.path.join(out, 'bench.ccu'), 'w') as f:
        f.write('# Monthly benchmark at full capacity\n'
                'Monthly benchmark: 1199 structures, 129 years\n'
                'Blaney-Criddle (SCS TR-21) with SCS effective precipitation\n'
                'Detailed tables and district totals\n'
                '%d %d\n1\n1\n1\n0\n1\n0\n0.0 0.0 0.0\n0\n0.5\n11\n     0\n1\n    0\n         0.\n' % (Y1, Y2))

    with open(os.path.join(out, 'bench.rcu'), 'w') as f:
        for k, e in (('CUControl', 'ccu'), ('ClimateStation', 'cli'), ('Structure', 'str'),
                     ('MeanTemperature_Monthly', 'tmp'), ('Precipitation_Monthly', 'prc'),
                     ('FrostDate_Yearly', 'fd'), ('CropCharacteristic', 'cch'),
                     ('CropDistribution_Yearly', 'cds'), ('Blaney-Criddle_CropCoefficient', 'kbc')):
            f.write('%s = bench.%s\n' % (k, e))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, 'out', 'monthly'))
