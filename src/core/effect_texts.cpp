/*
 * Holds the status texts and turns a creature's effect values and FLAG bits into numbered icon
 * slots and log lines. Init_Effect_Texts copies the fixed text tables into the two global arrays,
 * and Reset_Effect_Texts empties them again. Status_Slots rebuilds the slot list from scratch on
 * each call. Status_Slot_Line calls it and indexes into the result, so a slot number only means
 * something against the same effect and flag values.
 */
#include "core/effect_texts.h"

#include "resources/qx_consts.h"

// Sized for ids 0 to 30 so that every id Status_Slots can yield indexes inside it, though only ids
// 1 to 28 ever receive text.
std::array<std::string, 31> EFFECT_DESCRIPTION;
std::array<std::string, 27> BitFlag_Description;

namespace {

// Effect ids 1 to 28. Id 2 is shown as the player's protection from curses (on other creatures it
// marks a charmed one, but only the player's effects are shown); 27 is the blue orb of light, 28
// blindness from a toxic spray.
constexpr const char* Effect_Texts[29] = {
    "",
    "Chameleoned, Remaining turns: ",
    "Protection From Curses, Remaining turns: ",
    "Entangled, Remaining turns: ",
    "Paralyzed, Remaining turns: ",
    "Poisoned, Remaining turns: ",
    "Scared, Remaining turns: ",
    "Stunned, Remaining turns: ",
    "Off-Balance, Remaining turns: ",
    "Dense Nimbus, Remaining turns: ",
    "Enchanted Weapon, Remaining turns: ",
    "Cat's Eyes, Remaining turns: ",
    "Gravedigger's Flame, Remaining turns: ",
    "Blessed, Remaining turns: ",
    "Haste, Remaining turns: ",
    "Ogre Strength, Remaining turns: ",
    "Invisible, Remaining turns: ",
    "Leatherskin, Remaining turns: ",
    "Nimbleness, Remaining turns: ",
    "Reveal Map, Remaining turns: ",
    "Stoneskin, Remaining turns: ",
    "Keensight, Remaining turns: ",
    "Enkindled Weapon, Remaining turns: ",
    "Elemental Armor, Remaining turns: ",
    "Predator Sight, Remaining turns: ",
    "Mana Fortified, Remaining turns: ",
    "Greater Protection, Remaining turns: ",
    "Guiding Light, Remaining turns: ",
    "Blind, Remaining turns: ",
};

// Bits 1 to 26 of TEntity.FLAG. The texts of bits 16 to 19 have two blanks before the parenthesis.
constexpr const char* Flag_Texts[27] = {
    "",
    "Broken Left Arm (Cannot use left arm)",
    "Broken Right Arm (Cannot use right arm)",
    "Concussion (All Skills reduced by 50%)",
    "Starving (Increased Hit Point loss every 20 rounds)",
    "Dehydrated (Increased Hit Point loss every 20 rounds)",
    "Cursed (40% reduction of all Attributes)",
    "Diseased: Tapeworms (Food consumed 3x more quickly)",
    "Diseased: Deadman's Thirst (Water consumed 3x more quickly)",
    "Diseased: Bloodboil (Severe fever) - Strength and Endurance 50% reduced.",
    "Diseased: Brain Mold (Confusion) - Intelligence, Wisdom, and Perception 50% reduced.",
    "Diseased: The Shambles (Muscle convultions) - Dexterity, Speed, and Concentration 50% "
    "reduced.",
    "Unskilled Weapon Penalty (-25% ToHit, -25% Damage)",
    "Insufficiantly skilled in Light Armor that you are wearing (Natural Armor Rating reduced by "
    "30%)",
    "Insufficiantly skilled in Heavy Armor that you are wearing (Natural Armor Rating reduced by "
    "60%)",
    "Unskilled Shield Penalty (Base ToHit reduced by 30%)",
    "Encumbered  (-20% ToHit, -20% Damage)",
    "Overburdened  (Cannot move, -40% ToHit, -40% Damage)",
    "Hidden in Shadow  (You are hidden from all people and creatures)",
    "Silent  (No person or creature can currently hear you)",
    "Skill Feat 'Devastating Blow' is ready to use. You must have a Bludgeoning weapon equipped, "
    "then hold Left-Shift while attacking.",
    "Skill Feat 'Great Cleave' is ready to use. You must have a Cleaving weapon equipped, then "
    "hold Left-Shift while attacking.",
    "Skill Feat 'Fury Strike' is ready to use. You must be unarmed, then hold Left-Shift while "
    "attacking.",
    "Skill Feat 'Intense Focus' is ready to use. You must have a Bow equipped, then hold "
    "Left-Shift while attacking.",
    "Skill Feat 'Masterful Riposte' is ready to use. You must have a Sword equipped, then hold "
    "Left-Shift while attacking.",
    "Skill Feat 'Overwhelming Volley' is ready to use. You must have a Throwing weapon equipped, "
    "then hold Left-Shift while attacking.",
    "Skill Feat 'Double Strike' is ready to use. You must have a Piercing weapon equipped, then "
    "hold Left-Shift while attacking.",
};

// Status_Slots scans ids up to here, past the last id with a text (28). An active id 29 or 30
// therefore takes a slot, and its line is the turn count alone.
constexpr int32_t LAST_EFFECT_ID = 30;
constexpr int32_t LAST_FLAG_BIT = 26;
// Conditions up to this bit are afflictions and penalties (log colour 1); the stealth states and
// ready feats after it are shown in colour 3, like the effects.
constexpr int32_t LAST_AFFLICTION_BIT = 17;

}  // namespace

void Init_Effect_Texts() {
    EFFECT_DESCRIPTION.fill(std::string());
    // Copies ids 1 to 28, every entry Effect_Texts holds after its empty entry 0. Entries 0, 29
    // and 30 keep the empty strings the fill just set.
    for (int32_t id = 1; id <= 28; ++id) EFFECT_DESCRIPTION[id] = Effect_Texts[id];
    BitFlag_Description.fill(std::string());
    // LAST_FLAG_BIT equals the last index of both Flag_Texts and BitFlag_Description, so this loop
    // covers each text entry.
    for (int32_t bit = 1; bit <= LAST_FLAG_BIT; ++bit) BitFlag_Description[bit] = Flag_Texts[bit];
}

// Unlike Init_Effect_Texts, this leaves no text behind. Until Init_Effect_Texts runs again,
// Status_Slot_Line writes bare turn counts and empty condition lines.
void Reset_Effect_Texts() {
    EFFECT_DESCRIPTION.fill(std::string());
    BitFlag_Description.fill(std::string());
}

// Effects are gathered before flags, and the effect loop also stops at the span's end, so a short
// effect array is never read past. Example: active ids 5 and 14 with FLAG bits 3 and 18 set give
// slots 0 to 3 as effect 5, effect 14, bit 3 and bit 18.
TStatusSlots Status_Slots(std::span<const int32_t> effect, int32_t flag) {
    TStatusSlots slots;
    for (int32_t id = 1; id <= LAST_EFFECT_ID && static_cast<size_t>(id) < effect.size(); ++id)
        if (effect[id] > 0) slots.Slot[slots.Count++] = TStatusSlot{id, 0};
    const uint32_t bits = static_cast<uint32_t>(flag);
    for (int32_t bit = 1; bit <= LAST_FLAG_BIT; ++bit)
        if ((bits >> bit) & 1u) slots.Slot[slots.Count++] = TStatusSlot{0, bit};
    return slots;
}

// For slots from Status_Slots this gives cells 1 to 30 for effects and 32 to 57 for bits; for
// example, bit 4 maps to cell 35.
int32_t Status_Icon(const TStatusSlot& slot) {
    return slot.Effect_Id > 0 ? slot.Effect_Id : slot.Flag_Bit + 31;
}

bool Status_Slot_Line(std::span<const int32_t> effect, int32_t flag, int32_t tgturns, int32_t k, std::string& line,
                      int32_t& colour) {
    const TStatusSlots slots = Status_Slots(effect, flag);
    // k is checked against the freshly rebuilt count, so a click on an icon whose effect has just
    // ended writes nothing.
    if (k < 0 || k >= slots.Count) return false;
    const TStatusSlot& slot = slots.Slot[k];
    if (slot.Effect_Id > 0) {
        int32_t turns = effect[slot.Effect_Id];
        // Worked example: 3 stored steps with tgturns 13 give 8 × 3 − (13 mod 8) = 24 − 5 = 19
        // turns shown.
        if (slot.Effect_Id == EFFECT_POISONED) {
            // Poison counts steps of 8 turns and loses a step when the turn count reaches a
            // multiple of 8. The 32-bit arithmetic wraps as the stored values would.
            turns = static_cast<int32_t>(8u * static_cast<uint32_t>(turns) - static_cast<uint32_t>(tgturns % 8));
        }
        line = EFFECT_DESCRIPTION[slot.Effect_Id] + std::to_string(turns);
        colour = 3;
    } else {
        line = BitFlag_Description[slot.Flag_Bit];
        colour = slot.Flag_Bit <= LAST_AFFLICTION_BIT ? 1 : 3;
    }
    return true;
}
