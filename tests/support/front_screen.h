// What the front-end screens' tests share: a headless 1024 x 768 screen on the virtual clock, the
// sample world's folders (music included), the start-up pictures, fonts and sounds, the pointer,
// the item table, silence, and the scripted input of support/frame_script.h.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/config_file.h"
#include "core/program_state.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "model/master_items.h"
#include "platform/embedded_fonts.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "sound/startup_sounds.h"
#include "support/frame_script.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"

class FrontScreen : public testing::Test {
protected:
    explicit FrontScreen(const char* folder) : work_(folder) {}

    void SetUp() override {
        plat::UseVirtualClock(0);
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        Reset_Game_State();
        plat::ResetInput();
        user_data_.emplace("XDG_DATA_HOME", work_.string());
        Sys.Init_System();
        folders_.Use(work_.path());
        saved_music_ = MUSpath;
        MUSpath = std::string(QUENDRITH_FILES_DIR) + "/music/";
        Load_First_Image_Set();
        Load_Startup_Images();
        plat::RegisterEmbeddedFonts();
        Language = "english";
        Load_Startup_Fonts(Language);
        Load_Startup_Sounds();
        TPointer::Create();
        Sys.GameOption[1] = 0;
        Load_Master_Items();
        Init_Skill_Names();
    }
    void TearDown() override {
        plat::EndScriptedRun();
        plat::ResetInput();
        Reset_Game_State();
        Reset_Game_Images();
        Reset_Startup_Assets();
        plat::CloseGraphics();
        plat::UseRealClock();
        MUSpath = saved_music_;
        folders_.Restore();
    }

    TempFolder work_;
    SampleWorldFolders folders_;
    // The per-user data folder is the screen's own folder while the test runs.
    std::optional<ScopedEnv> user_data_;
    std::string saved_music_;
};
