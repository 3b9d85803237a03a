// The way the creature rules run a script (a summoning's "drop_ent", a creature's death script, a
// trigger the player's search sets off): through the script interpreter, which sits above the
// creatures, so the game's wiring sets the runner (game/interface_wiring.h). It is wiring, not
// game state: no reset drops it.
#pragma once

#include <cstdint>
#include <string>

// Runs `script` with `loc` as the script's tile, as Parse_Script(script, loc, 0, 1) does.
using TCreatureScriptRunner = void (*)(const std::string& script, int32_t loc);
void Set_Creature_Script_Runner(TCreatureScriptRunner runner);
// The runner set, null while none is.
TCreatureScriptRunner Creature_Script_Runner();
// Runs `script` at `loc` through the runner set; nothing while none is.
void Run_Creature_Script_Of(const std::string& script, int32_t loc);
