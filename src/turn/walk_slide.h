// What the end of the player's step may find: the foraging table. The slide and the step end
// themselves are steps of Animation_Controller (turn/animation_steps.h: Anim_View_Slide,
// Anim_Step_End).
//
// At the end of a step, with a Foraging skill k above 0, on a floor below FORAGE_FLOOR_LIMIT and
// at a turn whose remainder by 200 - 3k is 1, the player rolls r = Rand(1, k) (after reseeding by
// the tile under the rule "Not-random"): 1 to 3 draw again among the three commonest finds, 4 to
// 24 find their row of FORAGE_FINDS and 25 or more the last row. Fresh water quenches thirst
// ("eat 0 160"); any other find is an item of the master table given by "give_item", announced
// as edible below roll 6 and as a reagent from it on. A roll of 20 finds nothing and says nothing.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int32_t FORAGE_FLOOR_LIMIT = 24;
// The three commonest finds, by a second roll of 1 to 3; "Water" is no item.
inline constexpr std::array<const char*, 3> FORAGE_COMMON_FINDS = {"Bittercup Seeds", "Wild Cabbage", "Water"};
inline constexpr const char* FORAGE_WATER = "Water";
// The finds of rolls 4 to 25 by roll (entries 0 to 3 and 20 empty: no find of their own).
inline constexpr std::array<const char*, 26> FORAGE_FINDS = {
    "",
    "",
    "",
    "",
    "Yambi Berries",
    "Plumpcot",
    "Brimstone",
    "Mandrake Root",
    "Sulfur",
    "Spider Silk",
    "Noximander Venom",
    "Mercury",
    "Belladonna",
    "Ambergris",
    "Raven's Heart",
    "Willow Bark",
    "Dried Brainstem",
    "Dwarvish Mellowleaf",
    "Stinkroot",
    "Anise",
    "",
    "Wormleaf",
    "Black-spotted Shroom",
    "Toadis Pollen",
    "Ectoplasm",
    "Auricflax",
};
