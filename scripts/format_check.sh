#!/usr/bin/env bash
# Checks that every C++ source of the tree is in the format of .clang-format: each tracked .cpp
# and .h file, test fixtures and fuzz corpora left out. A file out of format prints the fix as a
# diff and fails. `scripts/format_check.sh --fix` formats those files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$clang_format" ]; then
  echo "format check: clang-format is missing (scripts/deps.sh installs it)" >&2
  exit 1
fi

mapfile -t files < <(git ls-files -- '*.cpp' '*.h' ':!tests/fixtures/**' ':!fuzz/corpus/**')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 "$clang_format" -i -style=file
  echo "format check: ${#files[@]} files formatted"
  exit 0
fi

# The names of the files out of format, found in parallel; then each one's fix as a diff.
bad=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 50 sh -c '
    for f in "$@"; do "$0" -style=file --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done
  ' "$clang_format" | sort)
if [ -n "$bad" ]; then
  while IFS= read -r f; do
    "$clang_format" -style=file "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - || true
  done <<<"$bad"
  echo "format check: $(printf '%s\n' "$bad" | wc -l) of ${#files[@]} files are not in the format of .clang-format" >&2
  echo "  (scripts/format_check.sh --fix formats them)" >&2
  exit 1
fi
echo "format check: all ${#files[@]} C++ files are in format"
