#!/usr/bin/env python3
"""Monthly Blaney-Criddle run at full capacity.

Generates a scenario of 1199 structures in 12 water districts, 129 years
(1872-2000) and 36 climate stations, each structure served by one to three
stations (some with a temperature lapse rate), two to five parcels per
structure-year, a few missing monthly values filled by the run, detailed
tables (.obc) and district output switched on.  Runs build/brenloc on it in
bench/out/bc_full_capacity and prints the wall time, the peak memory of the
run and the bytes of every file it wrote.

    bench/bc_full_capacity.py [--regen] [--eff N] [--brenloc PATH] [--digest]

--eff N picks the effective-precipitation method (1 SCS TR-21, the default;
2 USBR).  The scenario is generated once (about 20 MB) with a fixed seed and
reused, only its control file following --eff; --regen writes it again.
--digest runs under a clock frozen by faketime and adds an MD5 digest per
file, so that two builds can be shown to write the same bytes.  Standard
library only.  The water-budget benchmark (wb_full_capacity.py) builds on the
same structures, climate and crops and imports the pieces below.
"""
import argparse
import hashlib
import os
import random
import resource
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
NSTA, Y1, Y2, NSTR, NDIST = 36, 1872, 2000, 1199, 12
TBASE = [24.0, 30.0, 37.0, 46.0, 55.5, 64.0, 71.0, 69.0, 60.5, 48.5, 35.0, 27.0]
PBASE = [0.40, 0.45, 1.00, 1.70, 2.50, 1.60, 1.50, 1.35, 1.15, 0.95, 0.65, 0.45]
CROPS = ('ALFALFA', 'GRASS_PASTURE', 'CORN_GRAIN', 'WHEAT_SPRING', 'WHEAT_FALL')
INPUTS = ('bench.rcu', 'bench.ccu', 'bench.cli', 'bench.str', 'bench.tmp',
          'bench.prc', 'bench.fd', 'bench.cch', 'bench.kbc', 'bench.cds')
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


def clear_outputs(out, inputs):
    """Removes everything in the scenario folder but its input files."""
    for name in os.listdir(out):
        if name not in inputs:
            os.remove(os.path.join(out, name))


def run(exe, out, base, digest):
    """Runs one scenario in its folder; returns (wall seconds, the children's
    resource usage, the completed process).  With digest the clock is frozen
    so that the dates in the reports do not differ between runs."""
    t0 = time.perf_counter()
    cmd = [exe, base]
    env = None
    if digest:
        cmd = ['faketime', '-f', '2026-01-02 03:04:05'] + cmd
        # faketime preloads its library ahead of the checked build's
        # address sanitizer, which would otherwise refuse to start.
        env = dict(os.environ)
        env['ASAN_OPTIONS'] = ':'.join(
            o for o in (env.get('ASAN_OPTIONS'), 'verify_asan_link_order=0') if o)
    r = subprocess.run(cmd, cwd=out, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, env=env)
    wall = time.perf_counter() - t0
    return wall, resource.getrusage(resource.RUSAGE_CHILDREN), r


def print_outputs(out, inputs, digest, wall):
    """Prints the bytes (and with digest the MD5) of every file that is not
    an input, then their total and the rate at which the run wrote them;
    returns the list of (name, bytes)."""
    files = []
    for name in sorted(os.listdir(out)):
        if name in inputs:
            continue
        size = os.path.getsize(os.path.join(out, name))
        files.append((name, size))
        line = '  %-14s %13d bytes' % (name, size)
        if digest:
            h = hashlib.md5()
            with open(os.path.join(out, name), 'rb') as f:
                for block in iter(lambda: f.read(1 << 20), b''):
                    h.update(block)
            line += '  ' + h.hexdigest()
        print(line)
    total = sum(size for _, size in files)
    print('  %-14s %13d bytes (%.0f MB/s)' % ('total', total, total / 1e6 / wall))
    return files


def program(path):
    exe = os.path.abspath(path)
    if not os.access(exe, os.X_OK):
        sys.exit('no program at %s: build it first' % exe)
    return exe


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--regen', action='store_true')
    ap.add_argument('--eff', type=int, default=1, choices=(1, 2))
    ap.add_argument('--brenloc', default=os.path.join(ROOT, 'build', 'brenloc'))
    ap.add_argument('--digest', action='store_true')
    a = ap.parse_args()
    exe = program(a.brenloc)
    out = os.path.join(HERE, 'out', 'bc_full_capacity')
    if a.regen or not os.path.exists(os.path.join(out, 'bench.rcu')):
        t0 = time.perf_counter()
        if os.path.isdir(out):
            shutil.rmtree(out)
        generate(out)
        write_rcu(os.path.join(out, 'bench.rcu'), RCU)
        print('scenario generated in %.1f s' % (time.perf_counter() - t0))
    write_control(out, a.eff)
    clear_outputs(out, INPUTS)
    inbytes = sum(os.path.getsize(os.path.join(out, n)) for n in INPUTS)

    wall, ru, r = run(exe, out, 'bench', a.digest)
    if r.returncode != 0:
        sys.stderr.write(r.stderr.decode(errors='replace'))
        sys.exit('brenloc ended with status %d' % r.returncode)

    print('scenario:     %d structures, %d years, %d stations, input %.1f MB'
          % (NSTR, Y2 - Y1 + 1, NSTA, inbytes / 1e6))
    print('wall time:    %.2f s (user %.2f s, system %.2f s)'
          % (wall, ru.ru_utime, ru.ru_stime))
    print('peak memory:  %.1f MB' % (ru.ru_maxrss / 1024.0))
    print_outputs(out, INPUTS, a.digest, wall)


if __name__ == '__main__':
    main()
