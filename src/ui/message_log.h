// The message log: the lines the game writes for the player, newest first.
#pragma once

#include <cstdint>
#include <string>

#include "core/tlist.h"

// One line of the message log: its text and colour.
class TTextLine {
public:
    std::string TextLine;
    int32_t mR = 0;
    int32_t mG = 0;
    int32_t mB = 0;
};

// The message log of the running game (newest line first).
extern TList<TTextLine> Message_List;
