// The message log: the lines the game writes for the player, newest first.
#pragma once

#include "core/tlist.h"
#include "resources/tw_framework.h"

// The message log of the running game (newest line first); its lines are TTextLine.
extern TList<TTextLine> Message_List;
