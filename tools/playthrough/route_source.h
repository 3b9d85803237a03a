// The play-through's route source (tests/playthrough/route.src): the route written with relative
// timing, which make_playthrough_route turns into the scripted run tests/playthrough/route.txt.
//
// One line each; comment lines ("# ...") are copied, blank lines are dropped. Every other line
// starts with "+<frames>", the frames to wait after the last frame the previous line used (the
// route starts at frame 0), then a command:
//   key <code> <hold>     keydown <code>, and keyup <code> <hold> frames later
//   click <x> <y>         move the pointer, press the left button 5 frames later, release 2 after
//   checkpoint <name> [<state>]
//                         dump <name>.txt and shot <name>.png of the same frame; with a state
//                         (the "rnd" line of the checkpoint's dump when the route was made), then
//                         seed <state>, which pins the game's generator there: a change that alters
//                         the random draws of one stretch of the route leaves the stretches after
//                         its next pinned checkpoint as they were
//   anything else         a script command as it stands (move, keydown, type, buttondown, ...)
#pragma once

#include <string>

namespace playthrough {

// The frames a click waits between moving the pointer and pressing, and between press and release.
constexpr int kClickSettle = 5;
constexpr int kClickHold = 2;
// The first line of every script made, saying where it comes from.
constexpr const char* kRouteHeader =
    "# Made from route.src by tools/playthrough/remake.sh: edit route.src, never this file.\n";
// The last frame a script may name.
constexpr long long kLastFrame = 1000000000;

// Makes the script from the source, after kRouteHeader. False, with the line number and the reason in `error`, on a
// line that is not understood.
bool Make_Route(const std::string& source, std::string& script, std::string& error);

}  // namespace playthrough
