#!/usr/bin/env bash
# Checks the format of the C++ lines changed (scripts/format_check.sh), builds the test build
# (sanitizers) and runs every test, then builds the fuzzers with clang's libFuzzer and runs each
# for a fixed number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/format_check.sh
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
