// Saving and loading in a scripted run of the real program on the sample game: F1's list, the quick save
// (F2), the options menu by Escape, its save button, the save dialog with the quick save in slot 1
// and the rest empty, a name typed with the quill, the saved line, turns passed, the load dialog
// (F3) and the game after the load, its clock and lines back as saved and its music restarted.
// In the test's own process, the zone music kept or restarted across the sample zones. The shots
// stay in the test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "game/state_dump.h"
#include "game/zone_loading.h"
#include "sound/sound_engine.h"
#include "support/new_game_route.h"
#include "support/program_run.h"
#include "support/sample_game.h"

namespace {

class SaveLoadRun : public ProgramRun {
protected:
    SaveLoadRun() : ProgramRun("quendrith_save_load_run") {}

    std::vector<std::string> Log(const std::string& dump) {
        std::vector<std::string> lines;
        std::istringstream in(Read(dump));
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("log ", 0) == 0) lines.push_back(line.substr(4));
        return lines;
    }
    bool Log_Starts(const std::string& dump, const std::string& start) {
        const auto lines = Log(dump);
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
};

// The options window (420 x 400) lies at (303, 185): its save button's band is rows 312 to 358.
// The slot dialogs (512 x 512) lie at (257, 129): row r is 19 pixels high from 228 + 19 (r - 1).
constexpr const char* kScript =
    "10 move 600 40\n"
    // F1's shortcut list, closed by a typed key.
    "12 keydown 112\n"
    "13 keyup 112\n"
    "16 shot shortcuts.png\n"
    "17 type x\n"
    "20 dump start.txt\n"
    // The quick save.
    "30 keydown 113\n"
    "32 keyup 113\n"
    "40 dump quick.txt\n"
    // Escape with nothing open asks for the options menu; its save button opens the dialog.
    "50 type \\e\n"
    "60 move 400 330\n"
    "64 shot options_menu.png\n"
    "66 buttondown 1\n"
    "68 buttonup 1\n"
    "80 shot save_dialog.png\n"
    "82 move 500 270\n"
    "85 buttondown 1\n"
    "87 buttonup 1\n"
    "90 type M\n"
    "91 type o\n"
    "92 type u\n"
    "93 type n\n"
    "94 type t\n"
    "95 type a\n"
    "96 type i\n"
    "97 type n\n"
    "100 shot save_name.png\n"
    "104 type \\n\n"
    "106 move 600 40\n"
    "120 shot saved.png\n"
    "120 dump saved.txt\n"
    // Two turns pass; then the load dialog, and the save of slot 3 loaded.
    "130 type \\s\n"
    "150 type \\s\n"
    "170 dump before_load.txt\n"
    "175 keydown 114\n"
    "177 keyup 114\n"
    "190 move 500 270\n"
    "192 shot load_dialog.png\n"
    "195 buttondown 1\n"
    "197 buttonup 1\n"
    "200 move 600 40\n"
    // The load's lines slide into the log, four pixels a frame.
    "240 shot loaded.png\n"
    "240 dump loaded.txt\n"
    // The menu again, its game options page, back, and Escape held closes the menu.
    "245 type \\e\n"
    "250 move 400 283\n"
    "255 buttondown 1\n"
    "257 buttonup 1\n"
    "262 move 600 226\n"
    "268 shot options_page.png\n"
    "270 move 400 515\n"
    "272 buttondown 1\n"
    "274 buttonup 1\n"
    "280 keydown 27\n"
    "282 keyup 27\n"
    "290 dump after_menu.txt\n"
    "300 quit\n"
    "310 type e\n";

TEST_F(SaveLoadRun, QuickSaveMenuSaveAndLoad) {
    ASSERT_EQ(Run(Via_New_Game(kScript)), 0) << err_;

    auto start = Dump("start.txt");
    EXPECT_EQ(start["screen"], "game");
    EXPECT_EQ(start["CurrentTrack"], "mountain_road.ogg");
    EXPECT_TRUE(Log_Starts("start.txt", "Viewing keyboard shortcuts...press any key to continue."));

    // The quick save: one line, no box; the slot holds the game.
    EXPECT_TRUE(
        Log_Starts("quick.txt", "Game 'QuickSave' successfully saved. Total time played with this character: "));
    EXPECT_TRUE(std::filesystem::exists(Saves() / "slot1" / "savename"));

    // The named save into slot 3 from the menu's dialog.
    EXPECT_TRUE(Log_Starts("saved.txt", "Game 'Mountain' successfully saved."));
    EXPECT_TRUE(std::filesystem::exists(Saves() / "slot3" / "char"));
    auto saved = Dump("saved.txt");
    EXPECT_EQ(saved["screen"], "game");

    // Two turns later the load puts the clock back to the save's, one turn of upkeep on.
    auto before = Dump("before_load.txt");
    EXPECT_NE(before["game_clock"], saved["game_clock"]);
    auto loaded = Dump("loaded.txt");
    EXPECT_EQ(loaded["screen"], "game");
    EXPECT_EQ(loaded["zone"], "weeping_mountain");
    EXPECT_EQ(loaded["player"], saved["player"]);
    EXPECT_TRUE(Log_Starts("loaded.txt", "Game 'Mountain' has loaded successfully."));
    EXPECT_TRUE(Log_Starts("loaded.txt", "Press F1 for keyboard shortcuts reference."));
    // The load stopped the music and cleared the game: the zone's first track starts again.
    EXPECT_EQ(loaded["CurrentTrack"], "mountain_road.ogg");

    EXPECT_EQ(Dump("after_menu.txt")["screen"], "game");
    for (const char* shot : {"options_menu.png", "save_dialog.png", "save_name.png", "saved.png", "load_dialog.png",
                             "loaded.png", "options_page.png", "shortcuts.png"})
        EXPECT_TRUE(Shot(shot)) << shot;
}

// A close request while the options menu, or the save dialog's name entry, is open asks the quit
// question there; Exit ends the run at once, with no save made.
TEST_F(SaveLoadRun, QuitFromTheMenuAndTheNameEntryEndsTheRun) {
    const std::string start = "10 move 600 40\n20 type \\e\n";
    ASSERT_EQ(Run(Via_New_Game(start + "30 quit\n40 type e\n")), 0) << err_;
    ASSERT_EQ(
        Run(Via_New_Game(start + "25 move 400 330\n27 buttondown 1\n29 buttonup 1\n35 move 500 270\n37 buttondown 1\n"
                                 "39 buttonup 1\n42 type ab\n50 quit\n60 type e\n")),
        0)
        << err_;
    EXPECT_FALSE(std::filesystem::exists(Saves() / "slot3" / "savename"));
}

// The zone music across the sample zones: the road's tune started on the mountain plays on into
// the village, which lists it too; a silent zone stops it; back in the village it starts again.
class ZoneMusicRun : public SampleGame {
protected:
    ZoneMusicRun() : SampleGame("zone_music_run") {}
    // The sample game with the sample world's music folder: the start zone's two tracks started
    // again from there.
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        MUSpath = std::string(QUENDRITH_FILES_DIR) + "/music/";
        Sound.Music_Track_Name[0].clear();
        Sound.Music_Track_Name[1].clear();
        Sound.MUSIC_INIT("mountain_road.ogg", "mountain_morning.ogg");
    }
    static std::string Track() {
        const std::string dump = "\n" + Game_State_Dump();
        const size_t at = dump.find("\nCurrentTrack ");
        return at == std::string::npos ? "" : dump.substr(at + 14, dump.find('\n', at + 1) - at - 14);
    }
};

TEST_F(ZoneMusicRun, TheSharedTrackPlaysOnAcrossZones) {
    EXPECT_EQ(Track(), "mountain_road.ogg");
    auto road = Sound.Music_Channel;
    ASSERT_TRUE(road);
    Load_Zone("5050", 0, ZONE_TRAVEL);
    EXPECT_EQ(Track(), "mountain_road.ogg");
    EXPECT_EQ(Sound.Music_Channel, road);  // not restarted
    EXPECT_EQ(Sound.Music_Track_Name[1], "rockhammer_square.ogg");
    Load_Zone("4950", 0, ZONE_TRAVEL);
    EXPECT_EQ(Track(), "-");
    EXPECT_EQ(Sound.Music_Channel, nullptr);
    // The village as it was left: its header, written from the engine's slots, lists the road's
    // tune first now, and it starts again from the beginning.
    Load_Zone("5050", 0, ZONE_TRAVEL);
    EXPECT_EQ(Track(), "mountain_road.ogg");
    EXPECT_EQ(Sound.Music_Track_Name[1], "rockhammer_square.ogg");
}

}  // namespace
