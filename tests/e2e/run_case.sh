#!/usr/bin/env bash
# Runs one end-to-end scenario folder with the given program and compares
# its outputs byte for byte with what the folder expects.
#
#   run_case.sh <program> <case-folder>
#
# A case folder holds:
#   args        the command-line arguments, one line (may be empty)
#   stdin       optional: fed to standard input
#   status      optional: the expected exit status (default 0)
#   input/      the scenario's files, copied into a fresh working folder
#   expected/   every file the run must leave, compared byte for byte;
#               expected/stdout and expected/stderr, when present, are
#               compared with the two streams, with the working folder's
#               path written as @WORKDIR@.
# The clock is frozen at 2026-01-02 03:04:05 so dated headers are stable.
set -u
prog=$(readlink -f "$1")
case=$(readlink -f "$2")
work=$(mktemp -d /tmp/brenloc-e2e.XXXXXX)
trap 'rm -rf "$work"' EXIT
if [ -d "$case/input" ]; then cp -R "$case/input/." "$work/"; fi
read -r -a argv < <(cat "$case/args"; echo) || true
want_status=0
[ -f "$case/status" ] && want_status=$(tr -d ' \n' < "$case/status")
stdin_file=/dev/null
[ -f "$case/stdin" ] && stdin_file="$case/stdin"
export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
export TZ=UTC
(cd "$work" && faketime -f '2026-01-02 03:04:05' timeout 120 "$prog" "${argv[@]}" \
    <"$stdin_file" >"$work/.stdout" 2>"$work/.stderr")
status=$?
fail=0
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, expected $want_status"; fail=1
fi
if grep -q -E 'Sanitizer|runtime error|Floating point exception|SIGFPE' "$work/.stderr"; then
  echo "checked-build report:"; cat "$work/.stderr"; fail=1
fi
for f in stdout stderr; do
  sed -i "s#$work#@WORKDIR@#g" "$work/.$f"
done
if [ -d "$case/expected" ]; then
  for exp in "$case"/expected/*; do
    name=$(basename "$exp")
    case $name in
      stdout|stderr) got="$work/.$name" ;;
      *) got="$work/$name" ;;
    esac
    if [ ! -f "$got" ]; then
      echo "missing output: $name"; fail=1; continue
    fi
    if ! cmp -s "$exp" "$got"; then
      echo "differs: $name"; diff "$exp" "$got" | head -40; fail=1
    fi
  done
  # Files the case says must not exist are listed in expected-absent.
fi
if [ -f "$case/absent" ]; then
  while read -r name; do
    [ -n "$name" ] && [ -e "$work/$name" ] && { echo "unexpected output: $name"; fail=1; }
  done < "$case/absent"
fi
exit $fail
