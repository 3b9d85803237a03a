/*
 * Runs script gates and the healer's offer, each script followed by the marker "quest 150 5":
 * whether Quest[150] became 5 shows whether the gate let the script go on. Every message box is
 * recorded in boxes_ and answered with the button last passed to Answer, which SetUp sets to 1.
 * SetUp also sets the player's mana to 20 of 20, an axiom of 3, and five disease names. The tests
 * cover the condition box, the gold, health, quest, state and item gates, and the healer's
 * pricing, refusals, gold check and treatment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/challenges.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "model/item.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "ui/message_box.h"
#include "world/map_cells.h"

namespace {

// One message box as the script showed it.
struct TBox {
    std::string text, first, second;
    // The defaulted == compares all three strings, so a test can check a whole box in one
    // EXPECT_EQ.
    bool operator==(const TBox&) const = default;
};

class ScriptGatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 40);
        Player->MAX_MP = Player->Current_MP = 20;
        // Axiom 3 is one the healer serves; the refusal test shows that axioms 1 and 4 are turned
        // away.
        Player->Axiom = 3;
        Test_Inventory();
        // The treatment test expects these names, in this order, for flag bits 7 to 11.
        DiseaseName = {"Tapeworms", "Deadman's Thirst", "Bloodboil", "Brain Mold", "The Shambles"};
        Answer(1);
    }
    void TearDown() override { Reset_Game_State(); }

    // Every box answers `answer` and is recorded.
    void Answer(int32_t answer) {
        // answer is captured by value, so a later Answer call replaces the hook, while boxes_
        // keeps growing until a test clears it.
        Set_MSGBox_Answer([this, answer](const std::string& t, const std::string& a, const std::string& b) {
            boxes_.push_back({t, a, b});
            return answer;
        });
    }
    // The script, then whether the marker statement after it ran.
    bool Runs_On(const std::string& script) {
        // The marker is reset first, so a 5 left by an earlier run can't pass for this one.
        Sys.Quest[150] = 0;
        // The marker is appended after a space; if a gate stops the script, the quest statement
        // never runs.
        Parse_Script(script + " quest 150 5", 0, 0, 1);
        return Sys.Quest[150] == 5;
    }

    std::vector<TBox> boxes_;
};

TEST_F(ScriptGatesTest, ConditionGoesOnOnlyOnTheFirstButton) {
    for (int32_t answer : {1, 2, 0}) {
        boxes_.clear();
        Answer(answer);
        // Answers 2 and 0 both stop the script; only the first button lets it go on.
        EXPECT_EQ(Runs_On("condition (Take the ^quest?) (Yes) (No)"), answer == 1) << answer;
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0], (TBox{"Take the ^quest?", "Yes", "No"}));
    }
    boxes_.clear();
    // The constant name in the text is shown as its value, so "IC_WEAPON?" appears as "1?".
    Runs_On("condition (IC_WEAPON?) Yes XXX");  // bare labels arrive lower-cased
    EXPECT_EQ(boxes_[0], (TBox{"1?", "yes", "xxx"}));
    boxes_.clear();
    Runs_On("condition (Q) () (A) (B)");  // an empty pair is no token: (A) is the first label
    EXPECT_EQ(boxes_[0], (TBox{"Q", "A", "B"}));
}

TEST_F(ScriptGatesTest, ConditionLastOpensAnEmptyBox) {
    // With nothing after the keyword, the one box shown has all three strings empty.
    Parse_Script("condition", 0, 0, 1);
    EXPECT_EQ(boxes_, std::vector<TBox>{TBox{}});
}

// The gate passes when Gold is at least the amount read from the leading number: "20x" reads as 20
// and "abc" as 0. Gold is never taken, and a failure logs one line.
TEST_F(ScriptGatesTest, GoldGateComparesWithTheAmountAsWritten) {
    struct TCase {
        int32_t gold;
        const char* amount;
        bool on;
    };
    // Worked cases: 49 against 50 fails, -10 against -10 passes, and -11 against -10 fails.
    const TCase cases[] = {{50, "50", true},    {49, "50", false}, {0, "0", true},
                           {-1, "0", false},    {0, "abc", true},  {-10, "-10", true},
                           {-11, "-10", false}, {20, "20x", true}, {19, "20x", false}};
    for (const TCase& c : cases) {
        Message_List.Clear();
        PInv->Gold = c.gold;
        EXPECT_EQ(Runs_On(std::string("cond_gold ") + c.amount), c.on) << c.gold << c.amount;
        EXPECT_EQ(PInv->Gold, c.gold);
        if (!c.on)
            EXPECT_EQ(Log_Lines(), std::vector<std::string>{"You do not have enough gold!"});
        else
            EXPECT_TRUE(Log_Lines().empty());
    }
    // Written last, the amount is 0.
    for (const int32_t gold : {0, -1}) {
        Message_List.Clear();
        PInv->Gold = gold;
        Parse_Script("cond_gold", 0, 0, 1);
        // With no amount, gold 0 passes silently and gold -1 logs the shortage line.
        EXPECT_EQ(Log_Lines().size(), gold < 0 ? 1u : 0u);
    }
    // A keyword where the amount belongs is the amount 0 and does not run; the 10 is no keyword.
    PInv->Gold = 0;
    Message_List.Clear();
    // remove_gold is taken as the amount, which reads as 0, so gold 0 passes. The 10 is then read
    // as a keyword and reported, and the marker still runs.
    EXPECT_TRUE(Runs_On("cond_gold remove_gold 10"));
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Did Not Find Script Keyword: 10"});
}

TEST_F(ScriptGatesTest, HealthGateStopsOnlyAtExactlyFullHitPoints) {
    // Test_Player gave 40 here, so only exactly 40 stops the script; 41, above the maximum, still
    // passes.
    const std::pair<int32_t, bool> cases[] = {{40, false}, {39, true}, {41, true}};
    for (const auto& [hp, on] : cases) {
        Message_List.Clear();
        Player->Current_HP = hp;
        EXPECT_EQ(Runs_On("cond_health"), on) << hp;
        if (!on) {
            EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Your Hit Points are currently at maximum."});
            // The maximum line is logged with a green value of 250.
            EXPECT_EQ(Last_Line_Green(), 250);
        }
    }
}

// The healer's fee, shown in the offer box, for each examination.
TEST_F(ScriptGatesTest, HealerPricesEveryAilment) {
    struct TCase {
        int32_t hp, mp, poison;
        std::vector<int32_t> bits;
        const char* verdict;
        int32_t fee;
    };
    // Fees traced from the cases: 30 of 40 hit points costs 10, 15 of 20 mana adds 10, 12 poison
    // turns add 12, bit 3 adds 100 (112 - 12), and bits 7 to 11 add 250 together. The last case
    // sums to 382.
    const TCase cases[] = {
        {30, 20, 0, {}, "Yes, you have a few injuries.", 10},
        {30, 15, 0, {}, "Oh yes, you are in need of help.", 20},
        {40, 20, 12, {3}, "Oh yes, you are in need of help.", 112},
        {30, 15, 12, {3}, "Oh my, you are in poor shape!", 132},
        {40, 20, 0, {7, 8, 9, 10, 11}, "Oh my, you are in poor shape!", 250},
        {30, 15, 12, {3, 7, 8, 9, 10, 11}, "Oh my, you are in poor shape!", 10 + 10 + 12 + 350},
    };
    // Declining still lets the script go on, so Runs_On is true for every case.
    Answer(2);  // decline: nothing changes
    for (const TCase& c : cases) {
        boxes_.clear();
        Player->Current_HP = c.hp;
        Player->Current_MP = c.mp;
        Player->Effect[5] = c.poison;
        Player->FLAG = 0;
        for (int32_t b : c.bits) SetBit(Player->FLAG, b);
        // The name in parentheses is shown as the speaker in the box.
        EXPECT_TRUE(Runs_On("cleric_heal (Sister Ama)"));
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, std::string("Sister Ama examines you carefully and responds \"") + c.verdict +
                                      "\" ||\"Restorative services for your ailments will require a donation of ^" +
                                      std::to_string(c.fee) + " ^gold pieces.\"");
        EXPECT_EQ(boxes_[0].first, "OK");
        EXPECT_EQ(boxes_[0].second, "No thanks.");
    }
}

TEST_F(ScriptGatesTest, HealerWithNothingToCureEndsTheScript) {
    // Bits 0, 1, 2, 4, 5 and 6 are never priced. With full hit points and mana, the healer shows
    // one box whose second label is "XXX" and ends the script.
    for (int32_t bit : {0, 1, 2, 4, 5, 6}) {
        boxes_.clear();
        Player->FLAG = 0;
        if (bit) SetBit(Player->FLAG, bit);
        Player->Effect_Level[5] = 3;  // a strength without turns costs nothing
        EXPECT_FALSE(Runs_On("cleric_heal (Sister Ama)")) << bit;
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text,
                  "Sister Ama: \"Hmm, there doesn't seem to be a thing wrong with you! Go on, my time "
                  "is better spent serving the sick and needy.\"");
        EXPECT_EQ(boxes_[0].second, "XXX");
    }
}

// HP 30 makes a fee of 10 against 9 gold. Even axioms 1 and 4, refused when gold suffices, get the
// shortfall box after the offer, so the gold is checked first. The script goes on, nothing is
// logged, and the gold stays 9.
TEST_F(ScriptGatesTest, HealerChecksGoldBeforeTheAxiom) {
    Player->Current_HP = 30;  // fee 10
    for (int32_t axiom : {1, 4, 3}) {
        boxes_.clear();
        Message_List.Clear();
        Player->Axiom = axiom;
        PInv->Gold = 9;
        EXPECT_TRUE(Runs_On("cleric_heal healer"));
        ASSERT_EQ(boxes_.size(), 2u);
        EXPECT_EQ(boxes_[1].text.rfind("I am sorry, but you do not have enough gold", 0), 0u);
        EXPECT_EQ(PInv->Gold, 9);
        EXPECT_TRUE(Log_Lines().empty());
    }
}

TEST_F(ScriptGatesTest, HealerRefusesAtheistsAndNefariousOnes) {
    Player->Current_HP = 30;
    PInv->Gold = 100;
    // -1 sets every challenge bit, so an unchanged -1 shows a refusal fails no challenge.
    Sys.Challenges = -1;
    const std::pair<int32_t, const char*> cases[] = {{1, "healer: \"I am sorry, but non-believers"},
                                                     {4, "healer: \"Hmm...Nefarious persons"}};
    for (const auto& [axiom, start] : cases) {
        Message_List.Clear();
        Player->Axiom = axiom;
        // A refused axiom stops the script, logs one line with a green value of 180, and leaves
        // gold and hit points as they were.
        EXPECT_FALSE(Runs_On("cleric_heal healer"));
        ASSERT_EQ(Log_Lines().size(), 1u);
        EXPECT_EQ(Log_Lines()[0].rfind(start, 0), 0u);
        EXPECT_EQ(Last_Line_Green(), 180);
        EXPECT_EQ(PInv->Gold, 100);
        EXPECT_EQ(Player->Current_HP, 30);
        EXPECT_EQ(Sys.Challenges, -1);
    }
}

TEST_F(ScriptGatesTest, HealerTreatsEveryAilmentItPricedAndNothingElse) {
    Player->Current_HP = 30;
    Player->Effect[5] = 12;
    Player->Effect_Level[5] = 2;
    for (int32_t b : {1, 3, 4, 6, 7, 8, 9, 10, 11}) SetBit(Player->FLAG, b);
    Player->Effect[3] = 7;
    PInv->Gold = 500;
    Sys.Challenges = -1;
    // Challenges starts at -1, so the cleared bit 5 checked below is a change made by the
    // treatment.
    Sys.GameOption[11] = 1;
    EXPECT_TRUE(Runs_On("cleric_heal healer"));
    // Traced as priced: 30 of 40 hit points costs 10, 12 poison turns cost 12, five diseases cost
    // 250 and bit 3 costs 100. Bits 1, 4 and 6 and Effect[3] add nothing and stay as they were.
    const int32_t fee = 10 + 12 + 250 + 100;
    EXPECT_EQ(PInv->Gold, 500 - fee);
    EXPECT_EQ(Player->Effect[5], 0);
    EXPECT_EQ(Player->Effect_Level[5], 0);
    EXPECT_EQ(Player->Effect[3], 7);
    for (int32_t b : {3, 7, 8, 9, 10, 11}) EXPECT_EQ(CheckBit(Player->FLAG, b), 0) << b;
    for (int32_t b : {1, 4, 6}) EXPECT_EQ(CheckBit(Player->FLAG, b), 1) << b;
    EXPECT_EQ(CheckBit(Sys.Challenges, 5), 0);
    const std::vector<std::string> lines = Log_Lines();
    const std::vector<std::string> expected = {
        std::to_string(fee) + " gold pieces have been removed from Hero's inventory.",
        "Tapeworms is no longer infecting your body.",
        "Deadman's Thirst is no longer infecting your body.",
        "Bloodboil is no longer infecting your body.",
        "Brain Mold is no longer infecting your body.",
        "The Shambles is no longer infecting your body.",
        "Your concussion has been healed.",
    };
    // The hit-point line comes between the gold line and the diseases.
    ASSERT_GE(lines.size(), expected.size() + 1);
    EXPECT_EQ(lines[0], expected[0]);
    EXPECT_EQ(lines[1].rfind("+", 0), 0u);
    // After the first line, each expected line sits one index later because of the hit-point line
    // that starts with "+".
    for (size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(lines[i + 1], expected[i]);
    EXPECT_EQ(lines.back().rfind("Challenge Failed: The True Healer", 0), 0u);
}

// cond_quest passes when Quest[n] equals the value (a word reads as 0, and quest 22 is 0), and
// cond_not_quest is its opposite. cond_state compares the State of the Ext_Tile_List record at
// that tile. Valid gates that fail log nothing; indices out of range log "Script Error!" and stop.
TEST_F(ScriptGatesTest, QuestAndStateConditions) {
    Sys.Quest[20] = 2;
    Sys.Quest[21] = -2;
    auto door = std::make_shared<TTInfo>();
    door->Tile = 0;
    door->State = 1;
    // A record at tile 0 with State 1, so "cond_state 0 1" finds it and 2, -1 and 257 don't match.
    Ext_Tile_List.AddLast(door);
    struct TCase {
        const char* script;
        bool on;
    };
    const TCase cases[] = {
        {"cond_quest 20 2", true},     {"cond_quest 20 1", false},      {"cond_quest 22 0", true},
        {"cond_quest 22 word", true},  {"cond_quest 21 -2", true},      {"cond_not_quest 22 0", false},
        {"cond_not_quest 20 9", true}, {"cond_not_quest 21 -2", false}, {"cond_state 0 1", true},
        {"cond_state 0 2", false},     {"cond_state 0 -1", false},      {"cond_state 0 257", false},
        {"cond_state 77 0", false},  // no record: the test fails
    };
    for (const TCase& c : cases) EXPECT_EQ(Runs_On(c.script), c.on) << c.script;
    EXPECT_TRUE(Log_Lines().empty());
    for (const char* bad : {"cond_quest 301 0", "cond_not_quest -1 0", "cond_state 20000 0", "cond_state -1 0"}) {
        Message_List.Clear();
        EXPECT_FALSE(Runs_On(bad)) << bad;
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"}) << bad;
    }
}

TEST_F(ScriptGatesTest, CarriedItemConditionsSeeTheSlotsAndOnlyCondItemTheKeyRing) {
    // Every description is blanked, so only the three items set below can match.
    for (size_t k = 0; k < PInv->Item.size(); ++k) PInv->Item[k]->Description = "";
    PInv->Item[0]->Description = "Slot Zero Thing";
    PInv->Item[85]->Description = "Iron Helm";
    PInv->Item[100]->Description = "Plasma Wand";
    PInv->Keys[3] = "Crypt Key";
    struct TCase {
        const char* script;
        bool on;
    };
    // cond_item matches the full, case-sensitive description in slots from 1 up (slot 0 is never
    // seen) and on the key ring. cond_not_item ignores the key ring, so "Crypt Key" counts as not
    // carried.
    const TCase cases[] = {
        {"cond_item (Iron Helm)", true},           {"cond_item (Plasma Wand)", true},
        {"cond_item (plasma wand)", false},        {"cond_item (Plasma)", false},
        {"cond_item (Slot Zero Thing)", false},    {"cond_item (Crypt Key)", true},
        {"cond_not_item (Crypt Key)", true},       {"cond_not_item (Iron Helm)", false},
        {"cond_not_item (Slot Zero Thing)", true},
    };
    for (const TCase& c : cases) EXPECT_EQ(Runs_On(c.script), c.on) << c.script;
    // An item taken onto the pointer is not seen by either gate once its slot holds a new empty
    // item.
    Held_Item = PInv->Item[85];  // taken onto the pointer: the slot is blank again
    PInv->Item[85] = std::make_shared<TItem>();
    EXPECT_FALSE(Runs_On("cond_item (Iron Helm)"));
    EXPECT_TRUE(Runs_On("cond_not_item (Iron Helm)"));
}

}  // namespace
