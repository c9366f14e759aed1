#!/usr/bin/env bash
# Installs AFL++ from the distribution's packages and builds an instrumented
# checked program in build-fuzz/ (apart from the normal build in build/):
# AFL++ edge coverage, address and undefined-behaviour sanitizers,
# floating-point traps and library assertions, as in brenloc-check.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v afl-fuzz >/dev/null || ! command -v afl-clang-fast++ >/dev/null; then
  apt-get install -y afl++ >/dev/null 2>&1 || { apt-get update >/dev/null && apt-get install -y afl++ >/dev/null; }
fi
# clang may move a division ahead of the test that guards it unless it is
# told that floating-point operations can trap.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=afl-clang-fast++ \
  -DCMAKE_CXX_FLAGS="-ffp-exception-behavior=maytrap" >/dev/null
cmake --build build-fuzz -j "${FUZZ_JOBS:-6}" --target brenloc-check
echo "instrumented checked program: build-fuzz/brenloc-check"
