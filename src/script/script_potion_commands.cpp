// The keywords the potions of the item table run on the player: mana restored, a timed effect
// started, one ailment, poison or disease cured, or all of it with full health and mana. Each hands its numbers to the player's record, which says
// and shows what happens.
#include "core/message_log.h"
#include "core/sound_requests.h"
#include "creatures/afflictions.h"
#include "creatures/healing.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "script/script_commands.h"
#include "world/effects.h"

namespace {

// The highest casting level: a full restoration cures every disease and the strongest poison.
constexpr int32_t FULL_CURE_LEVEL = 6;
// The ailments "cure_ailment" looks for, in its order: the five diseases, then the concussion and
// the broken left and right arms.
constexpr int32_t AILMENT_ORDER[] = {EFLAG_TAPEWORMS, EFLAG_DEADMANS_THIRST, EFLAG_BLOODBOIL, EFLAG_BRAIN_MOLD,
                                     EFLAG_SHAMBLES,  EFLAG_CONCUSSION,     EFLAG_INJURY_LEFT, EFLAG_INJURY_RIGHT};

}  // namespace

TScriptEnd Cmd_Restore(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    if (Player) Restore(*Player, amount);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Player_Effect(TScriptRun& run) {
    const int32_t id = run.Next_Int();
    const int32_t level = run.Next_Int();
    const int32_t duration = run.Next_Int();
    if (Player) Apply_Effect(*Player, id, level, duration);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Cure_Poison(TScriptRun& run) {
    const int32_t level = run.Next_Int();
    if (Player) Cure_Poison(*Player, level);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Cure_Disease(TScriptRun& run) {
    const int32_t level = run.Next_Int();
    if (Player) Cure_Disease(*Player, level);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Full_Restore(TScriptRun&) {
    if (!Player) return TScriptEnd::Go_On;
    Cure_Disease(*Player, FULL_CURE_LEVEL);
    Cure_Poison(*Player, FULL_CURE_LEVEL);
    Heal(*Player, Player->MAX_HP, 0);
    Restore(*Player, Player->MAX_MP);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Cure_Ailment(TScriptRun&) {
    if (!Player) return TScriptEnd::Go_On;
    // The first ailment held, in this order, is cured; the others are only counted.
    int32_t count = 0;
    for (const int32_t bit : AILMENT_ORDER) {
        if (CheckBit(Player->FLAG, bit) == 0) continue;
        if (++count == 1) ClearBit(Player->FLAG, bit);
    }
    if (count == 1) Add_Message("The power of this elixir cured an ailment that plagued your body.", 4);
    if (count >= 2)
        Add_Message("The power of this elixir cured one ailment that plagued your body, though others exist.", 4);
    if (count == 0) Add_Message("This elixir offered no benefit to you as you do not suffer from any ailment.", 1);
    if (count > 0) {
        Add_Effect("Spirit Rise", Player->Tile, 0);
        Add_Effect("Swirl", Player->Tile, 0);
    }
    SFX("sfx_cure");
    return TScriptEnd::Go_On;
}
