// The script requests every rule may make: a script text run for a map object's tile or a pack
// slot, a numbered story event played, the close of the creatures' stage, and a pass of the
// story's scene timers. The script interpreter and the turn's stages sit above most rules; they
// carry out what is asked through the players that the game connects at start-up
// (`Connect_Interface`, game/interface_wiring.h). Until then (and in programs that link only the
// layers below them) every request does nothing.
#pragma once

#include <cstdint>
#include <string>

// Runs a script text for the object of `tile` (0 none) or the pack item in `slot` (0 none); with
// `narratives` 0 its narrative commands show nothing. Returns 0.
int32_t Script_Request(const std::string& script, int32_t tile, int32_t slot, int32_t narratives);
// Runs the scene of story event `id`; `tile` is the place of what started it (0 none). Returns 0.
int32_t Story_Event_Request(int32_t id, int32_t tile);
// Closes the creatures' stage: the turn goes back to the player through the end-of-turn upkeep.
// Returns 0.
int32_t Stage_Close_Request();
// Runs one pass of the story's scene timers (the end-of-turn upkeep's last step): a timer that
// runs out starts its scene at once. Returns 0.
int32_t Scene_Timers_Request();

// The functions that carry out the four requests; a null one leaves its request undone.
struct TScriptRequestPlayers {
    int32_t (*script)(const std::string& script, int32_t tile, int32_t slot, int32_t narratives) = nullptr;
    int32_t (*story_event)(int32_t id, int32_t tile) = nullptr;
    int32_t (*stage_close)() = nullptr;
    void (*scene_timers)() = nullptr;
};
// Sets the players (the game connects the interpreter and the stages); calling it again replaces
// them. It is wiring, not game state: no reset drops it.
void Set_Script_Request_Players(const TScriptRequestPlayers& players);
// The players set, so that a caller may tell whether a request will be carried out, or a test
// replace one of them and put them back.
const TScriptRequestPlayers& Script_Request_Players();
