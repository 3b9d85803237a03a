// Quick travel: the steps between zones, the refusals in their order, and a trip within the zone
// (no steps: no food or wear, the list left open, the challenge lost).
#include "game/quick_travel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "core/travel_points.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "ui/pointer.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

constexpr int32_t CODE_MOONRISE = 33;      // point 4, zone "4849"
constexpr int32_t CODE_OLD_MOONRISE = 34;  // point 5, zone "4849", tile 9525
constexpr int32_t CHALLENGE_JOURNEYMASTER = 6;

class QuickTravel : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Init_QuickTravel_Points();
        TEntity& p = Test_Player("Aldis", Tile(50, 100), 20);
        p.X = 50;
        p.Y = 100;
        p.Hunger = p.Thirst = 500;
        Test_Inventory();
        TPointer::Create();
        Map_Filename = "4849";
        Map_Flags = 1 << 1;
        for (TTile& c : Map_Tile) c.Base = 1;
        Sys.QuickTravel = (1 << 4) | (1 << 5);
        Sys.Challenges = 1 << CHALLENGE_JOURNEYMASTER;
        SetBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
    }
    void TearDown() override {
        Reset_QuickTravel_Points();
        Reset_Game_State();
    }
    static int32_t Tile(int32_t x, int32_t y) { return y * 100 + x; }
    static std::shared_ptr<TEntity> Creature(int32_t x, int32_t y, int32_t alignment) {
        auto e = Test_Creature("Wolf", Tile(x, y), 5);
        e->X = x;
        e->Y = y;
        e->Alignment = alignment;
        Entity_List.AddLast(e);
        return e;
    }
    // A refusal: the message (none for a locked point), the list closed, nothing else changed.
    static void Expect_Refused(int32_t code, const std::string& message) {
        Message_List.Clear();
        SetBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
        const int32_t turns = Sys.TGTurns;
        const int32_t tile = Player->Tile;
        EXPECT_EQ(::QuickTravel(code), 0);
        EXPECT_EQ(Last_Line(), message);
        EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST), 0);
        EXPECT_EQ(Sys.TGTurns, turns);
        EXPECT_EQ(Player->Tile, tile);
        EXPECT_NE(CheckBit(Sys.Challenges, CHALLENGE_JOURNEYMASTER), 0);
    }
};

TEST_F(QuickTravel, StepsOnTheWorldGrid) {
    struct Case {
        const char* from;
        const char* to;
        int32_t steps;
    };
    for (const Case c :
         {Case{"weeping_mountain", "5050", 1}, Case{"weeping_mountain", "4950", 1}, Case{"weeping_mountain", "4949", 2},
          Case{"5050", "4948", 3}, Case{"4849", "4849", 0}, Case{"5151", "4849", 5}, Case{"old_mine", "0102", 3}}) {
        EXPECT_EQ(Quick_Travel_Steps(c.from, c.to), c.steps) << c.from << " to " << c.to;
    }
}

TEST_F(QuickTravel, RefusalsInTheirOrder) {
    Expect_Refused(30, "");  // point 1 not active: no word
    // A zone without quick travel speaks first, even with an enemy beside the player.
    Creature(51, 100, ALIGNMENT_HOSTILE);
    Map_Flags = 0;
    Expect_Refused(CODE_MOONRISE, "You cannot Quick Travel from here.");
    Map_Flags = 1 << 1;
    Expect_Refused(CODE_MOONRISE, "You cannot Quick Travel when enemies are near!");
    Entity_List.Clear();
    // 8 columns and 24 rows away blocks, 9 or 25 do not; an angered one blocks, a neutral one not.
    Creature(58, 124, ALIGNMENT_ANGERED);
    Expect_Refused(CODE_MOONRISE, "You cannot Quick Travel when enemies are near!");
    Entity_List.Clear();
    Creature(59, 100, ALIGNMENT_HOSTILE);
    Creature(50, 125, ALIGNMENT_HOSTILE);
    Creature(51, 100, ALIGNMENT_NEUTRAL);
    // Starving and poisoned: only the starving message.
    SetBit(Player->FLAG, EFLAG_STARVING);
    Player->Effect[EFFECT_POISONED] = 3;
    Expect_Refused(CODE_MOONRISE, "You cannot Quick Travel when you are starving!");
    ClearBit(Player->FLAG, EFLAG_STARVING);
    SetBit(Player->FLAG, EFLAG_DEHYDRATED);
    Expect_Refused(CODE_MOONRISE, "You cannot Quick Travel when you are dehydrated!");
    ClearBit(Player->FLAG, EFLAG_DEHYDRATED);
    SetBit(Player->FLAG, EFLAG_OVERBURDENED);
    Expect_Refused(CODE_MOONRISE, "You cannot Quick Travel when you are overburdened!");
    ClearBit(Player->FLAG, EFLAG_OVERBURDENED);
    Expect_Refused(CODE_MOONRISE, "You cannot Quick Travel while poisoned! Seek aid before traveling.");
}

TEST_F(QuickTravel, ATripWithinTheZone) {
    Sys.Rules = (1 << RULE_FOOD_REQUIRED) | (1 << RULE_EQUIPMENT_DEGRADES);
    Player->Hunger = -20;
    SetBit(Map_Tile[size_t(Player->Tile)].Flag, TFLAG_OCCUPIED);
    const int32_t from = Player->Tile;
    EXPECT_EQ(::QuickTravel(CODE_OLD_MOONRISE), 0);
    EXPECT_EQ(Player->Tile, 9525);
    EXPECT_EQ(Player->X, 25);
    EXPECT_EQ(Player->Y, 95);
    EXPECT_EQ(Player->IsYOdd, 1);
    EXPECT_EQ(CheckBit(Map_Tile[size_t(from)].Flag, TFLAG_OCCUPIED), 0);
    EXPECT_NE(CheckBit(Map_Tile[9525].Flag, TFLAG_OCCUPIED), 0);
    // No steps: no water or food spent (the turn's upkeep takes its own sip), but counts below 0
    // come up to 0; the list stays open and the challenge is lost.
    EXPECT_GT(Player->Thirst, 500 - 100);
    EXPECT_EQ(Player->Hunger, 0);
    EXPECT_NE(CheckBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST), 0);
    EXPECT_EQ(CheckBit(Sys.Challenges, CHALLENGE_JOURNEYMASTER), 0);
    EXPECT_EQ(Cloud_Offset_X, 25.0f * 64.0f);
    EXPECT_EQ(Cloud_Offset_Y, 5.0f * 32.0f);
    EXPECT_TRUE(Log_Has_Line("Quick Traveling to Old Moonrise..."));
}

}  // namespace
