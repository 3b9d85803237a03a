#include "model/entity.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/checks.h"
#include "core/system.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"

namespace {

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::UseVirtualClock(5000);
        Reset_Game_State();
    }
    void TearDown() override {
        Reset_Game_State();
        plat::UseRealClock();
    }

    // A creature standing on tile t, its position fields in step.
    static TEntity At(int32_t t) {
        TEntity e;
        e.Set_Tile(t);
        return e;
    }
};

// Both setters keep the four position fields in step, on even and odd rows and at the map's
// corners; a record moved again loses nothing of its last place.
TEST_F(EntityTest, PositionSettersKeepTileColumnRowAndParityTogether) {
    struct Case {
        int32_t tile, x, y, odd;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1334, 34, 13, 1}, Case{1234, 34, 12, 0}, Case{19999, 99, 199, 1},
                          Case{199, 99, 1, 1}}) {
        TEntity by_tile;
        by_tile.Set_Position(7, 3);  // an odd row first, so nothing is left from it
        by_tile.Set_Tile(c.tile);
        TEntity by_place;
        by_place.Set_Position(c.x, c.y);
        for (const TEntity* e : {&by_tile, &by_place}) {
            EXPECT_EQ(e->Tile, c.tile);
            EXPECT_EQ(e->X, c.x) << c.tile;
            EXPECT_EQ(e->Y, c.y) << c.tile;
            EXPECT_EQ(e->IsYOdd, c.odd) << c.tile;
        }
    }
}

TEST_F(EntityTest, NewRecordStartsEmptyButForOneRoundPerTurn) {
    const TEntity e;
    EXPECT_EQ(e.RoundsPerTurn, 1);
    for (int32_t v : {e.ID, e.Current_Level, e.Action, e.ActionStage, e.Event_Point, e.Facing, e.FLAG, e.Mobility,
                      e.Alignment, e.Current_HP, e.MAX_HP, e.Tile, e.Hunger, e.Thirst, e.SkillFeat, e.SFT_FURY,
                      e.FLAG_SCRAMBLE, e.FLAG_BONUS_R4})
        EXPECT_EQ(v, 0);
    for (float v : {e.Light_Falloff, e.Current_Weight, e.MoveSpeed, e.Ent_Slide_X, e.Ent_Slide_Y}) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(e.ATTRIBUTE.size(), 9u);
    EXPECT_EQ(e.SKILL.size(), 27u);
    EXPECT_EQ(e.Effect.size(), 31u);
    EXPECT_EQ(e.Effect_Level.size(), 31u);
    EXPECT_EQ(e.Portal_Tile.size(), 7u);
    EXPECT_EQ(e.Portal_MapFile.size(), 7u);
    EXPECT_EQ(e.Portal_MapName.size(), 7u);
    EXPECT_EQ(e.Readied_Spell.size(), 11u);
    EXPECT_EQ(e.Readied_Spell_Level.size(), 11u);
    EXPECT_EQ(e.AreaTile.size(), 9u);
    EXPECT_EQ(e.NET_SKILL.size(), 27u);
    EXPECT_EQ(e.NET_ATT.size(), 9u);
    for (int32_t v : e.Effect) EXPECT_EQ(v, 0);
    for (int32_t v : e.NET_SKILL) EXPECT_EQ(v, 0);
    for (const std::string& s : e.Readied_Spell) EXPECT_TRUE(s.empty());
    for (const std::string& s : e.Portal_MapFile) EXPECT_TRUE(s.empty());
    EXPECT_TRUE(e.Name.empty() && e.DNA.empty() && e.Script.empty() && e.Sprite.empty());
    EXPECT_FALSE(e.Target_Entity || e.Target_Object || e.Casting_Spell);
}

TEST_F(EntityTest, SetActionRestartsTheStageAndStampsTheTick) {
    TEntity e;
    e.SetAction(ACTION_MELEE);  // before the timers exist the tick reads 0
    EXPECT_EQ(e.Event_Point, 0);

    Sys._60hz = std::make_shared<plat::Timer>(60.0);
    plat::Delay(500);  // 30 ticks
    EXPECT_EQ(e.SetAction(ACTION_MELEE), 0);
    EXPECT_EQ(e.Action, ACTION_MELEE);
    EXPECT_EQ(e.ActionStage, 1);
    EXPECT_EQ(e.Event_Point, 30);

    e.ActionStage = 3;
    plat::Delay(250);
    e.SetAction(ACTION_MELEE);
    EXPECT_EQ(e.ActionStage, 1);
    EXPECT_EQ(e.Event_Point, 45);
}

// Every neighbour lies in its own direction, on both row parities.
TEST_F(EntityTest, FaceTurnsTowardEachNeighbourOnBothRowParities) {
    for (int32_t t : {5050, 5150}) {
        const bool odd = (t / 100) & 1;
        for (int32_t dir = 1; dir <= 8; ++dir) {
            TEntity e = At(t);
            EXPECT_EQ(e.Face(t + Direction_Offset(dir, odd)), 0);
            EXPECT_EQ(e.Facing, dir) << "tile " << t << " direction " << dir;
        }
    }
}

TEST_F(EntityTest, FaceUsesScreenAngleThresholds) {
    struct Case {
        int32_t from, to, facing;
    };
    const Case cases[] = {
        {5050, 5050, FACING_W},                           // its own tile: angle 180
        {5050, 5053, FACING_E},                           // far east: angle 360
        {5050, 4650, FACING_N},                           // eight rows up, same column
        {5050, 5450, FACING_S}, {5050, 4651, FACING_NE},  // 64 across, 64 up: 315 degrees
        {5050, 5047, FACING_W}, {5050, 4955, FACING_E},   // one row up, far east: within 12 degrees of east
        {5050, 5155, FACING_E},
    };
    for (const Case& c : cases) {
        TEntity e = At(c.from);
        e.Face(c.to);
        EXPECT_EQ(e.Facing, c.facing) << c.from << " -> " << c.to;
    }
}

TEST_F(EntityTest, UpdateZonesInsideTheMapTakesEveryNeighbour) {
    for (int32_t t : {5050, 5150}) {
        TEntity e = At(t);
        EXPECT_EQ(e.UpdateZones(), 0);
        EXPECT_EQ(e.AreaTile[0], t);
        for (int32_t dir = 1; dir <= 8; ++dir)
            EXPECT_EQ(e.AreaTile[size_t(dir)], t + Direction_Offset(dir, e.IsYOdd != 0))
                << "tile " << t << " direction " << dir;
    }
}

TEST_F(EntityTest, UpdateZonesLeavesNoNeighbourBeyondTheMapEdge) {
    struct Case {
        int32_t tile;
        std::array<int32_t, 9> area;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 1, 100, 200, 0, 0, 0}},                                      // top-left corner
        {105, {105, 0, 0, 106, 206, 305, 205, 104, 0}},                            // X 5 on row 1 (odd)
        {5199, {5199, 4999, 0, 0, 0, 5399, 5299, 5198, 5099}},                     // X 99, odd row
        {5099, {5099, 4899, 0, 0, 0, 5299, 5198, 5098, 4998}},                     // X 99, even row
        {5000, {5000, 4800, 4900, 5001, 5100, 5200, 0, 0, 0}},                     // X 0, even row
        {19850, {19850, 19650, 19750, 19851, 0, 0, 0, 19849, 19749}},              // row 198
        {19950, {19950, 19750, 19851, 19951, 0, 0, 0, 19949, 19850}},              // row 199 (odd)
        {19750, {19750, 19550, 19651, 19751, 19851, 19950, 19850, 19749, 19650}},  // row 197 (odd)
        {150, {150, 0, 0, 151, 251, 350, 250, 149, 0}},                            // row 1
        {250, {250, 50, 150, 251, 350, 450, 349, 249, 149}},                       // row 2
    };
    for (const Case& c : cases) {
        TEntity e = At(c.tile);
        e.UpdateZones();
        EXPECT_EQ(e.AreaTile, c.area) << "tile " << c.tile;
    }
}

TEST_F(EntityTest, UpdateZonesNeverNamesATileOffTheMap) {
    TEntity e;
    e.Tile = 19999;  // out of step with X 0, Y 0: the edge rules alone would let 20199 through
    e.UpdateZones();
    for (int32_t n : e.AreaTile) EXPECT_TRUE(Valid_Tile(n)) << n;
}

// A creature that dies in the middle of the creatures' pass leaves the list at once, yet whoever
// holds it (another creature's target, the walk itself) still reads it, and sees it dead.
TEST_F(EntityTest, CreatureRemovedDuringAWalkStaysReadable) {
    std::vector<std::shared_ptr<TEntity>> made;
    for (int32_t i = 1; i <= 3; ++i) {
        auto e = std::make_shared<TEntity>();
        e->ID = i;
        e->Name = "creature " + std::to_string(i);
        e->Action = ACTION_IDLE;
        e->Mobility = 1;
        Entity_List.AddLast(e);
    }
    auto hunter = std::make_shared<TEntity>();
    hunter->Target_Entity = Entity_List.First();

    std::vector<int32_t> visited;
    for (const auto& e : Entity_List) {
        visited.push_back(e->ID);
        if (e->ID == 1) {  // the first dies while the pass stands on it
            e->Mobility = 0;
            e->Action = ACTION_DEATH;
            Entity_List.Remove(e);
            EXPECT_EQ(e->Name, "creature 1");
        }
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Entity_List.Count(), 2);

    Entity_List.Clear();
    ASSERT_TRUE(hunter->Target_Entity);
    EXPECT_EQ(hunter->Target_Entity->Name, "creature 1");
    EXPECT_EQ(hunter->Target_Entity->Action, ACTION_DEATH);
    EXPECT_EQ(hunter->Target_Entity->Mobility, 0);
}

}  // namespace
