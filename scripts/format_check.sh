#!/usr/bin/env bash
# Checks the format (.clang-format) of the C++ lines a change touches, and only those: the tree
# as a whole is never reformatted. The change is the working tree against a base: $FORMAT_BASE
# when set, else where this branch left origin/main, else the commit before HEAD. Nothing changed
# (a fresh clone of main) passes. A line out of format prints the fix as a diff and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

format_diff=$(command -v clang-format-diff-14 || command -v clang-format-diff || true)
if [ -z "$format_diff" ]; then
  echo "format check: clang-format-diff is missing (scripts/deps.sh installs clang-format)" >&2
  exit 1
fi

if [ -n "${FORMAT_BASE:-}" ]; then
  base=$FORMAT_BASE
elif git rev-parse -q --verify origin/main >/dev/null; then
  base=$(git merge-base HEAD origin/main)
elif git rev-parse -q --verify HEAD~1 >/dev/null; then
  base=HEAD~1
else
  echo "format check: no base to compare with; nothing to check"
  exit 0
fi

# Only the added and changed lines of C++ sources (no context), fixtures and fuzz corpora left out.
changes=$(git diff -U0 --no-color --diff-filter=ACMR "$base" -- \
  '*.cpp' '*.h' ':!tests/fixtures/**' ':!fuzz/corpus/**')
if [ -z "$changes" ]; then
  echo "format check: no C++ lines changed since ${base}"
  exit 0
fi
fixes=$(printf '%s\n' "$changes" | "$format_diff" -p1 -style=file)
if [ -n "$fixes" ]; then
  printf '%s\n' "$fixes"
  echo "format check: the lines above (changed since ${base}) are not in the format of .clang-format" >&2
  exit 1
fi
echo "format check: the C++ lines changed since ${base} are in format"
