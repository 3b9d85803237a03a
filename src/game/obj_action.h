// Using the map object under the pointer (HL_Tile): reach, description, keg, spotted trap, then
// by its lock the key ring and lock picks, or the unlocked use (script, trap, sconces, remains,
// wells, dropped loot, containers and doors).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TTInfo;

// Objects farther than this (map units) are out of reach: "You are too far away.".
inline constexpr int32_t OBJECT_LOOK_DISTANCE = 300;
// Objects within this are used; between it and the look distance they are only looked at.
inline constexpr int32_t OBJECT_USE_DISTANCE = 64;

// The player uses the highlighted map object. Returns 0. The click is consumed; an object out
// of sight is refused; a cell without an extended record ends quietly (the selection stays).
int32_t Obj_Action();

// The unlocked use of Selected_Ext_Tile: its script (the use ends when the script loaded another
// zone, removed the record or killed the player), its trap, light sconces, then remains, wells,
// dropped loot, containers and doors, with the round at the end. Returns 0.
int32_t Use_Unlocked_Object();

// The locked branch (Lock 1 to 12, or 0 after a solved combination): key ring first, then lock
// picks for locks 1 to 10. A lock above 13 (a damaged zone) is one no pick opens. Returns 0.
int32_t Use_Locked_Object();

// The chance in percent (1 to 99) to pick a lock of this level, and the unlimited difficulty
// that a failed attempt's break roll must not exceed for the pick to break.
int32_t Pick_Chance(int32_t level);

// What an attempt at a lock shows; without a view (tests) the question is answered by
// `Pick_Answer`, the tumblers turn without pictures or pauses.
struct TLockView {
    int32_t (*ask)(const std::string& text) = nullptr;
    // Loads the pictures and starts the jiggle sound (each may be missing).
    void (*begin)() = nullptr;
    // One frame: the five tumblers (fallen, jiggle offsets) and the chance text, after waiting
    // for the next 10 Hz tick; presented.
    void (*frame)(const int32_t* fallen, const int32_t* jiggle, const std::string& chance_text) = nullptr;
    // Presents the frame drawn.
    void (*present)() = nullptr;
    // The current 60 Hz tick.
    int32_t (*ticks)() = nullptr;
    // A pause of ms milliseconds (the key turning).
    void (*pause)(int32_t ms) = nullptr;
    // Stops the jiggle sound and drops the pictures.
    void (*end)() = nullptr;
};
void Set_Lock_View(const TLockView& view);
TLockView Lock_View();

// ---- The combination lock --------------------------------------------------------------------

// The lock level of a combination lock: no pick and no key opens it, only its four wheels set to
// the record's Value.
inline constexpr int32_t LOCK_COMBINATION = 13;
inline constexpr int32_t COMBO_WHEELS = 4;

// The four wheels of the puzzle: each one's digit (0 to 9, wheel 0 the thousands) and its roll in
// pixels: 0 at rest, 1 to 47 while it turns down, -1 to -47 while it turns up.
struct TComboWheels {
    std::array<int32_t, COMBO_WHEELS> Digit{};
    std::array<int32_t, COMBO_WHEELS> Offset{};
    // The number the wheels read, each rolling wheel with the digit it rolls from.
    int32_t Value() const;
    // The button `button` (Combo_Button) pressed: a resting wheel starts turning, true then.
    bool Press(int32_t button);
    // One frame of every rolling wheel: 2 pixels, the digit changing when a roll ends.
    void Roll();
};

// The button of the puzzle under the screen point: k + 1 above wheel k (turns it up), -(k + 1)
// below it (turns it down), 0 none.
int32_t Combo_Button(int32_t x, int32_t y);

// The combination puzzle of Selected_Ext_Tile, a modal loop over the game frame until the wheels
// read the record's Value (the lock becomes 0: 1 is returned) or the player gives up with the
// right button or Escape (0, nothing changed, no round spent). Each use starts at 0000.
int32_t Combination_Lock();

// What the puzzle shows and reads; without a view (tests) nothing is drawn and, with nothing to
// poll, the puzzle ends after its first frame.
struct TCombinationView {
    // Loads the lock's face and the digit strip (each may be missing).
    void (*begin)() = nullptr;
    // Clears the screen and polls the pointer (Pointer's buttons and position).
    void (*poll)() = nullptr;
    // The game frame, the wheels and the lock's face over them with its shadow.
    void (*draw)(const TComboWheels& wheels) = nullptr;
    // True while the Escape key is held.
    bool (*escape_down)() = nullptr;
    // Presents the frame drawn.
    void (*present)() = nullptr;
    // Drops the pictures.
    void (*end)() = nullptr;
};
void Set_Combination_View(const TCombinationView& view);
TCombinationView Combination_View();

// The answer used when no view asks (1 yes). For tests; back to 2 by the reset.
extern int32_t Pick_Answer;
void Reset_Object_Use();
