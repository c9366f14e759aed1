#!/usr/bin/env bash
# fuzz/run.sh <kind> <seconds> [afl-fuzz options...]
#
# Fuzzes one kind of input file for the given time: afl-fuzz runs the
# instrumented checked program (built by fuzz/setup.sh) in a scratch copy of
# a small valid scenario under fuzz/work/<kind>/, with one input file
# replaced by the fuzzer's data. Seeds: the scenario's own file, the
# variants in fuzz/seeds/<kind>/ (other options of a control file) and the
# regression corpus tests/fuzz_corpus/<kind>/. Exit statuses 0, 1 and 2 are
# the program's own; a sanitizer report, a floating-point trap (exit status 3),
# any other signal, or a run over 3 s is a finding (fuzz/work/<kind>/out/
# default/crashes and hangs). `fuzz/run.sh list` lists the kinds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
. "$here/kinds.sh"
if [ "${1:-}" = list ] || [ $# -lt 2 ]; then
  [ "${1:-}" = list ] || echo "usage: fuzz/run.sh <kind> <seconds> [afl-fuzz options]" >&2
  kind_names
  [ "${1:-}" = list ]; exit
fi
kind=$1 secs=$2; shift 2
kind_lookup "$kind" || { echo "unknown kind: $kind (fuzz/run.sh list)" >&2; exit 2; }
prog=$root/build-fuzz/brenloc-check
[ -x "$prog" ] || { echo "run fuzz/setup.sh first" >&2; exit 2; }

work=$root/fuzz/work/$kind
rm -rf "$work/scen" "$work/in"
mkdir -p "$work/scen" "$work/in"
cp -R "$root/fuzz/scenario/$scen/." "$work/scen/"
cp "$work/scen/$target" "$work/in/seed"
for d in "$root/fuzz/seeds/$kind" "$root/tests/fuzz_corpus/$kind"; do
  [ -d "$d" ] || continue
  for f in "$d"/*; do [ -f "$f" ] && cp "$f" "$work/in/"; done
done
# A second session on the same kind resumes the earlier queue.
input=$work/in
if [ -d "$work/out/default/queue" ]; then input=-; fi

export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1
export AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
# The checked program's trap handler ends with exit status 3.
export AFL_CRASH_EXITCODE=3
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1:symbolize=0
cd "$work/scen"
afl-fuzz -i "$input" -o "$work/out" -f "$work/scen/$target" -t 3000 -m none \
  -V "$secs" "$@" -- "$prog" "$runname" >"$work/afl.log" 2>&1 || {
  echo "afl-fuzz failed, see $work/afl.log" >&2; tail -20 "$work/afl.log" >&2; exit 1; }
stats=$work/out/default/fuzzer_stats
printf '%s: %s s, %s executions, %s crashes, %s hangs\n' "$kind" \
  "$(awk -F' *: *' '$1=="run_time"{print $2}' "$stats")" \
  "$(awk -F' *: *' '$1=="execs_done"{print $2}' "$stats")" \
  "$(awk -F' *: *' '$1=="saved_crashes"||$1=="unique_crashes"{print $2}' "$stats" | head -1)" \
  "$(awk -F' *: *' '$1=="saved_hangs"||$1=="unique_hangs"{print $2}' "$stats" | head -1)"
