#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "creatures/afflictions.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "world/effects.h"

namespace {

class AfflictionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Init_Skill_Names();
        Player = std::make_shared<TEntity>();
        p = Player.get();
        p->Set_Tile(2050);
        p->Current_Level = 1;
        Sys.Challenges = 0x3fe;  // challenges 1 to 9 standing
        // The signs of a disease are smoke, which the low detail level leaves out: the draws
        // the tests see are the rules' own.
        Sys.GameOption[OPTION_DETAIL] = 1;
    }
    void TearDown() override { Reset_Game_State(); }

    // Seeds the generator so that `draws`, which repeats the operation's own draws in order,
    // holds; returns the generator state the operation should leave behind.
    template <class F>
    static int32_t Seed_Where(F draws) {
        for (int32_t s = 1; s < 200000; ++s) {
            SeedRnd(s);
            if (draws()) {
                const int32_t after = RndSeed();
                SeedRnd(s);
                return after;
            }
        }
        ADD_FAILURE() << "no seed found";
        return 0;
    }

    TEntity* p = nullptr;
};

// ---- Curse -----------------------------------------------------------------------------------

TEST_F(AfflictionsTest, CurseDecidesByAxiomProtectionAndWisdom) {
    const std::string atheist =
        "A curse was placed upon you, however as an atheist you find the idea absurd and suffer "
        "no effect.";
    const std::string rebuked = "A curse was placed upon you, but was rebuked by Protection From Curses!";
    const std::string cursed = "[Wisdom check: FAILED!] You have been cursed!!";
    const std::string avoided = "[Wisdom check: SUCCESS!] Your Wisdom is strong and you have avoided being cursed!";
    struct Case {
        int32_t axiom, wisdom, protection, roll;
        std::string message;
        int32_t colour;
        bool cursed;
    };
    const Case cases[] = {
        {1, 0, 0, 50, atheist, 5, false},                                     // an atheist under any Wisdom
        {5, 0, 7, 50, rebuked, 5, false},                                     // Protection From Curses
        {3, 60, 0, 61, cursed, 2, true},                                      // the Virtuous roll up to 75
        {3, 60, 0, 75, cursed, 2, true},  {3, 60, 0, 60, avoided, 5, false},  // equal to the Wisdom avoids
        {5, 49, 0, 50, cursed, 2, true},  {4, 50, 0, 50, avoided, 5, false},  // 50 always avoids for the others
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " roll " + std::to_string(c.roll));
        Reset_Message_Log_Globals();
        p->FLAG = 0;
        p->Axiom = c.axiom;
        p->NET_ATT[6] = c.wisdom;
        p->Effect[2] = c.protection;
        const int32_t top = c.axiom == 3 ? 75 : 50;
        // The roll is drawn first in every case, also when nothing can come of it; the shower over a cursed hero takes
        // its draws after the roll.
        const int32_t after = Seed_Where([&] {
            if (Rand(1, top) != c.roll) return false;
            if (c.cursed) Add_Effect("Shower", p->Tile, 1);
            FX_List.Clear();
            return true;
        });
        EXPECT_EQ(Curse(*p), 0);
        EXPECT_EQ(RndSeed(), after);
        EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{c.message, c.colour}}));
        EXPECT_EQ(CheckBit(p->FLAG, EFLAG_CURSED), c.cursed ? 1 : 0);
        // Being cursed fails no challenge.
        EXPECT_EQ(Sys.Challenges, 0x3fe);
    }
}

TEST_F(AfflictionsTest, CurseReadsThePlayersWisdomAndRepeatsOnTheCursed) {
    p->Axiom = 5;
    p->NET_ATT[6] = 10;
    SetBit(p->FLAG, EFLAG_CURSED);
    Seed_Where([] { return Rand(1, 50) == 11; });
    Curse(*p);
    EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{"[Wisdom check: FAILED!] You have been cursed!!", 2}}));
    EXPECT_EQ(CheckBit(p->FLAG, EFLAG_CURSED), 1);

    // The Wisdom check is the player's, whatever record it is called on.
    Reset_Message_Log_Globals();
    TEntity other;
    other.Axiom = 5;
    other.NET_ATT[6] = 50;
    p->NET_ATT[6] = 60;
    Seed_Where([] { return Rand(1, 50) == 50; });
    Curse(other);
    EXPECT_EQ(CheckBit(other.FLAG, EFLAG_CURSED), 0);
    p->NET_ATT[6] = 5;
    Seed_Where([] { return Rand(1, 50) == 6; });
    Curse(other);
    EXPECT_EQ(CheckBit(other.FLAG, EFLAG_CURSED), 1);
}

TEST_F(AfflictionsTest, RemoveCurseLiftsOnlyAnExistingCurse) {
    Remove_Curse(*p);
    EXPECT_TRUE(Log_Coloured().empty());
    EXPECT_EQ(p->FLAG, 0);

    SetBit(p->FLAG, EFLAG_CURSED);
    SetBit(p->FLAG, EFLAG_BLOODBOIL);
    Remove_Curse(*p);
    EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{"A curse has been lifted off of you!", 5}}));
    EXPECT_EQ(CheckBit(p->FLAG, EFLAG_CURSED), 0);
    EXPECT_EQ(CheckBit(p->FLAG, EFLAG_BLOODBOIL), 1);
}

// ---- Catch_Disease ---------------------------------------------------------------------------

TEST_F(AfflictionsTest, DiseaseSaveMustBeStrictlyBelowTheResistance) {
    Sys.GameOption[11] = 1;
    p->NET_DIS_RESIST = 100;
    // 99 is below 100: avoided, nothing else.
    Seed_Where([] { return Rand(1, 100) == 99; });
    Catch_Disease(*p, 9);
    EXPECT_EQ(Log_Coloured(),
              (std::vector<LogLine>{{"[Save vs Disease: SUCCESS!] You have successfully avoided Bloodboil.", 4}}));
    EXPECT_EQ(CheckBit(p->FLAG, EFLAG_BLOODBOIL), 0);
    EXPECT_EQ(CheckBit(Sys.Challenges, 9), 1);

    // A resistance of 100 still loses on a roll of 100; only catching fails challenge 9.
    Reset_Message_Log_Globals();
    p->NET_DIS_RESIST = 100;
    Seed_Where([] { return Rand(1, 100) == 100; });
    Catch_Disease(*p, 9);
    EXPECT_EQ(Log_Coloured(),
              (std::vector<LogLine>{{"[Save vs Disease: FAILED!] You have caught 'Bloodboil'!", 2},
                                    {"Challenge Failed: The Immaculate (you have contracted a disease or have been "
                                     "cursed)",
                                     2}}));
    EXPECT_EQ(CheckBit(p->FLAG, EFLAG_BLOODBOIL), 1);
    EXPECT_EQ(CheckBit(Sys.Challenges, 9), 0);
    EXPECT_EQ(CheckBit(Sys.Challenges, 8), 1);
}

TEST_F(AfflictionsTest, DiseaseAlreadyCarriedOrOnACreatureChangesNothing) {
    SetBit(p->FLAG, EFLAG_DEADMANS_THIRST);
    const int32_t flag = p->FLAG;
    const int32_t state = RndSeed();
    Catch_Disease(*p, 8);
    EXPECT_TRUE(Log_Coloured().empty());
    EXPECT_EQ(p->FLAG, flag);
    EXPECT_EQ(RndSeed(), state);  // not even a draw

    // Creatures only show the signs: no draw, no bit, no message, no challenge.
    TEntity goblin;
    goblin.ID = 12;
    goblin.Tile = 2051;
    Catch_Disease(goblin, 10);
    Catch_Disease(goblin, 0);
    EXPECT_TRUE(Log_Coloured().empty());
    EXPECT_EQ(goblin.FLAG, 0);
    EXPECT_EQ(RndSeed(), state);
    EXPECT_EQ(Sys.Challenges, 0x3fe);
}

TEST_F(AfflictionsTest, UnnamedDiseaseIsPickedByTheLevelBands) {
    p->NET_DIS_RESIST = 0;
    struct Case {
        int32_t level;
        int32_t id;                    // the id passed: none of the five diseases
        std::array<int32_t, 4> picks;  // the draws of the bands the level reaches, 0 for none
        int32_t disease;
    };
    const Case cases[] = {
        {1, 0, {0, 0, 0, 0}, 7},  // no band: the first disease of the table, and no pick drawn
        {3, 42, {0, 0, 0, 0}, 7},     {4, 0, {8, 0, 0, 0}, 8},     {8, 0, {7, 9, 0, 0}, 9},  // the last draw counts
        {13, -3, {8, 9, 10, 11}, 11}, {13, 12, {7, 8, 9, 10}, 10},
    };
    const std::array<std::pair<int32_t, int32_t>, 4> bands = {{{7, 8}, {8, 9}, {9, 10}, {10, 11}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Reset_Message_Log_Globals();
        p->FLAG = 0;
        p->Current_Level = c.level;
        const int32_t after = Seed_Where([&] {
            for (size_t i = 0; i < 4; ++i)
                if (c.picks[i] != 0 && Rand(bands[i].first, bands[i].second) != c.picks[i]) return false;
            return Rand(1, 100) >= 0;
        });
        Catch_Disease(*p, c.id);
        EXPECT_EQ(RndSeed(), after);
        EXPECT_EQ(p->FLAG & 0xfc0, 1 << c.disease);  // the stats pass owns the other bits
        EXPECT_EQ(
            Log_Coloured(),
            (std::vector<LogLine>{
                {"[Save vs Disease: FAILED!] You have caught '" + DiseaseName[size_t(c.disease - 7)] + "'!", 2}}));
    }
}

TEST_F(AfflictionsTest, PickedDiseaseMayBeOneAlreadyCarried) {
    // At level 8 two draws; the pick is not tested against the diseases carried.
    p->Current_Level = 8;
    p->NET_DIS_RESIST = 30;
    SetBit(p->FLAG, EFLAG_BLOODBOIL);
    Seed_Where([] {
        Rand(7, 8);
        return Rand(8, 9) == 9 && Rand(1, 100) >= 30;
    });
    Catch_Disease(*p, 0);
    EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{"[Save vs Disease: FAILED!] You have caught 'Bloodboil'!", 2}}));
    EXPECT_EQ(p->FLAG & 0xfc0, 1 << EFLAG_BLOODBOIL);
    EXPECT_EQ(CheckBit(Sys.Challenges, 9), 0);
}

// ---- Cure_Disease ----------------------------------------------------------------------------

TEST_F(AfflictionsTest, CureDiseaseReachesBitsSevenToLevelPlusSevenButNotBeyondEleven) {
    const int32_t all = 0xf80;  // bits 7 to 11
    // The curse (6) and the crime bit (30) are no diseases and stay.
    const int32_t others = (1 << EFLAG_CURSED) | (1 << EFLAG_CRIME);
    struct Case {
        int32_t level;
        int32_t before;
        int32_t after;
        std::vector<std::string> cured;
    };
    const Case cases[] = {
        {1, 0x380, 0x200, {"Tapeworms", "Deadman's Thirst"}},
        {0, 0x180, 0x100, {"Tapeworms"}},
        {-1, all, all, {}},
        {3, 0x500, 0x000, {"Deadman's Thirst", "Brain Mold"}},
        {3, 0x800, 0x800, {}},
        {6, all, 0, {"Tapeworms", "Deadman's Thirst", "Bloodboil", "Brain Mold", "The Shambles"}},
        {INT32_MAX, all, 0, {"Tapeworms", "Deadman's Thirst", "Bloodboil", "Brain Mold", "The Shambles"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Reset_Message_Log_Globals();
        p->FLAG = c.before | others;
        Cure_Disease(*p, c.level);
        EXPECT_EQ(p->FLAG & (all | others), c.after | others);
        std::vector<LogLine> expected;
        for (const std::string& name : c.cured) expected.push_back({name + " has been eliminated from your body.", 5});
        EXPECT_EQ(Log_Coloured(), expected);
    }
}

// ---- Cure_Poison -----------------------------------------------------------------------------

TEST_F(AfflictionsTest, CurePoisonRemovesTurnsAndDosesByLevel) {
    const std::string all = "You have removed all toxins from your bloodstream.";
    const std::string reduced = "The toxins in your bloodstream have been reduced, but you are still poisoned.";
    struct Case {
        int32_t level, turns, doses;
        int32_t turns_after, doses_after;
        std::string message;
        int32_t colour;
    };
    const Case cases[] = {
        {2, 25, 3, 5, 2, reduced, 1},
        {2, 20, 3, 0, 0, all, 5},       // not greater than the turns removed: all gone
        {1, 50, 1, 40, 1, reduced, 1},  // never below one dose while poisoned
        {3, 41, 2, 1, 1, reduced, 1},
        {4, 81, 5, 1, 2, reduced, 1},
        {5, 160, 9, 0, 0, all, 5},
        {6, 321, 9, 1, 4, reduced, 1},
        {7, 30, 0, 30, 1, reduced, 1},  // outside 1 to 6: nothing removed, doses raised
                                        // to 1
        {0, 30, 2, 30, 2, reduced, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.turns));
        Reset_Message_Log_Globals();
        p->Effect[5] = c.turns;
        p->Effect_Level[5] = c.doses;
        Cure_Poison(*p, c.level);
        EXPECT_EQ(p->Effect[5], c.turns_after);
        EXPECT_EQ(p->Effect_Level[5], c.doses_after);
        EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{c.message, c.colour}}));
    }
}

TEST_F(AfflictionsTest, CurePoisonOnTheUnpoisonedHasNoEffect) {
    p->Effect_Level[5] = 3;
    Cure_Poison(*p, 6);
    EXPECT_EQ(Log_Coloured(),
              (std::vector<LogLine>{{"You are not currently poisoned. This has no effect on you.", 1}}));
    EXPECT_EQ(p->Effect[5], 0);
    EXPECT_EQ(p->Effect_Level[5], 3);
}

// ---- Charm -----------------------------------------------------------------------------------

class CharmTest : public AfflictionsTest {
protected:
    void SetUp() override {
        AfflictionsTest::SetUp();
        goblin = std::make_shared<TEntity>();
        goblin->ID = 12;
        goblin->Name = "Goblin";
        goblin->Tile = 2250;
        goblin->MAX_HP = 40;
        goblin->NET_MAG_RESIST = 50;
        goblin->Target_Entity = Player;
        goblin->Alignment = 0;
    }
    // Seeds the save roll that follows the charm's first particles.
    void Roll(int32_t r) {
        Seed_Where([&] {
            Add_Effect("Flare Burst", goblin->Tile, 1);
            return Rand(1, 100) == r;
        });
    }
    std::shared_ptr<TEntity> goblin;
};

TEST_F(CharmTest, FailedSaveCharmsTheCreature) {
    Roll(50);  // not below a resistance of 50
    Charm(*goblin, 2, 33);
    EXPECT_EQ(goblin->Alignment, 1);
    EXPECT_EQ(goblin->Target_Entity, nullptr);
    EXPECT_EQ(goblin->Effect[2], 33);
    EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{"[Save vs Magick: FAILED!] Goblin has been charmed and "
                                                     "will temporarily defend you.",
                                                     5}}));

    // Charming again leaves the running charm's turns.
    Reset_Message_Log_Globals();
    const int32_t state = RndSeed();
    Charm(*goblin, 6, 40);
    EXPECT_EQ(goblin->Effect[2], 33);
    EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{"Goblin is already charmed.", 5}}));
    EXPECT_EQ(RndSeed(), state);
}

TEST_F(CharmTest, RefusalsLeaveTheCreatureAsItWas) {
    const std::string low = "Goblin is too powerful to be charmed at this casting level!";
    struct Case {
        int32_t max_hp, level, flee, roll;  // roll 0: no roll is drawn
        std::string message;
    };
    const Case cases[] = {
        {41, 2, 0, 0, low},  // above level x 20
        {121, 6, 0, 0, low},
        {40, 2, 0, 49, "[Save vs Magick: SUCCESS!] Goblin has avoided being charmed!"},
        {120, 6, 2, 50, "Goblin is too powerful to be charmed!"},  // after a failed save
        {120, 6, 2, 1, "[Save vs Magick: SUCCESS!] Goblin has avoided being charmed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Reset_Message_Log_Globals();
        goblin->MAX_HP = c.max_hp;
        goblin->FleeCond = c.flee;
        if (c.roll != 0) Roll(c.roll);
        const int32_t before = RndSeed();
        Charm(*goblin, c.level, 40);
        if (c.roll == 0) {
            EXPECT_EQ(RndSeed(), before);
        }
        EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{c.message, 5}}));
        EXPECT_EQ(goblin->Alignment, 0);
        EXPECT_EQ(goblin->Target_Entity, Player);
        EXPECT_EQ(goblin->Effect[2], 0);
    }
}

}  // namespace
