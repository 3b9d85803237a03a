// The text-entry window of "user_input": the keys it takes and ignores, and whole entries on a
// headless screen answered by scripted typing, one character a frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/system.h"
#include "platform/timers.h"
#include "script/parse_script.h"
#include "script/text_entry.h"
#include "support/modal_screen.h"
#include "support/sample_world.h"

namespace {

TEST(TextEntry, EachTypedCodeEditsTheText) {
    struct Case {
        const char* before;
        int32_t c;
        TTextEntryKey key;
        const char* after;
    };
    const Case cases[] = {
        {"", 'A', TTextEntryKey::Added, "A"},    // capitals stay
        {"A", 'z', TTextEntryKey::Added, "Az"},  // 122, the last taken
        {"A", ' ', TTextEntryKey::Added, "A "},  // 32, the first
        {"Az", 8, TTextEntryKey::Removed, "A"},   {"A", 8, TTextEntryKey::Removed, ""},
        {"", 8, TTextEntryKey::None, ""},  // nothing to take off: no sound
        {"Az", 13, TTextEntryKey::Enter, "Az"},   {"", 13, TTextEntryKey::Enter, ""},
        {"Az", 27, TTextEntryKey::Escape, ""},  // Escape throws the text away
        {"A", 0, TTextEntryKey::None, "A"},     // nothing typed
        {"A", '{', TTextEntryKey::None, "A"},   // braces, bar and tilde are not taken
        {"A", '~', TTextEntryKey::None, "A"},     {"A", 9, TTextEntryKey::None, "A"},     // Tab
        {"A", 127, TTextEntryKey::None, "A"},     {"A", 0xE9, TTextEntryKey::None, "A"},  // letters past ASCII
        {"A", 0x1F600, TTextEntryKey::None, "A"}, {"A", -5, TTextEntryKey::None, "A"},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        EXPECT_EQ(Text_Entry_Key(text, c.c), c.key) << c.c;
        EXPECT_EQ(text, c.after) << c.c;
    }
}

class TextEntryWindow : public ModalScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ModalScreen::SetUp());
        Test_Player("Ada", 5050, 30);
        Sys._10hz = std::make_shared<plat::Timer>(10.0);  // the quill's blink
    }
    // The next `n` draws of the generator from `seed`.
    static std::vector<int32_t> Draws(int32_t seed, int n) {
        SeedRnd(seed);
        std::vector<int32_t> v;
        for (int i = 0; i < n; ++i) v.push_back(Rand(1, 1000));
        return v;
    }
};

TEST_F(TextEntryWindow, TypedTextIsLeftForTheScriptOneCharacterAFrame) {
    Sys.user_input = "old answer";  // emptied when the window opens
    // Two characters queued in one frame show on two frames; braces and Backspace on an empty
    // text change nothing.
    Script({{1, "type {\\b"}, {3, "type Elm"}, {7, "type \\bder~"}, {12, "type oak"}, {16, "type \\n"}});
    SeedRnd(41);
    Parse_Script("user_input (Name the oldest tree) msg (after)", 0, 0, 1);
    EXPECT_EQ(Sys.user_input, "Elderoak");
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"after"});
    // One draw for each of the nine characters taken; none for Backspace, braces, tilde or Enter.
    const std::vector<int32_t> next = {Rand(1, 1000), Rand(1, 1000)};
    const std::vector<int32_t> want = Draws(41, 11);
    EXPECT_EQ(next, std::vector<int32_t>(want.begin() + 9, want.end()));
}

TEST_F(TextEntryWindow, EscapeDiscardsAndNoLimitCutsALongText) {
    Script({{1, "type abc"}, {5, "type \\e"}});
    Parse_Script("user_input (Password?)", 0, 0, 1);
    EXPECT_EQ(Sys.user_input, "");

    // Far wider than the paper: kept whole.
    const std::string long_text(120, 'w');
    Script({{1, "type " + long_text}, {125, "type \\n"}});
    Parse_Script("user_input", 0, 0, 1);
    EXPECT_EQ(Sys.user_input, long_text);
}

}  // namespace
