// The F1 shortcut list: its key column with the default bindings and changed ones, and the loop's
// end tests (a character waiting after the present, F1 again, the left or right button), which a
// character typed before F1, the middle button and the wheel do not meet.
#include "game/keyboard_shortcuts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "support/sample_game.h"

namespace {

class ShortcutList : public SampleGame {
protected:
    ShortcutList() : SampleGame("shortcut_list") {}
    // The frames the list presents for the script.
    int64_t Frames_Shown(const TFrameScript& lines) {
        // A script restarts the frame count: its frames count from 0 here too.
        plat::UseVirtualClock(0);
        Script(lines, work_.path());
        const int64_t before = plat::FramesPresented();
        Keyboard_Shortcut_List();
        plat::EndScriptedRun();
        for (int button : {1, 2, 3}) plat::FeedButton(button, false);
        plat::FeedKey(plat::KEY_F1, false);
        plat::FlushInput();
        return plat::FramesPresented() - before;
    }
};

TEST_F(ShortcutList, KeyColumnFollowsTheBindings) {
    std::string column;
    for (const TShortcutEntry& e : SHORTCUT_LIST) column += Shortcut_Key_Text(e) + "|";
    EXPECT_EQ(column, "t|i|e|s|q|m|a|c|Enter|p|w|Space|Tab|x|g|k|l|z|Left Shift|F1|F2|F3|F4|Left Mouse|Right Mouse|");
    Sys.Key_Torch = 'T';
    Sys.Key_Camp = 9;
    Sys.Key_PassTurn = 13;
    EXPECT_EQ(Shortcut_Key_Text(SHORTCUT_LIST[0]), "T");
    EXPECT_EQ(Shortcut_Key_Text(SHORTCUT_LIST[7]), "Tab");
    EXPECT_EQ(Shortcut_Key_Text(SHORTCUT_LIST[11]), "Enter");
    EXPECT_EQ(Shortcut_Key_Text(SHORTCUT_LIST[12]), "Tab");  // fixed, whatever the bindings
}

TEST_F(ShortcutList, ClosesOnAWaitingCharacterF1OrAButton) {
    Message_List.Clear();
    struct Case {
        const char* what;
        TFrameScript lines;
        int64_t frames;
    };
    const Case cases[] = {
        // Input comes with a present: a character or F1 is there for the end tests of that pass,
        // a button for the pointer's poll of the next.
        {"typed", {{3, "type a"}}, 3},
        {"F1 again", {{4, "keydown 112"}}, 4},
        {"left button", {{1, "buttondown 1"}}, 2},
        {"right button", {{2, "buttondown 2"}}, 3},
        {"middle button and wheel, then Escape", {{1, "buttondown 3"}, {2, "wheel 2"}, {5, "type \\e"}}, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(Frames_Shown(c.lines), c.frames) << c.what;
    EXPECT_EQ(Last_Line(), SHORTCUT_OPENING_LINE);

    // A character typed before F1 is flushed at the opening.
    plat::FeedText("zz");
    EXPECT_EQ(Frames_Shown({{2, "buttondown 1"}}), 3);
    // Space held since before the list: the spaces of its auto-repeat are no press.
    plat::FeedKey(32, true);
    EXPECT_EQ(Frames_Shown({{2, "type \\s"}, {3, "keyup 32"}, {5, "type a"}}), 5);
}

}  // namespace
