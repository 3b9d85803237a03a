// Saving and loading a game, the dialogs' rules and clearing a game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/checks.h"
#include "core/game_stats.h"
#include "core/system.h"
#include "creatures/experience.h"
#include "frontend/title.h"
#include "game/clear_game.h"
#include "game/load_game.h"
#include "game/zone_loading.h"
#include "items/forging.h"
#include "items/merchant.h"
#include "magic/mixer.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "save/header_file.h"
#include "save/player_file.h"
#include "save/save_game.h"
#include "save/save_io.h"
#include "save/slot_dialogs.h"
#include "save_fixture.h"
#include "script/parse_script.h"
#include "sound/sound_engine.h"
#include "support/full_disk.h"
#include "world/map_cells.h"

namespace fs = std::filesystem;

namespace {

// ---- The dialogs' rules ---------------------------------------------------------------------

TEST(SlotDialogRules, RowsCountFromThePicturesOwnTop) {
    // The 512-pixel picture: corner (256, 128), row 1 at y 227.
    EXPECT_EQ(Slot_Dialog_X0(512), 256);
    EXPECT_EQ(Slot_Dialog_Y0(512), 128);
    struct Case {
        int32_t y0, px, py, row;
    } cases[] = {
        {128, 500, 227, 1},
        {128, 500, 245, 1},
        {128, 500, 246, 2},
        {128, 500, 588, 20},
        {128, 500, 606, 20},
        {128, 500, 607, 20},  // the pixel line below row 20
        {128, 500, 608, 0},
        {128, 500, 226, 0},
        {128, 417, 300, 0},
        {128, 418, 300, 4},
        {128, 740, 300, 4},
        {128, 741, 300, 0},
        // A picture of another height numbers its rows from its own top.
        {100, 500, 199, 1},
        {100, 500, 579, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Slot_Row_At(256, c.y0, c.px, c.py), c.row) << c.y0 << " " << c.px << "," << c.py;
    EXPECT_EQ(Slot_Row_Y(128, 1), 227);
    EXPECT_EQ(Slot_Row_Y(128, 20), 588);
}

TEST(SlotDialogRules, NameEntryTakesCharacters32To122WhileNarrowerThan180Pixels) {
    auto width = [](const std::string& t) { return static_cast<int32_t>(t.size()) * 10; };  // 10 pixels each
    std::string name;
    EXPECT_EQ(Save_Name_Key(name, 8, width), TName_Key::None);  // Backspace on nothing: no sound
    for (int32_t c : {31, 123, 125, 126, 200}) EXPECT_EQ(Save_Name_Key(name, c, width), TName_Key::None) << c;
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(Save_Name_Key(name, 32, width), TName_Key::Added);
    EXPECT_EQ(Save_Name_Key(name, 122, width), TName_Key::Added);
    EXPECT_EQ(name, " z");
    name = std::string(17, 'a');  // 170 pixels: one more goes in, then none
    EXPECT_EQ(Save_Name_Key(name, 'b', width), TName_Key::Added);
    EXPECT_EQ(Save_Name_Key(name, 'c', width), TName_Key::Refused);
    EXPECT_EQ(name.size(), 18u);
    EXPECT_EQ(Save_Name_Key(name, 8, width), TName_Key::Removed);
    EXPECT_EQ(name.size(), 17u);
    EXPECT_EQ(Save_Name_Key(name, 13, width), TName_Key::Finish);
    EXPECT_EQ(Save_Name_Key(name, 27, width), TName_Key::Cancel);
}

TEST(SlotDialogRules, HoursOfPlayWithOneDecimal) {
    EXPECT_EQ(Played_Hours(5400), "1.5");
    EXPECT_EQ(Played_Hours(3600), "1.0");
    EXPECT_EQ(Played_Hours(180), "0.1");
    EXPECT_EQ(Played_Hours(179), "0.0");
    EXPECT_EQ(Played_Hours(0), "0.0");
}

TEST(SaveManifest, OnlyPlainFilesOfTheSaveEachOnceAndWhole) {
    std::vector<TSave_Manifest_Entry> entries;
    std::string error;
    ASSERT_TRUE(Parse_Save_Manifest("12 0000abcd savename\r\n3 ffffffff sub/z.map\r\nend 2\r\n", entries, error))
        << error;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Size, 12u);
    EXPECT_EQ(entries[0].Crc, 0xabcdu);
    EXPECT_EQ(entries[1].Path, "sub/z.map");
    for (const char* bad :
         {"", "end 1\r\n", "end 0\r\nx", "1 0000abcd ../char\r\nend 1\r\n", "1 0000abcd /etc/passwd\r\nend 1\r\n",
          "1 0000abcd a//b\r\nend 1\r\n", "1 0000abcd char\r\n1 0000abcd char\r\nend 2\r\n",
          "1 0000ABCD char\r\nend 1\r\n", "x 0000abcd char\r\nend 1\r\n", "1 0000abcd char\r\n"})
        EXPECT_FALSE(Parse_Save_Manifest(bad, entries, error)) << bad;
}

// ---- Saving ---------------------------------------------------------------------------------

using SaveGame = SaveGameFixture;

TEST_F(SaveGame, TheSlotListsKeepWhatASlotHoldsApartFromItsLabel) {
    Sys.TotalSecs = 5400;
    ASSERT_TRUE(Save_Into_Slot(4, "EMPTY"));
    ASSERT_TRUE(Save_Into_Slot(5, "ERROR: mine"));
    EXPECT_EQ(Last_Line(), "Game 'ERROR: mine' successfully saved. Total time played with this character: 1.5 hours.");
    fs::create_directories(Slot(6));
    fs::create_directories(Slot(7));
    WriteFileBytes(Slot(7) / "zone.map", "x");
    ASSERT_TRUE(Save_Into_Slot(8, "Old edition"));
    {
        TSave_Header h;
        std::string why;
        ASSERT_TRUE(Read_Save_Header_At((Slot(8) / "savename").string(), h, why)) << why;
        h.Edition = "quendith-1.021";
        ASSERT_TRUE(Write_Save_Header_At((Slot(8) / "savename").string(), h, why)) << why;
    }

    const TSlot_List save = Read_Save_Slot_List();
    EXPECT_EQ(save[1].Label, "QuickSave");  // slot 1 was missing: made again, empty
    EXPECT_EQ(save[1].State, TSlot_State::Empty);
    EXPECT_TRUE(fs::is_directory(Slot(1)));
    EXPECT_EQ(save[4].Label, "EMPTY");
    EXPECT_EQ(save[4].State, TSlot_State::Save);
    EXPECT_EQ(save[5].State, TSlot_State::Save);
    EXPECT_EQ(save[6].Label, "EMPTY");
    EXPECT_EQ(save[6].State, TSlot_State::Empty);
    EXPECT_EQ(save[8].Label, "Old edition");  // the save dialog does not judge the edition
    EXPECT_FALSE(save[4].Date.empty());
    EXPECT_EQ(Slot_Row_Colour(save[4].State).b, 255);
    EXPECT_EQ(Slot_Row_Colour(save[4].State).r, 60);

    // A header zeroed whole, its list of files still there.
    ASSERT_TRUE(Save_Into_Slot(9, "Zeroed"));
    WriteFileBytes(Slot(9) / "savename", std::string(ReadFileBytes(Slot(9) / "savename").size(), '\0'));

    testing::internal::CaptureStderr();
    const TSlot_List load = Read_Load_Slot_List();
    // Each error row names its file and the reason on standard error.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Saved-game slot 7 cannot be loaded: the folder " + Slot(7).string() + " holds files but no savename\n" +
                  "Saved-game slot 8 cannot be loaded: " + (Slot(8) / "savename").string() +
                  ": not a saved game of this edition (line 4 is \"quendith-1.021\")\n" +
                  "Saved-game slot 9 cannot be loaded: " + (Slot(9) / "savename").string() +
                  ": not a saved game of this edition (line 4 is \"\")\n");
    EXPECT_EQ(load[9].Label, "ERROR: Invalid saved game");
    EXPECT_EQ(load[1].Label, "EMPTY");
    EXPECT_EQ(load[4].Label, "EMPTY");
    EXPECT_EQ(load[4].State, TSlot_State::Save);  // chosen and loaded as any save
    EXPECT_EQ(load[5].Label, "ERROR: mine");
    EXPECT_EQ(load[5].State, TSlot_State::Save);
    EXPECT_EQ(load[7].Label, "ERROR: Corrupt game. Delete Slot 7");
    EXPECT_EQ(load[7].State, TSlot_State::Error);
    EXPECT_EQ(load[8].Label, "ERROR: Invalid saved game");
    EXPECT_EQ(load[8].State, TSlot_State::Error);
    EXPECT_EQ(Slot_Row_Colour(TSlot_State::Error).r, 255);
    EXPECT_EQ(Slot_Row_Colour(TSlot_State::Empty).g, 255);

    // A save named "EMPTY" loads.
    EXPECT_EQ(Load_Slot(4), 1);
    EXPECT_TRUE(notices_.empty());
}

// Something of the player's under a slot's name, a file or a link that leads nowhere, is left
// alone: both lists show the slot unusable, the load list says why on standard error, and a save
// into it fails with the reason.
TEST_F(SaveGame, ASlotHeldByAFileOrADanglingLinkIsLeftAlone) {
    fs::remove_all(Slot(3));
    WriteFileBytes(Slot(3), "the player's");
    fs::remove_all(Slot(5));
    fs::create_symlink(Saves() / "nowhere", Slot(5));
    const TSlot_List save = Read_Save_Slot_List();
    testing::internal::CaptureStderr();
    const TSlot_List load = Read_Load_Slot_List();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Saved-game slot 3 cannot be loaded: " + Slot(3).string() + " is not a folder\n" +
                  "Saved-game slot 5 cannot be loaded: " + Slot(5).string() + " is not a folder\n");
    for (const int32_t n : {3, 5}) {
        SCOPED_TRACE(n);
        for (const TSlot_List* list : {&save, &load}) {
            EXPECT_EQ((*list)[size_t(n)].State, TSlot_State::Error);
            EXPECT_EQ((*list)[size_t(n)].Label, SLOT_UNREADABLE_LABEL);
        }
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Save_Into_Slot(n, "Mine"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "The game could not be saved into slot " + std::to_string(n) +
                                                              ": " + Slot(n).string() + " is not a folder\n");
        EXPECT_TRUE(Leftovers().empty());
    }
    EXPECT_EQ(ReadFileBytes(Slot(3)), "the player's");
    EXPECT_TRUE(fs::is_symlink(Slot(5)));
    EXPECT_FALSE(fs::exists(Saves() / "nowhere"));
}

TEST_F(SaveGame, QuickSaveGoesIntoSlot1AsQuickSaveAndClearsTheOptionsRequest) {
    SetBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
    EXPECT_EQ(Save_Game(1), 0);
    TSave_Header h;
    std::string why;
    ASSERT_TRUE(Read_Save_Header_At((Slot(1) / "savename").string(), h, why)) << why;
    EXPECT_EQ(h.Save_Name, "QuickSave");
    EXPECT_EQ(h.Edition, Save_Edition_Line());
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU), 0);
    EXPECT_TRUE(fs::exists(Slot(1) / "char"));
    EXPECT_TRUE(fs::exists(Slot(1) / "weeping_mountain.map"));
    EXPECT_TRUE(fs::exists(Slot(1) / SAVE_MANIFEST_FILE));
}

// The boxes of a failed save are the game's own words; the log tells the reason (a full disk).
TEST_F(SaveGame, AFailedSaveTellsTheSystemsReasonInTheLog) {
    Message_List.Clear();
    {
        const FullDisk full;
        EXPECT_FALSE(Save_Into_Slot(3, "Full"));
    }
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(Log_Text().find("The game could not be saved"), std::string::npos) << Log_Text();
    EXPECT_NE(Log_Text().find("File too large"), std::string::npos) << Log_Text();
}

// A save first writes each file to "<name>.part" in the working folder. A link planted there is
// never written through: the quick save removes it and succeeds, the file outside keeps its bytes,
// and every file of the zone is a plain file, in the working folder and in the slot. A part name
// that cannot be made free (a folder) fails the save cleanly, the previous save kept whole.
TEST_F(SaveGame, AQuickSaveNeverWritesThroughALinkAtAPartFile) {
    TempFolder outside("save_outside");
    const std::string tmp = Sys.SavePath + "tmp/";
    const std::string forty = "an outside file a save must never touch.";
    ASSERT_EQ(forty.size(), 40u);
    const std::vector<std::string> names = {Map_Filename + ".map", Map_Filename + ".ent", Map_Filename + ".opq",
                                            SAVE_HEADER_FILE, SAVE_PLAYER_FILE};
    for (const std::string& name : names) {
        WriteFileBytes(outside / name, forty);
        fs::create_symlink(outside / name, tmp + name + ".part");
    }
    SetBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
    EXPECT_EQ(Save_Game(1), 0);
    EXPECT_TRUE(boxes_.empty());
    for (const std::string& name : names) {
        EXPECT_EQ(ReadFileBytes(outside / name), forty) << name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tmp + name))) << name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(tmp + name + ".part"))) << name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Slot(1) / name))) << name;
    }
    const auto saved = Snapshot(Slot(1));
    ASSERT_EQ(Load_Slot(1), 1);
    EXPECT_TRUE(notices_.empty());

    fs::create_directories(tmp + Map_Filename + ".map.part");
    Save_Game(1);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(Snapshot(Slot(1)), saved);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(SaveGame, GuardsRefuseAHeldItemAndTheLimitedSavesRule) {
    Held_Item = std::make_shared<TItem>();
    SetBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
    Save_Game(1);
    EXPECT_FALSE(fs::exists(Slot(1) / "savename"));
    EXPECT_EQ(Last_Line(),
              "You are currently holding an item. It will be lost forever if you do not return it to "
              "inventory before saving!");
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU), 1);  // kept
    Held_Item.reset();

    SetBit(Sys.Rules, RULE_LIMITED_SAVES);
    Player->Current_HP = 1;
    Save_Game(1);
    EXPECT_FALSE(fs::exists(Slot(1) / "savename"));
    EXPECT_TRUE(Log_Has_Line("Rule violation! Cannot save because your Hit Points are too low."));
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU), 0);  // cleared
}

TEST_F(SaveGame, ItemsInTheMixerGoBackBeforeASaveOrTheSaveIsGivenUp) {
    auto potion = Forge_Specific("Healing Elixir I", 0, 1);
    ASSERT_FALSE(potion->Description.empty());
    GUI_Mixer = std::make_shared<TMixer>();
    GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1] = potion;
    Set_MSGBox_Answer([this](const std::string& text, const std::string&, const std::string&) {
        boxes_.push_back(text);
        return 2;  // Abort
    });
    Save_Game(1);
    EXPECT_FALSE(fs::exists(Slot(1) / "savename"));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].find("Your *Alchemy *Mixer window is open"), std::string::npos);
    ASSERT_TRUE(GUI_Mixer);  // "Abort" leaves the item where it was
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1], potion);

    // "Close Mixer": the items go back to the pack and the save goes on.
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    Save_Game(1);
    EXPECT_EQ(GUI_Mixer, nullptr);
    EXPECT_TRUE(fs::exists(Slot(1) / "savename"));
    bool in_pack = false;
    for (const auto& item : PInv->Item)
        in_pack = in_pack || item == potion || (item && item->Description == potion->Description);
    EXPECT_TRUE(in_pack);
}

// ---- Loading --------------------------------------------------------------------------------

TEST_F(SaveGame, ALoadRestoresTheGameOneMinuteLaterWithItsLines) {
    Sys.TGTurns = 1439;
    Sys.TGDays = 3;
    Sys.TotalSecs = 3600;
    Sys.Quest[5] = -2;
    Sys.GameOption[2] = 60;
    Player->Name = "Saved";
    ASSERT_TRUE(Save_Into_Slot(9, "Journey"));
    // The game moves on, and its options change, before the load.
    Sys.TGTurns = 5;
    Sys.Quest[5] = 9;
    Sys.GameOption[2] = 10;
    Player->Name = "Later";
    Add_Message("from before", 1);

    ASSERT_EQ(Load_Slot(9), 1);
    EXPECT_EQ(Sys.TGTurns, 1440);
    EXPECT_EQ(Sys.Quest[5], -2);
    EXPECT_EQ(Sys.GameOption[2], 60);
    EXPECT_EQ(Player->Name, "Saved");
    EXPECT_EQ(Sys.STAGE, 1);
    EXPECT_EQ(Sys.GUI_Mode, 0);
    EXPECT_EQ(Map_Filename, "weeping_mountain");
    EXPECT_FALSE(Log_Has_Line("from before"));
    const std::vector<std::string> tail = {
        "",
        "",
        "Press F1 for keyboard shortcuts reference. Press F4 for helpful playing tips.",
        "",
        "Game 'Journey' has loaded successfully. Total play time with this character: 1.0 hours.",
        ""};
    const std::vector<std::string> lines = Log_Lines();
    ASSERT_GE(lines.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()), tail);
    // The working folder is the slot's copy; no copy is left beside it.
    EXPECT_TRUE(fs::exists(Saves() / "tmp" / "savename"));
    EXPECT_TRUE(Leftovers().empty());
}

// The game's statistics travel with the game: a load brings back what was saved, and the next
// game starts them at zero.
TEST_F(SaveGame, TheGameStatisticsComeBackWithALoadAndStartAtZeroInANewGame) {
    for (size_t i = 1; i <= GAMESTAT_LAST_KEPT; ++i) Sys.GameStats[i] = int32_t(10 * i + 1);
    ASSERT_TRUE(Save_Into_Slot(4, "Counted"));
    for (size_t i = 1; i <= GAMESTAT_LAST_KEPT; ++i) Sys.GameStats[i] = 0;
    ASSERT_EQ(Load_Slot(4), 1);
    for (size_t i = 1; i <= GAMESTAT_LAST_KEPT; ++i) EXPECT_EQ(Sys.GameStats[i], int32_t(10 * i + 1)) << i;

    Clear_Game();
    Start_Sample_Game();
    for (size_t i = 1; i <= GAMESTAT_LAST_KEPT; ++i) EXPECT_EQ(Sys.GameStats[i], 0) << i;
}

// A save without its list of files (an older build's, or the list deleted) is read strictly: one
// flipped byte, bytes after the last field or a value out of its range refuse it, with the slot's
// own file named and the running game untouched.
TEST_F(SaveGame, ASaveWithoutItsListIsReadStrictly) {
    ASSERT_TRUE(Save_Into_Slot(6, "Six"));
    fs::remove(Slot(6) / SAVE_MANIFEST_FILE);
    const fs::path file = Slot(6) / SAVE_PLAYER_FILE;
    const std::string whole = ReadFileBytes(file);
    ASSERT_EQ(whole.substr(1, 8), "Tester\r\n");
    constexpr size_t kFormat = 13, kHunger = 74;
    ASSERT_EQ(whole[kFormat], PLAYER_FORMAT_INT_EFFECTS);
    auto with = [&](size_t at, const std::string& bytes) {
        return std::string(whole).replace(at, bytes.size(), bytes);
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"format byte 4: no effects", with(kFormat, "\x04"), ""},
        {"format byte 1: byte durations", with(kFormat, "\x01"), ""},
        {"a byte after the last field", whole + "x", "bytes follow its last field"},
        {"the hunger at the int's limit", with(kHunger, std::string("\xff\xff\xff\x7f", 4)),
         "the hero's food is 2147483647, not -100000000 to 100000000"},
    };
    Player->Name = "Running";
    const auto* hero = Player.get();
    for (const auto& c : cases) {
        WriteFileBytes(file, c.bytes);
        notices_.clear();
        EXPECT_EQ(Load_Slot(6), 0) << c.what;
        ASSERT_EQ(notices_.size(), 1u) << c.what;
        EXPECT_NE(notices_[0].find("Damaged player file " + file.string() + ": " + c.reason), std::string::npos)
            << c.what << ": " << notices_[0];
        EXPECT_EQ(notices_[0].find(LOAD_FRESH_FOLDER), std::string::npos) << notices_[0];
        EXPECT_EQ(Player.get(), hero);
    }
    WriteFileBytes(file, whole);
    EXPECT_EQ(Load_Slot(6), 1);
    EXPECT_EQ(Player->Name, "Tester");
}

// A real save without its list, made from the sample world with a second visited zone, a fire
// and a merchant's stock: every one of its files with one byte flipped where it matters, cut by
// a byte or with a byte after its end refuses the load, naming the file and the reason, and
// leaves the running game and the saved files as they were; the whole save loads.
TEST_F(SaveGame, AListlessSaveWithAnyFileDamagedIsRefusedAndLoadsWhole) {
    ASSERT_EQ(Load_Zone("5050", 0, ZONE_TRAVEL), 0);
    ASSERT_EQ(Map_Filename, "5050");
    auto fire = std::make_shared<TFire_Tile>();
    fire->Tile = Player->Tile + 2;
    fire->Duration = 19;
    Fire_List.AddLast(fire);
    {
        TMerchant stock;
        stock.item[1] = Forge_Specific("Healing Elixir I", 0, 1);
        stock.Gold = 300;
        std::string why;
        ASSERT_TRUE(Write_Merchant_Stock(Merchant_Stock_Path("Hilde"), stock, Sys.TGDays, why)) << why;
    }
    ASSERT_TRUE(Save_Into_Slot(6, "Six"));
    fs::remove(Slot(6) / SAVE_MANIFEST_FILE);
    const std::map<std::string, std::string> whole = Snapshot(Slot(6));
    for (const char* file : {"savename", "char", "5050.map", "5050.ent", "5050.fir", "5050.opq", "weeping_mountain.map",
                             "weeping_mountain.ent", "weeping_mountain.opq", "Hilde.mer"})
        ASSERT_EQ(whole.count(file), 1u) << file;

    // The start of the values after the header's lines, and of a zone map's tile records.
    auto after_lines = [](const std::string& bytes, int32_t lines) {
        size_t at = 0;
        for (int32_t n = 0; n < lines; ++n) at = bytes.find("\r\n", at) + 2;
        return at;
    };
    constexpr size_t kQuickTravel =
        16 + SYS_NUMBER_OF_OPTIONS + SYS_NARRATIVE_SIZE + 4 * (SYS_QUEST_SIZE - 1) + SYS_NPCHISTORY_SIZE;
    constexpr size_t kHunger = 74, kTileFlagTop = 7 + 3, kMerchantCount = 4;
    // Per kind of file: the byte flipped (from the file's bytes), its new value, the reason.
    struct Flip {
        std::function<size_t(const std::string&)> at;
        char to;
        const char* reason;
    };
    const std::map<std::string, Flip> flips = {
        {"savename",
         {[&](const std::string& b) { return after_lines(b, SAVE_HEADER_LINES) + kQuickTravel + 3; }, char(0xFF),
          "the quick-travel points is -16777216, with bits outside 0 to "}},
        {"char", {[](const std::string&) { return kHunger + 2; }, 1, "the hero's food is "}},
        {".map",
         {[&](const std::string& b) { return after_lines(b, 12) + 40 + 6 + kTileFlagTop; }, 0x40,
          "the flags of tile 0 are "}},
        {".ent", {[](const std::string&) { return size_t(3); }, 'G', "creature record 1 stands at column "}},
        {".fir", {[](const std::string&) { return size_t(3); }, char(0x80), "the turns of fire record 1 is "}},
        {".opq", {[](const std::string& b) { return b.size() / 2; }, 0x5A, "automap picture"}},
        {".mer", {[](const std::string&) { return kMerchantCount; }, 0x50, "its count of items 81 is outside 0 to 79"}},
    };
    auto kind_of = [](const std::string& name) {
        const size_t dot = name.rfind('.');
        return dot == std::string::npos ? name : name.substr(dot);
    };

    const std::map<std::string, std::string> work = Snapshot(Saves() / "tmp");
    const auto* hero = Player.get();
    Player->Name = "Running";
    for (const auto& [name, bytes] : whole) {
        const Flip& flip = flips.at(kind_of(name));
        std::string flipped = bytes;
        flipped[flip.at(bytes)] ^= flip.to;
        const struct {
            const char* how;
            std::string bytes;
            const char* reason;
        } damages[] = {
            {"one byte flipped", flipped, flip.reason},
            {"cut by a byte", bytes.substr(0, bytes.size() - 1), ""},
            {"a byte after its end", bytes + "x", ""},
        };
        for (const auto& d : damages) {
            SCOPED_TRACE(name + ": " + d.how);
            const fs::path path = Slot(6) / name;
            WriteFileBytes(path, d.bytes);
            notices_.clear();
            EXPECT_EQ(Load_Slot(6), 0);
            ASSERT_EQ(notices_.size(), 1u);
            EXPECT_NE(notices_[0].find(path.string()), std::string::npos) << notices_[0];
            EXPECT_NE(notices_[0].find(d.reason), std::string::npos) << notices_[0];
            EXPECT_EQ(Player.get(), hero);
            EXPECT_EQ(Player->Name, "Running");
            EXPECT_EQ(Map_Filename, "5050");
            EXPECT_EQ(Snapshot(Saves() / "tmp"), work);
            EXPECT_EQ(ReadFileBytes(path), d.bytes);
            EXPECT_TRUE(Leftovers().empty());
            EXPECT_FALSE(fs::exists(Saves() / LOAD_FRESH_FOLDER));
        }
        WriteFileBytes(Slot(6) / name, bytes);
    }

    // Another zone's whole map, itself undamaged, in place of a visited zone's: its title is not
    // the title of the zone the file is named for.
    {
        const fs::path path = Slot(6) / "weeping_mountain.map";
        WriteFileBytes(path, whole.at("5050.map"));
        std::string own, other;
        ASSERT_TRUE(World_Zone_Title("weeping_mountain", own));
        ASSERT_TRUE(World_Zone_Title("5050", other));
        notices_.clear();
        EXPECT_EQ(Load_Slot(6), 0);
        ASSERT_EQ(notices_.size(), 1u);
        EXPECT_NE(notices_[0].find("Damaged zone file " + path.string() + ": its title \"" + other +
                                   "\" is another zone's: weeping_mountain is \"" + own + "\""),
                  std::string::npos)
            << notices_[0];
        EXPECT_EQ(Player->Name, "Running");
        WriteFileBytes(path, whole.at("weeping_mountain.map"));
    }

    ASSERT_EQ(Load_Slot(6), 1);
    EXPECT_EQ(Player->Name, "Tester");
    EXPECT_EQ(Map_Filename, "5050");
    EXPECT_GE(Fire_List.Count(), 1);
    EXPECT_EQ(Snapshot(Slot(6)), whole);
}

// Values of any save, hand-edited past what the game writes and listed again, are held to their
// ranges before the rules count with them: the clock stops short of wrapping, a cooldown at the
// int's limit counts down without overflow.
TEST_F(SaveGame, HandEditedValuesAreHeldToTheirRanges) {
    Sys.TGTurns = 100;
    ASSERT_TRUE(Save_Into_Slot(6, "Six"));
    const std::string header = ReadFileBytes(Slot(6) / SAVE_HEADER_FILE);
    size_t values = 0;
    for (int32_t line = 0; line < SAVE_HEADER_LINES; ++line) values = header.find("\r\n", values) + 2;
    const std::string int_max("\xff\xff\xff\x7f", 4), int_min("\x00\x00\x00\x80", 4);
    WriteFileBytes(Slot(6) / SAVE_HEADER_FILE, std::string(header).replace(values + 4, 4, int_max));  // the clock
    std::string hero = ReadFileBytes(Slot(6) / SAVE_PLAYER_FILE);
    constexpr size_t kBlowCooldown = 82;
    hero.replace(kBlowCooldown, 4, int_min);
    WriteFileBytes(Slot(6) / SAVE_PLAYER_FILE, hero);
    std::string why;
    ASSERT_TRUE(Write_Save_Manifest(Slot(6).string(), why)) << why;
    ASSERT_EQ(Load_Slot(6), 1);
    EXPECT_EQ(Sys.TGTurns, SYS_CLOCK_TURNS_MAX);
    EXPECT_GE(Sys.Cycle, 0);
    EXPECT_EQ(Player->SFT_BLOW, -SAVE_COUNTER_LIMIT - 1);  // held, then one turn counted down
}

// What the game itself accepted loads unchanged, from a save with its list of files and from one
// without it: a debt left by "add_gold", any state a script stores in a journal quest, and gold,
// quest states and experience at the ends of the int.
TEST_F(SaveGame, ValuesTheRulesAllowLoadUnchangedByEitherRead) {
    const struct {
        const char* what;
        const char* script;
        int32_t gold, quest5, quest6, xp;
    } cases[] = {
        {"a debt", "add_gold -500 quest 5 12 gain_xp -40", -475, 12, 0, -40},
        {"the int's ends", "add_gold 2147483647 quest 5 2147483647 quest 6 -2147483648 gain_xp -2147483648", INT32_MAX,
         INT32_MAX, INT32_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PInv->Gold = 25;
        Sys.Quest[5] = Sys.Quest[6] = 0;
        Player->Current_XP = 0;
        testing::internal::CaptureStderr();
        Parse_Script(c.script, 0, 0, 1);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(PInv->Gold, c.gold);
        ASSERT_EQ(Player->Current_XP, c.xp);
        ASSERT_TRUE(Save_Into_Slot(6, "Six"));
        for (const char* read : {"with the list", "without the list"}) {
            SCOPED_TRACE(read);
            PInv->Gold = 1;
            Sys.Quest[5] = Sys.Quest[6] = 1;
            Player->Current_XP = 1;
            notices_.clear();
            ASSERT_EQ(Load_Slot(6), 1) << (notices_.empty() ? "" : notices_[0]);
            EXPECT_EQ(PInv->Gold, c.gold);
            EXPECT_EQ(Sys.Quest[5], c.quest5);
            EXPECT_EQ(Sys.Quest[6], c.quest6);
            EXPECT_EQ(Player->Current_XP, c.xp);
            fs::remove(Slot(6) / SAVE_MANIFEST_FILE);
        }
    }
}

TEST_F(SaveGame, AHeroWithALevelNotTakenComesBackWithTheNotice) {
    Player->Current_Level = 1;
    Player->Current_XP = 0;
    while (Virtual_Level(*Player) < 2) Player->Current_XP += 50;
    Sys.Level_Notify = 0;
    ASSERT_TRUE(Save_Into_Slot(6, "Pending"));
    ASSERT_EQ(Load_Slot(6), 1);
    EXPECT_EQ(Player->Current_Level, 1);
    EXPECT_EQ(Sys.Level_Notify, 1);
}

TEST_F(SaveGame, AnotherVersionOfTheEditionBringsTheVersionNote) {
    ASSERT_TRUE(Save_Into_Slot(9, "Older"));
    TSave_Header h;
    std::string why;
    ASSERT_TRUE(Read_Save_Header_At((Slot(9) / "savename").string(), h, why)) << why;
    h.Edition = "quendrith-1.020";
    ASSERT_TRUE(Write_Save_Header_At((Slot(9) / "savename").string(), h, why)) << why;
    ASSERT_TRUE(Write_Save_Manifest(Slot(9).string(), why)) << why;

    ASSERT_EQ(Load_Slot(9), 1);
    const std::vector<std::string> lines = Log_Lines();
    const std::vector<std::string> tail = {
        "You have loaded a game previously saved with version 1.020 of Orvelian: Quendrith",
        "This is just a friendly reminder to read the update.txt file for changes!", ""};
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), tail);

    // A header that fails the edition test is the invalid-game notice, and nothing changes.
    h.Edition = "quendrit";
    ASSERT_TRUE(Write_Save_Header_At((Slot(9) / "savename").string(), h, why)) << why;
    ASSERT_TRUE(Write_Save_Manifest(Slot(9).string(), why)) << why;
    SetBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
    const auto* hero = Player.get();
    EXPECT_EQ(Load_Slot(9), 0);
    EXPECT_EQ(notices_.size(), 1u);
    EXPECT_EQ(Player.get(), hero);
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU), 0);
}

TEST_F(SaveGame, TheLoadsRuleCheckIsAskedOnlyOutsideTheTitleScreen) {
    SetBit(Sys.Rules, RULE_LIMITED_SAVES);
    Player->Current_HP = 1;
    SetBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
    EXPECT_EQ(Load_Game(), 0);
    EXPECT_TRUE(Log_Has_Line("Rule violation! Cannot load because your Hit Points are too low."));
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU), 0);
}

// ---- Clearing -------------------------------------------------------------------------------

TEST_F(SaveGame, ClearGameResetsEveryPieceOfPerGameStateAndKeepsTheOptions) {
    ASSERT_TRUE(Save_Into_Slot(2, "Kept"));
    InGame = 1;
    Sys.GUI_Mode = 0x7F;
    Held_Item = std::make_shared<TItem>();
    // A mixer whose items cannot go back: the pack and the belt are full.
    for (size_t i = 1; i < PInv->Item.size(); ++i)
        if (i < 80 || i >= 94) PInv->Item[i] = Forge_Specific("Long Sword", 0, 1);
    GUI_Mixer = std::make_shared<TMixer>();
    GUI_Mixer->Mixer_Slot[MIXER_VESSEL] = Forge_Specific("Long Sword", 0, 1);
    TMixer::Close();
    ASSERT_NE(GUI_Mixer, nullptr);  // it stays open with the sword
    Turned_to_Stone = 1;
    Sys.Narrative_Exp[0] = 4;
    Sys.Narrative_Exp[7] = 1;
    Sys.Quest[0] = 4;
    Sys.Quest[300] = -3;
    Sys.NPCHistory[0] = 2;
    Sys.Recipe[39] = 1;
    Sys.Spell[48] = 1;
    Sys.GameStats[0] = 6;
    Sys.GameStats[8] = 6;
    Sys.GameStats[9] = 6;
    Sys.TotalSecs = Sys.TGTurns = Sys.TGDays = Sys.ClickStart = 50;
    Sys.Level_Notify = Sys.QuickTravel = Sys.OldTileSeed = Sys.ConstWalk = 1;
    Sys.Rules = Sys.CombatMode = Sys.Seed = Sys.Challenges = 3;
    Sys.Cycle = 50;
    Sys.STAGE = 2;
    Sys.Map_Coloration = 9;
    Sys.GameOption[1] = 40;
    Sound.Music_Track_Name[0] = "a.ogg";
    Map_RandSound1 = "bird";
    Add_Message("line", 1);

    EXPECT_EQ(Clear_Game(), 0);
    EXPECT_EQ(Player, nullptr);
    EXPECT_EQ(PInv, nullptr);
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(GUI_Mixer, nullptr);  // dropped even with items it could not give back
    EXPECT_EQ(Turned_to_Stone, 0);
    EXPECT_EQ(Sys.GUI_Mode, 0);
    EXPECT_EQ(Sys.Narrative_Exp[7], 0);
    EXPECT_EQ(Sys.Quest[300], 0);
    EXPECT_EQ(Sys.NPCHistory[0], 0);
    EXPECT_EQ(Sys.Recipe[39], 0);
    EXPECT_EQ(Sys.Spell[48], 0);
    EXPECT_EQ(Sys.GameStats[8], 0);
    for (int32_t v : {Sys.TotalSecs, Sys.TGTurns, Sys.TGDays, Sys.ClickStart, Sys.Level_Notify, Sys.QuickTravel,
                      Sys.OldTileSeed, Sys.ConstWalk, Sys.Rules, Sys.CombatMode, Sys.Seed, Sys.Challenges})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(Map_Filename.empty());
    EXPECT_TRUE(Map_Name.empty());
    EXPECT_TRUE(Sound.Music_Track_Name[0].empty());
    EXPECT_TRUE(Map_RandSound1.empty());
    EXPECT_TRUE(Message_List.IsEmpty());
    EXPECT_TRUE(Entity_List.IsEmpty());
    // Untouched: element 0 of the tables, statistics 0 and 9, the clock's derived values, the
    // options, InGame.
    EXPECT_EQ(Sys.Narrative_Exp[0], 4);
    EXPECT_EQ(Sys.Quest[0], 4);
    EXPECT_EQ(Sys.GameStats[0], 6);
    EXPECT_EQ(Sys.GameStats[9], 6);
    EXPECT_EQ(Sys.Cycle, 50);
    EXPECT_EQ(Sys.STAGE, 2);
    EXPECT_EQ(Sys.Map_Coloration, 9);
    EXPECT_EQ(Sys.GameOption[1], 40);
    EXPECT_EQ(InGame, 1);
    // The working folder is there and empty; the slots stay.
    EXPECT_TRUE(fs::is_directory(Saves() / "tmp"));
    EXPECT_TRUE(fs::is_empty(Saves() / "tmp"));
    EXPECT_TRUE(fs::exists(Slot(2) / "savename"));
    // A second clearing with no game does no harm.
    EXPECT_EQ(Clear_Game(), 0);
    EXPECT_TRUE(fs::is_directory(Saves() / "tmp"));
}

}  // namespace

namespace {

// The save dialog's picture with its list drawn as the dialog draws it: the hovered row's
// highlight, the rows in their colours, the chosen row left for the name entry.
TEST_F(SaveGame, TheDialogsListDrawsOnItsPicture) {
    ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
    plat::RegisterEmbeddedFonts();
    Load_Startup_Fonts("english");
    ASSERT_TRUE(Save_Into_Slot(2, "Before the mine"));
    const TSlot_List rows = Read_Save_Slot_List();
    auto picture = plat::LoadImage(GFXpath + SAVE_DIALOG_PICTURE);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(plat::ImageHeight(picture), 512);
    const int32_t x0 = Slot_Dialog_X0(plat::ImageWidth(picture)), y0 = Slot_Dialog_Y0(plat::ImageHeight(picture));
    plat::Cls();
    plat::SetColor(255, 255, 255);
    plat::DrawImage(picture, static_cast<float>(x0), static_cast<float>(y0));
    GUI_SHADE(x0, y0, plat::ImageWidth(picture) - 1, plat::ImageHeight(picture) - 1);
    Draw_Slot_Rows(rows, x0, y0, 3, 0, SAVE_DATE_RIGHT);
    auto frame = plat::GrabPixmap(0, 0, 1024, 768);
    ASSERT_NE(frame, nullptr);
    if (const char* keep = std::getenv("QUENDRITH_KEEP_SHOTS"))
        plat::SavePixmapPNG(*frame, std::string(keep) + "/save_dialog.png");
    // The highlight of row 3 at its right end (no text there).
    const uint32_t lit = frame->ReadPixel(x0 + 480, Slot_Row_Y(y0, 3) + 9);
    EXPECT_EQ((lit >> 16) & 255, 0u);
    EXPECT_EQ((lit >> 8) & 255, 60u);
    EXPECT_EQ(lit & 255, 200u);
    // Row 2's label in the save colour somewhere along its first 60 pixels.
    bool blue_text = false;
    for (int32_t x = x0 + SLOT_LABEL_X; x < x0 + SLOT_LABEL_X + 60; ++x)
        for (int32_t y = Slot_Row_Y(y0, 2); y < Slot_Row_Y(y0, 2) + 16; ++y) {
            const uint32_t c = frame->ReadPixel(x, y);
            if (((c >> 16) & 255) < 100 && ((c >> 8) & 255) > 150 && (c & 255) > 200) blue_text = true;
        }
    EXPECT_TRUE(blue_text);
    plat::CloseGraphics();
}

}  // namespace
