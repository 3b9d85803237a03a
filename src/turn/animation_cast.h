// The player's spell cast, recoil from a blow and walking pace: three timelines of the animation
// pass (turn/animation_steps.h: Anim_Player_Cast, Anim_Player_Hit, Anim_Player_Walk_Pace), and
// what they need from the layers above.
#pragma once

#include <cstdint>
#include <string>

class TEntity;

// The cast: the four casting pictures from these elapsed ticks on, the spell's release at
// CAST_RELEASE_TICKS, and a recovery that ends once the 60 Hz tick exceeds the resolution's by
// CAST_RECOVERY_TICKS.
inline constexpr int32_t CAST_FRAME_TICKS[4] = {1, 20, 30, 40};
inline constexpr int32_t CAST_FIRST_FRAME = 20;  // pictures 20 to 23 of the player's sheet
inline constexpr int32_t CAST_RELEASE_TICKS = 30;
inline constexpr int32_t CAST_RECOVERY_TICKS = 12;
// The cast's stages beyond the projectile's 9 and 10 (creatures/projectiles.h): sound played,
// recovering, over.
inline constexpr int32_t CAST_STAGE_SOUNDED = 2;
inline constexpr int32_t CAST_STAGE_RECOVERING = 11;
inline constexpr int32_t CAST_STAGE_OVER = 0;
// The player's standing picture once an action ends.
inline constexpr int32_t PLAYER_STANDING_FRAME = 12;

// The message of a cast spoilt by hostile neighbours; it ends with a blank.
inline constexpr const char* CAST_FAILED_TEXT =
    "[Point-blank casting FAILED!] You have been interrupted while casting this spell. ";

// What the cast reads of the caster's Casting_Spell. The spell record belongs to the magic
// above, which gives the reader at start-up (Connect_Interface); it answers false when the caster
// has no spell. Unread (no reader, no spell) a cast counts as a spell of no realm, no failure
// and no name: the elemental sound, and resolved where it stands at its release.
struct TCastSpellFacts {
    int32_t realm = 0;
    int32_t failure = 0;
    std::string name;
};
using TCastSpellReader = bool (*)(const TEntity& caster, TCastSpellFacts& out);
// Sets the reader. It is wiring: no reset drops it.
void Set_Cast_Spell_Reader(TCastSpellReader reader);

// The projectile kind the spell of that name launches ("Spark" an "Electric" bolt, "Fireball",
// "Deep Freeze" "Frost", "Toxic Element" "Poison", "Ice Lance", "Mystic Hammer" a "Fist"), the
// name matched exactly and with its case; nullptr for a spell resolved without a flight.
const char* Cast_Projectile_Kind(const std::string& spell_name);

// The recoil: picture 18 on the pass whose elapsed ticks are exactly 1, 19 on exactly 8, and once
// more than RECOIL_TICKS have passed the player walks on (a step under way) or stands idle.
inline constexpr int32_t RECOIL_FIRST_TICK = 1;
inline constexpr int32_t RECOIL_SECOND_TICK = 8;
inline constexpr int32_t RECOIL_TICKS = 20;
inline constexpr int32_t RECOIL_FIRST_FRAME = 18;
inline constexpr int32_t RECOIL_SECOND_FRAME = 19;

// The walking pace: one walking picture (0 to 9 in a cycle) each time the millisecond clock is
// more than WALK_PACE_MS past the last pace; pictures 2 and 7 put a foot down.
inline constexpr int32_t WALK_PACE_MS = 60;
inline constexpr int32_t WALK_LAST_FRAME = 9;
inline constexpr int32_t WALK_FOOT_FRAMES[2] = {2, 7};

// Footstep surfaces: the first of the two sounds of each in SFX_Step (sound/startup_sounds.h).
inline constexpr int32_t STEP_HARD = 0;
inline constexpr int32_t STEP_SOFT = 2;
inline constexpr int32_t STEP_INDOOR = 4;
inline constexpr int32_t STEP_WOOD = 7;

// The surface of a footstep onto map cell `tile` (a tile outside the map counts as cell 0): soft
// for a ground below 17 or of 20 or 28, wood for 33 to 39, whatever the zone; else indoor in a
// zone without the outdoor flag and hard out of doors.
int32_t Footstep_Surface(int32_t tile);
