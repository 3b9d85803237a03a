// God mode's rating of a fight with the creature under the pointer: how many attacks each side
// needs to bring the other's full hit points down, and the challenge label made of their
// difference, drawn beside the pointer.
#pragma once

#include <cstdint>
#include <string>

class TEntity;

// The player's attacks count at 0.007 of the hit term, the creature's at 0.01.
inline constexpr float PLAYER_HIT_FACTOR = 0.007f;
inline constexpr float CREATURE_HIT_FACTOR = 0.01f;

struct TFightEstimate {
    float player = 0;           // the player's attacks (or casts of the readied spell) to kill the creature
    float creature = 0;         // the creature's attacks to kill the player
    std::string spell;          // the readied spell's name when the spell table holds it, else empty
    int32_t spell_matches = 0;  // how many entries of the spell table carry that name
};

// The two estimates. The hit term is 50 + 3 x the attacker's NET_TOHIT - 2 x the defender's
// NET_AR, unclamped; each estimate is the defender's MAX_HP over (the attacker's NET_DAMAGE x the
// hit term x its factor), in single precision. With a spell readied in the quick-spell slot
// `quick_slot` whose name the spell table holds (letter case counts), the player's estimate is
// the creature's MAX_HP over the spell's MaxVal times its readied level instead (the last entry
// of that name counting). No value is guarded: a zero divisor gives an infinity or not-a-number.
TFightEstimate Fight_Estimate(const TEntity& player, const TEntity& creature, int32_t quick_slot);

struct TChallengeLabel {
    std::string text;
    int32_t r = 0, g = 0, b = 0;
};

// The label of the margin (player estimate minus creature estimate): one of seven bands from
// "Very Easy (" to "Impossibile (" by its real value, each upper limit belonging to the lower band
// (-21, -11, -3, 3, 14, 39), a margin that is not a number counting as very easy; then the margin
// truncated toward zero (-2147483648 when it is not a number or lies outside 32 bits) and ")".
TChallengeLabel Challenge_Label(double margin);

// In god mode, over the creature under the pointer: the readied spell's name (when the spell table
// holds it) 25 right of and 35 above the pointer, then the challenge label on a dark box of its
// own size 20 above the pointer, in its band's colour, in the font the frame left current. Leaves
// the colour white.
void Draw_Fight_Estimate(const TEntity& creature);
