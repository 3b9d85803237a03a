// A trapped object struck and left standing: one hit in five springs its trap, through the turn's
// trap rule (the rule the game gives the map's object damage), and a sprung trap is gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/message_log.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "support/world_state.h"
#include "turn/traps.h"
#include "world/blast.h"
#include "world/map_cells.h"
#include "world/object_damage.h"
#include "world/traps.h"

namespace {

constexpr int32_t kObjectTile = 6040;  // the floor cell of the object struck

class StruckTrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Blast_Probe = [](int32_t, int32_t) { return 0; };  // a trap's blast counted, not run
        Set_Trap_Rule(&Spring_Trap);
    }
    void TearDown() override {
        Set_Trap_Rule(nullptr);
        Blast_Probe = nullptr;
        Reset_Game_State();
    }
};

TEST_F(StruckTrapTest, AHitThatLeavesATrappedObjectStandingSpringsItOneTimeInFive) {
    int sprung = 0;
    for (int i = 0; i < 500; ++i) {
        Message_List.Clear();
        auto rec = Standing_Object(kObjectTile, 2, 100, 17);
        rec->Trap = 3;
        TileTrauma(rec, 1.0f, DAMAGE_BLUDGEON);
        const bool said = Log_Has_Line("Damage to this object has caused a trap to be sprung!");
        EXPECT_EQ(rec->Trap == 0, said);  // a sprung trap is gone
        sprung += said;
    }
    EXPECT_GT(sprung, 60);
    EXPECT_LT(sprung, 140);
}

}  // namespace
