/*
 * Tests how light bits on an entity become its light colour and falloff, and how the torch
 * switches the player's light. The first test runs a table of bit sets through Adjust_Light. The
 * torch tests check two things: TorchOn and TorchOff always act on the global Player, whatever
 * record they are given, and lighting or darkening the player ends or allows hiding in shadow.
 * Each test starts from a reset game state with a fresh player on kMidTile.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "creatures/light.h"
#include "model/entity.h"
#include "platform/input.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "world/map_cells.h"

namespace {

class LightTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::ResetInput();
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Player->Set_Tile(kMidTile);
        Player->UpdateZones();
    }
    void TearDown() override {
        Reset_Game_State();
        plat::ResetInput();
    }
};

// Each colour channel takes the largest value among the set bits, for example {1, 6} gives red 200
// from bit 1 and blue 230 from bit 6. The falloff comes from one bit chosen by a fixed order: bit
// 3 wins over all the others, and bit 4 wins over bit 5.
TEST_F(LightTest, ColourIsTheBrightestSourceAndFalloffTheLastInOrder) {
    struct Case {
        std::initializer_list<int32_t> bits;
        int32_t r, g, b;
        float falloff;
    };
    const Case cases[] = {
        {{}, 8, 10, 20, 0.72f},         {{1}, 200, 180, 160, 0.8f},
        {{2}, 240, 120, 60, 0.92f},     {{3}, 8, 10, 20, 0.3f},
        {{4}, 230, 220, 210, 0.76f},    {{5}, 15, 130, 80, 0.75f},
        {{6}, 50, 90, 230, 0.6f},       {{1, 6}, 200, 180, 230, 0.6f},
        {{1, 4}, 230, 220, 210, 0.76f}, {{2, 3}, 240, 120, 60, 0.3f},
        {{4, 5}, 230, 220, 210, 0.76f}, {{1, 2}, 240, 180, 160, 0.92f},
        {{6, 5}, 50, 130, 230, 0.75f},  {{1, 2, 3, 4, 5, 6}, 240, 220, 230, 0.3f},
    };
    for (const Case& c : cases) {
        TEntity e;
        for (int32_t bit : c.bits) SetBit(e.Light, bit);
        // Traces the bit mask, so a failing row names its case.
        SCOPED_TRACE(e.Light);
        // Stale values are always rewritten.
        e.LightR = e.LightG = e.LightB = 255;
        // No row expects 9.0, so a value left over from before would fail.
        e.Light_Falloff = 9.0f;
        EXPECT_EQ(Adjust_Light(e), 0);
        EXPECT_EQ(e.LightR, c.r);
        EXPECT_EQ(e.LightG, c.g);
        EXPECT_EQ(e.LightB, c.b);
        EXPECT_EQ(e.Light_Falloff, c.falloff);
    }
}

TEST_F(LightTest, TorchOnLightsThePlayerAndEndsHiding) {
    Player->NET_SKILL[10] = 10;
    Map_Tile[kMidTile].LUM = 0;
    // With skill 10 and an unlit cell the hide check sets the hidden flag, so the torch's effect
    // on it can be seen.
    Check_HideInShadow(*Player);
    ASSERT_TRUE(CheckBit(Player->FLAG, EFLAG_HIDDEN));
    // Called on another record, it is still the player's torch.
    TEntity other;
    EXPECT_EQ(TorchOn(other), 0);
    EXPECT_EQ(other.Light, 0);
    EXPECT_TRUE(CheckBit(Player->Light, 1));
    EXPECT_EQ(Player->LightR, 200);
    EXPECT_EQ(Player->Light_Falloff, 0.8f);
    EXPECT_FALSE(CheckBit(Player->FLAG, EFLAG_HIDDEN));
    // Again while lit: it stays lit.
    TorchOn(*Player);
    EXPECT_TRUE(CheckBit(Player->Light, 1));
    EXPECT_EQ(Player->LightB, 160);
}

TEST_F(LightTest, TorchOffLeavesTheOtherLightsAndLetsThePlayerHide) {
    Player->NET_SKILL[10] = 10;
    SetBit(Player->Light, 1);
    SetBit(Player->Light, 5);
    // Computes the colour of both lights first, so the checks below show that bit 5's colour alone
    // is left.
    Adjust_Light(*Player);
    TorchOff(*Player);
    EXPECT_FALSE(CheckBit(Player->Light, 1));
    EXPECT_TRUE(CheckBit(Player->Light, 5));
    EXPECT_EQ(Player->LightR, 15);
    EXPECT_EQ(Player->LightG, 130);
    EXPECT_EQ(Player->LightB, 80);
    EXPECT_EQ(Player->Light_Falloff, 0.75f);
    EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_HIDDEN));
    // Already out: nothing changes.
    TorchOff(*Player);
    // Only bit 5 is left in the mask.
    EXPECT_EQ(Player->Light, 1 << 5);
}

TEST_F(LightTest, TorchWithoutAPlayerIsHarmless) {
    Player.reset();
    TEntity e;
    EXPECT_EQ(TorchOn(e), 0);
    EXPECT_EQ(TorchOff(e), 0);
    EXPECT_EQ(e.Light, 0);
}

}  // namespace
