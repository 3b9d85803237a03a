// The character editor's test harness: the front-end screen fixture with the editor's frame loop
// (draw, then update, as the new game runs it) and a rolled new character. Each test drives
// Update with scripted pointer, keys and message-box answers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/char_editor.h"
#include "support/front_screen.h"

class CharEditor : public FrontScreen {
protected:
    CharEditor() : FrontScreen("char_editor") {}

    // One frame of the editor loop, as the new game runs it: draw, then update.
    static void Frame() {
        CharEd->Draw();
        CharEd->Update();
    }
    // The new character's editor with its opening roll finished.
    static void Open_Rolled() {
        TCharEd::NewCharEd(1);
        for (int i = 0; i < 21 && CharEd->ReRoll == 1; ++i) Frame();
        ASSERT_EQ(CharEd->ReRoll, 0);
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
};
