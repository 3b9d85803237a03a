// A special object struck and left standing releases the creature it holds, made by the creature
// rules' generation (the maker the game gives the map changes), beside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "creatures/generation.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/world_state.h"
#include "world/map_cells.h"
#include "world/object_damage.h"

namespace {

constexpr int32_t kObjectTile = 6040;  // the floor cell of the object struck

class ReleasedCreatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        DATpath = QUENDRITH_FIXTURES "/creatures/";  // plain creatures without sheets
        Set_Creature_Maker(&Generate_Entity);
    }
    void TearDown() override {
        Set_Creature_Maker(nullptr);
        Reset_Game_State();
        DATpath = saved_dat_;
    }
    std::string saved_dat_ = DATpath;
};

TEST_F(ReleasedCreatureTest, SpecialObjectReleasesItsCreatureOnlyOnHitsItSurvives) {
    Map_Tile[kObjectTile + 1].Base = 1;
    int released = 0;
    for (int i = 0; i < 400; ++i) {
        auto rec = Standing_Object(kObjectTile, 18, 1000, 150);
        rec->XT_FLAG = 12;
        TileTrauma(rec, 1.0f, DAMAGE_BLUDGEON);
        if (Entity_List.Count() == released) continue;
        ++released;
        const auto creature = Entity_List.Last();
        EXPECT_EQ(creature->ID, 12);
        // Set down on the free cell beside the object, never on the object itself.
        EXPECT_EQ(creature->Tile, kObjectTile + 1);
        EXPECT_TRUE(CheckBit(Map_Tile[kObjectTile + 1].Flag, TFLAG_OCCUPIED));
        Map_Tile[kObjectTile + 1].Flag = 0;
    }
    EXPECT_GT(released, 20);
    EXPECT_LT(released, 80);
    EXPECT_TRUE(Log_Has_Line("A  has emerged!"));

    Entity_List.Clear();
    for (int i = 0; i < 100; ++i) {
        auto rec = Standing_Object(kObjectTile, 18, 1, 150);
        rec->XT_FLAG = 12;
        TileTrauma(rec, 5.0f, DAMAGE_BLUDGEON);
    }
    EXPECT_EQ(Entity_List.Count(), 0);
}

}  // namespace
