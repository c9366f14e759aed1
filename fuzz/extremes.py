#!/usr/bin/env python3
"""fuzz/extremes.py <kind> [value...]

Replaces each number of the kind's scenario file, one at a time, by extreme
values (default 1e30, -1e30, 99999999, 0, -0.001, 1e-30; try also 3e38,
2147483647, -2147483648, nan) and runs the checked program (PROG, default
build/brenloc-check) on it.  Prints one line per new kind of failure (exit
status other than 0, 1 or 2, a sanitizer or trap report, a run over 5 s) and
keeps the input in fuzz/work/extremes/<kind>/.  FIRSTLINE and MAXLINES
(0-based line numbers) limit the lines that are changed.
"""
import os, re, subprocess, sys, shutil, tempfile
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
kinds = {}
for line in subprocess.run(['bash', '-c', f'. {root}/fuzz/kinds.sh; kind_table'], capture_output=True, text=True).stdout.splitlines():
    k, scen, run, tgt = line.split()
    kinds[k] = (scen, run, tgt)
kind = sys.argv[1]
vals = sys.argv[2:] or ['1e30', '-1e30', '99999999', '0', '-0.001', '1e-30']
scen, run, tgt = kinds[kind]
src = f'{root}/fuzz/scenario/{scen}'
text = open(f'{src}/{tgt}').read()
maxlines = int(os.environ.get('MAXLINES', '1000'))
lines = text.split('\n')
prog = os.environ.get('PROG', f'{root}/build/brenloc-check')
env = dict(os.environ, ASAN_OPTIONS='abort_on_error=1:detect_leaks=0', UBSAN_OPTIONS='halt_on_error=1:abort_on_error=1:print_stacktrace=1')
os.makedirs(f'{root}/fuzz/work', exist_ok=True)
work = tempfile.mkdtemp(dir=f'{root}/fuzz/work')
shutil.copytree(src, work, dirs_exist_ok=True)
seen = set()
first = int(os.environ.get('FIRSTLINE', '0'))
for li, l in enumerate(lines[:maxlines]):
    if li < first: continue
    if l.startswith('#'): continue
    for mt in re.finditer(r'-?\d+\.?\d*', l):
        for v in vals:
            w = len(mt.group())
            # right-aligned in the number's columns when it fits
            nl = l[:mt.start()] + (v.rjust(w) if len(v) < w else v) + l[mt.end():]
            nt = '\n'.join(lines[:li] + [nl] + lines[li+1:])
            open(f'{work}/{tgt}', 'w').write(nt)
            try:
                r = subprocess.run([prog, run], cwd=work, capture_output=True, text=True, timeout=5, env=env, stdin=subprocess.DEVNULL)
                rc, err = r.returncode, r.stderr
            except subprocess.TimeoutExpired:
                rc, err = 'timeout', ''
            if rc not in (0, 1, 2) or 'runtime error' in err or 'SIGFPE' in err:
                loc = re.findall(r'#\d+ 0x\w+ in (brenloc::\w+)[^\n]* (/\S+)', err)
                key = (str(rc), loc[:1] and loc[0][1] or err[:80])
                firstl = err.split('\n')[0][:150]
                if key in seen: continue
                seen.add(key)
                os.makedirs(f'{root}/fuzz/work/extremes/{kind}', exist_ok=True)
                fn = f'{root}/fuzz/work/extremes/{kind}/{len(seen)}'
                open(fn, 'w').write(nt)
                print(kind, li + 1, mt.group(), '->', v, 'rc', rc, firstl, loc[:2], fn, flush=True)
shutil.rmtree(work)
