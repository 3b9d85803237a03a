// The options menu over the sample game, answered by scripted input: put off while the player is
// busy, refused with an item held, the hovered bands, Escape, the return button, save and load
// left with Escape, the exit question, and the game options page (rows, values, the rating).
#include "game/options_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "sound/sound_engine.h"
#include "support/new_game_route.h"
#include "support/sample_game.h"
#include "ui/message_box.h"

namespace {

// The sample window is 420 x 400: its corner lies at (303, 185).
constexpr int32_t kX0 = 303, kY0 = 185, kW = 420;

class OptionsMenu : public SampleGame {
protected:
    OptionsMenu() : SampleGame("options_menu") {}
    void TearDown() override {
        Set_MSGBox_Answer(nullptr);
        SampleGame::TearDown();
    }
    static void Request() { SetBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU); }
    static bool Requested() { return CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU) != 0; }
    // The pointer on a button's band, and a left click there on the next frames.
    static TFrameScript Click_Button(int frame, int32_t k) {
        const int32_t y = kY0 + OPTIONS_FIRST_BUTTON_TOP + OPTIONS_BUTTON_H * (k - 1) + 20;
        return {{frame, "move 400 " + std::to_string(y)}, {frame + 1, "buttondown 1"}, {frame + 2, "buttonup 1"}};
    }
    // Releases what a script left held, so that the next script's press is a fresh one.
    static void Release() {
        plat::EndScriptedRun();
        for (int key : {27, 83, 13}) plat::FeedKey(key, false);
        for (int button : {1, 2}) plat::FeedButton(button, false);
        plat::FlushInput();
    }
    static void Run_Menu() {
        Options_Menu();
        Release();
    }
    // A script restarts the frame count, so its frames count from 0 here too.
    void Run_Script(const TFrameScript& lines) {
        plat::UseVirtualClock(0);
        Script(lines, work_.path());
    }
    static TFrameScript Join(TFrameScript a, const TFrameScript& b) {
        a.insert(a.end(), b.begin(), b.end());
        std::stable_sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        return a;
    }
};

TEST_F(OptionsMenu, ButtonBandsSpanTheWindowWithStrictEdges) {
    const TOptionsLayout l = Options_Layout(kW, 400);
    EXPECT_EQ(l.x0, kX0);
    EXPECT_EQ(l.y0, kY0);
    EXPECT_EQ(l.bx, kX0 + 210 - 130);
    struct Case {
        int32_t x, y, button;
    };
    const Case cases[] = {
        {kX0 + 1, kY0 + 79, 1}, {kX0 + 5, kY0 + 125, 1},  // beside the frame, in the band
        {kX0, kY0 + 100, 0},    {kX0 + kW - 1, kY0 + 100, 0}, {kX0 + kW - 2, kY0 + 100, 1},
        {400, kY0 + 78, 0},     {400, kY0 + 126, 0},  // the row where 1 and 2 meet
        {400, kY0 + 127, 2},    {400, kY0 + 317, 5},          {400, kY0 + 318, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Options_Hovered_Button(l, c.x, c.y), c.button) << c.x << "," << c.y;

    const Case page[] = {
        {400, kY0 + 60, 0},   {400, kY0 + 61, 1},  {400, kY0 + 79, 1},  {400, kY0 + 80, 2},
        {400, kY0 + 279, 11}, {400, kY0 + 280, 0}, {400, kY0 + 300, 0}, {400, kY0 + 321, OPTIONS_HOVER_BACK},
        {400, kY0 + 368, 0},  {kX0, kY0 + 100, 0},
    };
    for (const Case& c : page) EXPECT_EQ(Options_Page_Hovered(l, c.x, c.y), c.button) << c.x << "," << c.y;
}

TEST_F(OptionsMenu, PutOffWhileBusyRefusedWhileHolding) {
    // Busy before holding: nothing at all, the request stays.
    Request();
    Player->Action = ACTION_MELEE;
    Held_Item = std::make_shared<TItem>();
    Message_List.Clear();
    Run_Menu();
    EXPECT_TRUE(Requested());
    EXPECT_TRUE(Message_List.IsEmpty());

    Player->Action = ACTION_IDLE;
    Options_Menu();
    EXPECT_FALSE(Requested());
    EXPECT_EQ(Last_Line(), OPTIONS_HELD_ITEM_REFUSAL);
    Held_Item.reset();

    // The wand and the bash do not hold the menu back: it opens, and Escape closes it.
    for (int32_t action : {ACTION_WAND, ACTION_BASH}) {
        Player->Action = action;
        Request();
        Run_Script({{1, "keydown 27"}, {2, "keyup 27"}});
        Run_Menu();
        EXPECT_FALSE(Requested()) << action;
    }
}

TEST_F(OptionsMenu, ReturnButtonClosesAndSaveLeftWithEscapeKeepsTheRequest) {
    Request();
    Run_Script(Click_Button(1, OPTIONS_BUTTON_RETURN));
    Run_Menu();
    EXPECT_FALSE(Requested());

    // The save dialog left with Escape: the menu returns at once with the request set.
    Request();
    Run_Script(Join(Click_Button(1, OPTIONS_BUTTON_SAVE), {{6, "keydown 27"}, {7, "keyup 27"}}));
    Run_Menu();
    EXPECT_TRUE(Requested());
    // The same for the load dialog.
    Run_Script(Join(Click_Button(1, OPTIONS_BUTTON_LOAD), {{6, "keydown 27"}, {7, "keyup 27"}}));
    Run_Menu();
    EXPECT_TRUE(Requested());
    // The S key saves through the dialog too.
    Run_Script({{1, "keydown 83"}, {2, "keyup 83"}, {6, "keydown 27"}, {7, "keyup 27"}});
    Run_Menu();
    EXPECT_TRUE(Requested());
    ClearBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
}

TEST_F(OptionsMenu, ExitQuestionStayKeepsTheMenuExitStartsAnotherGame) {
    std::string asked;
    int32_t answer = 2;
    Set_MSGBox_Answer([&](const std::string& text, const std::string&, const std::string&) {
        asked = text;
        return answer;
    });
    Request();
    Run_Script(Join(Click_Button(1, OPTIONS_BUTTON_EXIT), {{6, "keydown 27"}, {7, "keyup 27"}}));
    Run_Menu();
    EXPECT_EQ(asked, OPTIONS_EXIT_QUESTION);
    EXPECT_FALSE(Requested());  // "Stay" kept it open; Escape then closed it

    // "Exit": the game is cleared and the front end starts another (New Game on its title).
    answer = 1;
    auto old_player = Player;
    Player->Name = "Leaving";
    Sound.CurrentTrack = "mountain_morning.ogg";
    Request();
    Run_Script(Join(Click_Button(1, OPTIONS_BUTTON_EXIT), New_Game_Click_Lines(10)));
    Run_Menu();
    ASSERT_TRUE(Player);
    EXPECT_NE(Player, old_player);
    EXPECT_EQ(Sys.GUI_Mode, 0);
    EXPECT_EQ(Map_Filename, "weeping_mountain");
}

TEST_F(OptionsMenu, GameOptionsPageChangesRowsAndReturnsToTheMenu) {
    const int32_t music_row_y = kY0 + 40 + OPTIONS_ROW_PITCH * OPTION_MUSIC_VOLUME + 5;
    const int32_t grid_row_y = kY0 + 40 + OPTIONS_ROW_PITCH * 7 + 5;
    Sys.GameOption[OPTION_MUSIC_VOLUME] = 30;
    Sys.GameOption[7] = 0;
    Sys.GameOption[OPTION_DETAIL] = 1;
    Request();
    Run_Script(
        Join(Click_Button(1, OPTIONS_BUTTON_PAGE), {{5, "move 400 " + std::to_string(music_row_y)},
                                                    {6, "buttondown 2"},
                                                    {7, "buttonup 2"},
                                                    {8, "move 400 " + std::to_string(grid_row_y)},
                                                    {9, "buttondown 1"},
                                                    {10, "buttondown 2"},  // both on one frame: flipped twice
                                                    {11, "buttonup 1"},
                                                    {11, "buttonup 2"},
                                                    {12, "move 400 " + std::to_string(kY0 + OPTIONS_BACK_TOP + 10)},
                                                    {13, "buttondown 2"},
                                                    {14, "buttonup 2"},
                                                    {16, "keydown 27"},
                                                    {17, "keyup 27"}}));
    Run_Menu();
    EXPECT_FALSE(Requested());
    EXPECT_EQ(Sys.GameOption[OPTION_MUSIC_VOLUME], 40);
    EXPECT_EQ(Sys.GameOption[7], 0);
    // The page set the low-detail render ranges.
    EXPECT_EQ(Sys.RendXmin, 2);
    EXPECT_EQ(Sys.RendYmax, 38);
}

TEST(GameOptionsPage, ValuesClicksAndRating) {
    Reset_Game_State();
    struct Text {
        int32_t option, value;
        const char* shown;
    };
    const Text texts[] = {{1, 80, "80%"}, {2, 0, "0%"},     {5, 1, "Yes"}, {5, 2, "No"},
                          {6, 0, "High"}, {6, -1, "High"},  {6, 1, "Low"}, {7, 3, "Yes"},
                          {9, 0, "No"},   {10, 20, "100%"}, {11, 1, "Yes"}};
    for (const Text& t : texts) EXPECT_EQ(Option_Value_Text(t.option, t.value), t.shown) << t.option << " " << t.value;

    struct Click {
        int32_t option, before;
        bool up;
        int32_t after;
    };
    const Click clicks[] = {{1, 100, true, 100},  {1, 0, false, 0},   {2, 90, true, 100}, {3, 110, true, 110},
                            {3, 110, false, 100}, {10, 20, true, 20}, {10, 0, false, 0},  {10, 5, true, 6},
                            {5, 1, true, 0},      {5, 2, false, 0},   {8, 0, false, 1}};
    for (const Click& c : clicks) {
        Sys.GameOption[size_t(c.option)] = c.before;
        Change_Option(c.option, c.up);
        EXPECT_EQ(Sys.GameOption[size_t(c.option)], c.after) << c.option << " " << c.before;
    }

    struct Rating {
        float each;
        int32_t shown;
    };
    const Rating ratings[] = {{10.0f, 9}, {11.0f, 10}, {15.0f, 14}, {16.0f, 15}};
    for (const Rating& r : ratings) {
        std::array<float, OPTIONS_FRAME_SAMPLES> samples;
        samples.fill(r.each);
        EXPECT_EQ(Performance_Rating(samples), r.shown) << r.each;
    }
    Reset_Game_State();
}

}  // namespace
