// The final score screen that ends a game: the score of the game worked out once as it opens (seven
// components, the challenges' bonus, the difficulty's points), then the score table, the
// challenges met, the play record and the hero's lines, redrawn every frame until the player holds
// Escape.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class TInventory;

// The components of the base score, in the order of the screen's table.
inline constexpr size_t SCORE_EXPERIENCE = 0;
inline constexpr size_t SCORE_LOOT = 1;
inline constexpr size_t SCORE_QUESTS = 2;
inline constexpr size_t SCORE_SKILLS = 3;
inline constexpr size_t SCORE_ATTRIBUTES = 4;
inline constexpr size_t SCORE_SPELLS = 5;
inline constexpr size_t SCORE_SECRETS = 6;
inline constexpr size_t SCORE_COMPONENTS = 7;

// The challenge lines the screen wraps its list into; four are drawn.
inline constexpr size_t SCORE_CHALLENGE_LINES = 5;
inline constexpr size_t SCORE_CHALLENGE_LINES_DRAWN = 4;
// The play record's texts: the left column's six, then the right column's.
inline constexpr size_t PLAY_RECORD_TEXTS = 12;

// Everything the screen shows of the game's score, worked out when it opens.
struct TFinalScore {
    std::array<int32_t, SCORE_COMPONENTS> Component{};
    int32_t Base = 0;               // the sum of the components
    int32_t Challenge_Bonus = 0;    // the shares of the base earned by the challenges met
    int32_t Difficulty = 0;         // percent, -20 to +20 by the number of rules on
    int32_t Difficulty_Points = 0;  // that percentage of the base, negative when it is
    int32_t Final = 0;              // base + challenge bonus + difficulty points
    int32_t Secrets = 0;            // secret areas found, 0 to 30
    std::string Hero_Line;          // "<name> the <class title>"
    std::string Level_Line;         // "Level <n> <level title>"
};

// The score of the running game (Player, PInv and Sys), which it only reads. Without a hero or an
// inventory their parts count nothing.
TFinalScore Final_Score();
// What the hero carries is worth: every item in the pack, equipment and belt (a stack at its
// value per piece), and the gold.
int32_t Loot_Worth(const TInventory& inventory);
// The challenges' shares of the base score, each share truncated by itself.
int32_t Challenge_Bonus(int32_t base, int32_t challenges);
// -20 plus 10 for each of the four game rules switched on.
int32_t Difficulty_Modifier(int32_t rules);
// The modifier's percentage of the base score, truncated toward zero.
int32_t Difficulty_Points(int32_t base, int32_t modifier);

// The challenges met (bits 1 to 13), their entries wrapped into lines: a line takes entries until
// it is wider than 460 pixels in the current font. No challenge met gives one line saying so.
std::array<std::string, SCORE_CHALLENGE_LINES> Score_Challenge_Lines(int32_t challenges);
// The line that tells how to leave the screen, naming the capture key's character.
std::string Score_Esc_Hint(int32_t capture_key);
// The play record for the seconds played and the secrets found, from the game's clock and
// statistics: hours, turns, days, hardest blow, kills, the three kinds of kill with their shares,
// best lock, best trap, quests completed, secrets.
std::array<std::string, PLAY_RECORD_TEXTS> Play_Record_Texts(int32_t play_seconds, int32_t secrets);

// Shows the final score screen until Escape is held at the end of a frame; changes no game state
// but the cursor style, which it leaves at none. A missing picture is told on standard error and
// left out. Returns 0.
int32_t Rank();
