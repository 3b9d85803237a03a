// The way from the front end into a game while the title screen is a stand-in: the title (Enter
// returns), then the sample hero's new game.
#pragma once

#include <cstdint>

#include "game/new_game.h"
#include "game/sample_hero.h"

// The title, then Start_Sample_Game unless the title made a hero. Returns 0.
int32_t Start_Game_From_Front_End();
