// A game to save and load, on the virtual clock: the sample world's folders with a marked saved-games folder of the
// test's own, the least new game standing in the start zone, message boxes answered at once (and
// recorded), the invalid-game notice recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "game/sample_hero.h"
#include "model/master_items.h"
#include "platform/files.h"
#include "platform/timers.h"
#include "save/load_dialog.h"
#include "save/save_slots.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"

class SaveGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The pauses of emptying the working folder move a virtual clock: no test sleeps.
        plat::UseVirtualClock(0);
        Reset_Game_State();
        folders_.Use(work_.path());
        std::ofstream(work_.path() / SAVE_FOLDER_MARK) << "mark";
        Load_Master_Items();
        Start_Sample_Game();
        ASSERT_TRUE(Player && PInv);
        Player->Name = "Tester";
        Player->Current_HP = Player->MAX_HP = 20;
        Set_MSGBox_Answer([this](const std::string& text, const std::string&, const std::string&) {
            boxes_.push_back(text);
            return 1;
        });
        Set_Invalid_Game_Notice_Answer([this](const std::string& reason) { notices_.push_back(reason); });
    }
    void TearDown() override {
        plat::SetFileFaultHook(nullptr);
        Reset_Game_State();
        folders_.Restore();
        plat::UseRealClock();
    }

    std::filesystem::path Saves() const { return work_.path(); }
    std::filesystem::path Slot(int32_t n) const { return work_.path() / ("slot" + std::to_string(n)); }

    // Every file under a folder by its path inside it, with its bytes.
    static std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
        std::map<std::string, std::string> files;
        std::error_code ec;
        if (!std::filesystem::exists(folder, ec)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), folder).string()] = ReadFileBytes(entry.path());
        return files;
    }

    // The names in the saved-games folder that a save or load leaves only while it runs.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(work_.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".new") != std::string::npos || name.find(".old") != std::string::npos) found.push_back(name);
        }
        return found;
    }

    TempFolder work_{"save_game"};
    SampleWorldFolders folders_;
    std::vector<std::string> boxes_;
    std::vector<std::string> notices_;
};
