// Using the map object under the pointer (HL_Tile).
#pragma once

#include <cstdint>

// Objects farther than this (map pixels) are only out of reach: "You are too far away.".
inline constexpr int32_t OBJECT_LOOK_DISTANCE = 300;
// Objects within this are used; between it and the look distance they are only looked at.
inline constexpr int32_t OBJECT_USE_DISTANCE = 64;

// The player uses the highlighted map object: the mouse buttons are cleared; an object out of
// sight is refused ("Object is obscured.", colour 1); its record becomes Selected_Ext_Tile and
// the player turns toward it; a wall object on the far side of its wall is out of reach ("You
// cannot reach that object from here.", colour 1). Below 300 away the player sees it ("You see
// " + its name, colour 3), which for a readable object is the whole use (its text in colour 5);
// from 300 on "You are too far away." (colour 1). Returns 0.
//
// For now the use of an object within reach by its kind (locks, traps, containers, doors,
// sconces and the others) and a readable object's script are not made.
int32_t Obj_Action();
