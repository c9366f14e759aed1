#!/usr/bin/env python3
"""fuzz/extremes.py <kind> [value...]

Replaces each number of the kind's scenario file, one at a time, by extreme
values (1e30, -1e30, 99999999, 0, -0.001, 1e-30; try also 3e38, 2147483647,
-2147483648, nan) and by the values of the kind's quantities that sit at
the readers' limits or at a singular point of a formula while the readers
still accept them (EDGES below), and runs the checked program (PROG,
default build/brenloc-check) on it.  Values given on the command line
replace both lists.

A value is written right-aligned over the number and the blanks before it
(one blank kept), so that the other columns of a fixed-column record stay
where they are.  Prints one line per new kind of failure (exit status other
than 0, 1 or 2, a sanitizer or trap report, the checked build's report of
a water budget that does not balance, a run over 5 s, or a completed run
whose outputs hold "Inf" or "NaN") and keeps the input in
fuzz/work/extremes/<kind>/.  FIRSTLINE and MAXLINES (0-based line numbers)
limit the lines that are changed, EVERY=n changes only every n-th number
(for the long daily weather files), JOBS (default 4) runs that many
programs at a time.
"""
import concurrent.futures, os, re, subprocess, sys, shutil, tempfile

# Accepted values at the edges of each quantity's range and at the formulas'
# singular points, by the file kinds that hold the quantity.  Temperatures in
# F: the daily limits +-200, the saturation vapour pressure's pole at
# -237.3 C (-395.1 F), the Blaney-Criddle kt step at 36 F; precipitation: the
# daily limit of 100 inches, the TR-21 formula's zero near 0.11 inch;
# radiation: 2000 langleys; vapour pressure: 1000 mb, 0 (square root) and
# just below 0 (missing); wind: 5000 miles, 0 (the tall reference's
# denominator), the Modified Hargreaves classes at 80 and 120.
TEMPERATURE = ['-200', '-199.99', '200', '199.99', '-200.01', '200.01', '-395.1', '-395.14',
               '32', '36', '35.99', '-998', '-998.01', '-999']
PRECIPITATION = ['100', '99.99', '100.01', '-0.01', '0.11', '0.1097', '-998', '-998.01']
RADIATION = ['2000', '1999.99', '2000.01', '-0.01', '0.01']
VAPOR = ['1000', '999.99', '1000.01', '-0.01', '0.01', '-998', '-998.01']
WIND = ['5000', '4999.99', '5000.01', '-0.01', '0.01', '80', '79.99', '120', '119.99']
# Stations: latitudes at the poles, the polar circle (the tall reference's
# sunset hour angle) and the daylight table's end at 65; the elevation where
# the alfalfa reference's air pressure vanishes (31495 ft) and the readers'
# 1e5 ft; instrument heights (ft) at the logarithms' zeros of both
# references (1.3005, 1.119, 0.3106).
STATION = ['90', '-90', '66.5', '66.56', '65', '65.01', '63.5', '64.99', '-0.01',
           '31495', '31496', '99999', '100000', '1.3005', '1.301', '1.119', '1.12', '0.3106', '0.311']
# Curve numbers 1..100 and the year and day counts that bound seasons.
CONTROL = ['1', '100', '0.99', '100.01', '0.5', '2.1', '1.4', '365', '366', '367']
# Crop data: season lengths, days to full cover, cutting lengths, root
# depths, application depths (the TR-21 storage factor) and percent points.
CROP = ['1', '-1', '2', '365', '366', '367', '1000', '999.99', '1000.01', '99999', '100000', '100', '101',
        '0.01', '-0.01']
# Coefficients and weights: their readers' limits.
COEFFICIENT = ['1000', '999.99', '1000.01', '-1000', '100', '101', '-1', '1', '0.01', '0.5', '366',
               '367', '99999', '100000']
AREA = ['1e7', '9999999', '10000001', '-1', '0.999', '1.001', '1', '0.01']
# Water supply.  Missing values: -999, the readers' -998 and the
# requirement files' -999 (-998.9 is applied); a negative diversion marks
# its structure-year incomplete.  Monthly diversions and decrees end at 1e7
# acre-feet and cfs, requirements, wells and drains at 1e8 acre-feet.
# Administration numbers: the 99999 beyond which a right counts nowhere,
# the sample cutoff 20000.  Efficiencies: zero below 0.001, percent above 1.
# Option switches one beyond their ranges.
MISSING = ['-999', '-999.01', '-998', '-998.01', '-998.9', '-0.01', '0']
DIVERSION = MISSING + ['1e7', '9999999', '10000001']
VOLUME = MISSING + ['1e8', '99999999', '100000001']
ADMIN = ['99999', '99999.01', '100000', '20000', '19999.99', '20000.01', '0', '-1', '-999', '-998.01', '3e38']
RIGHT = ADMIN + ['1e7', '10000001', '-0.01']
PRACTICE = ['0.001', '0.00099', '-0.001', '1', '1.0001', '100', '100.01', '-1', '1e7', '10000001', '1e8',
            '100000001', '0', '1', '2', '3', '4', '30.4']
SUPPLY_CONTROL = CONTROL + ['-1', '0', '1', '2', '3', '4', '5', '6', '-0.01', '1.01', '99999', '20000.5',
                            '15', '16', '9']
EDGES = {
    'ddh': DIVERSION, 'ddd': DIVERSION, 'ddr': RIGHT, 'adm': ADMIN, 'add': ADMIN,
    'rcr': VOLUME, 'pcr': VOLUME, 'epr': VOLUME, 'pvh': VOLUME, 'dra': VOLUME, 'ipy': PRACTICE,
    'sup-control': SUPPLY_CONTROL,
    'tmx': TEMPERATURE, 'tmn': TEMPERATURE, 'tmp': TEMPERATURE + ['1000', '999.9', '-1000'],
    'pdy': PRECIPITATION, 'ppt': PRECIPITATION + ['1000', '999.9'],
    'sol': RADIATION, 'vap': VAPOR, 'wnd': WIND,
    'cli': STATION, 'control': CONTROL, 'str': COEFFICIENT + STATION,
    'cch': CROP, 'cds': AREA, 'kbc': COEFFICIENT, 'kpm': COEFFICIENT, 'fd': CROP,
}


def edges(kind):
    """The edge values of a kind; kinds of other runs share the base kind's."""
    base = kind.split('-', 1)[-1] if kind.startswith(('daily-', 'mh-', 'asce-')) else kind
    if kind in ('kmh', 'asce-kpm'): base = 'kpm'
    if kind == 'ddh-wy': base = 'ddh'
    if kind.startswith('sup-control'): base = 'sup-control'
    return EDGES.get(base, [])


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    kinds = {}
    for line in subprocess.run(['bash', '-c', f'. {root}/fuzz/kinds.sh; kind_table'],
                               capture_output=True, text=True).stdout.splitlines():
        k, scen, run, tgt = line.split()
        kinds[k] = (scen, run, tgt)
    kind = sys.argv[1]
    vals = sys.argv[2:] or ['1e30', '-1e30', '99999999', '0', '-0.001', '1e-30'] + edges(kind)
    scen, run, tgt = kinds[kind]
    src = f'{root}/fuzz/scenario/{scen}'
    lines = open(f'{src}/{tgt}').read().split('\n')
    maxlines = int(os.environ.get('MAXLINES', '1000'))
    first = int(os.environ.get('FIRSTLINE', '0'))
    every = int(os.environ.get('EVERY', '1'))
    jobs = int(os.environ.get('JOBS', '4'))
    prog = os.environ.get('PROG', f'{root}/build/brenloc-check')
    env = dict(os.environ, ASAN_OPTIONS='abort_on_error=1:detect_leaks=0',
               UBSAN_OPTIONS='halt_on_error=1:abort_on_error=1:print_stacktrace=1')
    os.makedirs(f'{root}/fuzz/work', exist_ok=True)

    # Every changed file, in order: (line number, number, value, text).
    cases = []
    count = 0
    for li, l in enumerate(lines[:maxlines]):
        if li < first or l.startswith('#'): continue
        for mt in re.finditer(r'-?\d+\.?\d*', l):
            count += 1
            if (count - 1) % every: continue
            # The number with the blanks before it, one blank kept.
            start = mt.start()
            while start > 0 and l[start - 1] == ' ': start -= 1
            if start < mt.start(): start += 1
            w = mt.end() - start
            for v in vals:
                nl = l[:start] + (v.rjust(w) if len(v) <= w else v) + l[mt.end():]
                cases.append((li, mt.group(), v, '\n'.join(lines[:li] + [nl] + lines[li + 1:])))

    def run_case(case):
        li, old, v, text = case
        work = tempfile.mkdtemp(dir=f'{root}/fuzz/work')
        try:
            shutil.copytree(src, work, dirs_exist_ok=True)
            open(f'{work}/{tgt}', 'w').write(text)
            before = set(os.listdir(work))
            try:
                r = subprocess.run([prog, run], cwd=work, capture_output=True, text=True, timeout=5, env=env,
                                   stdin=subprocess.DEVNULL)
                rc, err = r.returncode, r.stderr + r.stdout
            except subprocess.TimeoutExpired:
                rc, err = 'timeout', ''
            nonfinite = ''
            if rc == 0:
                for name in sorted(set(os.listdir(work)) - before):
                    data = open(f'{work}/{name}', 'rb').read()
                    if re.search(rb'(?<![A-Za-z])(Inf|Infinity|inf|NaN|nan)(?![A-Za-z])', data):
                        nonfinite = name
                        break
            return case, rc, err, nonfinite
        finally:
            shutil.rmtree(work)

    seen = set()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for case, rc, err, nonfinite in pool.map(run_case, cases):
            li, old, v, text = case
            if rc not in (0, 1, 2) or 'runtime error' in err or 'SIGFPE' in err or 'does not balance' in err or nonfinite:
                loc = re.findall(r'#\d+ 0x\w+ in (brenloc::\w+)[^\n]* (/\S+)', err)
                # The report's own line (a balance identity up to its values).
                report = [x for x in err.split('\n') if re.search('does not balance|runtime error|SIGFPE', x)]
                firstl = report[0].strip() if report else err.split('\n')[0]
                key = (str(rc), nonfinite, loc[:1] and loc[0][1] or firstl.split('(')[0][:80])
                if key in seen: continue
                seen.add(key)
                firstl = f'non-finite value in {nonfinite}' if nonfinite else firstl[:150]
                os.makedirs(f'{root}/fuzz/work/extremes/{kind}', exist_ok=True)
                fn = f'{root}/fuzz/work/extremes/{kind}/{len(seen)}'
                open(fn, 'w').write(text)
                print(kind, li + 1, old, '->', v, 'rc', rc, firstl, loc[:2], fn, flush=True)
    print(f'{kind}: {len(cases)} runs, {len(seen)} kinds of failure', flush=True)


if __name__ == '__main__':
    main()
