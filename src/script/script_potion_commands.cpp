// The keywords that act on the player's body: mana restored, a timed effect started, one ailment,
// poison or disease cured, or all of it with full health and mana; a disease or a curse risked;
// an attribute raised for good. Each hands its numbers to the player's record, which says and
// shows what happens.
#include <array>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "creatures/afflictions.h"
#include "creatures/derived_values.h"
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
constexpr int32_t AILMENT_ORDER[] = {EFLAG_TAPEWORMS, EFLAG_DEADMANS_THIRST, EFLAG_BLOODBOIL,   EFLAG_BRAIN_MOLD,
                                     EFLAG_SHAMBLES,  EFLAG_CONCUSSION,      EFLAG_INJURY_LEFT, EFLAG_INJURY_RIGHT};

// The attribute names "bonus_att" knows, written as the script must write them, capitals and
// all (perception only in this spelling).
struct TAttributeName {
    const char* Name;
    int32_t Id;
};
constexpr std::array<TAttributeName, 8> ATTRIBUTE_NAMES = {{
    {"Strength", ATT_STRENGTH},
    {"Dexterity", ATT_DEXTERITY},
    {"Endurance", ATT_ENDURANCE},
    {"Speed", ATT_SPEED},
    {"Intelligence", ATT_INTELLIGENCE},
    {"Wisdom", ATT_WISDOM},
    {"Concentration", ATT_CONCENTRATION},
    {"Perseption", ATT_PERCEPTION},
}};

}  // namespace

TScriptEnd Cmd_Bonus_Att(TScriptRun& run) {
    const std::string name = run.Next();
    const int32_t amount = run.Next_Int();
    int32_t id = 0;
    for (const TAttributeName& a : ATTRIBUTE_NAMES)
        if (name == a.Name) id = a.Id;
    if (id == 0) {
        Add_Message("This was supposed to be an Attribute Bonus, but we don't know what '" + name + " means.", 2);
        return TScriptEnd::End_Run;
    }
    if (!Player) return TScriptEnd::Go_On;
    // No bound: the sum wraps in 32 bits rather than overflow.
    Player->ATTRIBUTE[size_t(id)] = int32_t(uint32_t(Player->ATTRIBUTE[size_t(id)]) + uint32_t(amount));
    Add_Message("You have permanently gained " + std::to_string(amount) + (amount == 1 ? " level" : " levels") +
                    " of " + name + "!",
                4);
    SFX("sfx_positive");
    Add_Effect("Shower", Player->Tile, 6);
    Add_Effect("Spirit Rise", Player->Tile, 0);
    Update_Stats(*Player);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Curse(TScriptRun& /*run*/) {
    if (Player) Curse(*Player);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Disease(TScriptRun& run) {
    const int32_t id = run.Next_Int();
    if (Player) Catch_Disease(*Player, id);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Restore(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    if (!Script_Amount_Argument("restore", "amount", amount)) return TScriptEnd::End_Run;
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
