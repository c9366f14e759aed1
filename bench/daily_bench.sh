#!/usr/bin/env bash
# Daily-method benchmark: generates (once) a scenario of 70 stations, 50
# years and 300 structures with three crops each in bench/out/daily, runs
# brenloc on it (see benchrun.py) and prints the wall time, the plain floor
# of reading the inputs and writing the same bytes, their ratio, the peak
# memory and the bytes of every output.  Options are benchrun.py's:
# --digest (an MD5 per output under a frozen clock), --repeat N.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j 4 --target brenloc >/dev/null
dir=bench/out/daily
[ -f "$dir/bench.rcu" ] || python3 bench/gen_daily_bench.py "$dir"
exec python3 bench/benchrun.py "$dir" --brenloc build/brenloc "$@"
