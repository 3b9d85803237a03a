// Bashing map objects and shooting at archery targets.
#include "game/player_bash.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

// The fixture's targets always sit at the next tile index, kBasherTile + 1.
constexpr int32_t kBasherTile = 6040;

// Each test starts from a reset game with every map tile's Base set to 1, the test inventory, and
// the player "Hero" on kBasherTile with 50 hit points. The player has a net damage of 6, is in
// melee, and has EFLAG_BASH set, which is the bit Player_Bash clears.
class PlayerBashTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        for (auto& c : Map_Tile) c.Base = 1;
        Test_Inventory();
        Test_Player("Hero", kBasherTile, 50);
        Player->NET_DAMAGE = 6;
        Player->Action = ACTION_MELEE;
        SetBit(Player->FLAG, EFLAG_BASH);
    }
    void TearDown() override { Reset_Game_State(); }

    // Sets the tile's code and appends a 1000-HP record in state 1 for that tile to Ext_Tile_List.
    // It then aims the player at the tile, so Player_Bash finds both the code and the record
    // there.
    static std::shared_ptr<TTInfo> Target(int32_t tile, int32_t code) {
        Map_Tile[size_t(tile)].Tile_Code = code;
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = tile;
        rec->HP = 1000;
        rec->MAX_HP = 1000;
        rec->State = 1;
        Ext_Tile_List.AddLast(rec);
        Player->Target_Tile = tile;
        return rec;
    }
};

// Rows give the distance in map units and the bow skill. Read across them, 64 units gives 7 feet 0
// inches, 320 gives 35 feet 4 inches, and the diagonal 45.254834 gives 5 feet. A skill of 5 at 64
// drives the bound to -2 and the chance to 100%.
TEST_F(PlayerBashTest, ArcheryOdds) {
    struct Case {
        double distance;
        int32_t skill, feet, inches, bound, percent;
    };
    const Case cases[] = {
        {64, 0, 7, 0, 93, 35},         // one straight step, unskilled
        {64, 5, 7, 0, -2, 100},        // every shot a bullseye
        {320, 10, 35, 4, 73, 45},      // five steps east
        {45.254834, 0, 5, 0, 73, 45},  // one diagonal: 5 feet
    };
    for (const Case& k : cases) {
        const TArcheryOdds o = Archery_Odds(k.distance, k.skill);
        EXPECT_EQ(o.feet, k.feet) << k.distance;
        EXPECT_EQ(o.inches, k.inches) << k.distance;
        EXPECT_EQ(o.bound, k.bound) << k.distance;
        EXPECT_EQ(o.percent, k.percent) << k.distance;
    }
}

// Unskilled fists on a door log the warning and a line containing "Hero suffers". They also set
// the crime bit and clear the bash bit.
TEST_F(PlayerBashTest, BareFistsOnADoorHurtAndCountAsACrime) {
    auto door = Target(kBasherTile + 1, TC_DOOR);
    Player_Bash();
    EXPECT_TRUE(
        Log_Has_Line("You are not skilled in 'Unarmed Combat' and are bashing an object with your bare fists! Ouch!"));
    bool hurt = false;
    for (const auto& line : Log_Lines()) hurt = hurt || line.find("Hero suffers") != std::string::npos;
    EXPECT_TRUE(hurt);
    EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_CRIME));
    EXPECT_FALSE(CheckBit(Player->FLAG, EFLAG_BASH));
    // With the skill the fists cost nothing (the stats update recomputes the rest).
    Message_List.Clear();
    // Unarmed skill 1 and a fresh bash bit; the second bash must log no damage to Hero.
    Player->NET_SKILL[size_t(SKILL_UNARMED_COMBAT)] = 1;
    SetBit(Player->FLAG, EFLAG_BASH);
    Player_Bash();
    for (const auto& line : Log_Lines()) EXPECT_EQ(line.find("Hero suffers"), std::string::npos) << line;
    (void)door;
}

// The tile has no record in Ext_Tile_List, so the bash clears its bit and nothing else: the log is
// empty and Current_HP is still the 50 Test_Player gave.
TEST_F(PlayerBashTest, NoRecordOnlyClearsTheBit) {
    Player->Target_Tile = kBasherTile + 1;
    Player_Bash();
    EXPECT_FALSE(CheckBit(Player->FLAG, EFLAG_BASH));
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(Player->Current_HP, 50);
}

// Bow skill 5 at one step matches the (64, 5) odds row: the first log line reports 7 feet 0 inches
// and 100%, and the shot scores a bullseye.
TEST_F(PlayerBashTest, BowShotScoresAndShowsTheCard) {
    Target(kBasherTile + 1, 17);
    auto bow = std::make_shared<TItem>();
    bow->Description = "Short Bow";
    bow->Skill_Req = SKILL_WEAPON_BOW;
    PInv->Item[size_t(SLOT_WEAPON)] = bow;
    Player->NET_SKILL[size_t(SKILL_WEAPON_BOW)] = 5;  // T = -2: a bullseye every time
    Player->Action = ACTION_BOW;
    Player_Bash();
    EXPECT_EQ(Log_Lines().front(), "Distance to target: 7 feet 0 inches. Chance of hitting bullseye: 100%");
    EXPECT_TRUE(Log_Has_Line("BULLSEYE! 10 points!"));
    EXPECT_TRUE(CheckBit(Sys.GUI_Mode, GUI_MODE_ARCHERY));
    // The target tile heads Tile_Shake after the shot.
    EXPECT_EQ(Tile_Shake[0], kBasherTile + 1);
}

}  // namespace
