// The script interpreter.
#pragma once

#include <cstdint>
#include <string>

// The deepest nesting of runs: a run started while this many are under way is refused as a
// script error, so a script that starts itself ends.
inline constexpr int32_t SCRIPT_MAX_DEPTH = 64;

// Runs a script text for the object of `tile` (0 none) or the pack item in `slot` (0 none); with
// `narratives` 0 its narrative commands show nothing. Returns 0.
//
// An empty text takes the script of the tile's extended record, then that of the slot's item
// (the item's wins when both are given); still empty, it is reported as "Script Error!". The
// text "*" runs nothing. Any other text has its symbolic constants replaced, is cut into tokens
// and run: each token not taken as an argument is a keyword; a token that is no keyword is
// reported ("Did Not Find Script Keyword: ") and passed over; a command ends the run when its
// test fails or an argument names nothing of the game.
int32_t Parse_Script(const std::string& script, int32_t tile, int32_t slot, int32_t narratives);
