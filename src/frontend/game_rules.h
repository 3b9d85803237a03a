// The game-rules screen shown after a new character has been accepted: four rules with their tick
// marks, a difficulty gauge, a reset-to-default button and a continue arrow.
#pragma once

#include <cstdint>

// The gauge's resting place for 0 to 4 rules on: 512 - 95 per rule.
inline constexpr float RULES_GAUGE_BOTTOM = 512.0f;
inline constexpr float RULES_GAUGE_STEP = 95.0f;
// The black veil of the closing fade thickens by this much a frame; the music follows it.
inline constexpr float RULES_FADE_STEP = 0.0075f;

// The gauge's next position: one eighth of the way to its target for `rules_on` rules.
float Rules_Gauge_Step(float gauge, int32_t rules_on);
// The rule row under the pointer's y (1 to 4), 0 for none.
int32_t Rules_Row_At(int32_t y);

// The modal rules screen; returns once the player has pressed the continue arrow and the screen
// and the editor's music have faded out. Sets rules 1 and 2 on at its start, play time to 0 at
// its end. Returns 0.
int32_t SetGameRules();
