// What the game's statistics (Sys.GameStats) count over a whole game, and the figures both the
// statistics window and the final score screen show from them: the time played and the shares of
// the kinds of kill.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Entries of Sys.GameStats. 1 to 8 travel in every saved game and are zeroed when a game is
// cleared; 9 is the statistics window's own count, made afresh each time it opens.
inline constexpr size_t GAMESTAT_HARDEST_BLOW = 1;      // largest physical blow of the hero's
inline constexpr size_t GAMESTAT_KILLS = 2;             // creatures the hero killed or crushed
inline constexpr size_t GAMESTAT_ARROW_KILLS = 3;       // of those, by arrows
inline constexpr size_t GAMESTAT_SPELL_KILLS = 4;       // of those, by spells
inline constexpr size_t GAMESTAT_PORTCULLIS_KILLS = 5;  // of those, by a portcullis
inline constexpr size_t GAMESTAT_BEST_LOCK = 6;         // highest lock level picked, 0 none
inline constexpr size_t GAMESTAT_BEST_TRAP = 7;         // highest trap kind disarmed, 0 none
inline constexpr size_t GAMESTAT_QUESTS_COMPLETED = 8;  // journal quests finished
inline constexpr size_t GAMESTAT_SECRETS = 9;           // secret areas found (the window's count)
inline constexpr size_t GAMESTAT_LAST_KEPT = GAMESTAT_QUESTS_COMPLETED;

// Whole seconds of play of the running game: those up to its last save or load and those of the
// stretch since (ticks of the 60 Hz timer over 60, truncated).
int32_t Play_Seconds();

// The arrow, spell and portcullis kills as whole percent of all kills: the share held in single
// precision, times 100, truncated (so 7 of 10 gives 69); 0 while either count is 0.
std::array<int32_t, 3> Kill_Shares();

// The best lock picked and the best trap disarmed as the screens show them: "None" while the
// statistic is 0, else the kind's name between double quotes.
std::string Best_Lock_Text();
std::string Best_Trap_Text();
