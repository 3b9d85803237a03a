// What the front-end screens' tests share: the sample world's screen
// (support/sample_world_screen.h) with the sample world's music folder as well, the start-up
// sounds, the item table, and the scripted input of support/frame_script.h.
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
#include "support/sample_world_screen.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"

class FrontScreen : public SampleWorldScreen {
protected:
    explicit FrontScreen(const char* folder) : SampleWorldScreen(folder) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SampleWorldScreen::SetUp());
        MUSpath = std::string(QUENDRITH_FILES_DIR) + "/music/";  // put back with the other folders
        Language = "english";
        Load_Startup_Sounds();
        Load_Master_Items();
        Init_Skill_Names();
    }
};
