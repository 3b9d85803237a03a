// What the player's shots share: the bow, the wand and the throw each pass through the same
// stages (begun, ready, in flight, arrived, struck and pausing), and the wand and the throw swing
// the same five attack images on the same ticks, ready after the same wind-up and release at the
// same tick. Each shot ends with a short pause after its strike, counted from a fresh reading of
// the clock, so the work of the strike itself counts toward the pause.
#pragma once

#include <cstdint>

class TEntity;

// The stages of a shot: begun (1), ready (2), then in flight and arrived (the projectile's
// stages), struck and pausing (11).
inline constexpr int32_t SHOT_BEGUN = 1;
inline constexpr int32_t SHOT_READY = 2;
inline constexpr int32_t SHOT_STRUCK = 11;
// The pause after the strike: the shot ends on the first pass more than this many ticks later.
inline constexpr int32_t SHOT_PAUSE_TICKS = 12;

// The swing's wind-up and release: ready on the first pass after this many elapsed ticks, and
// released on the first pass after the second count.
inline constexpr int32_t SWING_READY_AFTER = 16;
inline constexpr int32_t SWING_RELEASE_AFTER = 25;

// The swing's images, each shown only on a pass that falls on its very tick: a pass that skips
// the tick leaves the image as it was.
void Shot_Swing_Frames(TEntity& p, int32_t elapsed);

// The strike is done: the pause begins now.
void Shot_Begin_Pause(TEntity& p);
// True once the pause after the strike is over.
bool Shot_Pause_Over(const TEntity& p);
// The shot is over: the player stands idle with no feat chosen, and the round is spent.
void Shot_End(TEntity& p);
