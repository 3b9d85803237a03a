// What the tests of windows that write text share: a headless 1024 x 768 frame over a reset game,
// with the embedded fonts loaded as the start-up loads them for English. The reset at the end
// lets go of the fonts and whatever pictures the test loaded before the frame closes.
#pragma once

#include <gtest/gtest.h>

#include "platform/embedded_fonts.h"
#include "platform/window.h"
#include "render/startup_assets.h"
#include "support/game_state.h"

class FontScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        plat::RegisterEmbeddedFonts();
        Load_Startup_Fonts("english");
    }
    void TearDown() override {
        Reset_Game_State();
        plat::CloseGraphics();
    }
};
