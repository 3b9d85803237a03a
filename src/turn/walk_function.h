// One attempt to start a step of the player toward the neighbouring tile in the pointer's walking
// direction, and what a step needs of the layers above the turn engine.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TEntity;

// Starts at most one step of the player in `direction` (1 to 8, clockwise from north), the
// pointer's walking direction that the player's action in the game reads and hands it; callers may
// call it on every frame of a held button, key or walk lock, since it refuses while the player is
// busy. Returns 0 in every case.
//
// In its place, when no plain step is possible: at the map's edge the neighbouring zone is
// loaded; a neutral idle creature in the way is asked to step aside; a spotted trap in the way is
// offered for disarming (a "no" ends the call); a scripted obstacle runs its script and passes one
// turn; a wall turns the step to the open side (of the two neighbouring directions the later one
// of the side-step table wins); otherwise the player only turns that way.
//
// A step starts with Travel_Dir = d, the destination reserved (flag bit 8) and Action = WALK
// written directly (no new Event_Point): the walk slide moves the view over the next frames and
// the step end moves the player and counts the round. Leaving lava, swamp or water splashes;
// leaving a bush rustles; leaving the swamp may bring leeches (1 in 100).
//
// Refused silently: a player who is not idle or whose step is still under way (Travel_Dir not 0),
// owed rounds, the forced-attack key, a direction outside 1 to 8 (the pointer has not yet been
// over the world view), the inventory window or the mixer open, the spell book dragged, a
// creature under the pointer. An overloaded player is told so, his pending input is discarded
// (`Request_Input_Flush`) and the walk lock goes off.
int32_t Walk_Function(int32_t direction);

// The passability of the player's eight steps from where he stands, as a step reads it: entry d
// (1 to 8) is ClearToMove's code of the neighbour in direction d, blocked beyond the map's edge
// and on the map's last cell, and a wall corner (barrier 2) beside a straight north or south step
// closes that step; entry 0 is unused. A direction below MOVE_BLOCKED can be walked. The
// neighbours are the creature's AreaTile (TEntity::UpdateZones).
using TStepCodes = std::array<int32_t, 9>;
TStepCodes Step_Codes(const TEntity& p);

// The side-step table: for a blocked direction d, the two neighbouring directions tried first and
// second (entry 0 unused).
inline constexpr int32_t WALK_SIDE_FIRST[9] = {0, 8, 1, 2, 3, 4, 5, 6, 1};
inline constexpr int32_t WALK_SIDE_SECOND[9] = {0, 2, 3, 4, 5, 6, 7, 8, 7};

// One in this many steps off the swamp finds leeches on the player's legs.
inline constexpr int32_t LEECH_CHANCE = 100;
inline constexpr int32_t LEECH_ROLL = 66;

// Objects that rustle when the player walks through them: the bush 98 and the shrubs 129 to 133.
inline constexpr int32_t OBJ_BUSH = 98;
inline constexpr int32_t OBJ_SHRUB_FIRST = 129;
inline constexpr int32_t OBJ_SHRUB_LAST = 133;
// True for an object that rustles.
constexpr bool Rustling_Object(int32_t obj) {
    return obj == OBJ_BUSH || (obj >= OBJ_SHRUB_FIRST && obj <= OBJ_SHRUB_LAST);
}

// What a step reads and asks of the layers above the turn engine: the open windows and zone
// loads. The game sets them at start-up (`Connect_Interface`); an unset reader answers false, an
// unset action is skipped. It is wiring: no reset drops it.
struct TWalkHooks {
    // True while a window or the pointer holds a step back: the inventory window or the mixer
    // open, the spell book dragged by its handle, a creature under the pointer.
    bool (*held_back)() = nullptr;
    // Ends the viewing-glass swirl of a story scene when it is showing.
    void (*end_viewing_glass)() = nullptr;
    // Closes the container window when one is open.
    void (*close_container)() = nullptr;
    // Walks into the neighbouring zone: 1 north, 2 east, 3 south, 4 west.
    int32_t (*autoload_map)(int32_t direction) = nullptr;
};
void Set_Walk_Hooks(const TWalkHooks& hooks);
const TWalkHooks& Walk_Hooks();
