// What the tests of modal windows share: a headless 1024 x 768 frame over a reset game with the
// sample world's data folders, the embedded fonts, the pointer, and scripted input
// (support/frame_script.h) whose frame numbers count from the window's first frame. The
// message box's picture gives the box's place on screen for the windows drawn in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/program_state.h"
#include "platform/embedded_fonts.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "render/startup_assets.h"
#include "support/frame_script.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"

class ModalScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        paths_.emplace();
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        plat::ResetInput();
        plat::RegisterEmbeddedFonts();
        Load_Startup_Fonts("english");
        TPointer::Create();
    }
    void TearDown() override {
        plat::EndScriptedRun();
        plat::CloseGraphics();
        plat::UseRealClock();
        plat::ResetInput();
        paths_.reset();
        Reset_Game_State();
    }
    // Runs the script, its frame numbers counted from the window's first frame.
    static void Script(const TFrameScript& lines) { Run_Frame_Script(lines); }

    std::optional<TSampleWorldPaths> paths_;
};

// A modal window drawn in the message box's picture, centred on the screen: its left, top and
// bottom edges and its width.
class MessageWindowScreen : public ModalScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ModalScreen::SetUp());
        const auto window = plat::LoadImage(GFXpath + "msg_window.png");
        ASSERT_TRUE(window);
        const int32_t h = plat::ImageHeight(window);
        width_ = plat::ImageWidth(window);
        left_ = 512 - (width_ - 1) / 2;
        top_ = 384 - (h - 1) / 2;
        bottom_ = top_ + h - 1;
    }

    int32_t left_ = 0, top_ = 0, bottom_ = 0, width_ = 0;
};
