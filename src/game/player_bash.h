// The player's blow at a map object or shot at an archery target.
#pragma once

#include <cstdint>

// Resolves the strike of an attack begun by Bash_INIT (creatures/attack_start.h) at Player.Target_Tile: damage to
// the object by the weapon's damage type (sore bare fists without Unarmed Combat), or a scored
// shot at an archery target with a bow or a thrown weapon; the bash sound, weapon wear, the crime
// mark for doors and containers; clears FLAG bit 29. A tile without a record only clears the
// bit. Returns 0.
int32_t Player_Bash();

// The chance shown for a shot at an archery target (percent) and the roll's upper bound T, from
// the distance (map units) and the weapon skill.
struct TArcheryOdds {
    int32_t feet = 0;
    int32_t inches = 0;
    int32_t bound = 0;
    int32_t percent = 0;
};
TArcheryOdds Archery_Odds(double distance, int32_t skill);
