// A creature's ranged ability carried by the turn's animation pass: the missile in flight strikes
// only once it has arrived.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/random.h"
#include "core/system.h"
#include "creatures/creature_turn.h"
#include "creatures/projectiles.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "turn/animation.h"
#include "world/effects.h"
#include "world/geometry.h"

namespace {

// A creature of kind `id` idle at `tile` with 1000 hit points.
std::shared_ptr<TEntity> Standing(const std::string& name, int32_t id, int32_t tile) {
    auto e = Test_Creature(name, tile, 1000);
    e->ID = id;
    e->Set_Tile(tile);  // its X and Y too
    e->Mobility = 1;
    return e;
}

TEST(AbilityMissileTest, RangedMissileStrikesOnArrival) {
    Reset_Game_State();
    Sys.GameOption[1] = 0;  // silent: a played positioned sound would draw a random pitch
    SeedRnd(1234);
    Player = Standing("Hero", 0, Cell(40, 64));
    auto other = Standing("Rat", 4, Cell(44, 60));
    auto c = Standing("Phoenix", 40, Cell(40, 60));
    Entity_List.AddLast(other);
    Entity_List.AddLast(c);
    c->Ability = 23;
    c->Target_Entity = other;
    // The view round both: the missile flies.
    Global_Map_HandleX = 36;
    Global_Map_HandleY = 50;
    Creature_Special_Ability(c);
    EXPECT_EQ(c->ActionStage, STAGE_PROJECTILE_FLYING);
    EXPECT_EQ(Projectile_List.Count(), 1);
    Animation_Controller(0);  // the left button up
    EXPECT_EQ(other->Current_HP, 1000);
    EXPECT_EQ(c->Action, ACTION_RANGED);

    c->ActionStage = STAGE_PROJECTILE_ARRIVED;  // as the flight's end sets it
    Animation_Controller(0);                    // the left button up
    EXPECT_LT(other->Current_HP, 1000);
    EXPECT_EQ(c->ActionStage, 11);  // struck: the shooter stands once the shot's ticks are over
    c.reset();
    other.reset();
    Reset_Game_State();
}

}  // namespace
