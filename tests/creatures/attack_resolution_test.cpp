// Attack resolution: the guards and entry checks that stop an attack before it is rolled (and the
// order of their draws, the to-hit roll first), the attacks that are never rolled, the quiet far
// fight, and the closing steps: retargeting, weapon and armour wear, feat reset and the player's
// derived values. Also the weapon wear and thrown damage type of an item.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/attack.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"

namespace {

// Serves as the damage type wherever a test needs the closing steps to run without first arranging
// a hit.
constexpr int32_t kPlasma = 20;  // never rolled: reaches the closing steps whatever the odds

// One expected result of Rand(min, max); a seed fits only if each draw, in listed order, returns
// its value.
struct ExactDraw {
    int32_t min, max, value;
};

// A seed whose first draws of Rand are the given ones, in order.
int32_t SeedFor(std::initializer_list<ExactDraw> draws) {
    // Tries seeds from 1 upward and takes the first whose draws all match, so an early mismatch
    // ends that seed's try at once.
    for (int32_t seed = 1; seed < 5000000; ++seed) {
        SeedRnd(seed);
        bool ok = true;
        for (const ExactDraw& d : draws) {
            if (Rand(d.min, d.max) != d.value) {
                ok = false;
                break;
            }
        }
        if (ok) {
            // Reseeds because the trial draws used up the generator; the code under test then
            // replays exactly the matched draws.
            SeedRnd(seed);
            return seed;
        }
    }
    // The failure is recorded without stopping the test, and the generator keeps whatever state
    // the last try left.
    ADD_FAILURE() << "no seed found";
    return 0;
}

// Each test, and each row of a table test, rebuilds the global game state, a player, an inventory
// and two full-health creatures through SetUp.
class AttackResolutionTest : public ::testing::Test {
protected:
    std::shared_ptr<TEntity> attacker;
    std::shared_ptr<TEntity> defender;

    // Table tests call SetUp again for every row, so each row starts from the same reset globals
    // and fresh creatures.
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 5000);
        Test_Inventory();
        // Every slot holds a blank item, so a test that fills one slot can still read the others
        // without meeting a null.
        for (auto& slot : PInv->Item) slot = std::make_shared<TItem>();
        attacker = Creature("Goblin", 5);
        defender = Creature("Orc", 6);
    }
    void TearDown() override { Reset_Game_State(); }
    // Both creatures start idle at 5000 hit points, at distance 128 from the player, which is
    // below the 600 cutoff, so their fights are announced by default.
    static std::shared_ptr<TEntity> Creature(const std::string& name, int32_t id) {
        auto c = std::make_shared<TEntity>();
        c->Name = name;
        c->ID = id;
        c->Current_HP = c->MAX_HP = 5000;
        c->Action = ACTION_IDLE;
        c->Tile = 5052;
        c->Dist_To_Player = 128;
        return c;
    }
    // Matches on a substring, so a part of a line is enough.
    static bool Logged(const std::string& part) {
        for (const std::string& line : Log_Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The closing steps ran: the defender took the attacker as its target.
    bool WentOn() const { return defender->Target_Entity == attacker; }
    // A value Update_Stats recomputes from the player's base skills.
    static void MarkPlayerStats() {
        // The base value is 7 and the net value a stale 99; the net value reads 7 again only after
        // a recompute.
        Player->SKILL[3] = 7;
        Player->NET_SKILL[3] = 99;
    }
    static bool PlayerStatsUpdated() { return Player->NET_SKILL[3] == 7; }
};

// Each row trips one guard, and every check confirms nothing ran: no return value, no draw, no
// retarget, no recompute and no log line.
TEST_F(AttackResolutionTest, GuardsEndTheCallWithNothingDone) {
    struct Row {
        const char* what;
        bool null_defender;
        int32_t action;
        int32_t hp;
    } rows[] = {
        {"no defender", true, ACTION_IDLE, 10},
        {"dying", false, ACTION_DYING, 10},
        {"no hit points", false, ACTION_IDLE, 0},
        {"below zero", false, ACTION_IDLE, -4},
    };
    for (const Row& r : rows) {
        SetUp();
        MarkPlayerStats();
        defender->Action = r.action;
        defender->Current_HP = r.hp;
        // Kept so the check after the call can show that not a single random draw was taken.
        const int32_t state = RndSeed();
        EXPECT_EQ(AI_Attack(attacker, r.null_defender ? nullptr : defender, kPlasma), 0) << r.what;
        EXPECT_EQ(RndSeed(), state) << r.what;  // not even the to-hit roll
        EXPECT_FALSE(WentOn()) << r.what;
        EXPECT_FALSE(PlayerStatsUpdated()) << r.what;
        EXPECT_TRUE(Log_Lines().empty()) << r.what;
    }
}

// Physical types without bonus damage, and kPlasma as well, are stopped by an ethereal defender;
// any bonus damage or an element gets through.
TEST_F(AttackResolutionTest, EtherealBeingsAreTouchedOnlyByElementsOrBonusDamage) {
    const std::string no_effect = "Your attack has no effect on this ethereal being.";
    struct Row {
        int32_t type;
        int32_t bonus;
        bool by_player;
        bool stopped;
    } rows[] = {
        {DAMAGE_SLASH, 0, true, true},      {DAMAGE_SLASH, 0, false, true},  {DAMAGE_ARROW, 0, true, true},
        {kPlasma, 0, true, true},           {DAMAGE_SLASH, 3, true, false},  {DAMAGE_FIRE, 0, true, false},
        {DAMAGE_ELECTRIC, 0, false, false}, {DAMAGE_MAGICK, 0, true, false}, {DAMAGE_FREEZE, 0, false, false},
    };
    for (const Row& r : rows) {
        SetUp();
        if (r.by_player) attacker = Player;
        attacker->SkillFeat = 1;  // not rolled, so a blow that gets through always lands
        attacker->BONUS_DAMAGE = r.bonus;
        // BloodType 4 is the value that makes these defenders ethereal.
        defender->BloodType = 4;
        MarkPlayerStats();
        AI_Attack(attacker, defender, r.type);
        const std::string what = "type " + std::to_string(r.type) + " bonus " + std::to_string(r.bonus);
        EXPECT_EQ(WentOn(), !r.stopped) << what;
        EXPECT_EQ(PlayerStatsUpdated(), !r.stopped) << what;
        // The no-effect line is logged only when the player made the stopped attack.
        EXPECT_EQ(Logged(no_effect), r.stopped && r.by_player) << what;
    }
}

// An attacker with Ability 13 loses hit points itself, while the defender keeps all 5000 and does
// not retarget.
TEST_F(AttackResolutionTest, BombHurtsItselfButNotThroughAnEtherealStop) {
    attacker->Ability = 13;
    AI_Attack(attacker, defender, DAMAGE_BLUDGEON);
    EXPECT_LT(attacker->Current_HP, 5000);
    EXPECT_EQ(defender->Current_HP, 5000);
    EXPECT_FALSE(WentOn());

    // With the ethereal stop in place the self-harm never happens, so that stop comes before it.
    SetUp();
    attacker->Ability = 13;
    defender->BloodType = 4;
    AI_Attack(attacker, defender, DAMAGE_BLUDGEON);
    EXPECT_EQ(attacker->Current_HP, 5000);
}

// The shot checks apply only at a range above 70, and each check that rolls takes its draw after
// the to-hit roll.
TEST_F(AttackResolutionTest, ProjectileChecksDrawAfterTheToHitRoll) {
    const std::string nimbus = "Projectile deflected by Dense Nimbus!";
    const std::string immune = "Orc is Immune to Projectile attacks!";
    const std::string resist = "Orc is 50% Resistant to Projectile attacks!";
    struct Row {
        const char* what;
        // Power 1 stops rolls up to 39 and passes 40; power 7 stops 99 and passes 100; power 8
        // stops even 100. These rows fit a roll below 30 + 10 x power being deflected.
        int32_t nimbus_power;  // 0: no Dense Nimbus
        int32_t immunity, resistance, range;
        std::vector<ExactDraw> draws;  // the to-hit roll first
        const char* line;              // nullptr: the attack goes on
    } rows[] = {
        // The to-hit roll would decide the other way if it were used in its place.
        {"nimbus 1, roll 39", 1, 0, 0, 71, {{1, 100, 90}, {1, 100, 39}}, nimbus.c_str()},
        {"nimbus 1, roll 40", 1, 0, 0, 71, {{1, 100, 5}, {1, 100, 40}}, nullptr},
        {"nimbus 1, range 70", 1, 0, 0, 70, {{1, 100, 50}, {1, 100, 1}}, nullptr},
        {"nimbus 7, roll 99", 7, 0, 0, 71, {{1, 100, 100}, {1, 100, 99}}, nimbus.c_str()},
        {"nimbus 7, roll 100", 7, 0, 0, 71, {{1, 100, 1}, {1, 100, 100}}, nullptr},
        {"nimbus 8, roll 100", 8, 0, 0, 71, {{1, 100, 1}, {1, 100, 100}}, nimbus.c_str()},
        {"immune at 71", 0, 12, 0, 71, {}, immune.c_str()},
        {"immune at 70", 0, 12, 0, 70, {}, nullptr},
        {"immune to another class", 0, 3, 0, 200, {}, nullptr},
        {"resistant, 1", 0, 0, 12, 71, {{1, 100, 80}, {1, 2, 1}}, resist.c_str()},
        {"resistant, 2", 0, 0, 12, 71, {{1, 100, 1}, {1, 2, 2}}, nullptr},
        {"resistant at 70", 0, 0, 12, 70, {{1, 100, 1}, {1, 2, 1}}, nullptr},
        // The nimbus that fails its roll leaves the immunity to stop the shot.
        {"nimbus then immune", 1, 12, 0, 71, {{1, 100, 5}, {1, 100, 40}}, immune.c_str()},
    };
    for (const Row& r : rows) {
        SetUp();
        // The effect gets a duration only when a power is given, so power 0 leaves the nimbus
        // inactive.
        defender->Effect[EFFECT_DENSENIM] = r.nimbus_power ? 5 : 0;
        defender->Effect_Level[EFFECT_DENSENIM] = r.nimbus_power;
        defender->NPC_Immunity = r.immunity;
        defender->NPC_Resistance = r.resistance;
        attacker->Target_Range = r.range;
        attacker->NPC_ProjectileType = 7;
        // Rows with no draws keep the generator as SetUp left it; those checks do not depend on a
        // roll.
        if (r.draws.size() == 2) SeedFor({r.draws[0], r.draws[1]});
        AI_Attack(attacker, defender, kPlasma);
        if (r.line) {
            EXPECT_TRUE(Logged(r.line)) << r.what;
            // The nimbus line carries mG 250 and the immunity and resistance lines carry 180.
            EXPECT_EQ(Message_List.First()->mG, r.line == nimbus ? 250 : 180) << r.what;
            EXPECT_FALSE(WentOn()) << r.what;
        } else {
            EXPECT_FALSE(Logged("Projectile")) << r.what;
            EXPECT_TRUE(WentOn()) << r.what;
        }
    }
}

// The rows fit a block when the roll is below 2 x (skill - 10): skill 11 blocks only roll 1, skill
// 60 blocks up to 99, and skill 61 blocks 100. Ranges of 60 or less never block, and a shield with
// Skill_Req 4 never blocks.
TEST_F(AttackResolutionTest, ShieldBlocksByShieldSkillAndRange) {
    const std::string blocked = "You have deflected the attack with your shield!";
    struct Row {
        int32_t skill, range, roll, shield_skill_req;
        bool blocks;
    } rows[] = {
        {10, 64, 1, 6, false},   {11, 64, 1, 6, true},   {11, 64, 2, 6, false}, {60, 64, 99, 6, true},
        {60, 64, 100, 6, false}, {61, 64, 100, 6, true}, {61, 45, 1, 6, false}, {61, 60, 1, 6, false},
        {61, 61, 1, 6, true},    {61, 64, 1, 4, false},
    };
    for (const Row& r : rows) {
        SetUp();
        defender = Player;
        Player->SKILL[SKILL_ARMOR_SHIELDS] = r.skill;
        Player->NET_SKILL[SKILL_ARMOR_SHIELDS] = r.skill;
        auto shield = std::make_shared<TItem>();
        shield->Description = "Oak Buckler";
        shield->Skill_Req = r.shield_skill_req;
        PInv->Item[SLOT_SHIELD] = shield;
        attacker->Target_Range = r.range;
        // The to-hit draw mirrors the block roll (101 - roll), so a check that read it in place of
        // the block roll would land at the other end of the range.
        SeedFor({{1, 100, 100 - r.roll + 1}, {1, 100, r.roll}});
        AI_Attack(attacker, defender, kPlasma);
        const std::string what = "skill " + std::to_string(r.skill) + " range " + std::to_string(r.range) + " roll " +
                                 std::to_string(r.roll);
        EXPECT_EQ(Logged(blocked), r.blocks) << what;
        EXPECT_EQ(WentOn(), !r.blocks) << what;
    }

    // An empty shield slot never blocks.
    SetUp();
    defender = Player;
    // The skill is high enough to block any roll, so only the empty slot explains why nothing is
    // blocked.
    Player->SKILL[SKILL_ARMOR_SHIELDS] = Player->NET_SKILL[SKILL_ARMOR_SHIELDS] = 99;
    attacker->Target_Range = 64;
    AI_Attack(attacker, defender, kPlasma);
    EXPECT_FALSE(Logged(blocked));
    EXPECT_TRUE(WentOn());
}

// Both feat 1 and feat -1 land, as does god mode, but god mode helps only a player attacker; a
// creature attacker still rolls and misses.
TEST_F(AttackResolutionTest, UnrolledAttacksLandWhateverTheOdds) {
    // ToHit far below 1 is clamped to 1; the seed makes the to-hit roll 100, a sure miss.
    struct Row {
        const char* what;
        int32_t type;
        int32_t attacker_feat;
        bool by_player;
        int32_t god_mode;
        bool lands;
    } rows[] = {
        {"rolled", DAMAGE_SLASH, 0, false, 0, false},
        {"plasma bolt", kPlasma, 0, false, 0, true},
        {"double strike", DAMAGE_PIERCE, 1, true, 0, true},
        {"devastating blow", DAMAGE_BLUDGEON, -1, true, 0, true},
        {"god mode", DAMAGE_SLASH, 0, true, 1, true},
        {"god mode helps only the player", DAMAGE_SLASH, 0, false, 1, false},
    };
    for (const Row& r : rows) {
        SetUp();
        if (r.by_player) attacker = Player;
        attacker->SkillFeat = r.attacker_feat;
        attacker->NET_TOHIT = 0;
        defender->NET_AR = 200;
        Sys.GodMode = r.god_mode;
        SeedFor({{1, 100, 100}});
        AI_Attack(attacker, defender, r.type);
        EXPECT_EQ(WentOn(), r.lands) << r.what;
        // The ToHit line is written only for rolled attacks, which makes it a marker that the roll
        // took place.
        EXPECT_EQ(Logged("ToHit probability"), !r.lands) << r.what;
    }

    // An attack on the player standing in the riposte stance is not announced either.
    SetUp();
    defender = Player;
    Player->SkillFeat = -3;
    AI_Attack(attacker, defender, DAMAGE_SLASH);
    EXPECT_FALSE(Logged("ToHit probability"));
    EXPECT_FALSE(Logged("MISS"));
}

// At a defender distance of 600 the fight is announced, at 601 it is not, and an attack by the
// player is announced at any distance.
TEST_F(AttackResolutionTest, FarFightBetweenCreaturesIsNotAnnounced) {
    struct Row {
        int32_t distance;
        bool player_attacks;
        bool announced;
    } rows[] = {{600, false, true}, {601, false, false}, {5000, true, true}};
    for (const Row& r : rows) {
        SetUp();
        if (r.player_attacks) attacker = Player;
        defender->Dist_To_Player = r.distance;
        AI_Attack(attacker, defender, DAMAGE_SLASH);
        EXPECT_EQ(Logged("ToHit probability"), r.announced) << r.distance;
    }
}

// The defender takes the attacker when it has no target or when the attacker's range is strictly
// smaller than its own; a tie keeps the old target.
TEST_F(AttackResolutionTest, DefenderTurnsOnANearerAttacker) {
    auto other = Creature("Troll", 7);
    struct Row {
        bool has_target;
        int32_t attacker_range, defender_range;
        bool takes_attacker;
    } rows[] = {
        {false, 500, 0, true},
        {true, 63, 64, true},
        {true, 64, 64, false},
        {true, 65, 64, false},
    };
    for (const Row& r : rows) {
        SetUp();
        // Without a target the defender's range is 0, yet a range-500 attacker is still taken.
        defender->Target_Entity = r.has_target ? other : nullptr;
        defender->Target_Range = r.defender_range;
        attacker->Target_Range = r.attacker_range;
        AI_Attack(attacker, defender, kPlasma);
        EXPECT_EQ(defender->Target_Entity, r.takes_attacker ? attacker : other)
            << r.attacker_range << " vs " << r.defender_range;
    }

    // The player is retargeted the same way.
    SetUp();
    AI_Attack(attacker, Player, kPlasma);
    EXPECT_EQ(Player->Target_Entity, attacker);
}

// The plain attack wears 14 (100 to 86) and a feat wears 50 (100 to 50). Feats 0, 1 and 2 wear as
// plain attacks and -1 to -6 as feats. Nothing wears with the rule off or when a creature attacks.
TEST_F(AttackResolutionTest, PlayerHitsWearTheWeaponByFeatKind) {
    // "Iron Sword" at skill 0: an attack wears 7 x 2.0, a feat 100 x 0.25 x 2.0.
    struct Row {
        int32_t feat;
        bool by_player;
        bool rule;
        int32_t condition;
    } rows[] = {
        {0, true, true, 86},  {1, true, true, 86},   {2, true, true, 86},    {-1, true, true, 50},
        {-2, true, true, 50}, {-3, true, true, 50},  {-4, true, true, 50},   {-5, true, true, 50},
        {-6, true, true, 50}, {0, true, false, 100}, {-1, true, false, 100}, {0, false, true, 100},
    };
    for (const Row& r : rows) {
        SetUp();
        auto sword = std::make_shared<TItem>();
        sword->Description = "Iron Sword";
        sword->Item_Category = IC_WEAPON;
        sword->Skill_Req = SKILL_WEAPON_SWORD;
        sword->MaterialType = 2;
        sword->CondMax = sword->CondCurrent = 100;
        PInv->Item[SLOT_WEAPON] = sword;
        if (r.rule) SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
        if (r.by_player) attacker = Player;
        attacker->SkillFeat = r.feat;
        attacker->NET_SKILL[SKILL_WEAPON_SWORD] = 0;
        // God mode makes the player's plain attack land, so its wear can be measured as well.
        Sys.GodMode = 1;  // the plain attack lands too
        AI_Attack(attacker, defender, DAMAGE_SLASH);
        EXPECT_EQ(sword->CondCurrent, r.condition) << "feat " << r.feat << " rule " << r.rule;
    }
}

TEST_F(AttackResolutionTest, HitsOnThePlayerWearOneBodySlot) {
    // SetUp resets the rules for every seed, so the bit is set again inside the loop.
    SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
    std::set<int32_t> worn;
    for (int32_t seed = 1; seed <= 120; ++seed) {
        SetUp();
        SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
        // Every body slot from 82 to 93 gets its own full-condition item, so any wear shows as a
        // drop below 1000.
        for (size_t slot = 82; slot <= 93; ++slot) {
            auto item = std::make_shared<TItem>();
            item->Description = "Worn Piece " + std::to_string(slot);
            item->Skill_Req = SKILL_ARMOR_LIGHT;
            item->MaterialType = 3;
            item->CondMax = item->CondCurrent = 1000;
            PInv->Item[slot] = item;
        }
        // The seed is set after SetUp so that each pass picks a slot from a known generator state.
        SeedRnd(seed);
        AI_Attack(attacker, Player, kPlasma);
        int32_t count = 0;
        for (int32_t slot = 82; slot <= 93; ++slot) {
            if (PInv->Item[size_t(slot)]->CondCurrent != 1000) {
                worn.insert(slot);
                ++count;
            }
        }
        // A single hit wears at most one slot, whatever the seed.
        EXPECT_LE(count, 1) << "seed " << seed;
    }
    // Every body slot but the weapon's; never rings, shield or boots.
    EXPECT_EQ(worn, (std::set<int32_t>{82, 83, 84, 85, 87, 88, 89}));
}

// After a hit, feats -1, -2, -4 and -5 go back to 0, while -3, -6 and the positive feats stay. An
// ethereal stop keeps every feat.
TEST_F(AttackResolutionTest, SpentFeatsAreClearedOnlyAfterAHit) {
    struct Row {
        int32_t feat, after;
    } rows[] = {{-1, 0}, {-2, 0}, {-3, -3}, {-4, 0}, {-5, 0}, {-6, -6}, {1, 1}, {2, 2}};
    for (const Row& r : rows) {
        SetUp();
        Player->SkillFeat = r.feat;
        AI_Attack(Player, defender, DAMAGE_SLASH);
        EXPECT_EQ(Player->SkillFeat, r.after) << r.feat;

        // An attack stopped at the door keeps its feat.
        SetUp();
        Player->SkillFeat = r.feat;
        defender->BloodType = 4;
        AI_Attack(Player, defender, DAMAGE_SLASH);
        EXPECT_EQ(Player->SkillFeat, r.feat) << r.feat;
    }
}

// The recompute follows any landed attack, including one between two creatures where the player is
// neither side.
TEST_F(AttackResolutionTest, PlayerStatsAreRecomputedAfterAnyLandedAttack) {
    MarkPlayerStats();
    AI_Attack(attacker, defender, kPlasma);  // two creatures, the player stands aside
    EXPECT_TRUE(PlayerStatsUpdated());
}

// ---------------------------------------------------------------------------------------------

TItem Weapon(const std::string& name, int32_t skill_req, int32_t material, int32_t cond = 100) {
    TItem w;
    w.Description = name;
    w.Item_Category = IC_WEAPON;
    w.Skill_Req = skill_req;
    w.MaterialType = material;
    w.CondMax = w.CondCurrent = cond;
    return w;
}

// Only the message log is reset here, since Wear_Weapon reaches nothing else these tests look at.
class WeaponWearTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Message_Log_Globals(); }
    void TearDown() override { Reset_Message_Log_Globals(); }
};

// Kind 1 is a plain attack and kind 4 a feat. The stress line is the only message, and it appears
// when the wear is above a tenth of CondMax. For example, Iron Mace at skill 0 loses 50 of 100,
// and Copper Dagger at skill 26 loses 11.
TEST_F(WeaponWearTest, WearByKindMaterialAndSkill) {
    const std::string stress = "Using this Feat has put exceptional stress on your weapon!";
    struct Row {
        const char* name;
        int32_t skill_req, material, kind, skill, condition;
        bool stressed;
    } rows[] = {
        {"Steel Sword", SKILL_WEAPON_SWORD, 2, 1, 0, 86, false},       // 7 x 2.0
        {"Steel Sword", SKILL_WEAPON_SWORD, 2, 1, 30, 99, false},      // 1.75 cut to 1
        {"Steel Sword", SKILL_WEAPON_SWORD, 2, 1, 45, 99, false},      // capped at 30
        {"Iron Mace", SKILL_WEAPON_BLUDGEONING, 2, 1, 10, 97, false},  // 5 x 0.7f
        {"Oak Bow", SKILL_WEAPON_BOW, 1, 1, 20, 98, false},
        {"Iron Spear", SKILL_WEAPON_PIERCING, 2, 1, 1, 92, false},
        {"Iron Axe", SKILL_WEAPON_CLEAVING, 2, 1, 5, 95, false},            // 5.6 cut
        {"Iron Knife", SKILL_WEAPON_THROWN, 2, 1, 0, 99, false},            // no base, at least 1
        {"Tempered Steel Sword", SKILL_WEAPON_SWORD, 2, 4, 30, 97, false},  // last word 0.15
        {"Iron Mace", SKILL_WEAPON_BLUDGEONING, 2, 4, 0, 50, true},
        {"Oak Staff", SKILL_WEAPON_BLUDGEONING, 1, 4, 30, 94, false},
        {"Copper Dagger", SKILL_WEAPON_PIERCING, 2, 4, 30, 90, false},  // exactly a tenth
        {"Copper Dagger", SKILL_WEAPON_PIERCING, 2, 4, 26, 89, true},   // 11, above a tenth
        {"Diamond Grained Bow", SKILL_WEAPON_BOW, 1, 4, 0, 98, false},  // 100 x 0.02f is 1.9999: 1 x 2.0
        {"Pine Club", SKILL_WEAPON_BLUDGEONING, 2, 4, 0, 99, false},    // a wood word on metal
    };
    for (const Row& r : rows) {
        SetUp();
        TItem w = Weapon(r.name, r.skill_req, r.material);
        // Wear_Weapon returns 0 in every row, whether the weapon was stressed or not.
        EXPECT_EQ(w.Wear_Weapon(r.kind, r.skill), 0);
        const std::string what =
            std::string(r.name) + " kind " + std::to_string(r.kind) + " skill " + std::to_string(r.skill);
        EXPECT_EQ(w.CondCurrent, r.condition) << what;
        EXPECT_EQ(Message_List.Count() == 1 && Message_List.First()->TextLine == stress, r.stressed) << what;
    }
}

TEST_F(WeaponWearTest, FeatStrainIsMeasuredAgainstTheSingleTenth) {
    // 0.1f is 0.10000000149: with CondMax 100000009 the limit is 10000001.05, so a wear of
    // 10000001 (Hickory's share 0.1f at skill 1) is no strain, though it is above CondMax / 10.
    const std::string stress = "Using this Feat has put exceptional stress on your weapon!";
    const struct {
        int32_t cond;
        int32_t wear;
        bool stressed;
    } rows[] = {{100000009, 10000001, false}, {100000000, 10000000, false}, {100, 10, false}};
    for (const auto& r : rows) {
        SetUp();
        TItem w = Weapon("Hickory Club", SKILL_WEAPON_BLUDGEONING, 1, r.cond);
        // A feat at skill 1; the wear is the drop in CondCurrent, checked on the next line.
        w.Wear_Weapon(4, 1);
        EXPECT_EQ(r.cond - w.CondCurrent, r.wear) << r.cond;
        EXPECT_EQ(Message_List.Count() == 1 && Message_List.First()->TextLine == stress, r.stressed) << r.cond;
    }
    SetUp();
    TItem pine = Weapon("Pine Club", SKILL_WEAPON_BLUDGEONING, 1, 100000009);
    // A wear of 40000003 is far beyond a tenth of CondMax, so the stress line is the one message
    // logged.
    pine.Wear_Weapon(4, 1);  // 40000003 x 1.0f
    EXPECT_EQ(Message_List.Count(), 1);
}

// A wand, a blank item, a combinable stack and an item with CondMax 0 keep their condition under
// both kinds, and no message is logged.
TEST_F(WeaponWearTest, SomeItemsNeverWear) {
    TItem wand = Weapon("Wand of Sparks", 0, 0);
    wand.Item_Category = IC_WAND;
    TItem blank;
    blank.CondMax = blank.CondCurrent = 100;
    TItem stack = Weapon("Iron Knife", SKILL_WEAPON_THROWN, 2);
    stack.Combinable = 1;
    TItem lasting = Weapon("Steel Sword", SKILL_WEAPON_SWORD, 2, 0);
    lasting.CondCurrent = 5;
    for (TItem* item : {&wand, &blank, &stack, &lasting}) {
        const int32_t before = item->CondCurrent;
        item->Wear_Weapon(1, 0);
        item->Wear_Weapon(4, 0);
        EXPECT_EQ(item->CondCurrent, before) << item->Description;
    }
    EXPECT_EQ(Message_List.Count(), 0);
}

// The type comes from words in the name. An empty name falls to DAMAGE_PIERCE, Charm Cloud gives
// 0, and when two words match the later one decides.
TEST(ItemDamageType, ThrownItemsByName) {
    struct Row {
        const char* name;
        int32_t type;
    } rows[] = {
        {"Iron Knife", DAMAGE_PIERCE},
        {"Demon Oil II", DAMAGE_FIRE},
        {"Demon Oil IV", DAMAGE_PIERCE},  // named items match whole
        {"Flask of Charm Cloud", 0},
        {"Flask of Toxic Aura", DAMAGE_POISON},
        {"Flask of Incinerator Fuel", DAMAGE_FIRE},
        {"Throwing Stone", DAMAGE_BLUDGEON},
        {"Throwing Axe", DAMAGE_CLEAVE},
        {"Stone Axe", DAMAGE_CLEAVE},  // the last match wins
        {"", DAMAGE_PIERCE},
    };
    for (const Row& r : rows) {
        TItem item;
        item.Description = r.name;
        item.Skill_Req = SKILL_WEAPON_THROWN;
        // Skill_Req is the thrown skill in every row, so only the name varies.
        EXPECT_EQ(item.Get_Thrown_Damage_Type(), r.type) << r.name;
    }
}

}  // namespace
