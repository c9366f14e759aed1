#!/usr/bin/env bash
# Monthly Blaney-Criddle benchmark at full capacity: generates (once) a
# scenario of 1199 structures, 129 years and 10 stations with three crops per
# structure-year in bench/out/monthly, runs brenloc on it with the detailed
# tables and district output, and prints the wall time, the peak memory and
# the bytes of output written.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j 6 --target brenloc >/dev/null
dir=bench/out/monthly
[ -f "$dir/bench.rcu" ] || python3 bench/gen_monthly_bench.py "$dir"
cd "$dir"
outs="bench.obc bench.sum bench.BD1 bench.cir bench.ddc bench.log season.csv"
rm -f $outs
/usr/bin/time -f '%e %M' -o time.txt ../../../build/brenloc bench >/dev/null 2>&1
read -r wall rss < time.txt
bytes=0
for f in $outs; do [ -f "$f" ] && bytes=$((bytes + $(wc -c < "$f"))); done
echo "wall time:           ${wall} s"
echo "peak memory:         $((rss / 1024)) MB"
echo "bytes written:       ${bytes} (.obc $(wc -c < bench.obc), .BD1 $(wc -c < bench.BD1))"
printf 'run throughput:      %.1f MB/s\n' "$(echo "$bytes / 1048576 / $wall" | bc -l)"
