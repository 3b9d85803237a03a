// The special abilities of creatures: reach limits, saves against magick, the battle-cry's cells,
// the death gaze, the skeleton summoning and the ranged abilities.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/creature_turn.h"
#include "creatures/projectiles.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/temp_folder.h"
#include "world/cell_queries.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kActorTile = Cell(40, 60);
constexpr int32_t kHeroTile = Cell(40, 64);
constexpr int32_t kOtherTile = Cell(44, 60);

class SpecialAbilitiesTest : public ::testing::Test {
protected:
    std::shared_ptr<TEntity> c;      // the creature using its ability
    std::shared_ptr<TEntity> other;  // a creature it may target instead of the player
    TempFolder dir_{"special_abilities"};
    std::string saved_dat_ = DATpath;

    void SetUp() override {
        Reset_Game_State();
        Sys.GameOption[1] = 0;  // silent: a played positioned sound would draw a random pitch
        SeedRnd(1234);
        Player = Make("Hero", 0, kHeroTile);
        other = Make("Rat", 4, kOtherTile);
        c = Make("Phoenix", 40, kActorTile);
        c->Target_Entity = Player;
        Entity_List.AddLast(other);
        Entity_List.AddLast(c);
        DATpath = dir_.string() + "/";
    }
    void TearDown() override {
        c.reset();
        other.reset();
        Reset_Game_State();
        DATpath = saved_dat_;
    }
    static std::shared_ptr<TEntity> Make(const std::string& name, int32_t id, int32_t tile) {
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        e->Name = name;
        e->Set_Tile(tile);
        e->Action = ACTION_IDLE;
        e->Mobility = 1;
        e->MAX_HP = 1000;
        e->Current_HP = 1000;
        return e;
    }
    // The next draw of the generator, leaving its state as if it were not drawn.
    static std::vector<int32_t> Peek(int32_t seed, const std::vector<std::pair<int32_t, int32_t>>& r) {
        SeedRnd(seed);
        std::vector<int32_t> out;
        for (const auto& [lo, hi] : r) out.push_back(Rand(lo, hi));
        SeedRnd(seed);
        return out;
    }
    void Table(const std::vector<int32_t>& ids) {
        std::ofstream out(dir_ / "entities.csv", std::ios::binary);
        out << "Name,ID\r\n";
        for (const int32_t id : ids) {
            std::vector<std::string> f(40, "0");
            f[1] = "Skeleton";
            f[2] = std::to_string(id);
            f[4] = "8";
            f[5] = "17";
            f[9] = "";
            for (int k = 34; k <= 39; ++k) f[size_t(k)] = "*";
            std::string line = f[1];
            for (size_t k = 2; k <= 39; ++k) line += "," + f[k];
            out << line << "\r\n";
        }
    }
    // Floors the cells of the rows and columns around the creature, so they are free to drop on.
    static void Floor() {
        for (int32_t y = 54; y <= 66; ++y)
            for (int32_t x = 34; x <= 46; ++x) Map_Tile[size_t(Cell(x, y))].Base = 1;
    }
};

// ---- Reach limits ----------------------------------------------------------------------------

// The three abilities with a reach act one short of it and do nothing at it: no line, no effect,
// no random draw.
TEST_F(SpecialAbilitiesTest, ReachLimits) {
    struct Case {
        int32_t ability;
        int32_t reach;
        std::string line;  // written when in reach (the target always saves)
    };
    const Case cases[] = {
        {25, 340, "[Save vs. Magick: SUCCESS] Hero has avoided being stunned."},
        {26, 330, "[Save vs. Magick: SUCCESS] Hero has avoided injury from the screech of the Phoenix."},
        {28, 200, "[Save vs Magick SUCCESS!]"},
    };
    Player->NET_MAG_RESIST = 100;
    for (const Case& k : cases) {
        for (const int32_t range : {k.reach - 1, k.reach, k.reach + 1}) {
            SCOPED_TRACE(testing::Message() << "ability " << k.ability << " range " << range);
            Reset_Message_Log_Globals();
            SeedRnd(77);
            c->Ability = k.ability;
            c->Target_Range = range;
            Creature_Special_Ability(c);
            const bool in_reach = range < k.reach;
            EXPECT_EQ(Log_Has_Line(k.line), in_reach);
            if (!in_reach) {
                EXPECT_EQ(Message_List.Count(), 0);
                SeedRnd(77);
                const int32_t fresh = Rand(1, 1000);
                SeedRnd(77);
                Creature_Special_Ability(c);
                EXPECT_EQ(Rand(1, 1000), fresh) << "no draw out of reach";
            }
            EXPECT_EQ(Player->Current_HP, 1000);
            EXPECT_EQ(Player->Effect[EFFECT_STUNNED], 0);
            EXPECT_EQ(Turned_to_Stone, 0);
        }
    }
}

// Abilities without a handler, and the ones at or below 15, spend the turn without a trace.
TEST_F(SpecialAbilitiesTest, UnhandledAbilitiesDoNothing) {
    for (const int32_t ability : {0, 8, 15, 18, 22, 24, 30, 99}) {
        SCOPED_TRACE(ability);
        SeedRnd(5);
        c->Ability = ability;
        c->Target_Range = 10;
        Creature_Special_Ability(c);
        EXPECT_EQ(Message_List.Count(), 0);
        EXPECT_EQ(c->Action, ACTION_IDLE);
        EXPECT_EQ(Rand(1, 1000), Peek(5, {{1, 1000}})[0]);
    }
}

// ---- Saves against magick --------------------------------------------------------------------

// The three saving abilities share one save: Rand(1, 100) at most the resistance passes. A
// resistance of 100 or more always saves; 0 or less never does.
TEST_F(SpecialAbilitiesTest, SavesAgainstMagickAlike) {
    struct Ability {
        int32_t id;
        std::string pass;  // the line of a passed save
        std::string fail;  // the first line of a failed save
    };
    const Ability abilities[] = {
        {25, "[Save vs. Magick: SUCCESS] Hero has avoided being stunned.",
         "[Save vs. Magick: FAIL] Hero has been stunned by a Phoenix sonic blast!"},
        {26, "[Save vs. Magick: SUCCESS] Hero has avoided injury from the screech of the Phoenix.",
         "[Save vs. Magick: FAIL] Hero has been blasted by a Phoenix screech!"},
        {28, "[Save vs Magick SUCCESS!]", "[Save vs Magick FAILED!] "},
    };
    const int32_t resists[] = {-20, 0, 1, 50, 99, 100, 150};
    for (const Ability& a : abilities) {
        for (const int32_t resist : resists) {
            for (const int32_t seed : {3, 11, 29, 101}) {
                SCOPED_TRACE(testing::Message() << a.id << " resist " << resist << " seed " << seed);
                Reset_Message_Log_Globals();
                Player->NET_MAG_RESIST = resist;
                Player->Current_HP = 1000;
                Player->Effect[EFFECT_STUNNED] = 0;
                Player->Axiom = 2;
                Turned_to_Stone = 0;
                c->Ability = a.id;
                c->Target_Range = 64;
                // The death gaze's particles take their draws before the save.
                SeedRnd(seed);
                if (a.id == 28) {
                    Add_Effect("Trapkill", c->Tile, 0);
                    Add_Effect("Sparkles", Player->Tile, 2);
                    Add_Effect("MagSparks", Player->Tile, 5);
                    FX_List.Clear();
                }
                const int32_t draw = Rand(1, 100);
                SeedRnd(seed);
                const bool saves = draw <= resist;
                Creature_Special_Ability(c);
                if (resist >= 100) {
                    EXPECT_TRUE(saves);
                }
                if (resist <= 0) {
                    EXPECT_FALSE(saves);
                }
                EXPECT_EQ(Log_Has_Line(a.pass), saves);
                EXPECT_EQ(Log_Has_Line(a.fail), !saves);
                if (a.id == 25) {
                    EXPECT_EQ(Player->Effect[EFFECT_STUNNED], saves ? 0 : 5);
                } else {
                    EXPECT_EQ(Player->Current_HP < 1000, !saves);
                }
            }
        }
    }
}

// ---- Sonic blast -----------------------------------------------------------------------------

TEST_F(SpecialAbilitiesTest, SonicBlastStunsPlayerThroughTheEffect) {
    c->Ability = 25;
    c->Target_Range = 339;
    Creature_Special_Ability(c);
    EXPECT_EQ(Player->Effect[EFFECT_STUNNED], 5);
    EXPECT_TRUE(Log_Has_Line("You are stunned and cannot perform any actions. Press [SPACE] to pass this round."));
}

TEST_F(SpecialAbilitiesTest, SonicBlastOnACreatureOnlySetsTheCounter) {
    c->Ability = 25;
    c->Target_Entity = other;
    c->Target_Range = 256;
    other->Action = ACTION_WALK;
    Creature_Special_Ability(c);
    EXPECT_EQ(other->Effect[EFFECT_STUNNED], 5);
    EXPECT_EQ(other->Effect_Level[EFFECT_STUNNED], 0);
    EXPECT_EQ(other->Action, ACTION_WALK);
    EXPECT_TRUE(Log_Has_Line("[Save vs. Magick: FAIL] Rat has been stunned by a Phoenix sonic blast!"));

    // Still stunned: a second blast does nothing at all.
    other->Effect[EFFECT_STUNNED] = 2;
    Reset_Message_Log_Globals();
    Creature_Special_Ability(c);
    EXPECT_EQ(other->Effect[EFFECT_STUNNED], 2);
    EXPECT_EQ(Message_List.Count(), 0);
}

// ---- Screech ---------------------------------------------------------------------------------

TEST_F(SpecialAbilitiesTest, ScreechDealsTenToTwentySlashing) {
    c->Ability = 26;
    c->Target_Entity = other;
    c->Target_Range = 329;
    other->NET_MAG_RESIST = 0;
    for (const int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        other->Current_HP = 1000;
        const auto draws = Peek(seed, {{1, 100}, {10, 20}});
        Creature_Special_Ability(c);
        EXPECT_EQ(other->Current_HP, 1000 - draws[1]);
    }
    // A slashing-resistant creature takes half.
    other->NPC_Resistance = 9;
    other->Current_HP = 1000;
    const auto draws = Peek(42, {{1, 100}, {10, 20}});
    Creature_Special_Ability(c);
    EXPECT_EQ(other->Current_HP, 1000 - draws[1] / 2);
}

// ---- Battle-cry ------------------------------------------------------------------------------

TEST_F(SpecialAbilitiesTest, BattleCryClearsTheTenCellsAndHurtsThePlayer) {
    const int32_t cells[] = {7053, 7153, 6651, 6751, 7846, 7746, 7647, 8551, 8651, 8750};
    for (const int32_t t : cells) {
        Map_Tile[size_t(t)].Obj = 300;
        Map_Tile[size_t(t)].Barrier = 1;
    }
    Map_Tile[7153].Obj = 0;    // a cell without an object keeps its barrier
    Map_Tile[7054].Obj = 300;  // a neighbour of the cells is not touched
    c->Ability = 27;
    c->Target_Entity = other;  // whoever the target, the player is hurt
    c->Target_Range = 5000;
    // The cry's particles (its cloud, a puff on each cleared cell) take their draws first.
    SeedRnd(9);
    Add_Effect("Trapkill", c->Tile, 0);
    for (const int32_t t : cells)
        if (Map_Tile[size_t(t)].Obj != 0) Add_Effect("Colored Smoke", t, 4);
    const int32_t hurt = Rand(5, 8);
    FX_List.Clear();
    SeedRnd(9);
    Creature_Special_Ability(c);
    EXPECT_TRUE(Log_Has_Line("Phoenix has issued a powerful and fearsom battlecry!"));
    for (const int32_t t : cells) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Map_Tile[size_t(t)].Obj, 0);
        EXPECT_EQ(Map_Tile[size_t(t)].Barrier, t == 7153 ? 1 : 0);
    }
    EXPECT_EQ(Map_Tile[7054].Obj, 300);
    EXPECT_EQ(Player->Current_HP, 1000 - hurt);
    EXPECT_EQ(other->Current_HP, 1000);

    // A second cry finds the cells empty and only hurts.
    Creature_Special_Ability(c);
    EXPECT_GE(Player->Current_HP, 1000 - hurt - 8);
    EXPECT_LE(Player->Current_HP, 1000 - hurt - 5);

    // Without a player (no game running) the cry still clears and hurts no one.
    Player.reset();
    c->Target_Entity = other;
    Map_Tile[7053].Obj = 5;
    Creature_Special_Ability(c);
    EXPECT_EQ(Map_Tile[7053].Obj, 0);
}

// ---- Death gaze ------------------------------------------------------------------------------

TEST_F(SpecialAbilitiesTest, DeathGazePetrifiesAPlayerWhoFails) {
    c->Ability = 28;
    c->Target_Range = 199;
    Player->NET_MAG_RESIST = 0;
    Player->Axiom = 3;
    Creature_Special_Ability(c);
    EXPECT_TRUE(Log_Has_Line("Phoenix gazes!"));
    EXPECT_TRUE(Log_Has_Line("[Save vs Magick FAILED!] "));
    EXPECT_TRUE(Log_Has_Line("You have been turned to stone!"));
    EXPECT_EQ(Player->Axiom, 6);
    EXPECT_EQ(Player->Current_HP, 500);
    EXPECT_EQ(Turned_to_Stone, 1);
    Reset_Entity_Globals();
    EXPECT_EQ(Turned_to_Stone, 0);
}

// The gaze at a creature has no save of its own: only magick damage's save, so a creature with no
// resistance takes all 500. A creature of table id 0 is still a creature, not the player.
TEST_F(SpecialAbilitiesTest, DeathGazeAtACreature) {
    c->Ability = 28;
    c->Target_Range = 150;
    for (const int32_t id : {4, 0}) {
        SCOPED_TRACE(id);
        other->ID = id;
        other->Current_HP = 1000;
        other->Action = ACTION_IDLE;
        other->Axiom = 0;
        c->Target_Entity = other;
        Creature_Special_Ability(c);
        EXPECT_TRUE(Log_Has_Line("Rat has been stuck with a deathly gaze!"));
        EXPECT_EQ(other->Current_HP, 500);
        EXPECT_EQ(other->Axiom, 0);
        EXPECT_EQ(Turned_to_Stone, 0);
        EXPECT_EQ(Player->Current_HP, 1000);
    }
    // Immune to magick: no harm.
    other->NPC_Immunity = 5;
    other->Current_HP = 1000;
    Creature_Special_Ability(c);
    EXPECT_EQ(other->Current_HP, 1000);
}

// ---- Skeleton summoning ----------------------------------------------------------------------

TEST_F(SpecialAbilitiesTest, SummonsASkeletonOnTheFirstFreeCell) {
    Table({18});
    Floor();
    c->Ability = 29;
    c->Target_Range = 9999;
    SetBit(Map_Tile[kActorTile].Flag, 7);  // the summoner stands here
    const int32_t spot = Get_Drop_Space(kActorTile);
    ASSERT_NE(spot, kActorTile);
    Creature_Special_Ability(c);
    EXPECT_TRUE(Log_Has_Line("Phoenix has summoned a skeleton!"));
    ASSERT_EQ(Entity_List.Count(), 3);
    const auto skeleton = Entity_List.Last();
    EXPECT_EQ(skeleton->ID, 18);
    EXPECT_EQ(skeleton->Tile, spot);
    EXPECT_EQ(CheckBit(Map_Tile[size_t(spot)].Flag, 7), 1);

    // The next summoning takes the next free cell.
    Creature_Special_Ability(c);
    ASSERT_EQ(Entity_List.Count(), 4);
    EXPECT_NE(Entity_List.Last()->Tile, spot);
}

TEST_F(SpecialAbilitiesTest, SummonsOnItsOwnTileWithNoFreeCell) {
    Table({18});  // no floors at all: nothing is free
    c->Ability = 29;
    Creature_Special_Ability(c);
    ASSERT_EQ(Entity_List.Count(), 3);
    EXPECT_EQ(Entity_List.Last()->Tile, kActorTile);
}

TEST_F(SpecialAbilitiesTest, SummoningAKindTheTableLacksMakesNothing) {
    Table({6});
    Floor();
    c->Ability = 29;
    Creature_Special_Ability(c);
    EXPECT_TRUE(Log_Has_Line("Phoenix has summoned a skeleton!"));
    EXPECT_EQ(Entity_List.Count(), 2);
}

// ---- Ranged abilities ------------------------------------------------------------------------

// Used at any distance and without turning: the creature launches its missile at the target and
// waits for it (stage 9); nothing lands yet. A launch the view refuses tells it at once (stage 10).
TEST_F(SpecialAbilitiesTest, RangedAbilitiesLaunchAndWait) {
    Global_Map_HandleX = 40 - 8;
    Global_Map_HandleY = 64 - 18;
    for (const int32_t ability : {16, 17, 23}) {
        SCOPED_TRACE(ability);
        Projectile_List.Clear();
        c->Ability = ability;
        c->Range = 70;
        c->Target_Range = 650;
        c->Action = ACTION_IDLE;
        c->Facing = 3;
        c->NPC_ProjectileType = 14;
        Creature_Special_Ability(c);
        EXPECT_EQ(c->Action, ACTION_RANGED);
        EXPECT_EQ(c->ActionStage, STAGE_PROJECTILE_FLYING);
        EXPECT_EQ(c->Facing, 3);  // it does not turn
        ASSERT_EQ(Projectile_List.Count(), 1);
        const auto& p = *Projectile_List.begin();
        EXPECT_EQ(p->OriginEnt, c);
        EXPECT_EQ(p->CurrentTile, kActorTile);
        EXPECT_EQ(p->Glow, 6);  // kind 14, the fireball
        EXPECT_EQ(Player->Current_HP, 1000);
        EXPECT_EQ(Player->Effect[28], 0);
    }
    // The view far away: the target point lies outside it, so nothing flies.
    Projectile_List.Clear();
    Global_Map_HandleX = 0;
    Global_Map_HandleY = 0;
    c->Ability = 16;
    Creature_Special_Ability(c);
    EXPECT_EQ(Projectile_List.Count(), 0);
    EXPECT_EQ(c->ActionStage, STAGE_PROJECTILE_ARRIVED);
}

TEST_F(SpecialAbilitiesTest, ToxicSprayBlindsThePlayerWhoFails) {
    c->Ability = 17;
    Player->NET_TOX_RESIST = 100;
    Ranged_Missile_Arrival(c);
    EXPECT_TRUE(Log_Has_Line("[Save vs Toxins SUCCESS!]"));
    EXPECT_EQ(Player->Effect[28], 0);

    Player->NET_TOX_RESIST = 0;
    const auto draws = Peek(8, {{1, 100}, {2, 5}});
    Ranged_Missile_Arrival(c);
    EXPECT_TRUE(Log_Has_Line("[Save vs Toxins FAILED!] "));
    EXPECT_EQ(Player->Effect[28], draws[1]);
}

TEST_F(SpecialAbilitiesTest, FreezingBoltDealsTenToTwenty) {
    c->Ability = 23;
    c->Target_Entity = other;
    const auto draws = Peek(31, {{10, 20}});
    Ranged_Missile_Arrival(c);
    EXPECT_EQ(other->Current_HP, 1000 - draws[0]);
}

TEST_F(SpecialAbilitiesTest, NoTargetNoAbility) {
    c->Target_Entity.reset();
    for (const int32_t ability : {16, 17, 23, 25, 26, 28}) {
        SCOPED_TRACE(ability);
        c->Ability = ability;
        c->Target_Range = 10;
        Creature_Special_Ability(c);
        EXPECT_EQ(c->Action, ACTION_IDLE);
        EXPECT_EQ(Message_List.Count(), 0);
    }
    Creature_Special_Ability(nullptr);
}

}  // namespace
