#!/usr/bin/env python3
"""Runs brenloc on a benchmark scenario and compares it with the disk.

    bench/benchrun.py <folder> [--name NAME] [--brenloc PATH] [--digest] [--repeat N]

In <folder> the scenario <NAME>.rcu (default "bench") is run N times (default
5) after a first run that is not counted.  Before each run the plain floor is
measured on the same disk in the same state (the previous outputs just
removed): reading every input file (the response file and the files it
names) and writing as many bytes as the run wrote to each of its outputs,
file by file in writes of 1 MiB, nothing else.  Printed: the best wall time
of the runs, the best floor, their ratio, every time measured, the peak
memory, and the bytes of every output (with --digest an MD5 each, under a
clock frozen by faketime, so that two builds can be shown to write the same
bytes; the address sanitizer of the checked build, brenloc-check, is told
to start behind faketime's preloaded library).  A run that ends with a
status other than 0, or whose checked build reports a fault, stops the
benchmark with its messages.  The best of each is taken because the disk
stalls now and then for a while after a large file is removed (more often
the plain writes, which come all at once): a stall says nothing of either.

The other benchmark scripts use run_and_report() and add_run_options() from
here; a folder may hold the files of other scenarios too (keep=), which are
neither read nor removed.  Standard library only.
"""
import argparse
import hashlib
import os
import resource
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FROZEN = '2026-01-02 03:04:05'
BLOCK = 1 << 20


def scenario_inputs(folder, name):
    """The response file and every file it names ("Type = file" or "file, type")."""
    files = [name + '.rcu']
    with open(os.path.join(folder, name + '.rcu')) as f:
        for line in f:
            line = line.rstrip('\r\n')
            if not line.strip() or line.startswith('#'):
                continue
            if '=' in line:
                fn = line.split('=', 1)[1]
            else:
                fn = line.split(',', 1)[0]
            fn = fn.split('#', 1)[0].strip().strip('"')
            if fn:
                files.append(fn)
    return files


def outputs(folder, inputs):
    """The files of the folder that are not in `inputs`, sorted."""
    return [n for n in sorted(os.listdir(folder)) if n not in inputs]


def remove_outputs(folder, inputs):
    for n in outputs(folder, inputs):
        os.remove(os.path.join(folder, n))


def plain_floor(folder, inputs, sizes):
    """Seconds to read the inputs and write the same numbers of bytes plainly."""
    block = b' ' * BLOCK
    t0 = time.perf_counter()
    for n in inputs:
        with open(os.path.join(folder, n), 'rb') as f:
            while f.read(BLOCK):
                pass
    for n, size in sizes.items():
        fd = os.open(os.path.join(folder, 'plain.' + n), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        while size > 0:
            k = min(size, BLOCK)
            os.write(fd, block if k == BLOCK else block[:k])
            size -= k
        os.close(fd)
    t = time.perf_counter() - t0
    for n in sizes:
        os.remove(os.path.join(folder, 'plain.' + n))
    return t


def run_once(exe, folder, name, inputs, digest):
    """One run; `inputs` are the files of the folder that are not its outputs."""
    remove_outputs(folder, inputs)
    cmd = [exe, name]
    env = None
    if digest:
        cmd = ['faketime', '-f', FROZEN] + cmd
        # faketime preloads its library ahead of the checked build's
        # address sanitizer, which would otherwise refuse to start.
        env = dict(os.environ)
        env['ASAN_OPTIONS'] = ':'.join(
            o for o in (env.get('ASAN_OPTIONS'), 'verify_asan_link_order=0') if o)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    t0 = time.perf_counter()
    r = subprocess.run(cmd, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    wall = time.perf_counter() - t0
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    err = r.stderr.decode(errors='replace')
    if r.returncode != 0 or 'Sanitizer' in err or 'runtime error:' in err:
        sys.stderr.write(err)
        sys.exit('brenloc ended with status %d%s' % (
            r.returncode, '' if r.returncode else ' and a sanitizer report'))
    sizes = {n: os.path.getsize(os.path.join(folder, n)) for n in outputs(folder, inputs)}
    return wall, after.ru_utime - before.ru_utime, after.ru_stime - before.ru_stime, sizes


def md5(path):
    h = hashlib.md5()
    with open(path, 'rb') as f:
        for block in iter(lambda: f.read(BLOCK), b''):
            h.update(block)
    return h.hexdigest()


def run_and_report(exe, folder, name="bench", digest=False, repeat=5, keep=()):
    """Runs the scenario `repeat` times, each after its plain floor; prints the
    figures and returns the best wall time and the best floor.  `keep` names
    files of the folder that belong to other scenarios: not outputs."""
    exe = os.path.abspath(exe)
    if not os.access(exe, os.X_OK):
        sys.exit('no program at %s: build it first' % exe)
    inputs = scenario_inputs(folder, name)
    inbytes = sum(os.path.getsize(os.path.join(folder, n)) for n in inputs)
    kept = set(inputs) | set(keep)
    # The first run gives the output sizes for the first floor.
    _, _, _, sizes = run_once(exe, folder, name, kept, digest)
    walls, users, systems, floors = [], [], [], []
    for _ in range(max(1, repeat)):
        remove_outputs(folder, kept)
        floors.append(plain_floor(folder, inputs, sizes))
        wall, user, system, sizes = run_once(exe, folder, name, kept, digest)
        walls.append(wall)
        users.append(user)
        systems.append(system)
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024.0
    best = walls.index(min(walls))
    wall, floor = walls[best], min(floors)
    total = sum(sizes.values())
    print('program:      %s' % exe)
    print('input:        %.1f MB in %d files' % (inbytes / 1e6, len(inputs)))
    print('wall time:    %.2f s (user %.2f s, system %.2f s), best of %d runs (%s)'
          % (wall, users[best], systems[best], len(walls), ' '.join('%.2f' % w for w in walls)))
    print('plain floor:  %.2f s to read the inputs and write the same bytes (%s)'
          % (floor, ' '.join('%.2f' % f for f in floors)))
    print('ratio:        %.1f times the plain floor' % (wall / floor))
    print('peak memory:  %.1f MB' % peak)
    for n, size in sizes.items():
        line = '  %-14s %13d bytes' % (n, size)
        if digest:
            line += '  ' + md5(os.path.join(folder, n))
        print(line)
    print('  %-14s %13d bytes (%.0f MB/s)' % ('total', total, total / 1e6 / wall))
    return wall, floor


def add_run_options(ap):
    """The options of the runner that every benchmark script takes."""
    ap.add_argument('--brenloc', default=os.path.join(ROOT, 'build', 'brenloc'))
    ap.add_argument('--digest', action='store_true')
    ap.add_argument('--repeat', type=int, default=5)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('folder')
    ap.add_argument('--name', default='bench')
    add_run_options(ap)
    a = ap.parse_args()
    run_and_report(a.brenloc, a.folder, a.name, a.digest, a.repeat)


if __name__ == '__main__':
    main()
