/*
 * Tests how an attack fails to land. Attack_Miss sorts a fixed HitRoll against ToHit into a hit, a
 * glance, a miss or, in parry mode, a parry, reported as MissKind 0, 2, 1 and 3. Attack_Dodge
 * draws a number out of 110 against the defender's dodge total, Attack_Modifier_Line writes the
 * to-hit modifier text, and Attack_Riposte strikes the attacker back with the weapon in hand.
 * Creatures are added to Entity_List, and the weapon slot is filled through Wield. Besides the
 * lines written and their colours, the tests check side effects: the crime flag and anger of a
 * missed creature, a dodged melee attacker being tripped, the parry frame, and the random draws
 * each step costs.
 */
#include <gtest/gtest.h>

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

// The exact log texts, including their leading blanks, which are part of each line.
const std::string MISS_LINE = "     MISS...";
const std::string GLANCE_LINE = "     The attack glances off without causing damage!";
const std::string PLAYER_GLANCE_LINE = "     Your weapon has made contact, but glanced off without causing damage!";
const std::string PARRY_LINE = "     You have parried the attack!";

class AttackMissesTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::UseVirtualClock(5000);
        Reset_Game_State();
        for (int32_t t : {kMidTile, kMidTile + 1, kMidTile + 2}) Map_Tile[size_t(t)].Base = 1;
        Test_Player("Aldric", kMidTile + 2, 50).Range = 60;
        Test_Inventory();
    }
    void TearDown() override {
        Reset_Game_State();
        plat::UseRealClock();
    }

    // Each creature has 100 HP and Target_Range 50, which is below the 70 that marks a ranged
    // attacker for dodging and riposte. It uses bludgeon damage, so its misses draw no number.
    static std::shared_ptr<TEntity> Creature(const std::string& name, int32_t tile) {
        auto e = Test_Creature(name, tile, 100);
        e->Range = 60;
        e->Target_Range = 50;
        e->Attack_Damage_Type = DAMAGE_BLUDGEON;
        Entity_List.AddLast(e);
        return e;
    }

    // HitRoll is fixed, so Attack_Miss compares it with ToHit without drawing a roll. The colour
    // follows the attacker as in the other attack tests: 5 for the player, 1 for a creature.
    static TAttack Attack(const std::shared_ptr<TEntity>& att, const std::shared_ptr<TEntity>& def, int32_t to_hit,
                          int32_t roll) {
        TAttack a;
        a.Attacker = att;
        a.Defender = def;
        a.ByPlayer = att == Player ? 1 : 0;
        a.MsgColor = a.ByPlayer != 0 ? 5 : 1;
        a.ToHit = to_hit;
        a.HitRoll = roll;
        return a;
    }

    // Each call puts a fresh item in PInv's weapon slot. The riposte tests read the description
    // for the flask check and Base_Damage for the damage, where 7 takes 100 HP down to 93.
    static void Wield(const std::string& description, int32_t skill, int32_t damage = 0) {
        auto w = std::make_shared<TItem>();
        w->Description = description;
        w->Skill_Req = skill;
        w->Base_Damage = damage;
        PInv->Item[SLOT_WEAPON] = w;
    }
};

// A roll at or below ToHit hits, ToHit + 1 to ToHit + 4 glances, and anything higher misses. For
// ToHit 95 that means 96 to 99 glance and 100 misses; for ToHit 50, 54 glances and 55 misses.
TEST_F(AttackMissesTest, RollAgainstChanceGivesHitGlanceOrMissAtTheBandEdges) {
    struct Case {
        int32_t to_hit, roll;
        int32_t kind;  // 0: not missed
    };
    const std::vector<Case> cases = {
        {99, 99, 0}, {99, 100, 2},                             // 100 is below 104
        {95, 95, 0}, {95, 96, 2},  {95, 99, 2}, {95, 100, 1},  // four glancing rolls
        {1, 1, 0},   {1, 2, 2},    {1, 5, 2},   {1, 6, 1},    {1, 100, 1}, {50, 54, 2}, {50, 55, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to_hit) + " / " + std::to_string(c.roll));
        Reset_Message_Log_Globals();
        // Globals are reset and Player is replaced with a blank entity, so each case is a fight
        // between two creatures only.
        Reset_Entity_Globals();
        Player = std::make_shared<TEntity>();
        auto orc = Creature("Orc", kMidTile);
        auto rat = Creature("Rat", kMidTile + 1);
        TAttack a = Attack(orc, rat, c.to_hit, c.roll);
        const int32_t seed = RndSeed();
        EXPECT_EQ(Attack_Miss(a), c.kind != 0);
        EXPECT_EQ(a.MissKind, c.kind);
        // A non-slashing attacker's miss draws nothing.
        EXPECT_EQ(RndSeed(), seed);
        const std::vector<std::string> want =
            c.kind == 0 ? std::vector<std::string>{} : std::vector<std::string>{c.kind == 1 ? MISS_LINE : GLANCE_LINE};
        EXPECT_EQ(Log_Lines(), want);
        if (c.kind != 0) {
            // Red 250 is colour 1, the creature's colour.
            EXPECT_EQ(Message_List.First()->mR, 250);  // colour 1
        }
    }
}

TEST_F(AttackMissesTest, PlayersGlanceHasItsOwnLine) {
    auto orc = Creature("Orc", kMidTile);
    // A roll of 43 is inside the glance band 41 to 44 for ToHit 40. The player's glance gets its
    // own line in colour 5, which has red 222.
    TAttack a = Attack(Player, orc, 40, 43);
    EXPECT_TRUE(Attack_Miss(a));
    EXPECT_EQ(a.MissKind, 2);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{PLAYER_GLANCE_LINE});
    EXPECT_EQ(Message_List.First()->mR, 222);  // colour 5

    // Shooting makes no difference to the line.
    Reset_Message_Log_Globals();
    Player->Range = 300;
    Wield("Short Bow", SKILL_WEAPON_BOW);
    a = Attack(Player, orc, 40, 41);
    EXPECT_TRUE(Attack_Miss(a));
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{PLAYER_GLANCE_LINE});
}

// In combat mode 3, every roll above the chance on the player becomes a parry of kind 3, whether
// it would have glanced or missed. The parry line is written and Player->Frame is set to 12.
TEST_F(AttackMissesTest, ParryModeTurnsEveryMissOnThePlayerIntoAParry) {
    Sys.CombatMode = 3;
    auto orc = Creature("Orc", kMidTile);
    for (int32_t roll : {41, 44, 45, 100}) {
        SCOPED_TRACE(roll);
        Reset_Message_Log_Globals();
        Player->Frame = 3;
        TAttack a = Attack(orc, Player, 40, roll);
        EXPECT_TRUE(Attack_Miss(a));
        EXPECT_EQ(a.MissKind, 3);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{PARRY_LINE});
        EXPECT_EQ(Player->Frame, 12);
    }
    // A roll within the chance still hits.
    Reset_Message_Log_Globals();
    Player->Frame = 3;
    TAttack hit = Attack(orc, Player, 40, 40);
    EXPECT_FALSE(Attack_Miss(hit));
    EXPECT_EQ(hit.MissKind, 0);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(Player->Frame, 3);

    // Outside parry mode the same rolls glance or miss.
    Sys.CombatMode = 2;
    TAttack glance = Attack(orc, Player, 40, 41);
    EXPECT_TRUE(Attack_Miss(glance));
    EXPECT_EQ(glance.MissKind, 2);
}

// With any of these three descriptions in the weapon slot, a glance or parry becomes a plain miss
// of kind 1, whoever attacks whom. A lowercase "flask" does not trigger this.
TEST_F(AttackMissesTest, FlaskOrDemonOilInTheWeaponSlotMakesEveryMissPlain) {
    auto orc = Creature("Orc", kMidTile);
    auto rat = Creature("Rat", kMidTile + 1);
    for (const char* item : {"Demon Oil II", "Flask of Lamp Oil", "Small Flask"}) {
        SCOPED_TRACE(item);
        Wield(item, 0);
        Sys.CombatMode = 3;
        TAttack parry = Attack(orc, Player, 40, 41);
        EXPECT_TRUE(Attack_Miss(parry));
        EXPECT_EQ(parry.MissKind, 1);
        // It is read for every attack, even between two creatures.
        TAttack glance = Attack(orc, rat, 40, 42);
        EXPECT_TRUE(Attack_Miss(glance));
        EXPECT_EQ(glance.MissKind, 1);
        TAttack own = Attack(Player, rat, 40, 42);
        EXPECT_TRUE(Attack_Miss(own));
        EXPECT_EQ(own.MissKind, 1);
    }
    // The match is case-sensitive.
    Wield("flask", 0);
    Sys.CombatMode = 0;
    TAttack a = Attack(orc, rat, 40, 42);
    EXPECT_TRUE(Attack_Miss(a));
    EXPECT_EQ(a.MissKind, 2);
}

// A slashing attacker's miss, whether a glance or a parry, must cost exactly as much as one
// Rand(1, 2). The state after the miss is compared with the state after that one draw from the
// same seed.
TEST_F(AttackMissesTest, SlashingAttackerDrawsOneSoundNumberOnEveryMiss) {
    auto orc = Creature("Orc", kMidTile);
    orc->Attack_Damage_Type = DAMAGE_SLASH;
    auto rat = Creature("Rat", kMidTile + 1);
    Sys.CombatMode = 3;
    for (const auto& def : {rat, Player}) {  // a glance and a parry
        const int32_t seed = RndSeed();
        TAttack a = Attack(orc, def, 40, 42);
        EXPECT_TRUE(Attack_Miss(a));
        SeedRnd(seed);
        Rand(1, 2);
        const int32_t after_one = RndSeed();
        SeedRnd(seed);
        TAttack b = Attack(orc, def, 40, 42);
        Attack_Miss(b);
        EXPECT_EQ(RndSeed(), after_one);
    }
}

// When the player misses a creature of alignment 1, the alignment becomes 2 and mobility 2 becomes
// 1, while other mobility values are kept. The player is also marked with the crime bit. Alignment
// 2 stays 2 and still counts as a crime, while alignment 0 changes nothing.
TEST_F(AttackMissesTest, PlayerMissingANonHostileCreatureIsACrime) {
    struct Case {
        int32_t alignment, mobility;
        int32_t want_alignment, want_mobility;
        bool crime;
    };
    const std::vector<Case> cases = {
        {1, 2, 2, 1, true},   // neutral and stationary: angered, now wanders
        {1, 3, 2, 3, true},   // other habits kept
        {2, 2, 2, 1, true},   // already angered
        {0, 2, 0, 2, false},  // hostile: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.alignment) + "/" + std::to_string(c.mobility));
        Player->FLAG = 0;
        auto npc = Creature("Merchant", kMidTile);
        npc->Alignment = c.alignment;
        npc->Mobility = c.mobility;
        TAttack a = Attack(Player, npc, 30, 90);
        EXPECT_TRUE(Attack_Miss(a));
        EXPECT_EQ(npc->Alignment, c.want_alignment);
        EXPECT_EQ(npc->Mobility, c.want_mobility);
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME) != 0, c.crime);
    }

    // A creature's miss never marks the player, and a hit is no miss at all.
    Player->FLAG = 0;
    auto guard = Creature("Guard", kMidTile + 1);
    guard->Alignment = 1;
    auto orc = Creature("Orc", kMidTile);
    TAttack by_orc = Attack(orc, guard, 30, 90);
    EXPECT_TRUE(Attack_Miss(by_orc));
    TAttack hit = Attack(Player, guard, 30, 30);
    EXPECT_FALSE(Attack_Miss(hit));
    EXPECT_EQ(Player->FLAG, 0);
    EXPECT_EQ(guard->Alignment, 1);
    EXPECT_EQ(guard->Mobility, 2);
}

// The shown numbers fit a dodge total of skill plus half of NET_ATT[4] rounded down: 10 + 7 = 17,
// and 103 + 7 = 110. A draw at or below the total dodges.
TEST_F(AttackMissesTest, DodgeNeedsSkillAndFreedomAndDrawsOutOf110) {
    auto orc = Creature("Orc", kMidTile);
    auto rat = Creature("Rat", kMidTile + 1);
    rat->NET_ATT[4] = 15;

    // No skill, paralysed or stunned: no number is drawn.
    struct Blocked {
        int32_t skill, effect;
    };
    for (const Blocked& b : std::vector<Blocked>{{0, 0}, {10, EFFECT_PARALYZED}, {10, EFFECT_STUNNED}}) {
        SCOPED_TRACE(b.effect);
        rat->NET_SKILL[SKILL_DODGE] = b.skill;
        rat->Effect = {};
        // Effect is cleared before each case, so only the case's own effect can block the dodge.
        if (b.effect != 0) rat->Effect[size_t(b.effect)] = 2;
        const int32_t seed = RndSeed();
        TAttack a = Attack(orc, rat, 50, 10);
        EXPECT_FALSE(Attack_Dodge(a));
        EXPECT_EQ(RndSeed(), seed);
    }
    rat->Effect = {};

    // Skill 10 and speed 15 dodge on the numbers 1 to 17.
    rat->NET_SKILL[SKILL_DODGE] = 10;
    for (int32_t n : {17, 18, 1, 110}) {
        SCOPED_TRACE(n);
        Reset_Message_Log_Globals();
        Seed_Where([n] { return Rand(1, 110) == n; });
        TAttack a = Attack(orc, rat, 50, 10);
        const bool dodged = n <= 17;
        EXPECT_EQ(Attack_Dodge(a), dodged);
        if (dodged) {
            EXPECT_EQ(Message_List.Last()->TextLine, "Rat has successfully dodged the attack!");
        } else {
            EXPECT_TRUE(Message_List.IsEmpty());
        }
    }

    // A total of 110 always dodges.
    rat->NET_SKILL[SKILL_DODGE] = 103;
    Seed_Where([] { return Rand(1, 110) == 110; });
    TAttack a = Attack(orc, rat, 50, 10);
    EXPECT_TRUE(Attack_Dodge(a));
}

// A Target_Range of 69 counts as melee, so the dodged attacker is tripped for one round and the
// off-balance line is logged. A Target_Range of 70 counts as ranged and is not tripped. The dodge
// line uses the attack's colour 1.
TEST_F(AttackMissesTest, DodgedMeleeAttackerIsOffBalanceButAnArcherIsNot) {
    auto rat = Creature("Rat", kMidTile + 1);
    rat->NET_SKILL[SKILL_DODGE] = 200;
    for (int32_t range : {69, 70}) {
        SCOPED_TRACE(range);
        Reset_Message_Log_Globals();
        auto orc = Creature("Orc", kMidTile);
        orc->Target_Range = range;
        TAttack a = Attack(orc, rat, 50, 10);
        EXPECT_TRUE(Attack_Dodge(a));
        EXPECT_EQ(orc->Effect[EFFECT_TRIPPED], range < 70 ? 1 : 0);
        EXPECT_EQ(Message_List.Last()->TextLine, "Rat has successfully dodged the attack!");
        EXPECT_EQ(Message_List.Last()->mR, 250);  // the attack's colour
        if (range < 70) {
            EXPECT_EQ(Message_List.First()->TextLine, "Orc is off-balance for one round.");
        }
    }
}

// An empty ToHitMods writes no line at all. Otherwise the modifiers follow the fixed prefix on one
// line in the attack's colour.
TEST_F(AttackMissesTest, ModifierLineDropsTheFirstBlank) {
    auto orc = Creature("Orc", kMidTile);
    TAttack a = Attack(Player, orc, 50, 10);
    Attack_Modifier_Line(a);
    EXPECT_TRUE(Message_List.IsEmpty());
    a.ToHitMods = " [Off-Balance: +30%] [Finesse: +30%]";
    Attack_Modifier_Line(a);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"     [ToHit Modifiers]:  [Off-Balance: +30%] [Finesse: +30%]"});
    EXPECT_EQ(Message_List.First()->mR, 222);  // colour 5
}

// A far fight silences the miss line and a creature's glance line, but not the dodge line or the
// modifier line. The unchecked middle line of the three fits the off-balance line of a melee
// attacker, since Target_Range is 50.
TEST_F(AttackMissesTest, FarFightSilencesOnlyTheMissAndTheCreaturesGlance) {
    auto orc = Creature("Orc", kMidTile);
    auto rat = Creature("Rat", kMidTile + 1);
    rat->NET_SKILL[SKILL_DODGE] = 200;

    TAttack miss = Attack(orc, rat, 40, 90);
    miss.FarFight = 1;
    EXPECT_TRUE(Attack_Miss(miss));
    TAttack glance = Attack(orc, rat, 40, 42);
    glance.FarFight = 1;
    EXPECT_TRUE(Attack_Miss(glance));
    EXPECT_EQ(glance.MissKind, 2);
    EXPECT_TRUE(Message_List.IsEmpty());

    TAttack dodged = Attack(orc, rat, 40, 90);
    dodged.FarFight = 1;
    dodged.ToHitMods = " [Darkness: -20%]";
    EXPECT_TRUE(Attack_Dodge(dodged));
    Attack_Modifier_Line(dodged);
    const std::vector<std::string> log = Log_Lines();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "Rat has successfully dodged the attack!");
    EXPECT_EQ(log[2], "     [ToHit Modifiers]:  [Darkness: -20%]");
}

// With stance -3, the weapon's Base_Damage of 7 is dealt to the attacker, taking 100 HP to 93,
// while the player keeps all 50. "PARRIED!" in colour 3, which has red 160, comes before the
// injury line.
TEST_F(AttackMissesTest, MasterfulRiposteStrikesBackWithTheWeaponInHand) {
    Wield("Long Sword", SKILL_WEAPON_SWORD, 7);
    Player->SkillFeat = -3;
    auto orc = Creature("Orc", kMidTile);
    TAttack a = Attack(orc, Player, 10, 99);  // an auto-hit: the roll is not compared
    EXPECT_TRUE(Attack_Riposte(a));
    EXPECT_EQ(orc->Current_HP, 93);
    EXPECT_EQ(Player->Current_HP, 50);
    const std::vector<std::string> log = Log_Lines();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "PARRIED!");
    EXPECT_EQ(Message_List.Last()->mR, 160);  // colour 3
    EXPECT_EQ(log[1], "Orc suffers 7 points of physical injury.");
}

// Riposte needs SkillFeat -3. It skips blood type 4 unless BONUS_DAMAGE is above 0, and it skips a
// Target_Range above 70, while 70 itself is still riposted. A skipped riposte leaves HP at 100 and
// the log empty.
TEST_F(AttackMissesTest, RiposteSparesRangedAttackersAndEtherealOnesWithoutBonusDamage) {
    Wield("Long Sword", SKILL_WEAPON_SWORD, 7);
    Player->SkillFeat = -3;
    struct Case {
        int32_t feat, blood, bonus, target_range;
        bool riposted;
    };
    const std::vector<Case> cases = {
        {-3, 4, 0, 50, false},                         // the blade passes through
        {-3, 4, 3, 50, true},                          // bonus damage touches it
        {-3, 1, 0, 70, true},  {-3, 1, 0, 71, false},  // shot from range
        {0, 1, 0, 50, false},                          // no stance
        {-1, 1, 0, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.feat) + " " + std::to_string(c.blood) + " " + std::to_string(c.bonus) + " " +
                     std::to_string(c.target_range));
        Reset_Message_Log_Globals();
        Player->SkillFeat = c.feat;
        Player->BONUS_DAMAGE = c.bonus;
        auto orc = Creature("Wraith", kMidTile);
        orc->BloodType = c.blood;
        orc->Target_Range = c.target_range;
        TAttack a = Attack(orc, Player, 50, 10);
        EXPECT_EQ(Attack_Riposte(a), c.riposted);
        EXPECT_EQ(orc->Current_HP, c.riposted ? 93 : 100);
        EXPECT_EQ(Message_List.IsEmpty(), !c.riposted);
    }
}

}  // namespace
