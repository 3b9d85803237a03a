// Quick travel: the trip to one of the activated quick-travel points, chosen in the list of the
// automap panel.
#pragma once

#include <cstdint>
#include <string>

// Game turns a trip takes per step on the world grid.
inline constexpr int32_t QUICK_TRAVEL_TURNS_PER_STEP = 200;

// The steps on the world grid from the zone `from` to the grid zone `to` (four digits, column
// then row): the start zone counts as column 50, row 50, and as one step away from "5050".
int32_t Quick_Travel_Steps(const std::string& from, const std::string& to);

// Travels to the point of the code (30 to 40, the focus codes of the list's rows: point n has
// FOCUS_TRAVEL_FIRST + n - 1) when it is active and nothing stops the trip
// (a zone without quick travel, a hostile creature within 8 columns and 24 rows, starving,
// dehydrated, overburdened or poisoned: each refused with its message and the list closed).
// The trip passes 200 turns a step, moves the player within the zone or loads the point's zone
// (the player's timed effects then end), costs food, water and boot wear under the rules, and
// loses the challenge of never travelling so. A code outside 30 to 40 does nothing. Returns 0.
int32_t QuickTravel(int32_t code);
