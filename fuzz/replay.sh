#!/usr/bin/env bash
# fuzz/replay.sh [-p program] [<kind> <file-or-folder>...]
#
# Replays inputs through a normal build of the program (default
# build/brenloc-check), each in a fresh scratch copy of the kind's scenario
# with the input in place of the kind's file. Without a kind it replays the
# whole regression corpus tests/fuzz_corpus/<kind>/. An input passes when
# the program ends by itself with exit status 0, 1 or 2 within 5 s and prints
# no sanitizer or floating-point-trap report, nor the checked build's report
# of a water budget that does not balance (on input its readers accepted). Prints one line per failing
# input and a summary; exit status 1 when any input failed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
. "$here/kinds.sh"
prog=$root/build/brenloc-check
if [ "${1:-}" = -p ]; then prog=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2; fi
[ -x "$prog" ] || { echo "no program $prog" >&2; exit 2; }
limit=${REPLAY_SECONDS:-5}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/brenloc-replay.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1

total=0 failed=0
replay_one() {  # kind file
  local kind=$1 file=$2 dir rc start end verdict=""
  kind_lookup "$kind" || { echo "unknown kind: $kind" >&2; failed=$((failed + 1)); return; }
  total=$((total + 1))
  dir=$scratch/run$total
  mkdir -p "$dir"
  cp -R "$root/fuzz/scenario/$scen/." "$dir/"
  cp "$file" "$dir/$target"
  start=$(date +%s%N)
  { (cd "$dir" && timeout -s KILL "$((limit + 1))" "$prog" "$runname" </dev/null >stdout.txt 2>stderr.txt); } 2>/dev/null
  rc=$?
  end=$(date +%s%N)
  if [ $(((end - start) / 1000000)) -gt $((limit * 1000)) ]; then
    verdict="ran over ${limit} s"
  elif [ "$rc" -gt 2 ]; then
    verdict="exit status $rc"
  fi
  if grep -qE 'AddressSanitizer|UndefinedBehaviorSanitizer|runtime error:|SIGFPE|LeakSanitizer' "$dir/stdout.txt" "$dir/stderr.txt"; then
    verdict="${verdict:+$verdict, }sanitizer or trap report"
  fi
  if grep -q 'Water budget does not balance' "$dir/stdout.txt" "$dir/stderr.txt"; then
    verdict="${verdict:+$verdict, }water budget out of balance"
  fi
  if [ -n "$verdict" ]; then
    failed=$((failed + 1))
    echo "FAIL $kind $file: $verdict"
    head -c 3000 "$dir/stderr.txt" | sed 's/^/    /'
  fi
  rm -rf "$dir"
}

replay_path() {  # kind path
  local f
  if [ -d "$2" ]; then
    for f in "$2"/*; do [ -f "$f" ] && replay_one "$1" "$f"; done
  else
    replay_one "$1" "$2"
  fi
}

if [ $# -eq 0 ]; then
  for d in "$root/tests/fuzz_corpus"/*/; do
    [ -d "$d" ] && replay_path "$(basename "$d")" "${d%/}"
  done
else
  kind=$1; shift
  for p in "$@"; do replay_path "$kind" "$p"; done
fi
echo "replayed $total inputs, $failed failed"
[ "$failed" -eq 0 ]
