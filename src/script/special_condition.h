// The numbered puzzle conditions: tests of the player's state and of puzzle objects of the map,
// some of which open what the solved puzzle opens.
#pragma once

#include <cstdint>

// Story entries of Sys.Quest that the conditions keep.
inline constexpr int32_t QUEST_FLAG_SIGIL_AT_NIGHT = 150;  // 1 while the fire sigil is worn at night
inline constexpr int32_t QUEST_FLAG_TEN_PEARLS = 143;      // 1 while ten pearls are carried
inline constexpr int32_t QUEST_FLAG_CLAM_GATE = 132;       // 1 once the gem clams opened the gate
inline constexpr int32_t QUEST_FLAG_CRUX_BLOCKED = 141;    // 1: the artefact condition is false

// Condition n (1 to 7): 1 the fire sigil worn at night, 2 the pressure plate under the chest, 3
// ten pearls carried, 4 the three gem clams, 5 the artefact carried, 6 the crystal holder and its
// portcullis, 7 the player alive. Returns 1 or 0 as the condition holds (2, 3, 4 and 6 always
// 0); any other number returns 0 and changes nothing. Conditions 2, 4 and 6 do nothing where
// the zone has no record at their fixed tiles.
int32_t Special_Condition(int32_t n);
