// The developer-key block of the main loop and its script console: the keys with which a world's
// makers try their zones while developer mode is on (Sys.DevMode 1, switched with Backspace and
// Page Down). Each key is read by its held state, in a fixed order, so several can act in one
// pass; a key whose handler flushes the input acts once per press and makes every key read after
// it in the same pass read as released.
#pragma once

#include <cstdint>
#include <string>

// Key codes of the block, besides those of game/player_input.h and platform/input.h.
inline constexpr int32_t KEY_LETTER_G = 71;
inline constexpr int32_t KEY_CONSOLE = 192;  // the grave-accent and tilde key

// F6 sets the purse to this many gold pieces.
inline constexpr int32_t DEV_PURSE = 10000;
// F10 raises every base skill by one (a level the player file keeps in a byte stops at its top)
// and both base maxima by ten.
inline constexpr int32_t DEV_SKILL_STEP = 1;
inline constexpr int32_t DEV_SKILL_TOP = 255;
inline constexpr int32_t DEV_MAXIMUM_STEP = 10;
// F8 and F9 make the next weather event due this many turns on.
inline constexpr int32_t DEV_WEATHER_LEAD = 5;
// Each arrow key pauses its pass this long, so a held key pans the view at a watchable speed.
inline constexpr int32_t DEV_VIEW_SHIFT_PAUSE_MS = 10;
// The arrow keys keep the figure's cell this many columns and rows (two rows to a cell) inside
// the zone's edge, so that the step that carries the player onto the figure's cell never lands
// outside the zone.
inline constexpr int32_t DEV_VIEW_MARGIN_COLUMNS = 1;
inline constexpr int32_t DEV_VIEW_MARGIN_ROWS = 2;

// The block, after the F1 to F4 shortcuts; nothing while developer mode is off. In order: Space
// moves the player onto the tile under the pointer; 4 and F change the light's fall-off (written
// to the standard output); F4 hurts the player by a point; F5 brings the experience to the next
// band; F6 fills the purse; F7 asks, then resets the zone from its own files; F8 and F9 bring the
// next weather event five turns near; F10 teaches every spell and recipe and raises the skills and
// maxima; F11 restores hit and mana points; the arrows shift the view over the player's figure; G
// switches god mode; and last the console key opens the script console.
void Developer_Key_Block();

// The zone reset of F7 after its question: the current zone's working files (map, creatures,
// automap picture; a fire file stays) deleted, the zone loaded anew in place from its own files,
// every narrative showable again and one turn passed.
void Reset_Current_Zone();

// The script console: a modal one-line entry over the game frame (a dark band with a yellow
// prompt across the bottom of the world view). Enter logs ">> " and the line in colour 5 and,
// for a non-empty line, keeps it as Last_Script and runs it at the player's tile ("exit" runs
// nothing) and closes; Up or Left recall Last_Script; Esc closes. One typed character a frame.
void Developer_Console();

// The last non-empty line entered in the console, for its recall; it lasts the whole run.
extern std::string Last_Script;
void Reset_Developer_Console();
