// The game's wiring gives the screen effects the platform's mouse: a mouse glow shows where the
// mouse is (world/screen_effects.h's own tests give it other sources).
#include <gtest/gtest.h>

#include <utility>

#include "game/interface_wiring.h"
#include "platform/input.h"
#include "support/game_state.h"
#include "world/screen_effects.h"

namespace {

TEST(ScreenFXMouse, MouseGlowShowsWhereThePlatformsMouseIs) {
    Reset_Game_State();
    Connect_Interface();  // as the start-up connects it
    const int mx = plat::MouseX(), my = plat::MouseY();
    plat::MoveMouse(123, 45);
    TScreenFX::Create(SCREEN_FX_MOUSE_GLOW, 300, 200, 0);
    const auto glow = TScreenFX::List.First();
    ASSERT_TRUE(glow);
    EXPECT_EQ((std::pair{glow->X, glow->Y}), (std::pair{123.0f, 45.0f}));
    plat::MoveMouse(mx, my);
    Reset_Game_State();
}

}  // namespace
