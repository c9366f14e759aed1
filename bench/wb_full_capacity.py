#!/usr/bin/env python3
"""Water budget at full capacity.

Generates, once, the structures, climate and crops of the monthly
full-capacity benchmark (bc_full_capacity.py: 1199 structures in 12 water
districts, 129 years 1872-2000, 36 stations, Blaney-Criddle) together with
their water supply, in bench/out/wb_full_capacity, and runs one of two
scenarios on it:

  gw4      surface and ground water (water supply option 4): ground water
           on 40 % of the structures in the three ground-water modes,
           metered wells (.pvh) on half of those, drain and tailwater
           supplies (.dra, water-year form) on one structure in eleven,
           two subirrigated crops (GRASS, ALFAL).
  rights2  the same structures with option 2 and water-rights option 5:
           monthly diversions split at one administration-number cutoff by
           1 to 30 rights per structure (.ddr).

Both: a few diversion months missing (-999) in some sixty structure-years,
estimated from the district shortages in the second pass (missing-data
option 1), soil moisture initialised by a presimulation (ism 2) with senior
water displacing junior and other water, detailed tables, district output,
river-model files and the four-category report for every structure.

    bench/wb_full_capacity.py [--scenario gw4|rights2] [--regen]
                              [--brenloc PATH] [--digest] [--repeat N]

Runs through benchrun.py, like the monthly benchmark: prints the best wall
time of N runs (default 5) with user and system time, the best plain floor
of reading the scenario's inputs and writing the same bytes, their ratio,
every time measured, the peak memory, the bytes (with --digest under a
frozen clock also the MD5) of every file it wrote, then the time per
structure-year.  --brenloc names the program (build/brenloc by default;
build/brenloc-check for the checked build, whose sanitizer reports stop the
benchmark); --regen writes the scenario again.  Standard library only.
"""
import argparse
import os
import random
import shutil
import sys
import time

sys.dont_write_bytecode = True  # no compiled copy of the imports beside the sources
import bc_full_capacity as bc  # noqa: E402
import benchrun  # noqa: E402

OUT = os.path.join(bc.HERE, 'out', 'wb_full_capacity')
SUPPLY = ('bench.ddh', 'bench.ipy', 'bench.pvh', 'bench.dra', 'bench.ddr')
SCENARIOS = ('gw4', 'rights2')
# Every file generated: the scenarios share the folder and all but their
# control and response files.
INPUTS = (tuple(n for _, n in bc.RCU if n != 'bench.ccu')
          + SUPPLY + tuple(s + e for s in SCENARIOS for e in ('.rcu', '.ccu')))
# Share of a year's diversion by month: the irrigation season, April-October.
DIVSEASON = (0.0, 0.0, 0.01, 0.07, 0.16, 0.21, 0.22, 0.17, 0.10, 0.06, 0.0, 0.0)
PUMPSEASON = (0.0, 0.0, 0.0, 0.04, 0.14, 0.24, 0.28, 0.20, 0.08, 0.02, 0.0, 0.0)
CUTOFF = 30000.0          # administration number separating senior rights
CALHDR = '    1/%4d        12/%4d       CYR\n' % (bc.Y1, bc.Y2)
# Water years run October-September: the file's first month is October
# before the first study year, its last September after the last one.
WYRHDR = '   10/%4d         9/%4d       WYR\n' % (bc.Y1 - 1, bc.Y2 + 1)


def ground_water(i):
    """Structures with ground-water lands."""
    return i % 5 in (1, 2)


def gw_share(i):
    """Share of the structure's acreage with ground water."""
    return 0.3 + 0.04 * ((i * 7) % 10) if ground_water(i) else 0.0


def metered(i):
    """Ground-water structures whose pumping is listed in the well file."""
    return ground_water(i) and i % 2 == 0


def drained(i):
    """Structures with a drain or tailwater supply."""
    return i % 11 == 3


def gmode(i):
    """Ground-water mode: 1 ground water first on its lands, 2 in proportion,
    3 surface water on the ground-water lands goes to recharge."""
    return (1, 2, 2, 3)[(i // 5) % 4] if ground_water(i) else 2


def write_ipy(out, rnd):
    """Irrigation parameters: efficiencies, the four land categories (acres
    summing to the crop acreage) and the monthly pumping capacity; year by
    year, because the reading ends at the first line after the study."""
    with open(os.path.join(out, 'bench.ipy'), 'w') as f:
        f.write('# Irrigation parameters: conveyance, flood and sprinkler '
                'efficiency, acreage by supply and method,\n'
                '# pumping capacity (acre-feet per month) and ground-water '
                'mode\n' + CALHDR)
        for y in range(bc.Y1, bc.Y2 + 1):
            for i in range(bc.NSTR):
                a = bc.total_acres(i)
                spr = 0.1 * (i % 4)
                gw = gw_share(i)
                eff = (0.55 + 0.35 * rnd.random(), 0.45 + 0.25 * rnd.random(),
                       0.70 + 0.15 * rnd.random())
                # Some ditches keep their efficiencies in percent.
                e = ''.join('%6.1f' % (100.0 * x) if i % 7 == 0 else '%6.3f' % x
                            for x in eff)
                acres = (a * (1 - gw) * (1 - spr), a * (1 - gw) * spr,
                         a * gw * (1 - spr), a * gw * spr)
                cap = a * gw * 0.45 * rnd.uniform(0.8, 1.2)
                f.write('%4d %-12s%s%s%12.1f%4d\n' % (
                    y, bc.sid(i), e, ''.join('%8.1f' % x for x in acres), cap,
                    gmode(i)))


def write_ddh(out, rnd):
    """Historic monthly diversions, acre-feet, calendar years; sixty
    structure-years miss one to four months of the season (-999)."""
    gaps = {}
    for i in rnd.sample(range(bc.NSTR), 60):
        months = rnd.sample(range(3, 10), rnd.randint(1, 4))
        gaps[(i, rnd.randint(bc.Y1 + 1, bc.Y2))] = months
    with open(os.path.join(out, 'bench.ddh'), 'w') as f:
        f.write('# Historic monthly diversions, acre-feet\n' + CALHDR)
        for y in range(bc.Y1, bc.Y2 + 1):
            for i in range(bc.NSTR):
                year = bc.total_acres(i) * rnd.uniform(1.0, 3.6)
                v = [year * s * rnd.uniform(0.8, 1.2) for s in DIVSEASON]
                for m in gaps.get((i, y), ()):
                    v[m] = -999.0
                tot = -999.0 if min(v) < -998.0 else sum(v)
                f.write('%4d %-12s%s%10.0f\n' % (
                    y, bc.sid(i), ''.join('%8.0f' % x for x in v), tot))


def write_pvh(out, rnd):
    """Metered monthly pumping of the wells, acre-feet, calendar years."""
    with open(os.path.join(out, 'bench.pvh'), 'w') as f:
        f.write('# Monthly ground-water pumping, acre-feet\n' + CALHDR)
        for y in range(bc.Y1, bc.Y2 + 1):
            for i in range(bc.NSTR):
                if metered(i):
                    year = bc.total_acres(i) * gw_share(i) * rnd.uniform(0.6, 2.0)
                    f.write('%4d %-12s%s\n' % (y, bc.sid(i), ''.join(
                        '%8.1f' % (year * s) for s in PUMPSEASON)))


def write_dra(out, rnd):
    """Drain and tailwater supply, acre-feet, water years (October of the
    previous year first)."""
    with open(os.path.join(out, 'bench.dra'), 'w') as f:
        f.write('# Drain and tailwater supply, acre-feet, water years\n' + WYRHDR)
        for y in range(bc.Y1, bc.Y2 + 2):
            for i in range(bc.NSTR):
                if drained(i):
                    a = bc.total_acres(i)
                    v = [a * 0.03 * DIVSEASON[(m + 9) % 12] * rnd.uniform(0.5, 1.5)
                         for m in range(12)]
                    f.write('%4d %-12s%s\n' % (y, bc.sid(i),
                                               ''.join('%8.1f' % x for x in v)))


def write_ddr(out, rnd):
    """Water rights: 1 to 30 per structure, administration numbers rising,
    decrees of about one cfs per forty acres in all."""
    with open(os.path.join(out, 'bench.ddr'), 'w') as f:
        f.write('# Water rights: id, name, structure, administration number, '
                'decree (cfs)\n')
        for i in range(bc.NSTR):
            n = 1 + (i * 7) % 30
            admin = sorted(rnd.uniform(5000.0, 55000.0) for _ in range(n))
            share = bc.total_acres(i) / 40.0 / n
            for k in range(n):
                f.write('%-12s%-24s%-12s%16.5f%8.2f\n' % (
                    '%s.%02d' % (bc.sid(i), k + 1),
                    'DITCH %d RIGHT %d' % (i + 1, k + 1), bc.sid(i), admin[k],
                    share * rnd.uniform(0.5, 1.5)))


def supply_files(name):
    """Response-file types and files of the water supply of a scenario."""
    files = [('Diversion_Historic_Monthly', 'bench.ddh'),
             ('IrrigationParameter_Yearly', 'bench.ipy'),
             ('Well_Historic_Monthly', 'bench.pvh'),
             ('Drain_Historic_Monthly', 'bench.dra')]
    if name != 'gw4':
        files.append(('Diversion_Right', 'bench.ddr'))
    return files


def rcu_entries(name):
    return ([(k, name + '.ccu' if k == 'CUControl' else v) for k, v in bc.RCU]
            + supply_files(name))


def write_scenario(out, name):
    """Control and response files of one scenario."""
    gw4 = name == 'gw4'
    with open(os.path.join(out, name + '.ccu'), 'w') as f:
        f.write('# Control file of the full-capacity water-budget scenario\n'
                'Full capacity water budget: %d structures, %d years, %d stations\n'
                '%s\n'
                'Presimulated soil moisture, missing diversions estimated, '
                'every report\n'
                '%d %d                 first and last year\n'
                '1                         ET method: Blaney-Criddle\n'
                '1                         effective precipitation: SCS TR-21\n'
                '1                         analysis type: structures\n'
                '%d                         water supply option\n'
                '1                         detailed tables\n'
                '2                         soil moisture: presimulation\n'
                '0.5 0.0 0.0               initial soil moisture fractions\n'
                '1                         soil moisture: senior displaces\n'
                '0.5                       winter precipitation efficiency\n'
                '15                        output type: every structure, '
                'district totals\n'
                '     2 subirrigated crop names\n'
                'GRASS\n'
                'ALFAL\n'
                '1                         river-model files\n'
                '%5d water rights option\n'
                '%11.5f administration number cutoff\n'
                '    1 drain option: on-farm supplies\n'
                '    1 missing data: estimate from district shortages\n'
                '  100 deficit irrigation percentage\n'
                % (bc.NSTR, bc.Y2 - bc.Y1 + 1, bc.NSTA,
                   'Surface and ground water (option 4), wells and drains' if gw4
                   else 'Surface supply and rights (option 2), single cutoff',
                   bc.Y1, bc.Y2, 4 if gw4 else 2, 0 if gw4 else 5,
                   0.0 if gw4 else CUTOFF))
    bc.write_rcu(os.path.join(out, name + '.rcu'), rcu_entries(name))


def generate(out):
    bc.generate(out)
    rnd = random.Random(15129)
    write_ipy(out, rnd)
    write_ddh(out, rnd)
    write_pvh(out, rnd)
    write_dra(out, rnd)
    write_ddr(out, rnd)
    for name in SCENARIOS:
        write_scenario(out, name)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--scenario', default='gw4', choices=SCENARIOS)
    ap.add_argument('--regen', action='store_true')
    benchrun.add_run_options(ap)
    a = ap.parse_args()
    if a.regen or not all(os.path.exists(os.path.join(OUT, n)) for n in INPUTS):
        t0 = time.perf_counter()
        if os.path.isdir(OUT):
            shutil.rmtree(OUT)
        generate(OUT)
        print('scenario generated in %.1f s' % (time.perf_counter() - t0))
    nsy = bc.NSTR * (bc.Y2 - bc.Y1 + 1)
    print('scenario:     %s, %d structures in %d districts, %d years'
          % (a.scenario, bc.NSTR, bc.NDIST, bc.Y2 - bc.Y1 + 1))
    wall, _ = benchrun.run_and_report(a.brenloc, OUT, a.scenario, a.digest, a.repeat,
                                      keep=INPUTS)
    print('per structure-year: %.1f us (%d structure-years)' % (wall / nsy * 1e6, nsy))


if __name__ == '__main__':
    main()
