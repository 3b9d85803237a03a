// The names and descriptions of the trap kinds and the names of the lock kinds, with the
// sentences the game builds from them. A kind is the Trap or Lock value of an object cell's
// extended record; kind 0 (the empty text) is "no trap" or "no lock". Built once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t TRAP_KINDS = 10;
inline constexpr int32_t LOCK_KINDS = 13;

// By trap kind 1 to 10, from the easiest to disarm to the hardest.
extern std::array<std::string, TRAP_KINDS + 1> Trap_Name;
// What the player feels when a trap of the kind goes off next to them.
extern std::array<std::string, TRAP_KINDS + 1> Trap_Description;
// By lock kind 1 to 13: a phrase completing "This object is secured with ". Kinds 1 to 10 are
// pickable locks in rising quality, 11 and 12 open only by key (or spell), 13 is a combination.
extern std::array<std::string, LOCK_KINDS + 1> Lock_Name;

// Fills the three tables. Start-up calls it once; calling it again writes the same texts.
void Init_Trap_Lock_Texts();
// Empties the three tables, as before start-up.
void Reset_Trap_Lock_Texts();

// The texts of a kind; the empty text for 0 and for any kind the tables do not hold (a damaged
// zone file or saved game can carry one).
const std::string& Trap_Name_Of(int32_t kind);
const std::string& Trap_Description_Of(int32_t kind);
const std::string& Lock_Name_Of(int32_t kind);

// "A trap has been sprung: " and the trap's name in capital letters (logged when it hits the player).
std::string Trap_Sprung_Text(int32_t kind);
// The question asked before disarming a discovered trap, on an object or on a bare floor;
// `chance` is the chance of success in percent as the caller worked it out.
std::string Disarm_Question_Text(int32_t kind, bool on_object, int32_t chance);
// "[LOCKED] This object is secured with " and the lock's name, ending in ".".
std::string Locked_Text(int32_t kind);
// The question asked before picking a lock, with the lock rating (the kind) and the chance in
// percent.
std::string Pick_Question_Text(int32_t kind, int32_t chance);
// The best lock picked and the best trap disarmed, as the statistics and score screens show them:
// "None" for 0, else the name between double quotes. A value that names no kind (only a damaged
// saved game holds one) also shows "None".
std::string Best_Lock_Text(int32_t kind);
std::string Best_Trap_Text(int32_t kind);
