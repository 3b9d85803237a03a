/*
 * Exercises Trauma, Death and Crushed on a reset game state under a virtual clock. The fixture
 * places a 50-point player on kMidTile + 2 and creatures on kMidTile. Each test calls Trauma with
 * an amount, a damage type, a credit flag (1 counts the hit as the player's) and a magick flag. It
 * then reads back hit points, actions, the message log, floor decals, Sys.GameStats and
 * Sys.Challenges. Random draws are steered either by peeking at the next Rand or by giving
 * Seed_Where a predicate over the coming draws, so saves and flight checks come out one known way.
 * The last tests call Death or Crushed while walking Entity_List, to check that removal during the
 * walk neither skips nor repeats an entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "creatures/experience.h"
#include "model/entity.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "world/map_cells.h"

namespace {

// Shared setup for every damage test; creatures come from Creature, and the player is built once
// in SetUp.
class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The virtual clock is set before the state reset, and the real clock comes back only
        // after the teardown reset, so every step of a test sees the same fixed time.
        plat::UseVirtualClock(5000);
        Reset_Game_State();
        // Fifty hit points give the worked numbers below: 3 physical points leave 47, and a later
        // GodMode hit clamps at 1.
        Test_Player("Aldric", kMidTile + 2, 50).Sex = 1;
        // Every challenge standing, as at the start of a game.
        for (int32_t n = 1; n <= 13; ++n) SetBit(Sys.Challenges, n);
        // Of the thirteen bits, 10, 11 and 13 start cleared. So bit 11 (Hellbringer) must be
        // earned in DeathsDecideTheChallenges, while 4, 5 and 12 start set and can only be lost.
        for (int32_t n : {10, 11, 13}) ClearBit(Sys.Challenges, n);
        // Only these three tiles are prepared: creatures start on kMidTile, the player stands on
        // kMidTile + 2, and one test moves a creature onto kMidTile + 1.
        for (int32_t t : {kMidTile, kMidTile + 1, kMidTile + 2}) Map_Tile[size_t(t)].Base = 1;
    }
    void TearDown() override {
        Reset_Game_State();
        plat::UseRealClock();
    }

    // Award_XP is 40 so that KillingBlowStartsDyingAndCreditsThePlayer can rebuild the expected
    // experience with Gain_Experience(control, 40). The tile is marked occupied and the creature
    // is appended to Entity_List so that Death and Crushed have something to clear and remove.
    static std::shared_ptr<TEntity> Creature(const std::string& name = "Goblin", int32_t hp = 100) {
        auto e = Test_Creature(name, kMidTile, hp);  // never flees unless a test says so
        e->Award_XP = 40;
        SetBit(Map_Tile[kMidTile].Flag, TFLAG_OCCUPIED);
        Entity_List.AddLast(e);
        return e;
    }

    // The next Rand(lo, hi), without using it up.
    static int32_t PeekRand(int32_t lo, int32_t hi) {
        // Saving RndSeed and reseeding with it afterwards rewinds the generator. The following
        // Rand(lo, hi) inside Trauma then returns exactly r.
        const int32_t state = RndSeed();
        const int32_t r = Rand(lo, hi);
        SeedRnd(state);
        return r;
    }
};

// Types 17 and -4 fall outside the named kinds and read as physical injury. An amount of 1 uses
// the singular "point".
TEST_F(DamageTest, DamageLineNamesTheKindAndUnit) {
    struct Case {
        int32_t type, amount;
        std::string line;
    };
    const std::vector<Case> cases = {
        {0, 5, "Goblin suffers 5 points of physical injury."},
        {DAMAGE_CLEAVE, 1, "Goblin suffers 1 point of physical injury."},
        {DAMAGE_FIRE, 4, "Goblin suffers 4 points of fire damage."},
        {DAMAGE_ELECTRIC, 4, "Goblin suffers 4 points of electric damage."},
        {DAMAGE_MAGICK, 4, "Goblin suffers 4 points of magick damage."},
        {DAMAGE_FREEZE, 4, "Goblin suffers 4 points of freezing damage."},
        {DAMAGE_POISON, 1, "Goblin suffers 1 point of trauma from poison."},
        {DAMAGE_HUNGER, 2, "Goblin suffers 2 points of trauma from starvation."},
        {DAMAGE_DEHYDRATE, 2, "Goblin suffers 2 points of trauma from dehydration."},
        {20, 3, "Goblin suffers 3 points of plasma damage."},
        {21, 3, "Goblin suffers 3 points of trauma as your internal organs turn to stone."},
        {22, 3, "Goblin suffers 3 points of torn flesh."},
        {17, 3, "Goblin suffers 3 points of physical injury."},
        {-4, 3, "Goblin suffers 3 points of physical injury."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Both globals are reset per case, so Message_List.First() is this case's line and the
        // fresh goblin keeps 100 hit points.
        Reset_Entity_Globals();
        Reset_Message_Log_Globals();
        auto g = Creature();
        Trauma(*g, c.amount, c.type, 0, 0);
        EXPECT_EQ(g->Current_HP, 100 - c.amount);
        EXPECT_EQ(Last_Line(), c.line);
        EXPECT_EQ(Message_List.First()->mG, 250);  // colour 4
    }
}

// The player's line uses another colour than a creature's, and an ordinary hit leaves the player
// in ACTION_HIT.
TEST_F(DamageTest, PlayerLineIsRedAndQuietTypesDoNotRecoil) {
    Trauma(*Player, 3, DAMAGE_BLUDGEON, 0, 0);
    EXPECT_EQ(Last_Line(), "Aldric suffers 3 points of physical injury.");
    EXPECT_EQ(Message_List.First()->mG, 100);  // colour 2
    EXPECT_EQ(Player->Current_HP, 47);
    EXPECT_EQ(Player->Action, ACTION_HIT);

    for (int32_t type : {DAMAGE_POISON, DAMAGE_HUNGER, DAMAGE_DEHYDRATE}) {
        Player->Action = ACTION_IDLE;
        Trauma(*Player, 1, type, 0, 0);
        EXPECT_EQ(Player->Action, ACTION_IDLE) << type;
    }
    // No recoil once the hit points are gone; the player never dies here.
    Trauma(*Player, 100, 0, 0, 0);
    // The player had 47 points and lost 3 to the quiet types, leaving 44. A further 100 leaves
    // -56, and Trauma neither recoils the player nor starts a death.
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_LE(Player->Current_HP, 0);
}

// Each immunity code covers one class; code 8 covers both piercing weapons and arrows. The hit is
// stopped before any damage line or blood.
TEST_F(DamageTest, ImmunityStopsTheHitWithItsOwnLine) {
    struct Case {
        int32_t code, type;
        std::string line;
    };
    const std::vector<Case> cases = {
        {1, DAMAGE_FIRE, "Goblin is immune to fire!"},
        {2, DAMAGE_FREEZE, "Goblin is immune to cold! No freezing damage!"},
        {4, DAMAGE_ELECTRIC, "Goblin is immune to electricity! No Damage!"},
        {5, DAMAGE_MAGICK, "Goblin is immune to damage from magick!"},
        {6, DAMAGE_POISON, "Goblin is immune to poison."},
        {8, DAMAGE_PIERCE, "Goblin is immune to piercing weapons! No damage!"},
        {8, DAMAGE_ARROW, "Goblin is immune to arrows! No damage!"},
        {9, DAMAGE_SLASH, "Goblin is immune to slashing weapons! No damage!"},
        {11, DAMAGE_BLUDGEON, "Goblin is immune to bludgeoning weapons! No damage!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Reset_Entity_Globals();
        Reset_Message_Log_Globals();
        auto g = Creature();
        g->NPC_Immunity = c.code;
        // Credit is given here to show that immunity holds even for the player's own hits, as the
        // GodMode test shows again for the Ghost.
        Trauma(*g, 10, c.type, 1, 0);
        EXPECT_EQ(g->Current_HP, 100);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(Message_List.First()->mG, 180);  // colour 1
        EXPECT_EQ(g->Action, ACTION_IDLE);
        EXPECT_EQ(Map_Tile[kMidTile].Base_Decal, 0);  // no blood
    }
    // A code of another class does not protect.
    auto g = Creature();
    g->NPC_Immunity = 9;
    // Code 9 guards against slashing, so a piercing hit of 10 lands in full: 100 - 10 = 90.
    Trauma(*g, 10, DAMAGE_PIERCE, 0, 0);
    EXPECT_EQ(g->Current_HP, 90);
}

// Resistance halves by integer division: 3 fire becomes 1, 9 cold becomes 4, 7 piercing becomes 3,
// and 1 electric becomes 0. The zero is still logged as a hit. The resistance line always comes
// before the damage line.
TEST_F(DamageTest, ResistanceHalvesWithTheFractionDropped) {
    struct Case {
        int32_t code, type, amount;
        std::string resist, line;
    };
    const std::vector<Case> cases = {
        {1, DAMAGE_FIRE, 3, "Goblin is resistant to fire! [50% damage reduction]",
         "Goblin suffers 1 point of fire damage."},
        {2, DAMAGE_FREEZE, 9, "Goblin is resistant to cold! [50% freezing damage reduction]",
         "Goblin suffers 4 points of freezing damage."},
        {4, DAMAGE_ELECTRIC, 1, "Goblin is resistant to electricity! [50% damage reduction]",
         "Goblin suffers 0 points of electric damage."},
        {5, DAMAGE_MAGICK, 8, "   Goblin is resistant to damage from magick! [50% reduction of damage]",
         "Goblin suffers 4 points of magick damage."},
        {6, DAMAGE_POISON, 2, "   Goblin is resistant to poison weapons! [50% reduction of effect]",
         "Goblin suffers 1 point of trauma from poison."},
        {8, DAMAGE_PIERCE, 7, "   Goblin is resistant to piercing weapons! [50% damage reduction]",
         "Goblin suffers 3 points of physical injury."},
        {8, DAMAGE_ARROW, 7, "Goblin is resistant to arrows weapons! [50% damage reduction]",
         "Goblin suffers 3 points of physical injury."},
        {9, DAMAGE_SLASH, 5, "Goblin is resistant to slashing weapons! [50% damage reduction]",
         "Goblin suffers 2 points of physical injury."},
        {11, DAMAGE_BLUDGEON, 3, "Goblin is resistant to bludgeoning weapons! [50% damage reduction]",
         "Goblin suffers 1 point of physical injury."},
    };
    // Strings are compared exactly, so the leading spaces in some resistance lines are part of the
    // expected text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Reset_Entity_Globals();
        Reset_Message_Log_Globals();
        auto g = Creature();
        g->NPC_Resistance = c.code;
        Trauma(*g, c.amount, c.type, 0, 0);
        EXPECT_EQ(g->Current_HP, 100 - c.amount / 2);
        EXPECT_EQ(Log_Lines(), (std::vector<std::string>{c.resist, c.line}));
    }
}

// A save succeeds only when the draw is strictly below the matching resistance. With seed 777 and
// next draw d, a resistance of d + 1 saves and d fails. Fire and electric use NET_ELM_RESIST;
// magick and type 22 use NET_MAG_RESIST.
TEST_F(DamageTest, SaveNeedsADrawStrictlyBelowTheResistance) {
    struct Case {
        int32_t type;
        bool magick_save;
        std::string saved;
    };
    const std::vector<Case> cases = {
        {DAMAGE_FIRE, false, "[Save vs. Element: SUCCESS!] Goblin incurred no fire damage."},
        {DAMAGE_ELECTRIC, false, "[Save vs. Element: SUCCESS!] Goblin incurred no electric damage."},
        {DAMAGE_MAGICK, true, "[Save vs. Magick: SUCCESS!] Goblin incurred no magick damage."},
        {22, true, "[Save vs. Magick: SUCCESS!] Goblin incurred no flesh damage."},
    };
    for (const Case& c : cases) {
        for (bool saves : {false, true}) {
            SCOPED_TRACE(std::to_string(c.type) + (saves ? " saves" : " fails"));
            Reset_Entity_Globals();
            Reset_Message_Log_Globals();
            SeedRnd(777);
            auto g = Creature();
            // PeekRand leaves the seed untouched, so the save roll made inside Trauma below is
            // this same draw.
            const int32_t draw = PeekRand(1, 100);
            (c.magick_save ? g->NET_MAG_RESIST : g->NET_ELM_RESIST) = saves ? draw + 1 : draw;
            // The other save never applies to this type.
            (c.magick_save ? g->NET_ELM_RESIST : g->NET_MAG_RESIST) = 101;
            Trauma(*g, 10, c.type, 0, 0);
            if (saves) {
                EXPECT_EQ(g->Current_HP, 100);
                EXPECT_EQ(Log_Lines(), std::vector<std::string>{c.saved});
                EXPECT_EQ(Message_List.First()->mR, 222);  // colour 5
            } else {
                EXPECT_EQ(g->Current_HP, 90);
            }
        }
    }
    // Hard bounds: 1 never saves, 101 always does.
    auto g = Creature();
    // Rand(1, 100) never returns below 1, so a resistance of 1 never saves: fifty 1-point fire
    // hits take 100 down to 50.
    g->NET_ELM_RESIST = 1;
    for (int32_t i = 0; i < 50; ++i) Trauma(*g, 1, DAMAGE_FIRE, 0, 0);
    EXPECT_EQ(g->Current_HP, 50);
    // No draw reaches 101, so every hit is saved and the 50 points left stay.
    g->NET_ELM_RESIST = 101;
    for (int32_t i = 0; i < 50; ++i) Trauma(*g, 1, DAMAGE_FIRE, 0, 0);
    EXPECT_EQ(g->Current_HP, 50);
}

// Freezing skips the element save for creatures, so a resistance of 101 still loses 6 (100 to 94).
// On the player it skips the immunity check (50 - 6 = 44), but the save still applies.
TEST_F(DamageTest, FreezingSavesOnlyThePlayerAndIsStoppedOnlyOnCreatures) {
    auto g = Creature();
    g->NET_ELM_RESIST = 101;  // no save for creatures
    Trauma(*g, 6, DAMAGE_FREEZE, 0, 0);
    EXPECT_EQ(g->Current_HP, 94);

    Player->NPC_Immunity = 2;  // no immunity check on the player
    Trauma(*Player, 6, DAMAGE_FREEZE, 0, 0);
    EXPECT_EQ(Player->Current_HP, 44);
    Player->NET_ELM_RESIST = 101;
    Trauma(*Player, 6, DAMAGE_FREEZE, 0, 0);
    EXPECT_EQ(Player->Current_HP, 44);
    EXPECT_EQ(Last_Line(), "[Save vs. Element: SUCCESS!] Aldric incurred no freezing damage.");
}

// With GodMode, a credited hit on a creature is raised before resistance. The Ogre loses 250 of
// 1000, which is a raised 500 halved by resistance 11. The immune Ghost and the uncredited Rat (3
// points) are unaffected by the raise. The player's own credited hit logs 500 but leaves it at 1.
TEST_F(DamageTest, GodModeRaisesCreditedHitsAndKeepsThePlayerAlive) {
    Sys.GodMode = 1;
    auto resistant = Creature("Ogre", 1000);
    resistant->NPC_Resistance = 11;
    Trauma(*resistant, 3, DAMAGE_BLUDGEON, 1, 0);
    EXPECT_EQ(resistant->Current_HP, 750);

    auto immune = Creature("Ghost", 1000);
    immune->NPC_Immunity = 11;
    Trauma(*immune, 3, DAMAGE_BLUDGEON, 1, 0);
    EXPECT_EQ(immune->Current_HP, 1000);

    auto plain = Creature("Rat", 1000);
    Trauma(*plain, 3, DAMAGE_BLUDGEON, 0, 0);  // no credit: unchanged amount
    EXPECT_EQ(plain->Current_HP, 997);

    Trauma(*Player, 4, DAMAGE_BLUDGEON, 1, 0);  // the clam
    EXPECT_EQ(Last_Line(), "Aldric suffers 500 points of physical injury.");
    EXPECT_EQ(Player->Current_HP, 1);

    Sys.GodMode = 0;
    // With GodMode off, nothing holds the player up: 1 - 4 = -3.
    Trauma(*Player, 4, DAMAGE_BLUDGEON, 0, 0);
    EXPECT_EQ(Player->Current_HP, -3);
}

// Slashing and plain hits raise the player's tile decal from 116 to 117. Fire, electric, poison,
// hunger and types 20 and 21 leave it at 117.
TEST_F(DamageTest, BleedingHitsSplashTheFloor) {
    // The player always bleeds red onto the floor; each hit raises the splash one stage.
    Trauma(*Player, 1, DAMAGE_SLASH, 0, 0);
    EXPECT_EQ(Map_Tile[kMidTile + 2].Base_Decal, 116);
    Trauma(*Player, 1, 0, 0, 0);
    EXPECT_EQ(Map_Tile[kMidTile + 2].Base_Decal, 117);
    for (int32_t type : {DAMAGE_FIRE, DAMAGE_ELECTRIC, DAMAGE_POISON, DAMAGE_HUNGER, 20, 21})
        Trauma(*Player, 1, type, 0, 0);
    EXPECT_EQ(Map_Tile[kMidTile + 2].Base_Decal, 117);

    // Of creatures only red blood marks the floor.
    auto red = Creature();
    Trauma(*red, 1, DAMAGE_PIERCE, 0, 0);
    EXPECT_EQ(Map_Tile[kMidTile].Base_Decal, 116);
    auto green = Creature();
    // BloodType 2 leaves the floor at 0 where the default type gives 116. The creature is moved to
    // its own tile so the two decals are read apart.
    green->BloodType = 2;
    green->Tile = kMidTile + 1;
    Trauma(*green, 1, DAMAGE_PIERCE, 0, 0);
    EXPECT_EQ(Map_Tile[kMidTile + 1].Base_Decal, 0);
}

// Fire and poison leave an idle creature idle. A bite sets ACTION_HIT at ActionStage 1, and a
// second bite while it is busy does not replace that action.
TEST_F(DamageTest, HurtCreatureRecoilsUnlessBurnedOrPoisoned) {
    auto g = Creature();
    Trauma(*g, 1, DAMAGE_FIRE, 0, 0);
    Trauma(*g, 1, DAMAGE_POISON, 0, 0);
    EXPECT_EQ(g->Action, ACTION_IDLE);
    Trauma(*g, 1, DAMAGE_BITE, 0, 0);
    EXPECT_EQ(g->Action, ACTION_HIT);
    EXPECT_EQ(g->ActionStage, 1);
    Trauma(*g, 1, DAMAGE_BITE, 0, 0);  // busy: stays in its action
    EXPECT_EQ(g->Action, ACTION_HIT);
}

// The flight check runs only at 2 points or fewer out of MAX_HP 10. At 2 left, a Rand(1, 10) of 1
// sets EFFECT_SCARED to 50; at 3 left no draw is made, which the unchanged RndSeed proves.
TEST_F(DamageTest, CriticallyInjuredCreatureMayFlee) {
    // MAX_HP 10: at 2 hit points left a draw of 1 in 10 sends it fleeing.
    auto g = Creature("Kobold", 10);
    g->FleeCond = 0;
    Seed_Where([] { return Rand(1, 10) == 1; });
    Trauma(*g, 8, 0, 0, 0);
    EXPECT_EQ(g->Effect[EFFECT_SCARED], 50);
    EXPECT_EQ(Last_Line(), "Kobold is critically injured and attempts to flee!");

    // At 3 left no draw is even made.
    auto h = Creature("Kobold", 10);
    h->FleeCond = 0;
    const int32_t state = RndSeed();
    Trauma(*h, 7, 0, 0, 0);
    EXPECT_EQ(h->Effect[EFFECT_SCARED], 0);
    EXPECT_EQ(RndSeed(), state);

    // A draw other than 1 keeps it fighting; FleeCond 1 never flees.
    auto k = Creature("Kobold", 10);
    k->FleeCond = 0;
    Seed_Where([] { return Rand(1, 10) != 1; });
    Trauma(*k, 9, 0, 0, 0);
    EXPECT_EQ(k->Effect[EFFECT_SCARED], 0);
    // m keeps the FleeCond that Test_Creature gives it and does not flee even when the predicate
    // makes the draw 1.
    auto m = Creature("Kobold", 10);
    Seed_Where([] { return Rand(1, 10) == 1; });
    Trauma(*m, 9, 0, 0, 0);
    EXPECT_EQ(m->Effect[EFFECT_SCARED], 0);
}

// FleeCond 3 ties flight to fire. The element save consumes a Rand(1, 100) first, which the
// predicate accepts whatever its value; then Rand(1, 4) == 1 sets EFFECT_SCARED to 20. A creature
// whose 5 points fall to 0 goes to ACTION_DYING and skips the fright.
TEST_F(DamageTest, CreatureAfraidOfFireMayFleeFromItButNotWhenDying) {
    auto g = Creature("Wolf", 100);
    g->FleeCond = 3;
    // The failed element save is drawn first, then the fright.
    Seed_Where([] { return Rand(1, 100) >= 0 && Rand(1, 4) == 1; });
    Trauma(*g, 5, DAMAGE_FIRE, 0, 0);
    EXPECT_EQ(g->Effect[EFFECT_SCARED], 20);
    EXPECT_EQ(Last_Line(), "Wolf is frightened by the fire and flees!");

    auto d = Creature("Wolf", 5);
    d->FleeCond = 3;
    Seed_Where([] { return Rand(1, 100) >= 0 && Rand(1, 4) == 1; });
    Trauma(*d, 5, DAMAGE_FIRE, 0, 0);
    EXPECT_EQ(d->Effect[EFFECT_SCARED], 0);
    EXPECT_EQ(d->Action, ACTION_DYING);
}

// An uncredited hit changes nothing. A credited one turns Alignment 1 into 2 and sets EFLAG_CRIME
// on the player. A FrameCount of 17 also sets Mobility to 1; a FrameCount of 16 leaves it at 2.
TEST_F(DamageTest, PlayerHurtingANeutralAngersItAndIsACrime) {
    auto n = Creature("Farmer", 100);
    n->Alignment = 1;
    n->FrameCount = 17;
    Trauma(*n, 5, 0, 0, 0);  // nobody to blame
    EXPECT_EQ(n->Alignment, 1);
    EXPECT_FALSE(CheckBit(Player->FLAG, EFLAG_CRIME));

    Trauma(*n, 5, 0, 1, 0);
    EXPECT_EQ(n->Alignment, 2);
    EXPECT_EQ(n->Mobility, 1);  // it leaves its post
    EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_CRIME));

    // A short sprite strip keeps it in place; a kill outright neither angers nor counts as crime.
    Player->FLAG = 0;
    auto s = Creature("Guard", 100);
    s->Alignment = 1;
    s->FrameCount = 16;
    Trauma(*s, 5, 0, 1, 0);
    EXPECT_EQ(s->Mobility, 2);
    Player->FLAG = 0;
    // The 5-point blow takes all 5 points, so the creature dies with Alignment 1 kept and no crime
    // set.
    auto k = Creature("Miller", 5);
    k->Alignment = 1;
    Trauma(*k, 5, 0, 1, 0);
    EXPECT_EQ(k->Alignment, 1);
    EXPECT_FALSE(CheckBit(Player->FLAG, EFLAG_CRIME));
}

// Gain_Experience on a spare entity gives the expected experience for the 40 Award_XP without
// restating its formula.
TEST_F(DamageTest, KillingBlowStartsDyingAndCreditsThePlayer) {
    TEntity control;
    Gain_Experience(control, 40.0f);
    Reset_Message_Log_Globals();

    auto g = Creature("Goblin", 10);
    auto prey = Creature("Rabbit", 10);
    g->Target_Entity = prey;
    Player->Target_Entity = g;
    // The credited 12 takes 10 points down to -2 and logs "and dies!". Both the victim's target
    // and the player's target on the victim are cleared. GameStats[1] records 12 and GameStats[2]
    // counts one kill.
    Trauma(*g, 12, DAMAGE_SLASH, 1, 0);
    EXPECT_EQ(g->Current_HP, -2);
    EXPECT_EQ(g->Action, ACTION_DYING);
    EXPECT_EQ(g->Target_Entity, nullptr);
    EXPECT_EQ(Player->Target_Entity, nullptr);
    EXPECT_EQ(Player->Current_XP, control.Current_XP);
    EXPECT_EQ(Log_Lines().front(), "Goblin suffers 12 points of physical injury and dies!");
    EXPECT_EQ(Sys.GameStats[1], 12);
    EXPECT_EQ(Sys.GameStats[2], 1);
    EXPECT_TRUE(Entity_List.Contains(g));  // removed only when the dying action has run

    // A dying creature takes nothing more: no line, no number, no draw.
    const auto lines = Log_Lines();
    const int32_t state = RndSeed();
    // Trauma returns at once for a dying creature, before any line, any change to its hit points,
    // any draw or any statistic.
    Trauma(*g, 50, DAMAGE_CLEAVE, 1, 0);
    EXPECT_EQ(g->Current_HP, -2);
    EXPECT_EQ(Log_Lines(), lines);
    EXPECT_EQ(RndSeed(), state);
    EXPECT_EQ(Sys.GameStats[2], 1);

    // Without credit: no experience, no kill.
    auto h = Creature("Bat", 1);
    Trauma(*h, 3, 0, 0, 0);
    EXPECT_EQ(h->Action, ACTION_DYING);
    EXPECT_EQ(Player->Current_XP, control.Current_XP);
    EXPECT_EQ(Sys.GameStats[2], 1);
}

// GameStats[1] takes only the 30 arrow hit. The type-9 hit of 90 and both magick hits (50 and 60)
// are left out. [2] counts all four kills, [3] the arrow kill, [4] the two magick kills and [5]
// the portcullis kill.
TEST_F(DamageTest, KillAndHitStatistics) {
    auto kill = [](int32_t type, int32_t magick, int32_t amount = 20) {
        auto g = Creature("Goblin", 10);
        Trauma(*g, amount, type, 1, magick);
    };
    kill(DAMAGE_ARROW, 0, 30);
    kill(DAMAGE_PORTCULIS, 0, 90);  // type 9: not a largest hit
    kill(DAMAGE_FIRE, 1, 50);
    kill(DAMAGE_BLUDGEON, 1, 60);  // magick: not a largest hit
    EXPECT_EQ(Sys.GameStats[1], 30);
    EXPECT_EQ(Sys.GameStats[2], 4);
    EXPECT_EQ(Sys.GameStats[3], 1);
    EXPECT_EQ(Sys.GameStats[4], 2);
    EXPECT_EQ(Sys.GameStats[5], 1);
}

// Bit 4 survives 4 arrow kills out of 5, and bit 12 survives through 20 kills but not the 21st.
// After forcing 3 arrow kills out of 3, a slash kill makes 3 out of 4 and clears bit 4. Bit 11 is
// set by the 400th kill: the count goes 398 to 399, then 400.
TEST_F(DamageTest, DeathsDecideTheChallenges) {
    auto credited_kill = [](int32_t type) { Trauma(*Creature("Goblin", 1), 5, type, 1, 0); };
    // Four arrow kills out of five keep the True Ranger; Pacifist holds through 20 kills.
    for (int32_t i = 0; i < 4; ++i) credited_kill(DAMAGE_ARROW);
    credited_kill(DAMAGE_SLASH);
    EXPECT_TRUE(CheckBit(Sys.Challenges, 4));
    for (int32_t i = 0; i < 15; ++i) credited_kill(DAMAGE_ARROW);
    EXPECT_EQ(Sys.GameStats[2], 20);
    EXPECT_TRUE(CheckBit(Sys.Challenges, 12));
    credited_kill(DAMAGE_ARROW);
    EXPECT_FALSE(CheckBit(Sys.Challenges, 12));
    EXPECT_TRUE(CheckBit(Sys.Challenges, 4));
    EXPECT_FALSE(CheckBit(Sys.Challenges, 11));

    // Three out of four fail it.
    Sys.GameStats[2] = 3;
    Sys.GameStats[3] = 3;
    credited_kill(DAMAGE_SLASH);
    EXPECT_FALSE(CheckBit(Sys.Challenges, 4));

    // The 400th kill earns Hellbringer, the 399th does not.
    Sys.GameStats[2] = 398;
    credited_kill(0);
    EXPECT_FALSE(CheckBit(Sys.Challenges, 11));
    credited_kill(0);
    EXPECT_TRUE(CheckBit(Sys.Challenges, 11));
}

// The three named friendlies and the hostile Bandit die without clearing bit 5. The Innkeeper, at
// Alignment 2, clears it even though no credit is given.
TEST_F(DamageTest, FriendlyDeathFailsTheTrueHealerWhoeverKills) {
    for (const char* name : {"Baizel", "Crazy Bernard", "An injured man"}) {
        auto f = Creature(name, 1);
        f->Alignment = 1;
        Trauma(*f, 5, DAMAGE_BLUDGEON, 0, 0);
    }
    auto hostile = Creature("Bandit", 1);
    Trauma(*hostile, 5, DAMAGE_BLUDGEON, 0, 0);
    EXPECT_TRUE(CheckBit(Sys.Challenges, 5));

    auto angered = Creature("Innkeeper", 1);
    angered->Alignment = 2;
    Trauma(*angered, 5, DAMAGE_BLUDGEON, 0, 0);  // a trap: nobody credited
    EXPECT_FALSE(CheckBit(Sys.Challenges, 5));
}

// B stands on kMidTile + 1 with its zones recomputed, so AreaTile[FACING_E] names the reserved
// tile. Poison kills it without blood; Death then clears both tile flags and leaves decal 120. The
// walk still visits A, B and C once each, and the list is left holding A and C.
TEST_F(DamageTest, DeathDuringAWalkLeavesTheWalkAndTheRecordIntact) {
    auto a = Creature("A", 10);
    auto b = Creature("B", 10);
    auto c = Creature("C", 10);
    b->Set_Tile(kMidTile + 1);
    b->UpdateZones();
    SetBit(Map_Tile[kMidTile + 1].Flag, TFLAG_OCCUPIED);
    b->Travel_Dir = FACING_E;  // a step under way reserves the tile ahead
    const int32_t ahead = b->AreaTile[FACING_E];
    SetBit(Map_Tile[size_t(ahead)].Flag, TFLAG_RESERVED);
    b->Target_Entity = a;
    a->Target_Entity = b;
    Trauma(*b, 20, DAMAGE_POISON, 1, 0);  // a bloodless kill: the floor stays clean until death
    ASSERT_EQ(b->Action, ACTION_DYING);

    std::vector<std::string> visited;
    for (const auto& e : Entity_List) {
        visited.push_back(e->Name);
        if (e->Action == ACTION_DYING) Death(*e);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Entity_List.Count(), 2);
    EXPECT_FALSE(Entity_List.Contains(b));
    EXPECT_EQ(Entity_List.First(), a);
    EXPECT_EQ(Entity_List.Last(), c);

    // Still held by its attacker, and readable there as dead.
    ASSERT_EQ(a->Target_Entity, b);
    EXPECT_EQ(a->Target_Entity->Name, "B");
    EXPECT_EQ(a->Target_Entity->Action, ACTION_DEATH);
    EXPECT_EQ(a->Target_Entity->Mobility, 0);
    EXPECT_EQ(b->Target_Entity, nullptr);
    EXPECT_FALSE(CheckBit(Map_Tile[kMidTile + 1].Flag, TFLAG_OCCUPIED));
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(ahead)].Flag, TFLAG_RESERVED));
    EXPECT_EQ(Map_Tile[kMidTile + 1].Base_Decal, 120);  // the corpse's pool of blood
    EXPECT_EQ(Sys.GameStats[2], 1);                     // the kill was counted once, by the killing blow

    // A missile still in flight lands on the dead record: nothing happens.
    const int32_t experience = Player->Current_XP;
    const int32_t lines = Message_List.Count();
    // A credited arrow on a record in ACTION_DEATH changes no statistic, no experience and no log
    // line.
    Trauma(*b, 20, DAMAGE_ARROW, 1, 0);
    EXPECT_EQ(Sys.GameStats[2], 1);
    EXPECT_EQ(Player->Current_XP, experience);
    EXPECT_EQ(Message_List.Count(), lines);
    EXPECT_EQ(b->Action, ACTION_DEATH);
}

// Removing the only entry while the walk is on it ends the walk after one visit. Green blood
// leaves the tile's decal at 0.
TEST_F(DamageTest, DeathOfTheOnlyCreatureDuringAWalkEndsTheWalk) {
    auto a = Creature("A", 10);
    a->BloodType = 2;  // no pool for green blood
    int32_t seen = 0;
    for (const auto& e : Entity_List) {
        ++seen;
        Death(*e);
    }
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(Entity_List.IsEmpty());
    EXPECT_EQ(a->Action, ACTION_DEATH);
    EXPECT_EQ(Map_Tile[kMidTile].Base_Decal, 0);
    EXPECT_FALSE(CheckBit(Map_Tile[kMidTile].Flag, TFLAG_OCCUPIED));
}

// Crushed removes both creatures during the walk and counts each in GameStats[2] and [5]. The
// player gains 25 twice, ignoring the Beast's Award_XP of 900. The ID 60 creature's line omits the
// article. No decal is left, and bit 12 stays set after two kills.
TEST_F(DamageTest, CrushedCreatureIsRemovedCountedAndMarkedDead) {
    auto beast = Creature("Giant Rat", 10);
    auto person = Creature("Sir Hollis", 10);
    person->ID = 60;
    person->Tile = kMidTile + 1;
    SetBit(Map_Tile[kMidTile + 1].Flag, TFLAG_OCCUPIED);
    beast->Award_XP = 900;
    for (const auto& e : Entity_List) Crushed(*e);

    EXPECT_TRUE(Entity_List.IsEmpty());
    const std::vector<std::string> lines = Log_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "You've crushed a Giant Rat under a portcullis!"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "You've crushed Sir Hollis under a portcullis!"), lines.end());
    TEntity twice;
    Gain_Experience(twice, 25.0f);
    Gain_Experience(twice, 25.0f);
    EXPECT_EQ(Player->Current_XP, twice.Current_XP);
    EXPECT_EQ(Sys.GameStats[2], 2);
    EXPECT_EQ(Sys.GameStats[5], 2);
    for (const auto& e : {beast, person}) {
        EXPECT_EQ(e->Action, ACTION_DEATH);
        EXPECT_EQ(e->Mobility, 0);
        EXPECT_FALSE(CheckBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED));
    }
    EXPECT_EQ(Map_Tile[kMidTile].Base_Decal, 0);  // no blood decal
    EXPECT_TRUE(CheckBit(Sys.Challenges, 12));    // no challenge tested
}

}  // namespace
