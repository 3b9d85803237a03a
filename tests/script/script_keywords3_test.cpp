// The script keywords that stage scenes, test the player and change the map: each keyword's cases
// (arguments, state before, state and log after) and its bad arguments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "script/parse_script.h"
#include "script/picture_display.h"
#include "support/game_state.h"
#include "support/modal_screen.h"
#include "support/temp_folder.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t HERE = 5050;  // the player's cell

class ScriptKeywords3 : public ModalScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ModalScreen::SetUp());
        Test_Player("Hero", HERE, 40);
        PInv = std::make_shared<TInventory>();
        PInv->Init();
        Message_List.Clear();
    }

    // A picture of w x h in a fresh graphics folder, which becomes GFXpath.
    void Picture(const std::string& name, int w, int h) {
        gfx_ = std::make_unique<TempFolder>("gfx");
        GFXpath = gfx_->string() + "/";
        ASSERT_TRUE(plat::SavePixmapPNG(plat::Pixmap(w, h), GFXpath + name));
    }
    // The opacity of every drawing of a picture of w x h at (x, y), in order.
    static std::vector<float> Shown(const std::vector<plat::DrawCall>& calls, int w, int h, float x, float y) {
        std::vector<float> alpha;
        for (const auto& c : calls) {
            if (c.kind != plat::DrawCall::Kind::Image || !c.image) continue;
            if (plat::ImageWidth(c.image) != w || plat::ImageHeight(c.image) != h) continue;
            EXPECT_EQ(c.x, x);
            EXPECT_EQ(c.y, y);
            alpha.push_back(c.state.alpha);
        }
        return alpha;
    }

    std::unique_ptr<TempFolder> gfx_;
};

TEST_F(ScriptKeywords3, DisplayPlacesThePicture) {
    struct Case {
        int32_t w, h, x, y;
    } cases[] = {
        {704, 560, 0, 0}, {704, 561, 160, 104}, {703, 560, 161, 104}, {101, 51, 462, 359}, {1200, 900, -88, -66},
    };
    for (const Case& c : cases) {
        int32_t x = 0, y = 0;
        Picture_Place(c.w, c.h, x, y);
        EXPECT_EQ(x, c.x) << c.w << " x " << c.h;
        EXPECT_EQ(y, c.y) << c.w << " x " << c.h;
    }
}

// The picture fades in by tenths over its first ten frames and holds the run until a typed
// character or a fresh press of the first or second button; then the run goes on with the input
// flushed.
TEST_F(ScriptKeywords3, DisplayHoldsTheRunUntilDismissed) {
    ASSERT_NO_FATAL_FAILURE(Picture("sign.png", 101, 51));
    Script({{12, "buttondown 1"}, {14, "buttonup 1"}});
    plat::StartDrawRecording();
    Parse_Script("display sign.png msg (after)", HERE, 0, 0);
    const auto alpha = Shown(plat::StopDrawRecording(), 101, 51, 462, 359);
    ASSERT_EQ(alpha.size(), 13u);
    float expected = 0.0f;
    for (size_t i = 0; i < 10; ++i, expected += PICTURE_FADE_STEP) EXPECT_EQ(alpha[i], expected) << i;
    EXPECT_EQ(alpha[10], 1.0f);
    EXPECT_EQ(alpha[12], 1.0f);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"after"});
    EXPECT_FALSE(plat::MouseDown(plat::MOUSE_LEFT)) << "the closing press is flushed";

    struct Case {
        TFrameScript input;
        std::vector<uint32_t> waiting;  // typed before the command
        size_t frames;
    } cases[] = {
        {{{3, "type x"}}, {}, 3},
        {{{4, "buttondown 2"}}, {}, 5},  // the pointer sees the press on the next frame
        {{{1, "buttondown 3"}, {2, "buttonup 3"}, {3, "wheel 1"}, {6, "type y"}}, {}, 6},
        {{}, {'a', 'b'}, 1},          // the present takes the first, the test the second
        {{{4, "type z"}}, {'a'}, 4},  // a lone waiting character is the present's
    };
    for (const Case& c : cases) {
        Script(c.input);
        for (uint32_t ch : c.waiting) plat::FeedChar(ch);
        plat::StartDrawRecording();
        Parse_Script("display (sign.png)", HERE, 0, 0);
        EXPECT_EQ(Shown(plat::StopDrawRecording(), 101, 51, 462, 359).size(), c.frames) << c.frames;
        EXPECT_EQ(plat::GetChar(), 0) << "flushed";
    }
}

TEST_F(ScriptKeywords3, DisplayCoversTheWorldViewWithAPictureOfItsSize) {
    ASSERT_NO_FATAL_FAILURE(Picture("view.png", 704, 560));
    Script({{2, "type a"}});
    plat::StartDrawRecording();
    Parse_Script("display view.png", HERE, 0, 0);
    EXPECT_EQ(Shown(plat::StopDrawRecording(), 704, 560, 0, 0).size(), 2u);
}

TEST_F(ScriptKeywords3, DisplayWithoutAPictureEndsTheRun) {
    ASSERT_NO_FATAL_FAILURE(Picture("sign.png", 10, 10));
    struct Case {
        const char* script;
        std::string path;
    } cases[] = {
        {"display nothere.png msg (after)", GFXpath + "nothere.png"},
        {"display", GFXpath},
        {"display (../sign.png) msg (after)", GFXpath + "../sign.png"},
        {"display (/etc/passwd) msg (after)", GFXpath + "/etc/passwd"},
        {"display (Sign.PNG.txt) msg (after)", GFXpath + "Sign.PNG.txt"},
    };
    for (const Case& c : cases) {
        Message_List.Clear();
        Parse_Script(c.script, HERE, 0, 0);
        EXPECT_EQ(Log_Text(), "Asked to display, graphic not found: " + c.path) << c.script;
        EXPECT_EQ(Last_Line_Green(), 180) << c.script;
    }
}

}  // namespace
