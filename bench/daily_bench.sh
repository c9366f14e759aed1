#!/usr/bin/env bash
# Daily-method benchmark: generates (once) a scenario of 70 stations, 50
# years and 300 structures with three crops each in bench/out/daily, runs
# brenloc on it, and prints the wall time, the peak memory, the bytes of
# output written and the throughput of writing them compared with writing
# the same number of bytes straight to a file.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j 6 --target brenloc >/dev/null
dir=bench/out/daily
[ -f "$dir/bench.rcu" ] || python3 bench/gen_daily_bench.py "$dir"
cd "$dir"
rm -f bench.opm bench.sum bench.BD1 bench.cir bench.log season.csv
/usr/bin/time -f '%e %M' -o time.txt ../../../build/brenloc bench >/dev/null 2>&1
read -r wall rss < time.txt
bytes=$(cat bench.opm bench.sum bench.BD1 bench.cir bench.log | wc -c)
start=$(date +%s.%N)
head -c "$bytes" /dev/zero > plain.out
sync plain.out 2>/dev/null || true
plain=$(echo "$(date +%s.%N) - $start" | bc -l)
rm -f plain.out
echo "wall time:           ${wall} s"
echo "peak memory:         $((rss / 1024)) MB"
echo "bytes written:       ${bytes} (.opm $(wc -c < bench.opm))"
printf 'run throughput:      %.1f MB/s\n' "$(echo "$bytes / 1048576 / $wall" | bc -l)"
printf 'plain write:         %.3f s (%.1f MB/s)\n' "$plain" "$(echo "$bytes / 1048576 / $plain" | bc -l)"
