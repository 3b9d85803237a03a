#!/bin/sh
# Remakes the play-through's recording and expected dumps after a change that alters the game on
# purpose: builds the test build, plays tests/playthrough/route.txt on the real program while
# recording its input, and writes tests/playthrough/recording.txt and
# tests/playthrough/expected/*.txt from that run. Review the shots it leaves in the folder it
# names, then commit the remade files with the change.
#
#   tools/playthrough/remake.sh
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
cmake --preset dev >/dev/null
cmake --build --preset dev -j 3 --target test_integration
shots=$(mktemp -d "${TMPDIR:-/tmp}/quendrith-playthrough-shots.XXXXXX")
QUENDRITH_PLAYTHROUGH_REMAKE=1 QUENDRITH_KEEP_SHOTS="$shots" \
    build/dev/tests/test_integration --gtest_filter='PlayThrough.*'
echo "The checkpoints' shots: $shots"
