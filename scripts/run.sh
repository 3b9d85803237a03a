#!/usr/bin/env bash
# Builds the game (release) with its sample world and runs it. The build happens in the checkout
# (its outputs go to build/); the game runs in the folder you started from, so a scripted run's
# relative shot and dump names land there, never in the checkout.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$root"
  scripts/deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target quendrith sample_world
)
exec "$root/build/quendrith" "$@"
