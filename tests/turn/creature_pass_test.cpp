// The creatures' stage carried through to what the turn does with it: the pass over the creatures
// hands the turn back (the stage closed, the turn counted, the crime mark dropped), and a trap the
// player's search springs under his feet is sprung by the turn's trap rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "creatures/creature_turn.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "turn/stage.h"
#include "turn/traps.h"
#include "world/map_cells.h"
#include "world/traps.h"

namespace {

// The player at the middle of the map in the creatures' stage of turn 10, the stage's close and
// the trap rule connected as the game connects them.
class CreaturePassTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Load_Mouse_Map();
        Player = std::make_shared<TEntity>();
        Player->Set_Position(50, 100);
        Player->Action = ACTION_IDLE;
        Player->Mobility = 1;
        Sys.STAGE = 2;
        Sys.TGTurns = 10;
        Set_Script_Request_Players({.stage_close = &Advance_Stage});
        Set_Trap_Rule(&Spring_Trap);
    }
    void TearDown() override {
        Set_Trap_Rule(nullptr);
        Set_Script_Request_Players({});
        Reset_Game_State();
    }
};

TEST_F(CreaturePassTest, EmptyListOnlyClosesTheStage) {
    Player->IsTargeted = 1;
    SetBit(Player->FLAG, EFLAG_CRIME);
    Sys.RoundCount = 1;
    EXPECT_EQ(Entity_Turn(), 0);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_UNNOTICED), 1);
    EXPECT_EQ(Player->IsTargeted, 0);
    EXPECT_EQ(Sys.STAGE, 1);
    EXPECT_EQ(Sys.RoundCount, 0);
    EXPECT_EQ(Sys.TGTurns, 11);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME), 0);
}

// The first neutral creature burns on a fire the player set; the damage is the player's crime,
// and the second neutral creature, later in the list and in plain sight, sees it.
TEST_F(CreaturePassTest, FireChargedToThePlayerIsSeenLaterInThePass) {
    SeedRnd(99);
    Player->Set_Tile(Cell(50, 100));
    Player->NoiseRange = 300;
    SetBit(Sys.Challenges, 1);
    auto guard = Test_Creature("Guard", Cell(50, 96), 100);
    guard->ID = 60;
    guard->Set_Tile(Cell(50, 96));
    guard->HomeTile = guard->Tile;
    guard->Alignment = 1;
    guard->Dist_To_Player = 128;
    guard->FleeCond = 0;
    guard->BloodType = 0;
    Entity_List.AddLast(guard);
    SetBit(Map_Tile[size_t(guard->Tile)].Flag, TFLAG_BURNING);
    auto witness = std::make_shared<TEntity>();
    witness->ID = 61;
    witness->Name = "Farmer";
    witness->Set_Position(52, 100);
    witness->Action = ACTION_IDLE;
    witness->Alignment = 1;
    witness->Mobility = 2;
    witness->MAX_HP = witness->Current_HP = 50;
    Entity_List.AddLast(witness);

    Entity_Turn();
    EXPECT_TRUE(Log_Has_Line("Farmer has witnessed you commit a crime!"));
    EXPECT_EQ(witness->Alignment, 2);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME), 0) << "the turn's upkeep clears it";
    EXPECT_EQ(Sys.STAGE, 1);
}

TEST_F(CreaturePassTest, TrapUnderThePlayerSpringsEvenWhenKnown) {
    Player->Set_Tile(kMidTile);
    Player->UpdateZones();
    for (int32_t n = 1; n <= 13; ++n) SetBit(Sys.Challenges, n);
    Map_Tile[kMidTile].Tile_Code = 14;
    auto x = std::make_shared<TTInfo>();
    x->Tile = kMidTile;
    x->Trap = 4;
    Ext_Tile_List.AddLast(x);
    SetBit(Map_Tile[kMidTile].Flag, TFLAG_TRAP_KNOWN);
    Sys.GameOption[11] = 1;
    Player->NET_SKILL[19] = 0;  // no eye for traps
    Player->NET_ATT[7] = 0;
    AreaCheck(*Player);
    EXPECT_EQ(Map_Tile[kMidTile].Base_Decal, 166);
    EXPECT_EQ(x->Trap, 0);  // springing removes the trap
    EXPECT_FALSE(CheckBit(Sys.Challenges, 1));
    EXPECT_NE(Last_Line().find("The True Thief"), std::string::npos);
}

}  // namespace
