// What the script commands need of the layers above them; the game's wiring sets it
// (game/interface_wiring.h). Unset, a command that needs it reports a script error. It is wiring,
// not game state: no reset drops it.
#pragma once

#include <cstdint>
#include <string>

// What "learn_spell" reads of one spell of the spell table.
struct TScriptSpell {
    std::string Name;
    int32_t Realm = 0;       // 1 Elemental, 2 Divination
    int32_t Difficulty = 0;  // 1, 3 or 5
    int32_t Skill_Need = 0;  // the realm skill needed at the first level
};

struct TScriptHooks {
    // The ambient loop chosen anew for the time of day: after a night at the inn.
    void (*update_atmosphere)() = nullptr;
    // One step of the sound engine's upkeep: each turn of a night in the hero's own bed.
    void (*update_sound_engine)() = nullptr;
    // The final score screen: "rank", and the end of a won game.
    int32_t (*show_rank)() = nullptr;
    // Leaves the finished game for the title screen and returns once another game is running: the
    // end of a won game.
    int32_t (*end_to_menu)() = nullptr;
    // Spell `i` (1 to 48) of the spell table; false when the table has no spell there.
    bool (*spell_facts)(int32_t i, TScriptSpell& out) = nullptr;
    // Loads the zone `name` in place (no travel): the "dev_map" command.
    void (*load_zone_in_place)(const std::string& name) = nullptr;
    // Travels to the zone `name` (Load_Zone in travel mode) arriving by `tile`: "map_port".
    void (*travel_to_zone)(const std::string& name, int32_t tile) = nullptr;
    // The player casts the spell of the spell table named `name` at `level` at once, with no test
    // and no target: "spell". False when no spell of the table bears the name.
    bool (*cast_spell)(const std::string& name, int32_t level) = nullptr;
    // Closes the spell book window when it is open: a conversation starts.
    void (*close_spell_book)() = nullptr;
    // Pause and resume the sound engine's own channels around the dramatic cue.
    void (*pause_sound)() = nullptr;
    void (*resume_sound)() = nullptr;
    // Stops the sound engine's music, ambience and loops for a scene with music of its own.
    int32_t (*stop_sound)() = nullptr;
};
void Set_Script_Hooks(const TScriptHooks& hooks);
const TScriptHooks& Script_Hooks();
// Has the sound engine take up the ambience of where the player stands now (nothing unwired).
void Update_Script_Atmosphere();
