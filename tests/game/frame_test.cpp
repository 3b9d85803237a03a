// The end of every frame (Xflip) on a headless frame: typed keys, the pointer, the quit
// rules and the screen capture.
#include "game/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/system.h"
#include "frontend/char_editor.h"
#include "frontend/launcher.h"
#include "frontend/title.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/timers.h"
#include "script/story_scene.h"
#include "sound/sound_engine.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

class XflipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        plat::UseVirtualClock(5000);
        Reset();
    }
    void TearDown() override {
        Reset();
        plat::CloseGraphics();
        plat::UseRealClock();
    }
    static void Reset() {
        plat::ResetInput();
        plat::ResetDrawState();
        Reset_System_Globals();
        Reset_Message_Log_Globals();
        Reset_Message_Box_Globals();
        Reset_Pointer_Globals();
        Reset_Inventory_Globals();
        Reset_Char_Editor_Globals();
        Reset_Story_Scene_Globals();
        Reset_Sound_Engine_Globals();
        InGame = 0;
        RefreshRate = 0;
    }

    // Xflip, telling whether it ended the program.
    static bool Ends() {
        try {
            Xflip();
        } catch (const TQuitProgram&) {
            return true;
        }
        return false;
    }

    static void ExpectNewestLine(const std::string& text, int32_t r, int32_t g, int32_t b) {
        const auto line = Message_List.First();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->TextLine, text);
        EXPECT_EQ(line->mR, r);
        EXPECT_EQ(line->mG, g);
        EXPECT_EQ(line->mB, b);
    }

    // The frame as presented: what the software frame still holds after Xflip.
    static uint32_t At(int x, int y) { return plat::GrabPixmap(x, y, 1, 1)->ReadPixel(0, 0); }
};

void Touch(const std::filesystem::path& path) {
    std::ofstream(path) << "x";
}

std::shared_ptr<plat::Image> WhiteSquare() {
    plat::Pixmap pixmap(4, 4);
    pixmap.Fill(0xFFFFFFFFu);
    return plat::LoadImage(pixmap, 0);
}

TEST_F(XflipTest, TypedKeyIsOneCharacterPerFrameWithCapitalsFoldedToLowerCase) {
    // 64 and 91 border A to Z; Enter, Escape and non-ASCII letters pass unchanged.
    plat::FeedText("@AZ[aP\xC3\x89");
    plat::FeedChar(13);
    plat::FeedChar(27);
    const int32_t expected[] = {64, 97, 122, 91, 97, 112, 201, 13, 27, 0, 0};
    for (int32_t key : expected) {
        Xflip();
        EXPECT_EQ(Sys.KeyPress, key);
    }
}

TEST_F(XflipTest, CaptureKeyInEitherCaseSavesTheFrameUnderTheNextFreeNumber) {
    TempFolder folder("xflip_capture");
    Sys.SavePath = folder.string() + "/";
    Sys.Key_ScreenCap = 112;
    Touch(folder / "oqx_screen0.png");
    Touch(folder / "oqx_screen2.png");  // the count (2) names an existing capture

    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::SetColor(200, 100, 50);
    plat::DrawRect(0, 0, 10, 10);
    plat::FeedText("P");
    const int64_t frames = plat::FramesPresented();
    ASSERT_FALSE(Ends());
    EXPECT_EQ(plat::FramesPresented(), frames + 1);

    const auto shot = plat::LoadPixmapPNG((folder / "oqx_screen3.png").string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 1024);
    EXPECT_EQ(shot->Height(), 768);
    EXPECT_EQ(shot->ReadPixel(5, 5), 0xFFC86432u);
    EXPECT_EQ(std::filesystem::file_size(folder / "oqx_screen2.png"), 1u);
    EXPECT_EQ(Message_List.Count(), 1);
    ExpectNewestLine("Screen captured and saved to the saved-game folder.", 200, 90, 180);

    plat::FeedText("p");
    Xflip();
    EXPECT_TRUE(std::filesystem::exists(folder / "oqx_screen4.png"));
    EXPECT_EQ(Message_List.Count(), 2);

    // Other keys, and frames without a key, take none.
    plat::FeedText("q");
    Xflip();
    Xflip();
    EXPECT_EQ(Message_List.Count(), 2);
}

TEST_F(XflipTest, UnboundCaptureKeyNeverCaptures) {
    TempFolder folder("xflip_unbound");
    Sys.SavePath = folder.string() + "/";
    Sys.Key_ScreenCap = 0;  // a key name general.cfg does not know
    Xflip();
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(Message_List.IsEmpty());
}

TEST_F(XflipTest, FailedCaptureIsReportedAndTheGameGoesOn) {
    TempFolder folder("xflip_capture_fail");
    Sys.Key_ScreenCap = 112;
    // A folder that is not there cannot be listed; one that takes no file (/proc) cannot be
    // written, whoever runs the test.
    std::vector<std::string> folders = {(folder / "missing").string() + "/"};
    if (std::filesystem::is_directory("/proc")) folders.push_back("/proc/");
    for (const std::string& path : folders) {
        Reset_Message_Log_Globals();
        Sys.SavePath = path;
        plat::FeedText("p");
        const int64_t frames = plat::FramesPresented();
        ASSERT_FALSE(Ends()) << path;
        EXPECT_EQ(plat::FramesPresented(), frames + 1) << path;
        EXPECT_EQ(Message_List.Count(), 1) << path;
        ExpectNewestLine(
            "Screen capture failed. The game may not have the rights to save an image to the installation directory.",
            250, 100, 100);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(XflipTest, QuitRules) {
    enum class Trigger { Close, LeftSystemQ, RightSystemQ };
    struct Case {
        const char* name;
        Trigger trigger;
        int32_t in_game;
        bool editor;
        int32_t answer;  // what the question answers: 1 Exit, 2 Stay, 0 Escape
        bool asked;
        bool ends;
    };
    const Case cases[] = {
        {"title, close", Trigger::Close, 0, false, 2, false, true},
        {"title, system Q", Trigger::LeftSystemQ, 0, false, 2, false, true},
        {"game, close, exit", Trigger::Close, 1, false, 1, true, true},
        {"game, close, stay", Trigger::Close, 1, false, 2, true, false},
        {"game, close, escape", Trigger::Close, 1, false, 0, true, false},
        {"game, right system Q, exit", Trigger::RightSystemQ, 1, false, 1, true, true},
        {"game, left system Q, stay", Trigger::LeftSystemQ, 1, false, 2, true, false},
        {"editor before a game, close, stay", Trigger::Close, 0, true, 2, true, false},
        {"editor before a game, close, exit", Trigger::Close, 0, true, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        InGame = c.in_game;
        if (c.editor) Sys.CharEdOpen = 1;
        std::vector<std::string> asked;
        Set_MSGBox_Answer([&](const std::string& text, const std::string& b1, const std::string& b2) {
            asked.push_back(text + "|" + b1 + "|" + b2);
            return c.answer;
        });
        if (c.trigger == Trigger::Close) {
            plat::FeedCloseRequest();
        } else {
            plat::FeedKey(c.trigger == Trigger::LeftSystemQ ? 91 : 92, true);
            plat::FeedKey(81, true);
        }
        const int64_t frames = plat::FramesPresented();
        EXPECT_EQ(Ends(), c.ends);
        ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(asked[0], "Quitting so soon?|Exit|Stay");
        }
        // A close request is answered before the frame is presented, the keys after it; a frame
        // that goes on is presented.
        const bool presented = c.trigger != Trigger::Close || !c.ends;
        EXPECT_EQ(plat::FramesPresented(), frames + (presented ? 1 : 0));
    }
}

TEST_F(XflipTest, CloseRequestIsAnsweredOnceAndQuitKeysNeedBoth) {
    InGame = 1;
    int32_t questions = 0;
    Set_MSGBox_Answer([&](const std::string&, const std::string&, const std::string&) {
        ++questions;
        return 2;
    });
    plat::FeedCloseRequest();
    Xflip();
    Xflip();
    EXPECT_EQ(questions, 1);

    // Q alone or a system key alone is no quit.
    plat::FeedKey(81, true);
    Xflip();
    plat::FeedKey(81, false);
    plat::FeedKey(91, true);
    Xflip();
    EXPECT_EQ(questions, 1);
}

TEST_F(XflipTest, PointerAndHeldItem) {
    Pointer = std::make_shared<TPointer>();
    for (int style = 1; style < POINTER_STYLES; ++style) Pointer->GFX[size_t(style)] = WhiteSquare();
    Pointer->X = 100;
    Pointer->Y = 100;
    const uint32_t white = 0xFFFFFFFFu, black = 0xFF000000u, green = 0xFF00FF32u;
    struct Case {
        const char* name;
        int32_t style;
        int32_t walk_lock;
        bool held;
        int32_t viewing_glass;
        uint32_t at_pointer;
    };
    const Case cases[] = {
        {"walk arrow", 3, 0, false, 0, white},
        {"walk arrow, walk lock", 3, 1, false, 0, green},
        {"last walk arrow, walk lock", 8, 1, false, 0, green},
        {"normal cursor, walk lock", 9, 1, false, 0, white},
        {"no cursor", 0, 0, false, 0, black},
        {"viewing glass", 9, 0, false, 1, black},
        {"held item in the message box", 15, 0, true, 0, white},
        {"held item, viewing glass", 15, 0, true, 1, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        Pointer->Style = c.style;
        Sys.ConstWalk = c.walk_lock;
        ViewingGlassFX = c.viewing_glass;
        Held_Item = c.held ? std::make_shared<TItem>() : nullptr;
        Xflip();
        EXPECT_EQ(At(101, 101), c.at_pointer);
        EXPECT_EQ(At(98, 98), black);  // no shadow
    }

    // An item held on no cursor: three overlapping shadows of (5, 5, 5) at 0.35 below it.
    plat::SetClsColor(255, 255, 255);
    plat::Cls();
    Pointer->Style = 0;
    ViewingGlassFX = 0;
    Held_Item = std::make_shared<TItem>();
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    Xflip();
    const auto red = [](uint32_t argb) { return int(argb >> 16 & 255); };
    EXPECT_NEAR(red(At(74, 74)), 168, 1);   // one shadow: 255 x 0.65 + 5 x 0.35
    EXPECT_NEAR(red(At(100, 100)), 74, 4);  // three (the blending rounds at each)
    EXPECT_EQ(red(At(73, 73)), 255);
    EXPECT_LT(red(At(126, 126)), 255);  // the third reaches one pixel further
    EXPECT_EQ(red(At(127, 127)), 255);
    int r = 0, g = 0, b = 0;
    plat::GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);  // the icon is drawn in white at full alpha
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
}

TEST_F(XflipTest, AboveSixtyHertzTheTimerPacesTheFrame) {
    Sys._60hz = std::make_shared<plat::Timer>(60.0);
    // 60 Hz: the present alone moves the run's clock one tick. 75 Hz: the frame first waits for
    // the timer's next tick, then presents.
    RefreshRate = 60;
    int32_t before = plat::MilliSecs();
    Xflip();
    EXPECT_LE(plat::MilliSecs() - before, 17);
    RefreshRate = 75;
    Sys._60hz = std::make_shared<plat::Timer>(60.0);
    before = plat::MilliSecs();
    Xflip();
    EXPECT_GE(plat::MilliSecs() - before, 32);
}

// Xflip before any window is open: the start-up and the tests call it so.
class XflipWithoutWindow : public ::testing::Test {
protected:
    void SetUp() override {
        plat::UseVirtualClock(5000);
        plat::ResetInput();
        Reset_System_Globals();
    }
    void TearDown() override {
        Reset_System_Globals();
        plat::ResetInput();
        plat::UseRealClock();
    }
};

TEST_F(XflipWithoutWindow, XflipTakesOneTypedCharacterPerFrameFoldedToLowerCase) {
    plat::FeedText("IpZ!");
    // A capital I reads 105, so the inventory binding 105 fires for both cases; 73 never would.
    const int32_t expected[] = {105, 112, 122, 33, 0};
    for (int32_t key : expected) {
        Xflip();
        EXPECT_EQ(Sys.KeyPress, key);
    }
}

TEST_F(XflipWithoutWindow, XflipAdvancesThePulseFromThe60HzTicks) {
    Xflip();
    EXPECT_EQ(Sys.PulseAlpha, 0.0f);  // no timer yet

    Sys.Init_System();
    plat::Delay(167);  // 10 ticks
    ASSERT_EQ(Sys._60hz->Ticks(), 10);
    Xflip();
    EXPECT_FLOAT_EQ(Sys.PulseAlpha, float(std::fabs(std::sin(70.0 * 3.14159265358979323846 / 180.0))));

    plat::Delay(1000);  // 70 ticks: 490 degrees, |sin| = sin 130
    Xflip();
    EXPECT_FLOAT_EQ(Sys.PulseAlpha, float(std::sin(130.0 * 3.14159265358979323846 / 180.0)));
}

}  // namespace
