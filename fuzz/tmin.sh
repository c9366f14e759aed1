#!/usr/bin/env bash
# fuzz/tmin.sh <kind> <input> <output>: minimises a finding with afl-tmin
# against the instrumented checked program (build-fuzz/), keeping the same
# kind of failure, in a scratch copy of the kind's scenario.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
. "$here/kinds.sh"
kind_lookup "$1" || { echo "unknown kind: $1" >&2; exit 2; }
in=$(realpath "$2"); out=$(realpath -m "$3")
work=$(mktemp -d "$root/fuzz/work/tmin.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -R "$root/fuzz/scenario/$scen/." "$work/"
export AFL_CRASH_EXITCODE=3
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
cd "$work"
afl-tmin -i "$in" -o "$out" -f "$work/$target" -t 3000 -m none -- "$root/build-fuzz/brenloc-check" "$runname" >/dev/null
wc -c "$out"
