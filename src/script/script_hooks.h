// What the script commands need of the layers above them; the game's wiring sets it
// (game/interface_wiring.h). Unset, a command that needs it reports a script error. It is wiring,
// not game state: no reset drops it.
#pragma once

#include <string>

struct TScriptHooks {
    // Loads the zone `name` in place (no travel): the "dev_map" command.
    void (*load_zone_in_place)(const std::string& name) = nullptr;
    // Closes the spell book window when it is open: a conversation starts.
    void (*close_spell_book)() = nullptr;
    // Pause and resume the sound engine's own channels around the dramatic cue.
    void (*pause_sound)() = nullptr;
    void (*resume_sound)() = nullptr;
};
void Set_Script_Hooks(const TScriptHooks& hooks);
const TScriptHooks& Script_Hooks();
