// The prologue cut-scene that opens every new game: an opening card that ESC skips, then a timed
// scene of layered pictures, eight text pages, music and one sound cue, ended by any typed key, a
// held mouse button or the end of its timeline.
#pragma once

#include <cstdint>

// The opening card shows for at most this long; the scene ends once its clock passes the last.
inline constexpr int32_t PROLOGUE_CARD_MS = 6500;
inline constexpr int32_t PROLOGUE_END_MS = 105000;
// From this time on the scene invites a key press.
inline constexpr int32_t PROLOGUE_PROMPT_MS = 48000;

// The text page (frame of "prologue_text.png") shown at `elapsed` ms of the scene and its y; -1
// for none (at a mark and at 0).
int32_t Prologue_Page_At(int32_t elapsed, int32_t* y);

// Runs the cut-scene to its end and releases its pictures and sounds; all input is flushed at the
// end so that the key or button that ended it does not act in play. Returns 0.
int32_t Prologue();
