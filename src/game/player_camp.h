// Making camp: the player's rest, a modal command with frames of its own. Game time runs one turn
// of upkeep per presented frame until the player stops it, thirst or hunger wakes the player,
// the player dies or a random encounter startles the camp.
#pragma once

#include <cstdint>

// The zone in which no camp is made (the final battle).
inline constexpr const char* CAMP_BATTLE_ZONE = "battlefield";
// The camp on the map: the tent on the player's cell, the fire on the cell to its right.
inline constexpr int32_t CAMP_TENT_OBJECT = 83;
inline constexpr int32_t CAMP_FIRE_OBJECT = 84;
// An object on the player's own cell that leaves no room for the tent.
inline constexpr int32_t CAMP_CRAMPED_OBJECT = 25;
// Ground codes above this are too wet to camp on.
inline constexpr int32_t CAMP_WET_GROUND_ABOVE = 109;
// The window of cells searched for creatures that make the camp unsafe: this many columns and rows
// from the view's top-left cell.
inline constexpr int32_t CAMP_VIEW_COLUMNS = 17;
inline constexpr int32_t CAMP_VIEW_ROWS = 43;

// Refuses where no rest is possible (the battle zone, no room for the tent and its fire, wet
// ground, a moving creature within the view), warns of a disease or a curse, asks, then pitches
// the camp and rests turn by turn (one EndOfTurn(1) and one presented frame each) until the
// Escape key, the Space bar or a mouse button is held, thirst or hunger wakes the player, the
// player dies (the death sequence runs from here) or the encounter countdown brings creatures of
// the zone's encounter kinds. A player with the Repair skill tends worn equipment every third
// turn. At the end the camp is struck, the lantern named again and the rested time reported.
// Whatever stood on the tent's cell before stands there again afterwards. Returns 0.
int32_t Player_Camp();

// What the rest shows and reads beyond the rules. The game gives its own at start-up
// (Connect_Interface); without one (tests, benchmarks) no frame is drawn and nothing stops the
// rest but the rules.
struct TCampView {
    // Loads the hourglass.
    void (*begin)() = nullptr;
    // One frame of the rest: the game frame with the hourglass over it, presented.
    void (*frame)() = nullptr;
    // True while the player holds the Escape key, the Space bar or a mouse button.
    bool (*stop_held)() = nullptr;
    // The game frame drawn once more, not presented (the rest's end).
    void (*redraw)() = nullptr;
    // Drops the hourglass.
    void (*end)() = nullptr;
};
void Set_Camp_View(const TCampView& view);
// The view of the game: the game frame, the hourglass and the polled keys and buttons.
TCampView Camp_View();
