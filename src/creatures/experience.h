// Experience, the level it reaches, and the level and class titles of the player.
#pragma once

#include <cstdint>
#include <string>

class TEntity;

// The player gains experience: 5 % more with all four game rules on, capped at 699999; an amount
// above 0 is logged ("+", its integer part, " experience points.", colour 3), the experience
// tiers are set, and the first level reached beyond the level taken is announced
// (Sys.Level_Notify 1); the level itself is taken in the character editor. Amount 0 only
// rebuilds the tiers. Returns 0.
int32_t Gain_Experience(TEntity& self, float amount);
// The level (1 to 30) the creature's experience reaches; 0 from 999999 experience on.
int32_t Virtual_Level(const TEntity& self);
// The title of the level taken (Current_Level 1 to 30), else "".
std::string Level_Title(const TEntity& self);
// The title of axiom, class and sex ("Mercenary", "Valkyrie", ...), "" when one is unknown.
std::string Class_Title(const TEntity& self);
