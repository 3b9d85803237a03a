// The second set of start-up assets on the sample world (sizes, strips, handles, fonts, sounds),
// a missing or too small file and the quest texts.
#include "render/startup_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/fatal.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/quest_texts.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "platform/embedded_fonts.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "render/game_images.h"
#include "sound/startup_sounds.h"
#include "support/damaged_files.h"
#include "support/fatal_of.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "ui/pointer_sounds.h"
#include "world/automap.h"
#include "world/effects.h"
#include "world/geometry.h"

namespace fs = std::filesystem;

namespace {

// The sample world's files, taken from the build's QUENDRITH_FILES_DIR; the trailing slash lets
// each test append a subfolder or file name directly.
const std::string kFiles = std::string(QUENDRITH_FILES_DIR) + "/";

// Each test starts with the four asset folders pointed at the sample world and ends with the
// start-up images, start-up sounds and pointer sounds reset.
class StartupAssets : public testing::Test {
protected:
    // Tests that need a damaged folder overwrite one of these paths in their own body, which runs
    // after SetUp.
    void SetUp() override {
        GFXpath = kFiles + "gfx/";
        SNDpath = kFiles + "sound/";
        MUSpath = kFiles + "music/";
        DATpath = kFiles + "data/";
        plat::RegisterEmbeddedFonts();
    }
    // The loaded assets are globals, so without these resets a later test could pass on what an
    // earlier one loaded.
    void TearDown() override {
        Reset_Startup_Assets();
        Reset_Startup_Sounds();
        Reset_Pointer_Sounds();
    }

    // A copy of a folder of the sample world made of links to its files, without `missing`.
    std::string LinkedFolder(const std::string& from, const std::string& missing) {
        // For from "gfx" this builds <temp>/files/gfx; the returned path ends in "/" so it can
        // stand in for GFXpath or SNDpath as it is.
        const fs::path to = folder_.path() / "files" / fs::path(from).filename();
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(kFiles + from))
            if (entry.path().filename() != missing) fs::create_symlink(entry.path(), to / entry.path().filename());
        return to.string() + "/";
    }

    // Holds the linked folders and the small or damaged files the tests write.
    TempFolder folder_{"startup_assets"};
    SavedFolders folders_;
};

// Each start-up picture must be loaded with its frame count, its cell size where one is fixed, and
// its handle.
TEST_F(StartupAssets, EveryImageLoadsWithItsCellsAndHandle) {
    Load_Startup_Images();
    // Each entry binds a reference to the global pointer, so the table reads what
    // Load_Startup_Images has just stored.
    const struct {
        const std::shared_ptr<plat::Image>& image;
        const char* name;
        int w, h, frames;  // w, h 0: a single picture of any size
        float hx, hy;      // -1: the centre
    } cases[] = {
        {menu_active, "menu_active", 0, 0, 1, 0, 0},
        {menu_combatmode, "menu_combatmode", 45, 45, 4, 0, 0},
        {LevelUp, "LevelUp", 0, 0, 1, 0, 0},
        {gui, "gui", 1024, 768, 1, 0, 0},
        {Compass, "Compass", 32, 32, 8, 0, 0},
        {Color_Bar, "Color_Bar", 100, 15, 8, 0, 0},
        {MiniNumbers, "MiniNumbers", 5, 7, 10, 0, 0},
        {StatusIcons, "StatusIcons", 32, 32, 64, 0, 0},
        {Player_Marker, "Player_Marker", 0, 0, 1, 1, 1},
        {fireproof_flame, "fireproof_flame", 0, 0, 1, 0, 0},
        {PixelPoint, "PixelPoint", 1, 1, 1, 0, 0},
        {Reticle, "Reticle", 64, 32, 10, 0, 0},
        {TactReticle, "TactReticle", 0, 0, 1, 0, 0},
        {Rain, "Rain", 1, 32, 2, -1, -1},
        {Snow, "Snow", 8, 8, 2, 7, 7},
        {Cloud, "Cloud", 0, 0, 1, -1, -1},
        {SunMoon, "SunMoon", 0, 0, 1, -1, -1},
        {PhaseDial, "PhaseDial", 0, 0, 1, 0, 0},
        {minispell, "minispell", 0, 0, 1, 0, 0},
        {Swirl, "Swirl", 0, 0, 1, -1, -1},
        {target_image, "target_image", 0, 0, 1, -1, -1},
        {target_mark, "target_mark", 0, 0, 1, 15, 15},
        {armor_icon_blank, "armor_icon_blank", 0, 0, 1, -1, -1},
        {weapon_icon_blank, "weapon_icon_blank", 0, 0, 1, -1, -1},
        {icon_frame, "icon_frame", 0, 0, 1, -1, -1},
        {combcorn, "combcorn", 0, 0, 1, 0, 0},
        {MagFrame, "MagFrame", 50, 50, 4, -1, -1},
        {MagFrame2, "MagFrame2", 50, 50, 4, -1, -1},
        {MagFrame3, "MagFrame3", 50, 50, 4, -1, -1},
        {blast_fx, "blast_fx", 0, 0, 1, -1, -1},
        {AutoMap_Back, "AutoMap_Back", 300, 300, 1, 0, 0},
        {OL_CLOAK, "OL_CLOAK", 64, 64, 216, 0, 32},
    };
    // SCOPED_TRACE names the picture in any failure inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.image);
        EXPECT_EQ(c.image->Frames(), c.frames);
        // A width of 0 skips the size check, since those pictures may be any size.
        if (c.w) {
            EXPECT_EQ(c.image->Width(), c.w);
            EXPECT_EQ(c.image->Height(), c.h);
        }
        // A negative handle stands for the centre, taken from the loaded size: Rain, 1 pixel wide
        // and 32 high, must have its handle at (0.5, 16).
        EXPECT_EQ(c.image->HandleX(), c.hx < 0 ? c.image->Width() / 2.0f : c.hx);
        EXPECT_EQ(c.image->HandleY(), c.hy < 0 ? c.image->Height() / 2.0f : c.hy);
    }

    // The mouse map is checked for its size alone.
    ASSERT_TRUE(MouseMap);
    EXPECT_EQ(MouseMap->Width(), 64);
    EXPECT_EQ(MouseMap->Height(), 32);

    // Every effect bitmap is a single picture; slots 0, 11 and 26 keep their handle at the
    // top-left, all others are centred, so a 10 by 6 picture would need (5, 3).
    for (int32_t i = 0; i < FX_BITMAP_COUNT; ++i) {
        SCOPED_TRACE(kFX_Bitmap_File[i]);
        const auto& fx = FX_Bitmap[size_t(i)];
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->Frames(), 1);
        const bool corner = i == 0 || i == 11 || i == 26;
        EXPECT_EQ(fx->HandleX(), corner ? 0.0f : fx->Width() / 2.0f);
        EXPECT_EQ(fx->HandleY(), corner ? 0.0f : fx->Height() / 2.0f);
    }
    // Slot 0 is a picture of its own: its handle moves without moving PixelPoint's.
    EXPECT_NE(FX_Bitmap[0], PixelPoint);
    // Moving slot 0's handle to (3, 3) would move PixelPoint's too if the two pointers shared one
    // picture; PixelPoint's staying at 0 shows they do not.
    plat::SetImageHandle(FX_Bitmap[0], 3, 3);
    EXPECT_EQ(PixelPoint->HandleX(), 0.0f);

    // The automap pixmap must be square at AUTOMAP_PIXMAP_SIZE, and start-up loading must leave
    // every creature sprite slot empty.
    ASSERT_TRUE(AutoMap_Pixmap);
    EXPECT_EQ(AutoMap_Pixmap->Width(), AUTOMAP_PIXMAP_SIZE);
    EXPECT_EQ(AutoMap_Pixmap->Height(), AUTOMAP_PIXMAP_SIZE);
    for (const auto& sprite : Entity_Sprite) EXPECT_FALSE(sprite);
}

// Only the exact string "english" gives GameFont 14 pixels; a capital letter, an empty name or
// another language gives 13, and every case must be smooth.
TEST_F(StartupAssets, GameFontFollowsTheLanguageExactly) {
    const struct {
        const char* language;
        int size;
    } cases[] = {{"english", 14}, {"English", 13}, {"", 13}, {"deutsch", 13}};
    for (const auto& c : cases) {
        Load_Startup_Fonts(c.language);
        ASSERT_TRUE(GameFont) << c.language;
        EXPECT_EQ(GameFont->PixelSize(), c.size) << c.language;
        EXPECT_TRUE(GameFont->Smooth());
    }
    // The language decides the face too: the same text measures differently in the two.
    Load_Startup_Fonts("english");
    // The width is measured in the "english" font, then compared with the same text after
    // reloading with the empty language.
    const int tw = GameFont->TextWidth("Quendrith Quests");
    // The other fonts' sizes are checked for "english" only.
    EXPECT_EQ(TooltipFont->PixelSize(), 12);
    EXPECT_EQ(SmallFont->PixelSize(), 8);
    EXPECT_EQ(StatFont->PixelSize(), 14);
    EXPECT_EQ(QTFont->PixelSize(), 18);
    EXPECT_EQ(LabelFont->PixelSize(), 19);
    Load_Startup_Fonts("");
    EXPECT_NE(GameFont->TextWidth("Quendrith Quests"), tw);
}

// Every step sound slot but 6 must load and not loop; slot 6 must stay empty.
TEST_F(StartupAssets, SoundsLoadIntoTheirSlotsAndSlotSixStaysEmpty) {
    Load_Startup_Sounds();
    for (int32_t i = 0; i < SFX_STEP_COUNT; ++i) {
        if (i == 6) {
            EXPECT_FALSE(SFX_Step[6]);
            continue;
        }
        ASSERT_TRUE(SFX_Step[size_t(i)]) << i;
        EXPECT_FALSE(SFX_Step[size_t(i)]->Loop());
    }
    for (const auto* s : {&MouseClick, &SFX_Notice, &SFX_Mouse_Hover}) {
        ASSERT_TRUE(*s);
        EXPECT_FALSE((*s)->Loop());
    }
    // The last argument of Load_Core_Sound sets looping, so both of these must loop, one read from
    // the music folder and one from the sound folder.
    auto combat = Load_Core_Sound(MUSpath, "battle_loop.wav", true);
    auto heart = Load_Core_Sound(SNDpath, "heart.wav", true);
    ASSERT_TRUE(combat && heart);
    EXPECT_TRUE(combat->Loop() && heart->Loop());
}

// For each of six pictures, loading from a folder without it must end in a fatal message that
// names the file.
TEST_F(StartupAssets, AMissingPictureIsFatalNamingIt) {
    for (const char* missing : {"menu_active.png", "iso_mousemap.png", "pixelpoint.png", "fx_vert_beam.png",
                                "automap_window.png", "ol_cloak.png"}) {
        // The linked tree is rebuilt for each file, and it is removed at the end of each pass
        // because creating a link over an existing one would throw.
        GFXpath = LinkedFolder("gfx", missing);
        const std::string message = FatalOf([] { Load_Startup_Images(); });
        EXPECT_NE(message.find(missing), std::string::npos) << missing << ": " << message;
        fs::remove_all(folder_.path() / "files");
    }
}

TEST_F(StartupAssets, AStripWithTooFewCellsIsFatal) {
    // The folder is linked without ol_cloak.png, so the save below writes a new file in the
    // temporary folder rather than through a link into the sample world.
    GFXpath = LinkedFolder("gfx", "ol_cloak.png");
    // One row of 27 facings' frames short: 189 cells of the 216.
    plat::Pixmap small(64 * 27, 64 * 7);
    small.Fill(0xFF804020);
    ASSERT_TRUE(plat::SavePixmapPNG(small, GFXpath + "ol_cloak.png"));
    const std::string message = FatalOf([] { Load_Startup_Images(); });
    EXPECT_NE(message.find("ol_cloak.png"), std::string::npos) << message;
}

// A missing step sound must be fatal and name the file, like a missing picture.
TEST_F(StartupAssets, AMissingSoundIsFatalNamingIt) {
    SNDpath = LinkedFolder("sound", "step_wood2.wav");
    const std::string message = FatalOf([] { Load_Startup_Sounds(); });
    EXPECT_NE(message.find("step_wood2.wav"), std::string::npos) << message;
}

// A picture or sound that a window or a scene goes on without is told with its file and the
// reason, once per file however often it is loaded.
TEST_F(StartupAssets, AWindowsMissingOrDamagedPictureOrSoundIsToldOncePerFile) {
    // Pictures and sounds are both looked up in the temporary folder, so each case's file name is
    // resolved there.
    const std::string here = folder_.string() + "/";
    GFXpath = SNDpath = here;
    // A folder named like a picture, to be refused as a folder rather than as a missing file.
    fs::create_directories(folder_.path() / "folder.png");
    // The length 10 is given so the leading NUL byte is kept: four control bytes followed by the
    // six letters of "binary".
    WriteFileBytes(folder_.path() / "binary.wav", std::string("\0\1\2\3binary", 10));
    // A 10 by 10 picture cannot yield two 64 by 64 cells.
    plat::Pixmap small(10, 10);
    small.Fill(0xFF804020);
    ASSERT_TRUE(plat::SavePixmapPNG(small, here + "small.png"));
    struct Case {
        const char* what;
        std::function<bool()> loaded;
        std::string told;
    };
    // Each loader must return nothing, and the told text names the full path and the reason.
    const Case cases[] = {
        {"a missing picture", [] { return bool(Load_Window_Image("missing.png", 0, 0, 0)); },
         here + "missing.png: cannot read the file: No such file or directory"},
        {"a folder", [] { return bool(Load_Window_Image("folder.png", 0, 0, 0)); },
         here + "folder.png: cannot read the file: a folder, not a file"},
        {"a strip too small", [] { return bool(Load_Window_Image("small.png", 64, 64, 2)); },
         "cannot cut animation strip \"" + here + "small.png\""},
        {"a missing sound", [] { return bool(Load_Window_Sound(SNDpath, "missing.wav", false)); },
         here + "missing.wav: cannot be read: No such file or directory"},
        {"a damaged sound", [] { return bool(Load_Window_Sound(SNDpath, "binary.wav", false)); },
         here + "binary.wav: not a WAV or Ogg Vorbis file"},
    };
    for (const Case& c : cases) {
        // The first load must tell the message; the log is then cleared and stderr captured so the
        // checks below see only the second load, which must print and log nothing.
        Expect_Told(c.told, c.what, [&] { EXPECT_FALSE(c.loaded()); });
        Message_List.Clear();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(c.loaded());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what << " told twice";
        EXPECT_TRUE(Message_List.IsEmpty()) << c.what << " told twice";
    }
    // A new game tells them again.
    Reset_Message_Log_Globals();
    Expect_Told(cases[0].told, "after the reset", [&] { EXPECT_FALSE(cases[0].loaded()); });
    Reset_Message_Log_Globals();
}

// ---- Quest texts ------------------------------------------------------------------------------

class QuestTexts : public testing::Test {
protected:
    // The quest tables are globals, so each test clears them after it runs.
    void TearDown() override { Reset_Quest_Texts(); }
    TempFolder folder_{"quest_texts"};
    SavedFolders folders_;
};

TEST_F(QuestTexts, KeysSetTheFieldsOfTheCurrentQuest) {
    const std::string text =
        "quest_exp = 7\r\n"  // before any number: quest 0
        "# a comment\r\n"
        "quest_num = 3\r\n"
        "quest_nam = The Key \r\n"         // trailing blank stays
        "quest_txt = A quest_txt = B\r\n"  // every copy of the key goes
        "quest_exp = 120 points\r\n"       // digits, then a word
        "\r\n"
        "quest_num = 300\n"
        "quest_exp = -40\n"
        "Quest_nam = capital\n"  // none of these match
        "quest_nam=no blanks\n"
        " quest_nam = leading blank\n"
        "quest_nam = first\n"
        "quest_nam = second\n"  // a later line overwrites
        "quest_num = $A\n"
        "quest_exp = \n"      // nothing after the key: 0
        "quest_txt = short";  // no final line end
    std::string error;
    // Traced: "quest_exp = 7" before any number sets quest 0; "120 points" keeps its leading
    // digits, 120; after "quest_num = $A" the two later lines fill quest 10, as the checks on
    // Quest_XP[10] and Quest_TX[10] show.
    ASSERT_TRUE(Parse_Quest_Texts(text, error)) << error;
    EXPECT_EQ(Quest_XP[0], 7);
    EXPECT_EQ(Quest_NA[3], "The Key ");
    // Removing every "quest_txt = " copy from "A quest_txt = B" leaves "A B".
    EXPECT_EQ(Quest_TX[3], "A B");
    EXPECT_EQ(Quest_XP[3], 120);
    EXPECT_EQ(Quest_XP[300], -40);
    EXPECT_EQ(Quest_NA[300], "second");
    EXPECT_EQ(Quest_XP[10], 0);
    EXPECT_EQ(Quest_TX[10], "short");
    // Quests no line names stay empty.
    EXPECT_EQ(Quest_NA[1], "");
    EXPECT_EQ(Quest_XP[299], 0);
}

// Parsing starts from empty tables: an empty text wipes the name set beforehand, and a text that
// stops after the name leaves that quest's text empty.
TEST_F(QuestTexts, AnEmptyOrShortFileLeavesTheRestEmpty) {
    std::string error;
    Quest_NA[5] = "old";
    ASSERT_TRUE(Parse_Quest_Texts("", error));
    EXPECT_EQ(Quest_NA[5], "");
    ASSERT_TRUE(Parse_Quest_Texts("quest_num = 5\nquest_nam = Half", error));
    EXPECT_EQ(Quest_NA[5], "Half");
    EXPECT_EQ(Quest_TX[5], "");
}

TEST_F(QuestTexts, QuestNumbersOutsideTheTableAreRefusedNamingTheLine) {
    for (const char* bad : {"quest_num = 301", "quest_num = -1", "quest_num = 4000000000", "quest_num = %111111111"}) {
        std::string error;
        EXPECT_FALSE(
            Parse_Quest_Texts(std::string("quest_num = 2\nquest_nam = ok\n") + bad + "\nquest_nam = x\n", error))
            << bad;
        EXPECT_NE(error.find("line 3"), std::string::npos) << error;
        EXPECT_EQ(Quest_NA[2], "ok");
    }
}

// A control byte is named in upper-case hex, and a number one past 2147483647 is refused as too
// large.
TEST_F(QuestTexts, LinesThatAreNotTextOrNumbersTooLargeAreRefusedNamingTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"quest_num = 2\nquest_nam = a\x02"
         "b\n",
         "line 2: it holds the byte \\x02, which is not text"},
        {"\n\x1b[31m\n", "line 2: it holds the byte \\x1B, which is not text"},
        {"quest_num = 2\n\nquest_exp = 2147483648\n", "line 3: the number \"2147483648\" is too large"},
        {"quest_num = 99999999999999\n", "line 1: the number \"99999999999999\" is too large"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse_Quest_Texts(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    // Tabs, blank lines and the largest rewards are the file's own.
    std::string error;
    // Tabs and blank lines are accepted, as are 2147483647 and a key with nothing after it.
    EXPECT_TRUE(Parse_Quest_Texts("quest_num = 1\n\n\tnote\nquest_exp = 2147483647\nquest_exp = \n", error)) << error;
}

// The quest file is looked for in a folder of the language under the application folder, in the
// application folder itself for an empty language, and otherwise in the data folder.
TEST_F(QuestTexts, TheFileIsFoundByLanguage) {
    const fs::path app = folder_.path() / "app";
    const fs::path data = folder_.path() / "data";
    fs::create_directories(app / "deutsch");
    fs::create_directories(data);
    DATpath = data.string() + "/";
    std::ofstream(data / "quests.txt") << "quest_num = 1\nquest_nam = data\n";
    std::ofstream(app / "deutsch" / "quests.txt") << "quest_num = 1\nquest_nam = deutsch\n";
    std::ofstream(app / "quests.txt") << "quest_num = 1\nquest_nam = app\n";

    const struct {
        const char* language;
        const char* read;
    } cases[] = {
        {"english", "data"},                  // only the data folder
        {"deutsch", "deutsch"}, {"", "app"},  // the application folder itself
        {"francais", "data"},                 // no such folder: the data folder's, without notice
        {"..", "data"},                       // a name that leaves the folder is not followed
    };
    // "francais" has no folder and falls back to the data file without a message; ".." is not
    // followed out of the application folder.
    for (const auto& c : cases) {
        Load_Quest_Texts(c.language, app.string());
        EXPECT_EQ(Quest_NA[1], c.read) << c.language;
    }

    fs::remove(data / "quests.txt");
    const std::string message = FatalOf([&] { Load_Quest_Texts("english", app.string()); });
    EXPECT_NE(message.find("quests.txt"), std::string::npos) << message;
    std::ofstream(data / "quests.txt") << "quest_num = 999\n";
    EXPECT_NE(FatalOf([&] { Load_Quest_Texts("english", app.string()); }).find("line 1"), std::string::npos);
    // An empty file is named like a binary one, not read as a world without quests.
    std::ofstream(data / "quests.txt", std::ios::trunc).close();
    // The empty file's message is compared whole, including the trailing full stop.
    EXPECT_EQ(FatalOf([&] { Load_Quest_Texts("english", app.string()); }),
              "Damaged quest texts \"" + DATpath + "quests.txt\", it is empty.");
    std::ofstream(data / "quests.txt") << "quest_num = 1\n\x01\n";
    EXPECT_EQ(FatalOf([&] { Load_Quest_Texts("english", app.string()); }),
              "Damaged quest texts \"" + DATpath + "quests.txt\", line 2: it holds the byte \\x01, which is not text.");
}

// The sample world's own quest file must parse, and quests 1 to 5 must each have a name, a text
// and a positive reward.
TEST_F(QuestTexts, TheSampleWorldsFileReads) {
    std::string text, error;
    ASSERT_TRUE(plat::LoadText(kFiles + "data/quests.txt", text, plat::DataKind::Text));
    ASSERT_TRUE(Parse_Quest_Texts(text, error)) << error;
    for (int q = 1; q <= 5; ++q) {
        EXPECT_FALSE(Quest_NA[size_t(q)].empty()) << q;
        EXPECT_FALSE(Quest_TX[size_t(q)].empty()) << q;
        EXPECT_GT(Quest_XP[size_t(q)], 0) << q;
    }
}

}  // namespace
