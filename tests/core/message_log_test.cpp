#include "core/message_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/font.h"

namespace {

class MessageLog : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Message_Log_Globals();
        plat::RegisterEmbeddedFonts();
        // The game's font for "english", named as the start-up names it.
        font_ = plat::LoadFont("incbin::resources/tw.ttf", 14, true);
        ASSERT_TRUE(font_);
        Set_Message_Font(&font_);
        plat::SetImageFont(font_);
    }
    void TearDown() override {
        Reset_Message_Log_Globals();
        Set_Message_Lines_Added(nullptr);
        Set_Message_Font(nullptr);
        font_.reset();
        plat::ResetDrawState();
    }
    // The log's lines, oldest first (the order in which a wrapped text reads).
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& line : Message_List) out.insert(out.begin(), line->TextLine);
        return out;
    }
    static int Width(const std::string& text) {
        plat::SetImageFont(font_);
        return plat::TextWidth(text);
    }
    static inline std::shared_ptr<plat::Font> font_;
};

TEST_F(MessageLog, NewestFirstInTheColourOfItsCode) {
    const int32_t colours[][4] = {{1, 250, 180, 120}, {2, 250, 100, 100}, {3, 160, 160, 260},
                                  {4, 150, 250, 150}, {5, 222, 222, 222}, {6, 120, 120, 120},
                                  {7, 200, 90, 180},  {0, 0, 0, 0},       {8, 0, 0, 0}};
    for (const auto& c : colours) {
        EXPECT_EQ(Add_Message("line " + std::to_string(c[0]), c[0]), 0);
        const auto line = Message_List.First();
        EXPECT_EQ(line->TextLine, "line " + std::to_string(c[0]));
        EXPECT_EQ(line->mR, c[1]);
        EXPECT_EQ(line->mG, c[2]);
        EXPECT_EQ(line->mB, c[3]);
    }
    EXPECT_EQ(Message_List.Count(), 9);
}

TEST_F(MessageLog, EmptyTextsAndBlanksAreLinesOfTheirOwn) {
    Add_Message("", 4);
    Add_Message(" ", 4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"", " "}));
}

// Finds a text whose first line, trailing blank included, is exactly `target` pixels wide: some
// words and a last word of varied letters. Empty when the font allows no such text.
std::string Line_Of_Width(int target, int (*width)(const std::string&)) {
    const std::string words = "The quick brown fox jumps over the lazy dog and keeps on running along ";
    std::string base;
    while (width(base + words) < target - 120) base += words;
    for (int m = 0; m < 30; ++m)
        for (int i = 0; i < 60; ++i) {
            const std::string line = base + std::string(size_t(m), 'm') + std::string(size_t(i), 'i') + "x ";
            if (width(line) == target) return line;
        }
    return {};
}

TEST_F(MessageLog, WrapsAtExactly680PixelsAndOnlyAtBlanks) {
    const std::string line = Line_Of_Width(680, &MessageLog::Width);
    ASSERT_FALSE(line.empty()) << "no line of exactly 680 pixels";
    // 680 pixels with the trailing blank stays one line; the next word starts the next.
    Add_Message(line + "end", 2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{line, "end"}));

    // One pixel more (a wider last word) and that word moves to the second line.
    Reset_Message_Log_Globals();
    const std::string last_word = line.substr(line.rfind(' ', line.size() - 2) + 1);
    std::string wider = line.substr(0, line.size() - last_word.size()) + "W" + last_word;
    ASSERT_GT(Width(wider), 680);
    Add_Message(wider + "end", 2);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], line.substr(0, line.size() - last_word.size()));
    EXPECT_EQ(lines[1], "W" + last_word + "end");

    // The last word is measured without a blank: a line that fits only without it stays whole.
    Reset_Message_Log_Globals();
    const std::string without_blank = line.substr(0, line.size() - 1);
    Add_Message(without_blank, 2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{without_blank}));
}

TEST_F(MessageLog, LongTextsCutAtBlanksReadTopToBottom) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "word" + std::to_string(i) + " ";
    text += "last";
    Add_Message(text, 5);
    const auto lines = Lines();
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(Width(lines[i]), 680) << i;
        if (i + 1 < lines.size()) {
            EXPECT_EQ(lines[i].back(), ' ') << i;
        }
        joined += lines[i];
    }
    EXPECT_EQ(joined, text);
}

TEST_F(MessageLog, AWordWiderThanALineIsCutWhereItStopsFitting) {
    const std::string giant(300, 'W');
    const std::string text = "Before " + giant + " after";
    Add_Message(text, 1);
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].empty()) << i;
        EXPECT_LE(Width(lines[i]), 680) << i;
        joined += lines[i];
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(lines[0], "Before ");
    // Every piece of the word but the last is as long as fits: one more letter would not.
    EXPECT_GT(Width(lines[1] + "W"), 680);

    // A text of one such word alone starts on its first line, not after an empty one.
    Reset_Message_Log_Globals();
    Add_Message(giant, 1);
    EXPECT_EQ(Lines().front(), lines[1]);
}

TEST_F(MessageLog, KeepsTheSixtyNewestLines) {
    for (int i = 0; i < 60; ++i) Add_Message("old " + std::to_string(i), 5);
    // A one-line message drops the oldest line alone.
    Add_Message("old 60", 5);
    ASSERT_EQ(Message_List.Count(), 60);
    EXPECT_EQ(Lines().front(), "old 1");
    EXPECT_EQ(Lines().back(), "old 60");
    Reset_Message_Log_Globals();
    for (int i = 0; i < 60; ++i) Add_Message("old " + std::to_string(i), 5);
    std::string three;
    for (int i = 0; i < 45; ++i) three += "three ";
    Add_Message(three + "end", 5);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 60u);
    // A message of several lines drops as many of the oldest lines.
    int wrapped = 0;
    for (const auto& l : lines) wrapped += l.rfind("three", 0) == 0 ? 1 : 0;
    ASSERT_GE(wrapped, 2);
    EXPECT_EQ(lines[0], "old " + std::to_string(wrapped));
    EXPECT_EQ(lines[size_t(59 - wrapped)], "old 59");
}

int32_t g_added = 0;
TEST_F(MessageLog, TellsThePanelHowManyLinesCame) {
    g_added = 0;
    Set_Message_Lines_Added([](int32_t lines) { g_added += lines; });
    Add_Message("one", 5);
    EXPECT_EQ(g_added, 1);
    std::string three;
    for (int i = 0; i < 45; ++i) three += "three ";
    Add_Message(three, 5);
    EXPECT_EQ(g_added, 1 + Message_List.Count() - 1);
}

}  // namespace
