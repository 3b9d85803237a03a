#!/usr/bin/env bash
# Builds the game (release) with its sample world and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quendrith sample_world
exec build/quendrith "$@"
