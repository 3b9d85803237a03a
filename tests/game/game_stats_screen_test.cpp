// The statistics and challenges screen's values: the kill shares, the hours played, the rows
// under the pointer, the sections of "challenges.txt" and the developer's travel records.
#include "game/game_stats_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/config_file.h"
#include "core/program_state.h"
#include "core/system.h"
#include "core/travel_points.h"
#include "support/damaged_files.h"
#include "support/game_state.h"

namespace {

// Every test rewrites globals such as Sys.GameStats, DATpath and QT_Location, so the state is
// reset before and after each one to keep the cases apart.
class GameStats : public ::testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }
    void TearDown() override { Reset_Game_State(); }
};

TEST_F(GameStats, SharesAreWholePercentOfTheKills) {
    struct Case {
        int32_t kills, arrows, magic, portcullis;
        std::array<int32_t, 3> shares;
    };
    // Shares are truncated, not rounded: 1 of 3 kills gives 33 and 2 of 3 gives 66. Zero kills
    // gives all zeros even when the arrow count is 4.
    for (const Case c : {Case{0, 0, 0, 0, {0, 0, 0}}, Case{10, 8, 0, 2, {80, 0, 20}}, Case{3, 0, 1, 0, {0, 33, 0}},
                         Case{3, 3, 2, 0, {100, 66, 0}}, Case{0, 4, 0, 0, {0, 0, 0}},
                         // The single-precision share of 7 in 10 lies just below 0.7.
                         Case{10, 7, 0, 0, {69, 0, 0}}}) {
        // Index 2 holds the total kills and indices 3 to 5 hold the arrow, magic and portcullis
        // kills, in the Case's field order. The three shares come out in that same order.
        Sys.GameStats[2] = c.kills;
        Sys.GameStats[3] = c.arrows;
        Sys.GameStats[4] = c.magic;
        Sys.GameStats[5] = c.portcullis;
        EXPECT_EQ(Kill_Shares(), c.shares) << c.kills;
    }
}

TEST_F(GameStats, HoursPlayedWithOneDecimal) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // 1200 seconds is a third of an hour and shows as 0.3. 36180 seconds is 10.05 hours and is
    // expected as 10.1. The text always has one decimal followed by the word hours.
    for (const Case c : {Case{0, "0.0 hours"}, Case{1200, "0.3 hours"}, Case{3600, "1.0 hours"},
                         Case{5400, "1.5 hours"}, Case{36000 + 180, "10.1 hours"}}) {
        EXPECT_EQ(Hours_Played_Text(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(GameStats, RowsUnderThePointer) {
    struct Case {
        int32_t x, y, row;
    };
    // Rows take x from 213 to 419 inclusive and y from 299 to 544. A y of 315 is still row 0,
    // while 316 begins row 1. Any point outside gives -1.
    for (const Case c :
         {Case{213, 299, 0}, Case{212, 299, -1}, Case{419, 316, 1}, Case{420, 316, -1}, Case{300, 298, -1},
          Case{300, 315, 0}, Case{300, 316, 1}, Case{300, 544, 13}, Case{300, 545, -1}}) {
        EXPECT_EQ(Challenge_Row(c.x, c.y), c.row) << c.x << "," << c.y;
    }
}

TEST_F(GameStats, ChallengeSectionsGoToTheLog) {
    // Sections are split at lines of ---, and the carriage return before a newline is dropped. A
    // section's first line gets 5. Every other line gets 3 with a "- " prefix, unless it is empty.
    // An index past the last section gives nothing.
    const std::string text = "The First\r\nline one\n---\nThe Second\n\nsecond line\n---\nThird";
    using Lines = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(Challenge_Lines(text, 0), (Lines{{"The First", 5}, {"- line one", 3}}));
    EXPECT_EQ(Challenge_Lines(text, 1), (Lines{{"The Second", 5}, {"", 3}, {"- second line", 3}}));
    EXPECT_EQ(Challenge_Lines(text, 2), (Lines{{"Third", 5}}));  // any line beginning with "T"
    EXPECT_TRUE(Challenge_Lines(text, 5).empty());
}

TEST_F(GameStats, AnUnusableChallengesFileIsToldWithItsReason) {
    const TempFolder data("challenges");
    // The trailing slash matters because the expected message joins DATpath and the file name
    // directly.
    DATpath = data.string() + "/";
    Language = "english";
    // Each damaged variant replaces challenges.txt in turn. The read must fail and report the path
    // followed by that variant's reason.
    for (const DamagedFile& d : Damaged_Files(plat::DataKind::Text)) {
        Make_Damaged(data / "challenges.txt", d.kind, plat::DataKind::Text);
        Expect_Told(DATpath + "challenges.txt: " + d.reason, d.name, [] {
            std::string text;
            EXPECT_FALSE(Read_Challenges(text));
        });
    }
}

TEST_F(GameStats, TravelRecordsNamingNoPointDrawNoRow) {
    QT_Location[0] = "Rockhammer";
    QT_Location[2] = "The Seawardens";
    // Point 1 at level 3 after 2 hours and 25 minutes; a record of point 0 and one of point 12
    // name no point; a cut record is left out.
    const std::string dna = std::string{char(65), char(67), char(66), char(69)} + "@ABC" +
                            std::string{char(76), 'A', 'A', 'A'} + std::string{char(67), char(64 + 9), 'A', 'L'} + "AB";
    const auto rows = Travel_Record_Rows(dna);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Rockhammer", "Lev: 3, Time: 2h25m"}));
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"The Seawardens", "Lev: 9, Time: 1h60m"}));
}

}  // namespace
