// Loading a saved game: the rule check, the load dialog, then the load itself, which reads a copy
// of the slot whole before it touches the running game.
#pragma once

#include <cstdint>
#include <string>

#include "core/program_state.h"

// Runs the rule check and the load dialog, then loads the chosen slot: 1 when a saved game
// replaced the running one, else 0 with the running game unchanged. The title screen reaches it
// through its hooks (frontend/title.h).
int32_t Load_Game();

// Loads slot `slot`: the slot is copied into a fresh folder and its header, player file and zone
// read whole there. A damaged save shows the invalid-game notice (the reason on standard error)
// and changes nothing: 0. Otherwise the sound stops, the game is cleared, the copy becomes the
// working folder, the header and the player file are applied, the zone is loaded, one turn of
// upkeep runs and the log tells of the load: 1. A failure after the clearing leaves no game
// running: the title screen follows (nested, when a game was running), and 0 is returned.
int32_t Load_Slot(int32_t slot);

// The log lines after a load (the version note only when `edition` is not this build's line).
void Load_Messages(const std::string& name, const std::string& edition);
