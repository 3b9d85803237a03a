// What the tests that run screens of the program on the sample world share (the sample game's
// runs, the front-end screens, the title): a headless 1024 x 768 screen on the virtual clock over
// a reset game, the sample world's folders with the test's own folder as the working folder and
// the per-user data folder, the start-up pictures and fonts, the pointer, and silence. The end
// drops the scripted input and any key it left held, resets the game and puts the folders back.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "core/system.h"
#include "platform/embedded_fonts.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"

class SampleWorldScreen : public testing::Test {
protected:
    // `folder` names the test's working folder.
    explicit SampleWorldScreen(const char* folder) : work_(folder) {}

    void SetUp() override {
        plat::UseVirtualClock(0);
        plat::ResetInput();
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        Reset_Game_State();
        user_data_.emplace("XDG_DATA_HOME", work_.string());
        Sys.Init_System();
        folders_.Use(work_.path());
        Load_First_Image_Set();
        Load_Startup_Images();
        plat::RegisterEmbeddedFonts();
        Load_Startup_Fonts("english");
        TPointer::Create();
        Sys.GameOption[1] = 0;  // silent
    }
    void TearDown() override {
        plat::EndScriptedRun();
        // A key a script left held would make the next test's press of it no fresh press.
        plat::ResetInput();
        Reset_Game_State();
        plat::CloseGraphics();
        plat::UseRealClock();
        folders_.Restore();
    }

    TempFolder work_;
    SampleWorldFolders folders_;
    // The per-user data folder is the test's own folder while it runs.
    std::optional<ScopedEnv> user_data_;
};
