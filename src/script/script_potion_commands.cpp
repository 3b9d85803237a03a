// The keywords the potions of the item table run on the player: mana restored, a timed effect
// started, poison and disease cured, or all of it with full health and mana. Each hands its numbers to the player's record, which says
// and shows what happens.
#include "creatures/entity.h"
#include "script/script_commands.h"

namespace {

// The highest casting level: a full restoration cures every disease and the strongest poison.
constexpr int32_t FULL_CURE_LEVEL = 6;

}  // namespace

TScriptEnd Cmd_Restore(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    if (Player) Player->Restore(amount);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Player_Effect(TScriptRun& run) {
    const int32_t id = run.Next_Int();
    const int32_t level = run.Next_Int();
    const int32_t duration = run.Next_Int();
    if (Player) Player->Apply_Effect(id, level, duration);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Cure_Poison(TScriptRun& run) {
    const int32_t level = run.Next_Int();
    if (Player) Player->Cure_Poison(level);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Cure_Disease(TScriptRun& run) {
    const int32_t level = run.Next_Int();
    if (Player) Player->Cure_Disease(level);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Full_Restore(TScriptRun&) {
    if (!Player) return TScriptEnd::Go_On;
    Player->Cure_Disease(FULL_CURE_LEVEL);
    Player->Cure_Poison(FULL_CURE_LEVEL);
    Player->Heal(Player->MAX_HP, 0);
    Player->Restore(Player->MAX_MP);
    return TScriptEnd::Go_On;
}
