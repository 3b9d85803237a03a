/*
 * Tests Attack_Hit, the step that turns a landed blow into damage. Damage is rolled between half
 * and full NET_DAMAGE, then multiplied in order by combat mode, critical hit, stunned target,
 * skill feat, nefarious attack and damage reduction, floored at one, and finally given the flat
 * bonus. The tests also check the log lines and their colours, the modifier text, and side effects
 * on flags, armour and challenges. Each test steers the generator so the roll and the critical
 * draw come out as wanted, and works out the expected total by hand. A change in rounding, in the
 * order of steps or in the order of random draws therefore shows up as a wrong number or a wrong
 * generator state.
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
#include "creatures/attack.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "world/map_cells.h"

namespace {

// Damage type 0 draws no hit sound in Trauma, so a creature defender that neither dies
// nor flees leaves the generator to this step alone.
constexpr int32_t PLAIN = 0;

// The virtual clock set in SetUp is swapped back to the real clock in TearDown. The three tiles
// that get Base 1 are the tiles holding the defender, a creature attacker and the player.
class AttackDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::UseVirtualClock(5000);
        Reset_Game_State();
        Test_Player("Aldric", kMidTile + 2, 50);
        // Challenge bit 2 is set up front so the mage-challenge test can see a player's hit clear
        // it.
        SetBit(Sys.Challenges, 2);
        for (int32_t t : {kMidTile, kMidTile + 1, kMidTile + 2}) Map_Tile[size_t(t)].Base = 1;
    }
    void TearDown() override {
        Reset_Game_State();
        plat::UseRealClock();
    }

    // Never flees: no flight draw after a blow.
    static std::shared_ptr<TEntity> Creature(const std::string& name, int32_t tile) {
        // The 1000 is the creature's hit points, as the check of 1000 minus the damage shows. No
        // hit in these tests comes near that, so the defender always survives.
        return Test_Creature(name, tile, 1000);
    }

    // A hit of `attacker` on a fresh creature "Goblin".
    static TAttack Hit(const std::shared_ptr<TEntity>& attacker) {
        // Every output field is seeded with a stale value: HitDamage -99, DamageMult -5, the mods
        // text "stale" and CritHit 1. A test fails if Attack_Hit leaves any of them unwritten.
        TAttack a;
        a.Attacker = attacker;
        a.Defender = Creature("Goblin", kMidTile);
        a.DamageType = PLAIN;
        a.ByPlayer = attacker == Player ? 1 : 0;
        a.HitDamage = -99;
        a.DamageMult = -5.0f;  // the step starts its own chain
        a.DamageMods = "stale";
        a.CritHit = 1;
        return a;
    }
    // NET_DAMAGE is what the roll is drawn from; a value of 10 rolls Rand(5, 10).
    static TAttack PlayerHit(int32_t net_damage) {
        Player->NET_DAMAGE = net_damage;
        return Hit(Player);
    }

    // Returns the green component of the first line with this exact text, or -1 if there is none.
    // Green alone tells the colours apart here: 222 for colour 5, 100 for colour 2 and 250 for
    // colour 4.
    static int32_t ColourG(const std::string& text) {
        for (const auto& l : Message_List)
            if (l->TextLine == text) return l->mG;
        return -1;
    }

    // The roll of NET_DAMAGE 10 is `roll` and the critical draw comes out as `crit` says.
    static void SeedRollAndCrit(int32_t roll, bool crit) {
        // The predicate must make its draws in the same order Attack_Hit does, roll first and
        // critical second. It only works when no earlier draw, such as the hidden check, comes
        // before them.
        Seed_Where([&] { return Rand(5, 10) == roll && (Rand(30, 1) == 1) == crit; });
    }
};

// The factors are kept in single precision, so 1.3 is stored slightly below 1.3 and 10 times it
// truncates to 12. In the same way 10 times 0.7 gives 6, and 10 times 1.3 times 2 gives 25.
TEST_F(AttackDamageTest, SinglePrecisionFactorsAreTruncated) {
    struct Case {
        int32_t mode;
        bool crit;
        int32_t total;
        std::string mods;
    };
    const std::vector<Case> cases = {
        {1, false, 12, " +30% Power Strike,"},                  // not 13
        {2, false, 6, " -30% Finesse Strike,"},                 // not 7
        {1, true, 25, " +30% Power Strike, x2 Critical Hit,"},  // not 26
        {0, true, 20, " x2 Critical Hit,"},
        {3, false, 10, ""},  // parry mode adds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // Each case starts with an empty log and a fresh 1000-point defender, so its modifier text
        // and remaining HP reflect that case alone.
        Reset_Message_Log_Globals();
        Sys.CombatMode = c.mode;
        TAttack a = PlayerHit(10);
        SeedRollAndCrit(10, c.crit);
        Attack_Hit(a);
        EXPECT_EQ(a.HitDamage, c.total);
        EXPECT_EQ(a.CritHit, c.crit ? 1 : 0);
        EXPECT_EQ(a.DamageMods, c.mods);
        EXPECT_EQ(a.Defender->Current_HP, 1000 - c.total);
    }
}

// The base roll must lie between half of NET_DAMAGE rounded down and the full value, and never
// below 1. NET_DAMAGE 7 gives 3 to 7, while 1, 0 and -6 all give exactly 1.
TEST_F(AttackDamageTest, RollLiesBetweenHalfAndFullDamageAndIsAtLeastOne) {
    struct Case {
        int32_t net, lo, hi;
    };
    for (const Case& c : std::vector<Case>{{7, 3, 7}, {1, 1, 1}, {0, 1, 1}, {-6, 1, 1}}) {
        SCOPED_TRACE(c.net);
        for (int32_t seed = 1; seed <= 40; ++seed) {
            SeedRnd(seed);
            TAttack a = PlayerHit(c.net);
            Attack_Hit(a);
            // Only the critical factor can apply here, so halving a critical hit recovers the base
            // roll.
            const int32_t base = a.CritHit == 1 ? a.HitDamage / 2 : a.HitDamage;
            EXPECT_GE(base, c.lo);
            EXPECT_LE(base, c.hi);
        }
    }
}

// A roll of 8 without a critical writes the player's HIT line in colour 5 and the injury line,
// with no modifier line. It also resets DamageMult from the stale -5 to 1.
TEST_F(AttackDamageTest, PlainHitsWriteTheirLineAndNoModifierLine) {
    TAttack a = PlayerHit(10);
    SeedRollAndCrit(8, false);
    Attack_Hit(a);
    EXPECT_EQ(Log_Lines(),
              (std::vector<std::string>{"     >>> HIT! <<<", "Goblin suffers 8 points of physical injury."}));
    EXPECT_EQ(ColourG("     >>> HIT! <<<"), 222);  // colour 5
    EXPECT_EQ(a.DamageMods, "");
    EXPECT_FLOAT_EQ(a.DamageMult, 1.0f);

    // A creature's hit line is red; a far fight between creatures silences it, but not the
    // modifier line of a critical hit.
    for (int32_t far : {0, 1}) {
        SCOPED_TRACE(far);
        Reset_Message_Log_Globals();
        auto orc = Creature("Orc", kMidTile + 1);
        orc->NET_DAMAGE = 10;
        TAttack b = Hit(orc);
        b.FarFight = far;
        SeedRollAndCrit(8, true);
        Attack_Hit(b);
        std::vector<std::string> want = {"Goblin suffers 16 points of physical injury.",
                                         "[Damage Modifiers]:  x2 Critical Hit,"};
        // The creature's HIT line is expected only when far is 0, and it is the oldest line. The
        // roll of 8 doubled gives the 16 points.
        if (far == 0) want.insert(want.begin(), "     <<< HIT! >>>");
        EXPECT_EQ(Log_Lines(), want);
        if (far == 0) {
            EXPECT_EQ(ColourG("     <<< HIT! >>>"), 100);  // colour 2
        }
        EXPECT_EQ(ColourG("[Damage Modifiers]:  x2 Critical Hit,"), 222);
    }
}

// Each factor piece starts with a blank and ends with a comma. The bonus piece "+N Damage Bonus"
// follows the last comma directly. Worked totals: 10 × 2 × 2 = 40, and 10 × 2 + 2 = 22.
TEST_F(AttackDamageTest, ModifierLineJoinsItsPiecesAndTheBonus) {
    struct Case {
        bool crit, stunned;
        int32_t bonus, total;
        std::string line;
    };
    const std::vector<Case> cases = {
        {true, true, 0, 40, "[Damage Modifiers]:  x2 Critical Hit, x2 Stunned Target,"},
        {false, false, 2, 12, "[Damage Modifiers]: +2 Damage Bonus"},
        {true, false, 2, 22, "[Damage Modifiers]:  x2 Critical Hit,+2 Damage Bonus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Reset_Message_Log_Globals();
        Player->BONUS_DAMAGE = c.bonus;
        TAttack a = PlayerHit(10);
        if (c.stunned) a.Defender->Effect[EFFECT_STUNNED] = 3;
        SeedRollAndCrit(10, c.crit);
        Attack_Hit(a);
        EXPECT_EQ(a.HitDamage, c.total);
        ASSERT_FALSE(Message_List.IsEmpty());
        // Message_List.First() is the newest line, here the modifier line.
        EXPECT_EQ(Message_List.First()->TextLine, c.line);  // after Trauma's line
    }
}

TEST_F(AttackDamageTest, DamageReductionHalvesBeforeTheFloorAndTheBonus) {
    // A roll of 1 halved stays 1; the bonus comes after the floor.
    Player->BONUS_DAMAGE = 3;
    // With NET_DAMAGE 1 the roll is Rand(0, 1), which the predicate replays before excluding a
    // critical. Then 1 × 0.5 = 0.5 is floored to 1, and the bonus of 3 makes 4.
    TAttack a = PlayerHit(1);
    a.Defender->DamageRed = 200;  // above 100: always halves
    Seed_Where([] {
        Rand(0, 1);
        return Rand(30, 1) != 1;
    });
    Attack_Hit(a);
    EXPECT_EQ(a.HitDamage, 4);
    EXPECT_EQ(a.DamageMods, " Halved by Damage Reduction,+3 Damage Bonus");

    // DamageRed 1 never halves: the draw (1 to 100) is never below 1.
    Player->BONUS_DAMAGE = 0;
    for (int32_t seed = 1; seed <= 60; ++seed) {
        SeedRnd(seed);
        TAttack b = PlayerHit(10);
        b.Defender->DamageRed = 1;
        Attack_Hit(b);
        EXPECT_EQ(b.DamageMods.find("Halved"), std::string::npos);
    }
    // DamageRed 100 halves exactly when the draw is below 100.
    for (bool halves : {true, false}) {
        TAttack c = PlayerHit(10);
        c.Defender->DamageRed = 100;
        Seed_Where([&] {
            Rand(5, 10);
            return Rand(30, 1) != 1 && (Rand(100, 1) < 100) == halves;
        });
        // The roll is peeked from the chosen seed and the seed restored, so the expectation knows
        // what Attack_Hit will roll. A roll of 7, for example, must come out as 3 when halved.
        const int32_t state = RndSeed();
        const int32_t roll = Rand(5, 10);
        SeedRnd(state);
        Attack_Hit(c);
        EXPECT_EQ(c.HitDamage, halves ? roll / 2 : roll) << halves;
    }
}

// Feat -1 doubles the damage and halves armour 7 to 3, feat -2 multiplies by 4 and feat -4 by 3.
// Each of these clears only its own ready bit. Feat -5 clears its bit but adds no factor, and the
// other feats change nothing.
TEST_F(AttackDamageTest, SkillFeatsMultiplyAndUseUpTheirReadyBit) {
    struct Case {
        int32_t feat, bit, total;  // bit 0: none cleared
        std::string mods;
    };
    const std::vector<Case> cases = {
        {-1, EFLAG_BLOW_READY, 20, " x2 Damage Devastating Blow,"},
        {-2, EFLAG_FURY_READY, 40, " x4 Damage Fury Strike,"},
        {-4, EFLAG_FOCUS_READY, 30, " x3 Damage Intense Focus,"},
        {-5, EFLAG_CLEAVE_READY, 10, ""},
        {-3, 0, 10, ""},
        {-6, 0, 10, ""},
        {1, 0, 10, ""},
        {2, 0, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feat);
        Player->FLAG = 0;
        // All seven ready bits are set first, so clearing a wrong or extra bit changes FLAG and
        // fails the check.
        for (int32_t b : {EFLAG_BLOW_READY, EFLAG_CLEAVE_READY, EFLAG_FURY_READY, EFLAG_FOCUS_READY,
                          EFLAG_RIPOSTE_READY, EFLAG_VOLLEY_READY, EFLAG_DSTRIKE_READY})
            SetBit(Player->FLAG, b);
        const int32_t before = Player->FLAG;
        Player->SkillFeat = c.feat;
        TAttack a = PlayerHit(10);
        a.Defender->NET_AR = 7;
        SeedRollAndCrit(10, false);
        Attack_Hit(a);
        EXPECT_EQ(a.HitDamage, c.total);
        EXPECT_EQ(a.DamageMods, c.mods);
        int32_t want = before;
        if (c.bit != 0) ClearBit(want, c.bit);
        EXPECT_EQ(Player->FLAG, want);
        EXPECT_EQ(a.Defender->NET_AR, c.feat == -1 ? 3 : 7);
        EXPECT_EQ(Player->SkillFeat, c.feat);  // the feat is reset by the closing steps
    }
}

// Armour -7 is halved toward zero to -3, and a roll of 9 doubled gives 18. The armour line falls
// between the HIT line and the injury line.
TEST_F(AttackDamageTest, DevastatingBlowHalvesArmourBeforeTheBlowLands) {
    Player->SkillFeat = -1;
    TAttack a = PlayerHit(10);
    a.Defender->NET_AR = -7;  // toward zero
    SeedRollAndCrit(9, false);
    Attack_Hit(a);
    EXPECT_EQ(a.Defender->NET_AR, -3);
    EXPECT_EQ(Log_Lines(),
              (std::vector<std::string>{"     >>> HIT! <<<", "Goblin armor halved because of your Devastating Blow!",
                                        "Goblin suffers 18 points of physical injury.",
                                        "[Damage Modifiers]:  x2 Damage Devastating Blow,"}));
    EXPECT_EQ(ColourG("Goblin armor halved because of your Devastating Blow!"), 250);  // colour 4
}

// Axiom 4 adds the nefarious draw Rand(20, 1) after the critical draw. When all three apply, 10 ×
// 2 × 2 × 1.5 = 60, and the text lists them in that order.
TEST_F(AttackDamageTest, NefariousCriticalOnStunnedTargetMultipliesBySix) {
    Player->Axiom = 4;
    TAttack a = PlayerHit(10);
    a.Defender->Effect[EFFECT_STUNNED] = 1;
    Seed_Where([] { return Rand(5, 10) == 10 && Rand(30, 1) == 1 && Rand(20, 1) == 1; });
    Attack_Hit(a);
    EXPECT_EQ(a.HitDamage, 60);
    EXPECT_EQ(a.DamageMods, " x2 Critical Hit, x2 Stunned Target, +50% Nefarious Attack,");
}

// A creature attacker gets no Power Strike factor from combat mode 1, so its damage stays 10. The
// enchantment effect adds its text piece only once PInv's weapon slot holds a weapon with a
// description, even though the attacker is a creature.
TEST_F(AttackDamageTest, CreaturesGetNoPlayerRowsButMayGetTheEnchantedRow) {
    Sys.CombatMode = 1;
    auto orc = Creature("Orc", kMidTile + 1);
    orc->NET_DAMAGE = 10;
    orc->Effect[EFFECT_ENCHANT] = 4;

    // No inventory, then a blank weapon slot, then a held weapon.
    for (int32_t stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        if (stage == 1) {
            Test_Inventory();
        }
        if (stage == 2) PInv->Item[SLOT_WEAPON]->Description = "Short Sword";
        TAttack a = Hit(orc);
        SeedRollAndCrit(10, false);
        Attack_Hit(a);
        EXPECT_EQ(a.HitDamage, 10);  // enchantment adds a piece, no factor
        EXPECT_EQ(a.DamageMods, stage == 2 ? " Enchanted Weapon," : "");
    }
}

// The bonus comes after the floor at one, so it can push the total to 0 or -3. Such a total stays
// in HitDamage, but HP is untouched and only the HIT line is logged.
TEST_F(AttackDamageTest, ZeroOrNegativeTotalDealsNothing) {
    for (int32_t bonus : {-1, -4}) {
        SCOPED_TRACE(bonus);
        Reset_Message_Log_Globals();
        Player->BONUS_DAMAGE = bonus;
        TAttack a = PlayerHit(1);
        Seed_Where([] {
            Rand(0, 1);
            return Rand(30, 1) != 1;
        });
        Attack_Hit(a);
        EXPECT_EQ(a.HitDamage, 1 + bonus);
        EXPECT_EQ(a.Defender->Current_HP, 1000);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"     >>> HIT! <<<"});
    }
}

TEST_F(AttackDamageTest, HiddenPlayerMayBeSeen) {
    // Skill 1: always seen. The line comes before the hit line.
    SetBit(Player->FLAG, EFLAG_HIDDEN);
    Player->NET_SKILL[SKILL_HIDE_SHADOWS] = 1;
    TAttack a = PlayerHit(4);
    Attack_Hit(a);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_HIDDEN), 0);
    ASSERT_GE(Log_Lines().size(), 2u);
    EXPECT_EQ(Log_Lines()[0], "You have been seen hiding in the shadow!");
    // Green 100 is colour 2.
    EXPECT_EQ(ColourG("You have been seen hiding in the shadow!"), 100);

    // A higher skill: seen exactly when Rand(skill, 1) is 1.
    Player->NET_SKILL[SKILL_HIDE_SHADOWS] = 12;
    for (bool seen : {true, false}) {
        SCOPED_TRACE(seen);
        SetBit(Player->FLAG, EFLAG_HIDDEN);
        Reset_Message_Log_Globals();
        TAttack b = PlayerHit(4);
        // The seen check is the first draw Attack_Hit makes, so the predicate needs nothing before
        // it.
        Seed_Where([&] { return (Rand(12, 1) == 1) == seen; });
        Attack_Hit(b);
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_HIDDEN), seen ? 0 : 1);
        EXPECT_EQ(Log_Lines()[0], seen ? "You have been seen hiding in the shadow!" : "     >>> HIT! <<<");
    }

    // A creature with the bit is never tested.
    auto orc = Creature("Orc", kMidTile + 1);
    SetBit(orc->FLAG, EFLAG_HIDDEN);
    orc->NET_DAMAGE = 4;
    TAttack c = Hit(orc);
    Attack_Hit(c);
    EXPECT_EQ(CheckBit(orc->FLAG, EFLAG_HIDDEN), 1);
}

// GameOption 11 is switched on. A creature's hit leaves challenge bit 2 set. The player's hit
// clears it and logs the failure line just before the HIT line.
TEST_F(AttackDamageTest, PlayersHitFailsTheMagesChallengeBeforeTheHitLine) {
    Sys.GameOption[11] = 1;
    auto orc = Creature("Orc", kMidTile + 1);
    orc->NET_DAMAGE = 4;
    TAttack c = Hit(orc);
    Attack_Hit(c);
    EXPECT_EQ(CheckBit(Sys.Challenges, 2), 1);  // a creature's hit fails nothing

    Reset_Message_Log_Globals();
    TAttack a = PlayerHit(4);
    Attack_Hit(a);
    EXPECT_EQ(CheckBit(Sys.Challenges, 2), 0);
    ASSERT_GE(Log_Lines().size(), 2u);
    EXPECT_EQ(Log_Lines()[0], "Challenge Failed: The True Mage (you have physically attacked a creature)");
    EXPECT_EQ(Log_Lines()[1], "     >>> HIT! <<<");
}

// For each set of conditions, the draws are replayed by hand in the order seen check, roll of 10
// to 20, critical, nefarious, then reduction. Attack_Hit must end at the same generator state and
// deal max(1, truncated roll × product). Example: roll 15 with a critical and halving gives 15 × 2
// × 0.5 = 15.
TEST_F(AttackDamageTest, RandomDrawsComeInTheirFixedOrder) {
    struct Case {
        bool hidden, nefarious, reduction;
    };
    const std::vector<Case> cases = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hidden << c.nefarious << c.reduction);
        for (int32_t seed = 1; seed <= 150; ++seed) {
            // FLAG is rebuilt for every seed because a successful seen check clears the hidden
            // bit.
            Player->FLAG = 0;
            if (c.hidden) SetBit(Player->FLAG, EFLAG_HIDDEN);
            Player->NET_SKILL[SKILL_HIDE_SHADOWS] = 3;
            Player->Axiom = c.nefarious ? 4 : 1;
            TAttack a = PlayerHit(20);
            a.Defender->DamageRed = c.reduction ? 50 : 0;

            // The draws as the rules order them.
            SeedRnd(seed);
            const bool seen = c.hidden && Rand(3, 1) == 1;
            const int32_t roll = Rand(10, 20);
            const bool crit = Rand(30, 1) == 1;
            const bool nef = c.nefarious && Rand(20, 1) == 1;
            // DamageRed 50 halves when the draw out of 100 is below 50.
            const bool halved = c.reduction && Rand(100, 1) < 50;
            const int32_t after = RndSeed();
            float mult = 1.0f;
            if (crit) mult *= 2.0f;
            if (nef) mult *= 1.5f;
            if (halved) mult *= 0.5f;

            SeedRnd(seed);
            Attack_Hit(a);
            EXPECT_EQ(RndSeed(), after) << seed;  // nothing more drawn
            EXPECT_EQ(a.HitDamage, std::max(1, int32_t(double(roll) * double(mult)))) << seed;
            EXPECT_EQ(a.CritHit, crit ? 1 : 0);
            EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_HIDDEN), c.hidden && !seen ? 1 : 0);
        }
    }
}

}  // namespace
