/*
 * Checks the status texts and the status slots built from an effect array and a condition bit
 * mask. Each test runs between Init_Effect_Texts and Reset_Effect_Texts, so the text tables are
 * filled before each test and reset after it. Status_Slots lists the active effects in id order
 * and then the set condition bits. Status_Icon and Status_Slot_Line then turn one slot into an
 * icon, or into a text line and a colour.
 */
#include "core/effect_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

class EffectTexts : public ::testing::Test {
protected:
    void SetUp() override { Init_Effect_Texts(); }
    void TearDown() override { Reset_Effect_Texts(); }

    // Effect values by id 0 to 30, all zero at the start; a test sets only the ids it needs.
    std::array<int32_t, 31> effect{};
};

TEST_F(EffectTexts, EffectTable) {
    struct Case {
        int32_t id;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {1, "Chameleoned, Remaining turns: "},
        {2, "Protection From Curses, Remaining turns: "},
        {5, "Poisoned, Remaining turns: "},
        {8, "Off-Balance, Remaining turns: "},
        {11, "Cat's Eyes, Remaining turns: "},
        {12, "Gravedigger's Flame, Remaining turns: "},
        {19, "Reveal Map, Remaining turns: "},
        {23, "Elemental Armor, Remaining turns: "},
        {25, "Mana Fortified, Remaining turns: "},
        {26, "Greater Protection, Remaining turns: "},
        {27, "Guiding Light, Remaining turns: "},
        {28, "Blind, Remaining turns: "},
        {29, ""},
        {30, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EFFECT_DESCRIPTION[c.id], c.text) << c.id;
    const std::string lead_in = ", Remaining turns: ";
    // Ids 1 to 28 must each be longer than the lead-in and end with it, so the remaining turns can
    // be appended to the text.
    for (int32_t id = 1; id <= 28; ++id) {
        const std::string& text = EFFECT_DESCRIPTION[id];
        ASSERT_GT(text.size(), lead_in.size()) << id;
        EXPECT_EQ(text.substr(text.size() - lead_in.size()), lead_in) << id;
    }
}

TEST_F(EffectTexts, ConditionTable) {
    struct Case {
        int32_t bit;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {1, "Broken Left Arm (Cannot use left arm)"},
        {3, "Concussion (All Skills reduced by 50%)"},
        {6, "Cursed (40% reduction of all Attributes)"},
        {8, "Diseased: Deadman's Thirst (Water consumed 3x more quickly)"},
        {11,
         "Diseased: The Shambles (Muscle convultions) - Dexterity, Speed, and Concentration "
         "50% reduced."},
        {13,
         "Insufficiantly skilled in Light Armor that you are wearing (Natural Armor Rating "
         "reduced by 30%)"},
        {14,
         "Insufficiantly skilled in Heavy Armor that you are wearing (Natural Armor Rating "
         "reduced by 60%)"},
        {16, "Encumbered  (-20% ToHit, -20% Damage)"},
        {17, "Overburdened  (Cannot move, -40% ToHit, -40% Damage)"},
        {18, "Hidden in Shadow  (You are hidden from all people and creatures)"},
        {19, "Silent  (No person or creature can currently hear you)"},
        {22,
         "Skill Feat 'Fury Strike' is ready to use. You must be unarmed, then hold Left-Shift "
         "while attacking."},
        {26,
         "Skill Feat 'Double Strike' is ready to use. You must have a Piercing weapon "
         "equipped, then hold Left-Shift while attacking."},
    };
    for (const Case& c : cases) EXPECT_EQ(BitFlag_Description[c.bit], c.text) << c.bit;
    // Two blanks before the parenthesis only for bits 16 to 19.
    for (int32_t bit = 1; bit <= 26; ++bit) {
        EXPECT_FALSE(BitFlag_Description[bit].empty()) << bit;
        const bool two_blanks = BitFlag_Description[bit].find("  (") != std::string::npos;
        // Exactly bits 16 to 19 hold "  (", so a double blank in any other bit fails the test.
        EXPECT_EQ(two_blanks, bit >= 16 && bit <= 19) << bit;
    }
}

TEST_F(EffectTexts, SlotOrderEffectsThenConditions) {
    effect[14] = 5;               // haste
    const int32_t flag = 1 << 6;  // cursed
    // Effects come before conditions whatever their numbers: effect 14 takes slot 0 and condition
    // bit 6 takes slot 1.
    TStatusSlots slots = Status_Slots(effect, flag);
    ASSERT_EQ(slots.Count, 2);
    EXPECT_EQ(slots.Slot[0].Effect_Id, 14);
    EXPECT_EQ(slots.Slot[1].Flag_Bit, 6);
    effect[1] = 3;  // chameleon begins: it comes first
    slots = Status_Slots(effect, flag);
    ASSERT_EQ(slots.Count, 3);
    EXPECT_EQ(slots.Slot[0].Effect_Id, 1);
    EXPECT_EQ(slots.Slot[1].Effect_Id, 14);
    EXPECT_EQ(slots.Slot[2].Flag_Bit, 6);
    EXPECT_EQ(Status_Icon(slots.Slot[1]), 14);
    // An effect slot's icon is its id (14), while condition bit 6 maps to icon 37.
    EXPECT_EQ(Status_Icon(slots.Slot[2]), 37);
}

TEST_F(EffectTexts, SlotsSkipInactiveAndUnnamed) {
    effect[3] = 0;
    effect[4] = -2;
    // Bit 0 and bits 27 to 31 never take a slot, even when set.
    const int32_t flag = static_cast<int32_t>(0xF8000001u);
    EXPECT_EQ(Status_Slots(effect, flag).Count, 0);
    // Every effect and condition at once fills all 56 slots.
    effect.fill(1);
    // With -1 every bit is set, so bits 1 to 26 give 26 condition slots and the effects give the
    // other 30.
    EXPECT_EQ(Status_Slots(effect, -1).Count, 56);
    // A shorter effect array counts its missing ids as inactive.
    const int32_t few[3] = {9, 1, 1};
    // Id 0 takes no slot even with value 9, so only ids 1 and 2 count.
    EXPECT_EQ(Status_Slots(few, 0).Count, 2);
}

TEST_F(EffectTexts, SlotLines) {
    struct Case {
        int32_t id;     // effect id, or 0 for the condition below
        int32_t value;  // effect value
        int32_t bit;    // condition bit when id is 0
        int32_t tgturns;
        const char* line;
        int32_t colour;
    };
    // Effect lines are the text plus a number, in colour 3. For poison (id 5) the number is 8 ×
    // value − tgturns mod 8, so 3 and 13 give 24 − 5 = 19. Other effects, such as haste with
    // tgturns 100, show the bare value.
    const Case cases[] = {
        {14, 7, 0, 100, "Haste, Remaining turns: 7", 3},
        {2, 12, 0, 0, "Protection From Curses, Remaining turns: 12", 3},
        {5, 3, 0, 13, "Poisoned, Remaining turns: 19", 3},  // 8 x 3 - 13 mod 8
        {5, 1, 0, 16, "Poisoned, Remaining turns: 8", 3},
        {29, 4, 0, 0, "4", 3},  // no text: the bare number
        {0, 0, 17, 0, "Overburdened  (Cannot move, -40% ToHit, -40% Damage)", 1},
        {0, 0, 1, 0, "Broken Left Arm (Cannot use left arm)", 1},
        {0, 0, 18, 0, "Hidden in Shadow  (You are hidden from all people and creatures)", 3},
        {0, 0, 24, 0,
         "Skill Feat 'Masterful Riposte' is ready to use. You must have a Sword equipped, then "
         "hold Left-Shift while attacking.",
         3},
    };
    for (const Case& c : cases) {
        // Each case clears the array and mask so that its own effect or bit is the only slot, at
        // index 0.
        effect.fill(0);
        int32_t flag = 0;
        if (c.id > 0)
            effect[c.id] = c.value;
        else
            flag = 1 << c.bit;
        std::string line = "unchanged";
        int32_t colour = 0;
        // The line starts as "unchanged", so this also checks that a found slot overwrites it.
        ASSERT_TRUE(Status_Slot_Line(effect, flag, c.tgturns, 0, line, colour)) << c.line;
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(colour, c.colour) << c.line;
    }
}

TEST_F(EffectTexts, SlotLineOfSecondSlotAndBeyondTheLast) {
    effect[7] = 2;
    const int32_t flag = 1 << 20;
    std::string line;
    int32_t colour = 0;
    // Index 1 skips effect 7 and lands on condition bit 20. The rfind at position 0 checks only
    // how the line starts.
    ASSERT_TRUE(Status_Slot_Line(effect, flag, 0, 1, line, colour));
    EXPECT_EQ(line.rfind("Skill Feat 'Devastating Blow'", 0), 0u);
    line = "unchanged";
    EXPECT_FALSE(Status_Slot_Line(effect, flag, 0, 2, line, colour));
    EXPECT_FALSE(Status_Slot_Line(effect, flag, 0, -1, line, colour));
    // Index 2 is one past the last slot and index -1 is below the first. Both return false and
    // leave the line untouched.
    EXPECT_EQ(line, "unchanged");
}

}  // namespace
