/*
 * Tests the learn_spell script keyword, which teaches the spell named by the scroll in the running
 * inventory slot. Fixture_Spells fills Master_Spell with a small table. SetUp gives the player
 * Intelligence and Wisdom of 15 and a skill of 1 in the Elemental and Divination arts. Read places
 * a scroll in slot SCROLL and runs the keyword, then remove, then a message. After a learned spell
 * the log ends with "after" and the scroll's description is empty; a refusal, or a name that
 * matches no spell, ends the run, so neither remove nor the message runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "resources/qx_consts.h"
#include "script/parse_script.h"
#include "support/game_state.h"

namespace {

// Inventory slot the scroll is read from; Read passes it to Parse_Script as the running item's
// slot.
constexpr int32_t SCROLL = 7;

// Spells 1 to 6 Elemental of difficulty 1, 7 Divination of difficulty 5, 8 Elemental of
// difficulty 3, 9 of no realm, 10 a second "Spark".
void Fixture_Spells() {
    // Each call installs a new TSpell at index i of Master_Spell, replacing whatever an earlier
    // call left there.
    const auto put = [](int32_t i, const std::string& name, int32_t realm, int32_t difficulty) {
        auto s = std::make_shared<TSpell>();
        s->Name = name;
        s->Realm = realm;
        s->Difficulty = difficulty;
        Master_Spell[size_t(i)] = s;
    };
    // Slot 1 holds "Spark", so slot 10 is its later duplicate; slots 2 to 6 hold "Fire 2" to "Fire
    // 6".
    for (int32_t i = 1; i <= 6; ++i) put(i, i == 1 ? "Spark" : "Fire " + std::to_string(i), REALM_ELEMENTAL, 1);
    put(7, "Far Sight", REALM_DIVINATION, 5);
    put(8, "Frost", REALM_ELEMENTAL, 3);
    put(9, "Odd Rite", 0, 5);
    put(10, "Spark", REALM_ELEMENTAL, 1);
}

class LearnSpellTest : public ::testing::Test {
protected:
    // Intelligence and Wisdom of 15 leave room for 15 / 3 = 5 spells in each realm, which
    // TheRoomIsTheAttributeOverThree fills. Skills of 1 sit below every skill need checked in
    // EveryRefusalInItsOrder.
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Ada", 5250, 40);
        Test_Inventory();
        Fixture_Spells();
        Player->NET_ATT[ATT_INTELLIGENCE] = 15;
        Player->NET_ATT[ATT_WISDOM] = 15;
        Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 1;
        Player->NET_SKILL[SKILL_ARCANE_DIVINATION] = 1;
    }
    void TearDown() override { Reset_Game_State(); }
    // Reads the scroll of `name` with "learn_spell ; remove" and a line after.
    std::vector<std::string> Read(const std::string& name) {
        // A new item on each call, with only its description set, so the spell can be found only
        // by the scroll's name.
        PInv->Item[SCROLL] = std::make_shared<TItem>();
        PInv->Item[SCROLL]->Description = name;
        // Cleared so that Log_Lines returns only the lines of this read.
        Message_List.Clear();
        // If learn_spell refuses, the run stops here, so "after" and the emptied description show
        // only on success.
        Parse_Script("learn_spell ; remove msg (after)", 0, SCROLL, 1);
        return Log_Lines();
    }
};

TEST_F(LearnSpellTest, TheRoomIsTheAttributeOverThree) {
    // Spells 2 to 5 are Elemental, so with Spark the player holds five, exactly the room of 15 / 3
    // = 5; Spark still fits.
    for (int32_t i = 2; i <= 5; ++i) Sys.Spell[size_t(i)] = 1;  // four Elemental spells known
    Sys.Spell[7] = 1;                                           // the other realm does not count
    EXPECT_EQ(Read("Scroll of Spark"), (std::vector<std::string>{"You have learned the spell 'Spark'", "after"}));
    EXPECT_EQ(Sys.Spell[1], 1);
    EXPECT_EQ(Sys.Spell[10], 0);                     // the first of two equal names
    EXPECT_EQ(PInv->Item[SCROLL]->Description, "");  // used up
    EXPECT_EQ(MenuFlare[6], 1.0f);
    // Five known: the sixth is refused, the scroll stays.
    EXPECT_EQ(Read("Scroll of Fire 6"),
              (std::vector<std::string>{"Your mind is full of spells that you've already learned. You cannot learn any "
                                        "more Elemental spells until your Intelligence is raised."}));
    EXPECT_EQ(Sys.Spell[6], 0);
    EXPECT_EQ(PInv->Item[SCROLL]->Description, "Scroll of Fire 6");
    // A known spell says so, whatever the tests would say.
    EXPECT_EQ(Read("Scroll of Spark"), std::vector<std::string>{"You are already familiar with this spell."});
}

TEST_F(LearnSpellTest, EveryRefusalInItsOrder) {
    Player->NET_ATT[ATT_WISDOM] = 2;  // below 3: no room at all
    // Far Sight is Divination of difficulty 5. The skill of 1, Wisdom 2 and a room of 2 / 3 = 0
    // all fail, and each refusal is logged in this order before the run ends.
    EXPECT_EQ(Read("Scroll of Far Sight"),
              (std::vector<std::string>{
                  "This incantation is above your skill level. Your Divination Skill needs to be at least level 11 for "
                  "you to comprehend this spell.",
                  "This writing on this scroll is too complex for you to understand. You need a Wisdom of at least 25 "
                  "to be able to understand this Divination scroll.",
                  "Your mind is full of spells that you've already learned. You cannot learn any more Divination "
                  "spells until your Wisdom is raised."}));
    // Frost is Elemental of difficulty 3, and no Elemental spell is known yet. The room of 15 / 3
    // = 5 is therefore free, only the skill and Intelligence needs fail, and no room line appears.
    EXPECT_EQ(Read("Scroll of Frost"),
              (std::vector<std::string>{
                  "This incantation is above your skill level. Your Elemental Skill needs to be at least level 5 for "
                  "you to comprehend this spell.",
                  "This writing on this scroll is too complex for you to read. You need an Intelligence of at least 20 "
                  "to be able to read this Elemental scroll."}));
    // Needs met exactly pass.
    Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 5;
    Player->NET_ATT[ATT_INTELLIGENCE] = 20;
    // Skill 5 and Intelligence 20 equal the needs quoted above, so each test is met at the needed
    // value itself.
    EXPECT_EQ(Read("Scroll of Frost").front(), "You have learned the spell 'Frost'");
    // No realm: no test.
    EXPECT_EQ(Read("Scroll of Odd Rite").front(), "You have learned the spell 'Odd Rite'");
}

// Lowercase "scroll", an unknown spell and an empty description are all refused, each with a
// script error that ends the run.
TEST_F(LearnSpellTest, NamesThatAreNoSpellAreScriptErrors) {
    for (const char* name : {"scroll of Spark", "Scroll of Nothing", ""}) {
        EXPECT_EQ(Read(name), std::vector<std::string>{"Script Error!"}) << name;
    }
    Message_List.Clear();
    // Slot 0 as the running item gives no scroll to read, so the run stops before its message.
    Parse_Script("learn_spell msg (after)", 0, 0, 1);  // no slot
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"});
}

}  // namespace
