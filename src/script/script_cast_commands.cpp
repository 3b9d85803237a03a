// "spell": the player casts a spell of the spell table at once, at the level the script names;
// "roll": the gambling die thrown for show.
#include <string>

#include "script/goblin_dice.h"
#include "script/script_commands.h"
#include "script/script_hooks.h"

namespace {

// The casting levels of the spell table.
constexpr int32_t SPELL_LEVEL_FIRST = 1;
constexpr int32_t SPELL_LEVEL_LAST = 6;

}  // namespace

TScriptEnd Cmd_Spell(TScriptRun& run) {
    const std::string name = run.Next();
    const int32_t level = run.Next_Int();
    if (level < SPELL_LEVEL_FIRST || level > SPELL_LEVEL_LAST)
        return Script_Error("spell: no casting level " + std::to_string(level));
    if (!Script_Hooks().cast_spell) return Script_Error("spell: spells cannot be cast here");
    if (!Script_Hooks().cast_spell(name, level)) return Script_Error("spell: no spell named '" + name + "'");
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Roll(TScriptRun&) {
    // Shown only: no later keyword can read the throw.
    RollGoblinDice();
    return TScriptEnd::Go_On;
}
