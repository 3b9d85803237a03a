// The game statistics and challenges screen: a modal screen opened from the interface bar that
// shows the time played, the clock, nine statistics and the thirteen challenges' marks; a press on
// a challenge's row writes its description from "challenges.txt" to the message log.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/game_stats.h"

// The quest-table entry that notes the screen's introduction was shown (once in a game).
inline constexpr size_t QUEST_STATS_INTRO_SHOWN = 103;

// Runs the statistics and challenges screen until the player closes it (Escape, a left press
// outside the rows or the right button held outside them). A missing picture is told on standard
// error and not drawn. Returns 0.
int32_t Game_Stats_Screen();

// The first row's text for the seconds played: hours with one decimal.
std::string Hours_Played_Text(int32_t seconds);
// The challenge row (0 to 13) under the pointer, -1 outside the rows.
int32_t Challenge_Row(int32_t x, int32_t y);
// The log lines of section `row` of the text of "challenges.txt", with their colours: "T" lines
// as written in 5, others after "- " in 3, empty lines empty in 3. None for a missing section.
std::vector<std::pair<std::string, int32_t>> Challenge_Lines(const std::string& text, int32_t row);
// The text of "challenges.txt": the language folder's first unless the language is "english",
// else the data folder's. False when neither can be used: a file that cannot be read or holds no
// text (empty, binary) is told with its path and the reason, on standard error and in the log.
bool Read_Challenges(std::string& text);
// The developer list of quick-travel records from the player's DNA: each row's point name and
// "Lev: ..., Time: ..." text; a record naming no quick-travel point gives no row.
std::vector<std::pair<std::string, std::string>> Travel_Record_Rows(const std::string& dna);
