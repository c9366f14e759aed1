#!/usr/bin/env bash
# fuzz/batch.sh <seconds> <kind>... : fuzzes the kinds one after another,
# at most FUZZ_JOBS (default 6) at a time, and prints each kind's summary.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
secs=$1; shift
jobs=${FUZZ_JOBS:-6}
for k in "$@"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  "$here/run.sh" "$k" "$secs" &
done
wait
