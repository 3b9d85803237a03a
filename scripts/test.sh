#!/usr/bin/env bash
# Checks the format of every C++ file (scripts/format_check.sh), builds the test build
# (sanitizers) and runs every test, then builds the fuzzers with clang's libFuzzer and runs each
# for a fixed number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each phase's time, so that a slow CI run shows where its time went.
phase_start=$SECONDS
phase() {
  echo "== $1: $((SECONDS - phase_start)) s"
  phase_start=$SECONDS
}

scripts/deps.sh
scripts/format_check.sh
phase "packages and format check"
jobs=$(nproc 2>/dev/null || echo 2)

# A CI build is made once and never debugged: it takes the line tables only (-g1), which keep the
# files, lines and functions of the sanitizers' and fuzzers' reports, and cost about a third less
# to compile than full debug information (-g). Outside CI the builds keep -g for the debugger.
debug_flags=()
if [ -n "${CI:-}" ]; then
  debug_flags=(-DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi

# Nearly all of the tests' time is the game's own code running under the sanitizers (the recorded
# play-throughs and the scripted runs), and most of the test build's compile time is the test
# programs. So CI compiles the game's code, its tools and benchmarks at -O1, which runs faster
# than at -O0 or -Og for a little more compile time, and the test programs at the build type's -O0.
# The sanitizers check both alike, and on x86-64 (no FMA contraction) the float results, which the
# play-throughs compare exactly, are the same at either level. Outside CI the test build stays at
# -O0 throughout, for the debugger.
code_flags=()
if [ -n "${CI:-}" ]; then
  code_flags=(-DQUENDRITH_CODE_OPTIMIZATION=-O1)
fi

cmake --preset dev "${debug_flags[@]}" "${code_flags[@]}" >/dev/null
phase "test build configure"
cmake --build --preset dev -j "$jobs"
phase "test build"
ctest --preset dev -j "$jobs"
phase "tests"

cmake --preset fuzz "${debug_flags[@]}" >/dev/null
phase "fuzz configure"
cmake --build --preset fuzz -j "$jobs"
phase "fuzz build"
ctest --preset fuzz -j "$jobs"
phase "fuzzers"
