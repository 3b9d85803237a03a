#!/bin/sh
# Remakes a play-through after a change that alters the game or its route on purpose: builds the
# test build, makes the play-through's route.txt from its route source route.src, plays that route
# on the real program while recording its input, and writes its recording.txt and expected/*.txt
# from that run. Review the shots it leaves in the folder it names, then commit the remade files
# with the change. The folder is the play-through's (folder.sh), tests/playthrough if none is named.
#
#   tools/playthrough/remake.sh [tests/playthrough_premade]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
. tools/playthrough/folder.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j 3 --target make_playthrough_route test_integration
build/dev/tools/make_playthrough_route "$folder/route.src" "$folder/route.txt"
shots=$(mktemp -d "${TMPDIR:-/tmp}/quendrith-playthrough-shots.XXXXXX")
QUENDRITH_PLAYTHROUGH_REMAKE=1 QUENDRITH_KEEP_SHOTS="$shots" \
    build/dev/tests/test_integration --gtest_filter="$test"
echo "The checkpoints' shots: $shots"
