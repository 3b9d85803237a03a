// The message box on a headless frame, answered by scripted input: buttons, hot keys, Enter,
// Escape, the text's markup and the quit question opened over it.
#include "ui/message_box.h"
#include "core/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "frontend/title.h"
#include "game/interface_wiring.h"
#include "items/container.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "render/startup_assets.h"
#include "support/frame_script.h"
#include "support/game_state.h"
#include "support/modal_screen.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"

namespace {

class MessageBox : public MessageWindowScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MessageWindowScreen::SetUp());
        Connect_Interface();  // the game's frame, which the box's loop presents and reads input by
    }
    // A y inside the buttons' row.
    std::string Button_Row() const { return std::to_string(bottom_ - 30); }
};

TEST_F(MessageBox, AButtonIsChosenOnRelease) {
    Script({{1, "move 591 " + Button_Row()}, {2, "buttondown 1"}, {4, "buttonup 1"}});
    EXPECT_EQ(MSGBox("Go on?", "Yes", "No"), 2);
    EXPECT_EQ(Pointer->Style, 9);

    // Pressed off the buttons, moved onto the left one and released there: chosen.
    Script({{1, "move 100 100"}, {2, "buttondown 1"}, {3, "move 433 " + Button_Row()}, {5, "buttonup 1"}});
    EXPECT_EQ(MSGBox("Go on?", "Yes", "No"), 1);

    // Pressed on a button, moved off every button and released: nothing; Escape then answers 0.
    Script({{1, "move 433 " + Button_Row()},
            {2, "buttondown 1"},
            {3, "move 100 100"},
            {4, "buttonup 1"},
            {6, "type \\e"}});
    EXPECT_EQ(MSGBox("Go on?", "Yes", "No"), 0);

    // A release that chooses in the frame of a hot key decides: the mouse comes after the keys.
    Script({{1, "move 433 " + Button_Row()}, {2, "buttondown 1"}, {4, "type n"}, {4, "buttonup 1"}});
    EXPECT_EQ(MSGBox("Go on?", "Yes", "No"), 1);

    // A press alone chooses nothing.
    Script({{1, "move 512 " + Button_Row()}, {2, "buttondown 1"}, {6, "type \\e"}});
    EXPECT_EQ(MSGBox("Noted.", "OK", "XXX"), 0);

    // Left Control makes the click a right click, which the box ignores.
    Script(
        {{1, "move 512 " + Button_Row()}, {1, "keydown 162"}, {2, "buttondown 1"}, {3, "buttonup 1"}, {5, "type \\e"}});
    EXPECT_EQ(MSGBox("Noted.", "OK", "XXX"), 0);
}

TEST_F(MessageBox, HotKeysEnterAndEscape) {
    const struct {
        const char* b1;
        const char* b2;
        const char* typed;
        int32_t answer;
    } cases[] = {
        {"Yes", "No", "y", 1},    {"Yes", "No", "Y", 1},        {"Yes", "No", "n", 2},      {"Exit", "Stay", "s", 2},
        {"OK", "Ok", "o\\e", 0},  {"Yes", "Yellow", "y\\e", 0}, {"OK", "XXX", "\\n", 1},    {"OK", "XXX", "o", 1},
        {"OK", "XXX", "x\\e", 0}, {"OK", "xxx", "x", 2},        {"Yes", "No", "\\n\\e", 0}, {"OK", "XXX", "\\e", 0},
    };
    for (const auto& c : cases) {
        // One character a frame: the text is typed over successive frames.
        std::vector<std::pair<int, std::string>> lines;
        const std::string typed = c.typed;
        int frame = 1;
        for (size_t i = 0; i < typed.size(); ++i, ++frame) {
            const size_t n = typed[i] == '\\' ? 2 : 1;
            lines.push_back({frame, "type " + typed.substr(i, n)});
            i += n - 1;
        }
        Script(lines);
        EXPECT_EQ(MSGBox("Question", c.b1, c.b2), c.answer) << c.b1 << " " << c.b2 << " " << c.typed;
        plat::EndScriptedRun();
    }
}

TEST_F(MessageBox, InputPendingAtTheCallIsDropped) {
    plat::FeedText("y");
    plat::FeedButton(1, true);
    Script({{3, "type \\e"}});
    EXPECT_EQ(MSGBox("Question", "Yes", "No"), 0);

    // A key held when the box opens answers nothing by its auto-repeat; pressed again, it does.
    plat::FeedKey(plat::KEY_ENTER, true);
    Script({{2, "type \\n"}, {4, "keyup 13"}, {6, "type \\e"}});
    EXPECT_EQ(MSGBox("Noted.", "OK", "XXX"), 0);
    plat::FeedKey(78, true);  // N
    Script({{2, "type n"}, {4, "keyup 78"}, {6, "keydown 89"}, {6, "type y"}});
    EXPECT_EQ(MSGBox("Question", "Yes", "No"), 1);
}

TEST_F(MessageBox, MarkupColoursWholeWordsAndBarsBreakLines) {
    Script({{1, "type \\e"}});
    plat::StartDrawRecording();
    EXPECT_EQ(MSGBox("^This is ||*Trap *Name: &x|y", "OK", "XXX"), 0);
    const auto calls = plat::StopDrawRecording();
    struct TWord {
        std::string text;
        float x, y;
        int r, g, b;
    };
    std::vector<TWord> words;
    for (const auto& c : calls)
        if (c.kind == plat::DrawCall::Kind::Text && c.y < float(bottom_ - 60))
            words.push_back({c.text, c.x, c.y, c.state.red, c.state.green, c.state.blue});
    // The first frame's words (later frames repeat them).
    ASSERT_GE(words.size(), 8u);
    const int32_t margin = left_ + 20;
    const float t = float(top_);
    EXPECT_EQ(words[0].text, "This ");
    EXPECT_EQ(words[0].x, float(margin));
    EXPECT_EQ(words[0].y, t + 23);
    EXPECT_EQ(std::vector<int>({words[0].r, words[0].g, words[0].b}), std::vector<int>({255, 200, 10}));
    EXPECT_EQ(words[1].text, "is ");
    EXPECT_EQ(std::vector<int>({words[1].r, words[1].g, words[1].b}), std::vector<int>({255, 255, 255}));
    // Each "|" starts a line with the (empty) pending word 2 pixels low.
    EXPECT_EQ(words[2].text, "");
    EXPECT_EQ(words[2].y, t + 25 + 18);
    EXPECT_EQ(words[3].text, "");
    EXPECT_EQ(words[3].y, t + 25 + 36);
    EXPECT_EQ(words[4].text, "Trap ");
    EXPECT_EQ(words[4].y, t + 23 + 36);
    EXPECT_EQ(std::vector<int>({words[4].r, words[4].g, words[4].b}), std::vector<int>({100, 200, 255}));
    EXPECT_EQ(words[5].text, "Name: ");
    // A word that runs into "|" goes to the next line, 2 pixels low, in its colour.
    EXPECT_EQ(words[6].text, "x");
    EXPECT_EQ(words[6].x, float(margin));
    EXPECT_EQ(words[6].y, t + 25 + 54);
    EXPECT_EQ(std::vector<int>({words[6].r, words[6].g, words[6].b}), std::vector<int>({60, 255, 100}));
    // The last word follows on the same line, at the line's ordinary height, still green (no
    // blank has ended the colour).
    EXPECT_EQ(words[7].text, "y");
    EXPECT_EQ(words[7].y, t + 23 + 54);
    EXPECT_EQ(std::vector<int>({words[7].r, words[7].g, words[7].b}), std::vector<int>({60, 255, 100}));
}

TEST_F(MessageBox, TheButtonsCountStrictlyInsideTheirPictures) {
    const int32_t b = bottom_;
    const struct {
        const char* b2;
        int32_t x, y, answer;
    } cases[] = {
        {"No", 528, b - 49, 2},  {"No", 527, b - 30, 0},  {"No", 654, b - 16, 2},  {"No", 655, b - 30, 0},
        {"No", 600, b - 50, 0},  {"No", 600, b - 15, 0},  {"No", 370, b - 30, 1},  {"No", 369, b - 30, 0},
        {"No", 496, b - 30, 1},  {"No", 497, b - 30, 0},  {"No", 512, b - 30, 0},  {"XXX", 449, b - 30, 1},
        {"XXX", 448, b - 30, 0}, {"XXX", 575, b - 30, 1}, {"XXX", 576, b - 30, 0},
    };
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
        Script({{1, "move " + at}, {2, "buttondown 1"}, {3, "buttonup 1"}, {5, "type \\e"}});
        EXPECT_EQ(MSGBox("Question", "Yes", c.b2), c.answer) << c.b2 << " at " << at;
        plat::EndScriptedRun();
    }
}

TEST_F(MessageBox, ButtonPicturesLabelsAndHotKeyMarks) {
    // The right button held down for a frame, then Escape.
    Script({{1, "move 591 " + Button_Row()}, {2, "buttondown 1"}, {4, "type \\e"}});
    plat::StartDrawRecording();
    EXPECT_EQ(MSGBox("Question", "Yes", "No"), 0);
    const auto calls = plat::StopDrawRecording();
    plat::SetImageFont(GameFont);
    const struct {
        std::string label;
        int32_t left, centre;
    } buttons[] = {{"Yes", 369, 433}, {"No", 527, 591}};
    for (const auto& button : buttons) {
        const float x = float(button.centre - plat::TextWidth(button.label) / 2);
        const int32_t mark = plat::TextWidth(button.label.substr(0, 1));
        bool rest = false, pressed = false, marked = false;
        for (const auto& c : calls) {
            if (c.kind == plat::DrawCall::Kind::Image && c.x == float(button.left)) {
                EXPECT_EQ(c.y, float(bottom_ - 49)) << button.label;
                (c.frame == 0 ? rest : pressed) = true;
            }
            if (c.kind == plat::DrawCall::Kind::Text && c.text == button.label) {
                EXPECT_EQ(c.x, x) << button.label;
                const float top = c.y;
                EXPECT_TRUE(top == float(bottom_ - 44) || top == float(bottom_ - 43)) << button.label << " " << top;
                EXPECT_EQ(std::vector<int>({c.state.red, c.state.green, c.state.blue}),
                          std::vector<int>({255, 255, 255}));
                if (top == float(bottom_ - 43)) {
                    EXPECT_EQ(button.label, "No");
                }
            }
            if (c.kind == plat::DrawCall::Kind::Line && c.x == x && c.w == x + float(mark)) {
                EXPECT_EQ(c.y, c.h);
                EXPECT_TRUE(c.last_pixel);
                const float row0 = float(bottom_ - 44 + plat::TextHeight(button.label) - 1);
                EXPECT_TRUE(c.y == row0 || c.y == row0 + 1) << button.label << " " << c.y;
                marked = true;
            }
        }
        EXPECT_TRUE(rest) << button.label;
        EXPECT_EQ(pressed, button.label == "No");
        EXPECT_TRUE(marked) << button.label;
    }

    // One button, centred on column 512.
    Script({{1, "type \\e"}});
    plat::StartDrawRecording();
    EXPECT_EQ(MSGBox("Noted.", "OK", "XXX"), 0);
    bool single = false;
    for (const auto& c : plat::StopDrawRecording()) {
        if (c.kind == plat::DrawCall::Kind::Image && c.y == float(bottom_ - 49)) {
            EXPECT_EQ(c.x, 448.0f);
            single = true;
        }
        if (c.kind == plat::DrawCall::Kind::Text && c.text == "OK") {
            plat::SetImageFont(GameFont);
            EXPECT_EQ(c.x, float(512 - plat::TextWidth("OK") / 2));
        }
        EXPECT_FALSE(c.kind == plat::DrawCall::Kind::Text && c.text == "XXX");
    }
    EXPECT_TRUE(single);
}

TEST_F(MessageBox, WordsThatPassTheTextWidthStartTheNextLine) {
    const auto window = plat::LoadImage(GFXpath + "msg_window.png");
    const int32_t room = plat::ImageWidth(window) - 41;
    plat::SetImageFont(GameFont);
    // Words of "mmm " until the next one would pass the room, then one more.
    std::string line;
    while (plat::TextWidth(line + "mmm ") <= room) line += "mmm ";
    const std::string giant(size_t(room / std::max(1, plat::TextWidth("W")) + 2), 'W');
    ASSERT_GT(plat::TextWidth(giant), room);
    struct TCase {
        std::string text;
        // the word that must start a line, and its line number
        std::string last;
        int32_t line;
    } cases[] = {
        // "mmmm" is wider than "mmm ", so it passes the room after the line that fills it.
        {line + "mmmm", "mmmm", 1},
        {line + "mmmm end", "mmmm ", 1},
        // A word wider than the room is not broken; as the first word it leaves line 0 empty.
        {giant + " after", "after", 2},
        {giant, giant, 1},
    };
    for (const auto& c : cases) {
        Script({{1, "type \\e"}});
        plat::StartDrawRecording();
        EXPECT_EQ(MSGBox(c.text, "OK", "XXX"), 0);
        std::vector<plat::DrawCall> words;
        for (const auto& call : plat::StopDrawRecording())
            if (call.kind == plat::DrawCall::Kind::Text && call.y < float(bottom_ - 60)) words.push_back(call);
        ASSERT_FALSE(words.empty());
        // The first frame's drawing of that word.
        const auto last = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == c.last; });
        ASSERT_NE(last, words.end()) << c.last;
        EXPECT_EQ(last->x, float(left_ + 20)) << c.last;
        EXPECT_EQ(last->y, float(top_ + 23 + 18 * c.line)) << c.last;
    }
    // A last word that fits stays on its line, after the others.
    Script({{1, "type \\e"}});
    plat::StartDrawRecording();
    MSGBox("mmm end", "OK", "XXX");
    for (const auto& call : plat::StopDrawRecording())
        if (call.kind == plat::DrawCall::Kind::Text && call.text == "end") {
            EXPECT_EQ(call.x, float(left_ + 20 + plat::TextWidth("mmm ")));
            EXPECT_EQ(call.y, float(top_ + 23));
        }
}

// The sample world's box holds the longest texts the game shows above its buttons: the casting
// limit's explanation (two line breaks and all), the restored tree's scene, the portal anchor's
// question.
TEST_F(MessageBox, TheLongestTextsEndAboveTheButtons) {
    const std::string texts[] = {
        "*Upon *emerging, *you *see *that *the *Grandfather *Tree *has *been *restored. *Leaves *now *fill *its "
        "*branches.|||&Ulgolek: Thank you for restoring me, human. I give to you a branch; may you find a special "
        "use for the magick it contains.",
        "Due to the somatic requirements of casting a spell and your current ^Strength, you are able to only "
        "hold ^4 ^pounds while casting. Remove items from your &Weapon, &Shield, or &Gauntlets slots before "
        "casting again. ||Note: this limitation is imposed only when hostile creatures are near.",
        "You are casting ^Portal. The slot you have selected has already been anchored in 'Weeping Mountain'. "
        "Do you wish to overwrite the previous anchor with this location? ||Overwriting an anchor cannot be "
        "undone.",
    };
    for (const std::string& text : texts) {
        Script({{1, "type \\e"}});
        plat::StartDrawRecording();
        MSGBox(text, "Ok", "XXX");
        float lowest = 0;
        for (const auto& call : plat::StopDrawRecording())
            if (call.kind == plat::DrawCall::Kind::Text && !call.text.empty() && call.text != "Ok") {
                plat::SetImageFont(call.state.font);
                lowest = std::max(lowest, call.y + float(plat::TextHeight(call.text)));
            }
        EXPECT_LE(lowest, float(bottom_ - 49)) << text.substr(0, 40);
    }
}

TEST_F(MessageBox, AHeldItemShowsThePlainCursorAndAContainerNoTooltip) {
    Held_Item = std::make_shared<TItem>();
    GUI_Container = std::make_shared<TContainer>();
    // Escape leaves the box's cursor style as it was while the box ran.
    GUI_Container->Item_Pointer = 4;
    Script({{2, "type \\e"}});
    EXPECT_EQ(MSGBox("Question", "Yes", "No"), 0);
    EXPECT_EQ(Pointer->Style, 15);
    EXPECT_EQ(GUI_Container->Item_Pointer, CONTAINER_NO_SLOT);
    // An answer sets the normal cursor again.
    plat::EndScriptedRun();
    Script({{2, "type y"}});
    EXPECT_EQ(MSGBox("Question", "Yes", "No"), 1);
    EXPECT_EQ(Pointer->Style, 9);
    // Without a held item the box runs with the normal cursor.
    Held_Item.reset();
    Pointer->Style = 3;
    plat::EndScriptedRun();
    Script({{2, "type \\e"}});
    EXPECT_EQ(MSGBox("Question", "Yes", "No"), 0);
    EXPECT_EQ(Pointer->Style, 9);
}

TEST_F(MessageBox, EscapeEndsTheBoxWithoutPresentingItsFrame) {
    // The Escape comes after three presented frames; the frame that takes it is not presented.
    Script({{3, "type \\e"}});
    const int64_t before = plat::FramesPresented();
    EXPECT_EQ(MSGBox("Question", "Yes", "No"), 0);
    EXPECT_EQ(plat::FramesPresented(), before + 3);
    // A hot key's frame is presented (a new script counts its frames from 0 again).
    plat::EndScriptedRun();
    Script({{3, "type y"}});
    EXPECT_EQ(MSGBox("Question", "Yes", "No"), 1);
    EXPECT_EQ(plat::FramesPresented(), 4);
}

TEST_F(MessageBox, TheQuitQuestionOpensOverTheBox) {
    InGame = 1;
    // "Stay" returns to the outer box, which then answers.
    Script({{2, "quit"}, {5, "type s"}, {8, "type n"}});
    EXPECT_EQ(MSGBox("Go on?", "Yes", "No"), 2);
    plat::EndScriptedRun();

    // Escape in the question also returns to the box.
    Script({{2, "quit"}, {5, "type \\e"}, {8, "type y"}});
    EXPECT_EQ(MSGBox("Go on?", "Yes", "No"), 1);
    plat::EndScriptedRun();

    // "Exit" ends the program from inside two boxes.
    Script({{2, "quit"}, {5, "type e"}});
    EXPECT_THROW(MSGBox("Go on?", "Yes", "No"), TQuitProgram);
}

TEST_F(MessageBox, MissingPicturesAreFatalNamingTheFile) {
    // A graphics folder with the window but not the buttons, then one without either.
    TempFolder folder("message_box");
    std::filesystem::copy_file(GFXpath + "msg_window.png", folder.path() / "msg_window.png");
    for (const std::string& missing : std::vector<std::string>{"buttons.png", "msg_window.png"}) {
        GFXpath = (folder.path() / "").string();
        try {
            MSGBox("Question", "Yes", "No");
            ADD_FAILURE() << "no error without " << missing;
        } catch (const TFatalError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + missing + "\""), std::string::npos) << e.what();
        }
        std::filesystem::remove(folder.path() / "msg_window.png");
    }
}

}  // namespace
