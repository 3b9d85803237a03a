// The turn's stages and its close: the player's stage (1) gives way to the creatures' stage (2)
// once the player's rounds of the turn are spent, and the creatures' stage hands the turn back
// through the end-of-turn upkeep, which moves the game clock. Also the using up of one unit of a
// carried stack, which the player's actions do within their round.
#pragma once

#include <cstdint>

// The game clock counts turns: a day is this many, one a minute.
inline constexpr int32_t TURNS_PER_DAY = 1440;

// The player's rounds per turn that the stages know: 1, 2 while hasted, and 3.
inline constexpr int32_t ROUNDS_PER_TURN_MAX = 3;

// Ends one round; returns 0. Counts the round in Sys.RoundCount. In stage 1, moves to stage 2
// once the player's rounds are spent (RoundsPerTurn 2 or 3: when the count reaches it; any other
// value counts as 1, so every round hands over) and sets the player's NoiseRange from
// ActionLastTurn, Move Silently, Dexterity and the armour worn on torso, legs and boots. In stage
// 2, runs EndOfTurn(1) and goes back to stage 1 with RoundCount 0. Any other stage only counts.
int32_t Advance_Stage();

// Adds n turns to the game clock (minute of the day, day count, day phase) and runs one pass of
// the end-of-turn upkeep, whatever n is: the burning tiles, the weather event, the player's timed
// effects, regeneration, torch and lantern fuel, the floor under the player, the crime mark, the
// feat cool-downs, the day tint, food and water, winter-storm frost and the story timers, in that
// order. Without a player only the clock moves. Returns 0.
int32_t EndOfTurn(int32_t n);

// Uses up one unit of the stack in inventory slot 0 to 103 (an arrow, a thrown weapon, a broken
// lock pick) and recomputes the player's derived values. A stack left with 0 units or fewer is
// used up: "That was your last equipped <name>!" in colour 1, the notice sound, a blank item in
// the slot, the equipment overlays chosen again and the values recomputed once more. A slot out
// of range, or one holding no item, changes nothing. Spends no round. Returns 0.
int32_t Reduce_Quantity(int32_t slot);
// One arrow shot: Reduce_Quantity of the quiver, equipment slot 81. Returns 0.
int32_t Reduce_Quiver();

// What the upkeep and the using up of items call in the layers above the turn engine: the
// player's equipment overlays and the choice of the ambient loop (the story's scene timers, the
// upkeep's last step, are a script request: core/script_requests.h). The game sets them at
// start-up (Connect_Interface); a call left unset is skipped.
struct TUpkeepHooks {
    int32_t (*overlay_update)() = nullptr;
    int32_t (*atmosphere_sound)() = nullptr;
};
void Set_Upkeep_Hooks(const TUpkeepHooks& hooks);
