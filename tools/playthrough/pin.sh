#!/bin/sh
# Pins a play-through's checkpoints that are not pinned yet: plays its route source route.src
# (folder.sh names the play-through; tests/playthrough if none is named) to its end on the release
# build, reads the generator's state from
# each unpinned checkpoint's dump (its "rnd" line) and writes it after the checkpoint's name in
# route.src, where the route then sets it back. The state is the one the route already reaches, so
# pinning changes nothing in the run; it keeps a later change to one stretch of the route from
# reaching the stretches after its next checkpoint. Run it after adding checkpoints, then
# remake.sh.
#
#   tools/playthrough/pin.sh [tests/playthrough_premade]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
. tools/playthrough/folder.sh
cmake --preset release >/dev/null
cmake --build --preset release -j 3 --target quendrith make_playthrough_route sample_world
out=$(mktemp -d "${TMPDIR:-/tmp}/quendrith-pin.XXXXXX")
mkdir -p "$out/userdata"
cp "$folder/route.src" "$out/pin.src"
printf '+1 quit\n+9 type e\n' >>"$out/pin.src"
build/tools/make_playthrough_route "$out/pin.src" "$out/pin.txt"
(cd "$out" && env -u DISPLAY -u QUENDRITH_WINDOW XDG_DATA_HOME="$out/userdata" QUENDRITH_SCRIPT=pin.txt $env \
    "$root/build/quendrith" >out.txt 2>err.txt) || { echo "the route did not play to its end: $out" >&2; exit 1; }
# "+<wait> checkpoint <name>" with no state gains the state its dump read.
awk -v dir="$out" '
    $2 == "checkpoint" && NF == 3 {
        state = ""
        while ((getline line < (dir "/" $3 ".txt")) > 0)
            if (line ~ /^rnd /) state = substr(line, 5)
        close(dir "/" $3 ".txt")
        if (state == "") { print "no rnd line in the dump of " $3 > "/dev/stderr"; exit 1 }
        print $0 " " state
        next
    }
    { print }' "$folder/route.src" >"$out/pinned.src"
mv "$out/pinned.src" "$folder/route.src"
echo "Pinned; the run: $out"
