#!/usr/bin/env python3
"""Monthly Blaney-Criddle run at full capacity.

Generates a scenario of 1199 structures in 12 water districts, 129 years
(1872-2000) and 36 climate stations, each structure served by one to three
stations (some with a temperature lapse rate), two to five parcels per
structure-year, a few missing monthly values filled by the run, detailed
tables (.obc) and district output switched on.  Runs build/brenloc on it in
bench/out/bc_full_capacity (see benchrun.py) and prints the wall time, the
plain floor of reading the inputs and writing the same bytes, their ratio,
the peak memory of the run and the bytes of every file it wrote.

    bench/bc_full_capacity.py [--regen] [--eff N] [--brenloc PATH] [--digest] [--repeat N]

--eff N picks the effective-precipitation method (1 SCS TR-21, the default;
2 USBR).  The scenario is generated once (about 20 MB) with a fixed seed and
reused, only its control file following --eff; --regen writes it again.
--digest runs under a clock frozen by faketime and adds an MD5 digest per
file, so that two builds can be shown to write the same bytes; --repeat N
takes the best of N runs and floors (default 5).  Standard library only.
The water-budget benchmark (wb_full_capacity.py) builds on the same
structures, climate and crops and imports the pieces below.
"""
import argparse
import os
import random
import shutil
import sys
import time

sys.dont_write_bytecode = True  # no compiled copy of the import beside the sources
import benchrun  # noqa: E402

HERE = benchrun.HERE
ROOT = benchrun.ROOT
NSTA, Y1, Y2, NSTR, NDIST = 36, 1872, 2000, 1199, 12
TBASE = [24.0, 30.0, 37.0, 46.0, 55.5, 64.0, 71.0, 69.0, 60.5, 48.5, 35.0, 27.0]
PBASE = [0.40, 0.45, 1.00, 1.70, 2.50, 1.60, 1.50, 1.35, 1.15, 0.95, 0.65, 0.45]
CROPS = ('ALFALFA', 'GRASS_PASTURE', 'CORN_GRAIN', 'WHEAT_SPRING', 'WHEAT_FALL')
# Response-file types of the requirement phase and the files they name.
RCU = (('CUControl', 'bench.ccu'), ('ClimateStation', 'bench.cli'),
       ('Structure', 'bench.str'), ('MeanTemperature_Monthly', 'bench.tmp'),
       ('Precipitation_Monthly', 'bench.prc'), ('FrostDate_Yearly', 'bench.fd'),
       ('CropCharacteristic', 'bench.cch'), ('CropDistribution_Yearly', 'bench.cds'),
       ('Blaney-Criddle_CropCoefficient', 'bench.kbc'))


def sid(i):
    """Structure id: the first two characters are its water district."""
    return '%02d%05d' % (i % NDIST + 1, i + 1)


def total_acres(i):
    """Irrigated acres of structure i, the same in every year."""
    return 200.0 + 20.0 * (i % 90)


def generate(out):
    """Stations, structures, climate, frost dates, crops and crop distribution."""
    os.makedirs(out, exist_ok=True)
    rnd = random.Random(36129)
    sta = ['BC%03d' % (k + 1) for k in range(NSTA)]
    lat = [37.0 + 4.0 * rnd.random() for _ in sta]
    elev = [4000.0 + 4000.0 * rnd.random() for _ in sta]
    hdr = '    1/%4d        12/%4d       CYR\n' % (Y1, Y2)

    with open(os.path.join(out, 'bench.cli'), 'w') as f:
        f.write('# Climate stations of the full-capacity scenario\n')
        for s, la, el in zip(sta, lat, elev):
            f.write('%-12s%6.2f%9.1f\n' % (s, la, el))

    with open(os.path.join(out, 'bench.str'), 'w') as f:
        f.write('# Structures of the full-capacity scenario\n')
        for i in range(NSTR):
            n = 1 + i % 3
            ks = rnd.sample(range(NSTA), n)
            w = [round(1.0 / n, 2)] * n
            w[0] = round(1.0 - sum(w[1:]), 2)
            la = 0.0 if i % 17 == 0 else lat[ks[0]] + rnd.uniform(-0.2, 0.2)
            el = elev[ks[0]] + rnd.uniform(-300.0, 300.0)
            f.write('%-12s%6.2f%9.1f  %-20s%-8s  %-24s%4d%8.2f\n' % (
                sid(i), la, el, 'COUNTY %d' % (i % 7), '10190007',
                'DITCH %d' % (i + 1), n, 0.15 + 0.01 * (i % 5)))
            for k, wk in zip(ks, w):
                oro = '   3.5  1' if i % 5 == 0 else ''
                f.write('%-12s%6.2f%9.2f%s\n' % (sta[k], wk, wk, oro))

    for ext in ('cch', 'kbc'):
        shutil.copy(os.path.join(ROOT, 'examples', 'demo', 'demo.' + ext),
                    os.path.join(out, 'bench.' + ext))

    with open(os.path.join(out, 'bench.tmp'), 'w') as t, \
            open(os.path.join(out, 'bench.prc'), 'w') as p:
        t.write('# Monthly mean temperature, degrees F\n' + hdr)
        p.write('# Monthly precipitation, inches\n' + hdr)
        for y in range(Y1, Y2 + 1):
            for k, s in enumerate(sta):
                cool = (elev[k] - 5000.0) * 0.0035
                tv = ['%8.2f' % (v - cool + rnd.uniform(-2.5, 2.5)) for v in TBASE]
                pv = ['%8.2f' % (v * rnd.uniform(0.3, 1.7)) for v in PBASE]
                if y > Y1 and rnd.random() < 0.01:
                    tv[rnd.randrange(12)] = '%8.2f' % -999.0
                if y > Y1 and rnd.random() < 0.01:
                    pv[rnd.randrange(12)] = '%8.2f' % -999.0
                t.write('%4d %-12s%s\n' % (y, s, ''.join(tv)))
                p.write('%4d %-12s%s\n' % (y, s, ''.join(pv)))

    with open(os.path.join(out, 'bench.fd'), 'w') as f:
        f.write('# Last spring and first fall frost dates (28 F and 32 F)\n' + hdr)
        for y in range(Y1, Y2 + 1):
            for s in sta:
                d = rnd.randint(0, 12)
                f.write('%4d %-12s   04/%02d   04/%02d   10/%02d   10/%02d\n'
                        % (y, s, 8 + d, 18 + d, 2 + d, 14 + d))

    with open(os.path.join(out, 'bench.cds'), 'w') as f:
        f.write('# Irrigated acreage by structure, year and crop\n' + hdr)
        for y in range(Y1, Y2 + 1):
            for i in range(NSTR):
                n = 2 + (i + y) % 4
                crops = rnd.sample(CROPS, n)
                fr = [rnd.uniform(0.5, 1.5) for _ in crops]
                tot = total_acres(i)
                f.write('%4d %s %.1f %d\n' % (y, sid(i), tot, n))
                for c, x in zip(crops, fr):
                    x /= sum(fr)
                    f.write('  %-14s %.3f %.1f\n' % (c, x, x * tot))


def write_rcu(path, entries):
    """Response file: one 'type = file' line per (type, file name) pair."""
    with open(path, 'w') as f:
        for key, name in entries:
            f.write('%-30s = %s\n' % (key, name))


def write_control(out, eff):
    """Control file: the only input that depends on the options."""
    with open(os.path.join(out, 'bench.ccu'), 'w') as f:
        f.write('# Control file of the full-capacity scenario\n'
                'Full capacity: 1199 structures, 129 years, 36 stations\n'
                'Monthly Blaney-Criddle, effective precipitation method %d\n'
                'Detailed tables and district totals\n'
                '%d %d\n1\n%d\n1\n0\n1\n0\n0.0 0.0 0.0\n0\n0.5\n11\n'
                '     0\n0\n    0\n         0.\n    0\n    4\n' % (eff, Y1, Y2, eff))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--regen', action='store_true')
    ap.add_argument('--eff', type=int, default=1, choices=(1, 2))
    benchrun.add_run_options(ap)
    a = ap.parse_args()
    out = os.path.join(HERE, 'out', 'bc_full_capacity')
    if a.regen or not os.path.exists(os.path.join(out, 'bench.rcu')):
        t0 = time.perf_counter()
        if os.path.isdir(out):
            shutil.rmtree(out)
        generate(out)
        write_rcu(os.path.join(out, 'bench.rcu'), RCU)
        print('scenario generated in %.1f s' % (time.perf_counter() - t0))
    write_control(out, a.eff)
    print('scenario:     %d structures, %d years, %d stations' % (NSTR, Y2 - Y1 + 1, NSTA))
    benchrun.run_and_report(a.brenloc, out, 'bench', a.digest, a.repeat)


if __name__ == '__main__':
    main()
