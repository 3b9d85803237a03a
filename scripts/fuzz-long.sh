#!/usr/bin/env bash
# The fuzzers' long run, for a nightly job (CI runs only the short one of scripts/test.sh).
# Builds the fuzz preset, then runs every fuzzer (or the ones named) for a while from its seed
# corpus fuzz/corpus/<name>/. Inputs that reach new code are kept in build/fuzz/long/<name>/ and
# seed the next night; an input that fails is written there as crash-*, leak-*, oom-* or
# timeout-*, and the script ends with status 1.
#
#   scripts/fuzz-long.sh [seconds per fuzzer, default 600] [fuzzer ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
scripts/deps.sh
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in fuzz/*.cpp; do names+=("$(basename "$source" .cpp)"); done
fi
status=0
for name in "${names[@]}"; do
  work="build/fuzz/long/$name"
  mkdir -p "$work"
  echo "== $name: $seconds seconds"
  # Longer inputs than the short run allows, so whole pictures, zones and tables are tried.
  if ! UBSAN_OPTIONS=halt_on_error=1 "build/fuzz/fuzz/$name" -max_total_time="$seconds" \
      -max_len=65536 -timeout=20 -rss_limit_mb=2048 -artifact_prefix="$work/" \
      "$work" "fuzz/corpus/$name"; then
    echo "$name failed: the input is in $work/" >&2
    status=1
  fi
done
exit $status
