// The burning cells' share of the end-of-turn upkeep.
#pragma once

#include <cstdint>

// One turn of every fire of Fire_List, in list order: its turns count down; a breakable object
// on the cell (remains, container, door, barrel, keg, special object) takes 6 to 10 points of
// fire, a lit keg 1; a fire with no turns left goes out (the cell's burning flag and fire light
// cleared) and leaves the list. Returns 0.
int32_t Burn_Fires();
