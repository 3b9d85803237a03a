# Sourced by the play-through's scripts: the play-through they work on. Each play-through is a
# folder of its own under tests/ (route.src, route.txt, recording.txt, expected/, and an optional
# "env" file of NAME=value settings its program runs with, one a line); the first argument names
# it when it is such a folder, and the first play-through, tests/playthrough, is meant otherwise.
# Sets folder (relative to the source root), env (the settings, blank-separated) and test (the
# gtest filter of its replay), and shifts the folder off the arguments.
folder=tests/playthrough
if [ $# -ge 1 ] && [ -f "$1/route.src" ]; then
    folder=${1%/}
    shift
fi
case "$folder" in
/*) echo "name the play-through's folder from the source root, as tests/playthrough_premade" >&2; exit 2 ;;
esac
env=""
if [ -f "$folder/env" ]; then env=$(grep -v '^#' "$folder/env" | tr '\n' ' '); fi
case "$(basename "$folder")" in
playthrough) test='PlayThrough.*' ;;
playthrough_premade) test='PlayThroughPremade.*' ;;
*) echo "no replay test for the play-through $folder" >&2; exit 2 ;;
esac
