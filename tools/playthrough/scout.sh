#!/bin/sh
# Tries the next steps of a play-through before they join the route: plays its route source
# route.src (folder.sh names the play-through; tests/playthrough if none is named) up to one of its
# checkpoints (or "-": the whole of it), then the steps of a file of your own
# in the same form, on the release build (several times faster than the test build; its dumps
# have so far been the same to the bit), and leaves every checkpoint's dump and shot, and those
# your steps ask for, in a folder to look at. Once a step does what it should, copy it into
# route.src and remake with remake.sh.
#
#   tools/playthrough/scout.sh [tests/playthrough_premade] <checkpoint> [steps]
#
# In the steps, "+30 shot here.png" and "+0 dump here.txt" look at the game without moving the
# input after them, as long as the wait they add is taken off the next line ("+N" counts from the
# end of the line before). The run ends with a quit answered Exit.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
. tools/playthrough/folder.sh
[ $# -ge 1 ] || { echo "usage: $0 [folder] <checkpoint> [steps]" >&2; exit 2; }
[ "$1" = - ] || grep -Eq "checkpoint $1( [0-9]+)?\$" "$folder/route.src" ||
    { echo "no checkpoint $1 in $folder/route.src" >&2; exit 2; }
cmake --preset release >/dev/null
cmake --build --preset release -j 3 --target quendrith make_playthrough_route sample_world
out=$(mktemp -d "${TMPDIR:-/tmp}/quendrith-scout.XXXXXX")
mkdir -p "$out/userdata"
# Up to and with the checkpoint's line (and so its pinned state, if it has one), or all of it.
if [ "$1" = - ]; then cp "$folder/route.src" "$out/scout.src"; else
    awk -v stop="$1" '{ print } $2 == "checkpoint" && $3 == stop { exit }' "$folder/route.src" >"$out/scout.src"
fi
if [ $# -ge 2 ]; then cat "$2" >>"$out/scout.src"; fi
printf '+1 quit\n+9 type e\n' >>"$out/scout.src"
build/tools/make_playthrough_route "$out/scout.src" "$out/scout.txt"
status=0
(cd "$out" && env -u DISPLAY -u QUENDRITH_WINDOW XDG_DATA_HOME="$out/userdata" QUENDRITH_SCRIPT=scout.txt $env \
    "$root/build/quendrith" >out.txt 2>err.txt) || status=$?
echo "Exit status $status; the dumps and shots: $out"
