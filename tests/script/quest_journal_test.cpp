// The quest journals' lines: which quests each lists, the name lines by state, the word wrap at
// 390 pixels and the shortened completed names; and the scrolling's limits.
#include "script/quest_journal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/quest_texts.h"
#include "core/system.h"
#include "support/game_state.h"

namespace {

// Ten pixels a character: the widths are easy to reckon.
int32_t Width(const std::string& text) {
    return int32_t(text.size()) * 10;
}

class QuestJournal : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Reset_Quest_Texts();
    }
    void TearDown() override {
        Reset_Quest_Texts();
        Reset_Game_State();
    }
    static void Quest(int32_t n, int32_t state, const std::string& name, const std::string& text) {
        Sys.Quest[size_t(n)] = state;
        Quest_NA[size_t(n)] = name;
        Quest_TX[size_t(n)] = text;
    }
    static std::vector<std::string> Shown(const TJournalLines& lines) {
        return std::vector<std::string>(lines.Line.begin(), lines.Line.begin() + lines.Last + 1);
    }
};

TEST_F(QuestJournal, WhichQuestsEachWindowListsAndTheirNameLines) {
    Quest(1, 1, "Rats", "Clear the cellar.");
    Quest(2, 9, "Lost Ring", "Found it.");
    Quest(3, -1, "Old Debt", "Too late.");
    Quest(4, -2, "Errand", "Given up.");
    Quest(5, -3, "Update", "Things changed.");
    Quest(6, 10, "Done Early", "Never seen.");
    Quest(7, 4, "", "Nameless step.");
    Quest(8, 1, "No Text", "");
    Quest(100, 1, "Flag", "A story flag.");
    EXPECT_EQ(Shown(Build_Journal_Lines(true, Width)),
              (std::vector<std::string>{"Rats", "Clear the cellar.", "", "", "Nameless step."}));
    EXPECT_EQ(
        Shown(Build_Journal_Lines(false, Width)),
        (std::vector<std::string>{"Lost Ring [Completed]", "Found it.", "", "Old Debt [Cannot complete]", "Too late.",
                                  "", "Errand [Quest abandoned]", "Given up.", "", "Things changed."}));
    EXPECT_EQ(Build_Journal_Lines(true, Width).Line.size(), 100u);
    EXPECT_EQ(Build_Journal_Lines(false, Width).Line.size(), 300u);

    Reset_Game_State();
    const TJournalLines none = Build_Journal_Lines(true, Width);
    EXPECT_EQ(none.Last, 0);
    EXPECT_TRUE(none.Line[0].empty());
}

TEST_F(QuestJournal, WordWrapAndShortenedNames) {
    // A word that brings the line to exactly 390 pixels breaks when a blank follows it; the text's
    // last word joins at 390.
    const std::string a36(36, 'a');
    Quest(1, 1, "A", "c " + a36 + " b");
    Quest(2, 1, "B", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" + std::string(" ") + "yyy");  // 35 + 1 + 3: 390, last word
    EXPECT_EQ(Shown(Build_Journal_Lines(true, Width)),
              (std::vector<std::string>{"A", "c ", a36 + " b", "", "B", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx yyy"}));
    // A completed name that passes 460 pixels is cut to fit with "...[Completed]".
    Reset_Game_State();
    Quest(3, 9, std::string(40, 'n'), "t");
    Quest(4, 9, std::string(34, 'n'), "t");  // 34 + 12 = 46 characters: fits
    Quest(5, -2, std::string(60, 'n'), "t");
    const TJournalLines lines = Build_Journal_Lines(false, Width);
    EXPECT_EQ(lines.Line[0], std::string(32, 'n') + "...[Completed]");
    EXPECT_EQ(lines.Line[3], std::string(34, 'n') + " [Completed]");
    EXPECT_EQ(lines.Line[6], std::string(60, 'n') + " [Quest abandoned]");
}

TEST_F(QuestJournal, ScrollingStopsAtBothEnds) {
    using C = TJournalChoice;
    struct Case {
        C choice;
        int32_t top, bottom, last, expected;
    };
    for (const Case c : {
             Case{C::PageDown, 0, 24, 24, 0},  // exactly 25 lines: nothing moves
             Case{C::LineDown, 0, 24, 24, 0},
             Case{C::WheelDown, 0, 24, 24, 0},
             Case{C::PageDown, 0, 24, 25, 1},   // 26 lines: one, not 25
             Case{C::WheelDown, 0, 24, 25, 1},  // one left: 1, not 2
             Case{C::WheelDown, 0, 24, 40, 2},
             Case{C::PageDown, 0, 24, 80, 25},
             Case{C::PageUp, 10, 34, 80, 0},
             Case{C::PageUp, 30, 54, 80, 5},
             Case{C::WheelUp, 1, 25, 80, 0},
             Case{C::LineUp, 0, 24, 80, 0},
             Case{C::LineUp, 3, 27, 80, 2},
             Case{C::Close, 3, 27, 80, 3},
         }) {
        EXPECT_EQ(Journal_Scroll(c.choice, c.top, c.bottom, c.last), c.expected)
            << int(c.choice) << " " << c.top << " " << c.last;
    }
}

}  // namespace
