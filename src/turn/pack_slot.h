// The inventory slot under a pointer. The game reads its pointer once per pass, right after the
// pointer poll, and hands the rule what it needs (game/player_input.h, Pack_Slot_Under_Pointer).
#pragma once

#include <cstdint>

// The focus code of the open inventory window's pack area; codes from 81 up are slots themselves
// (81 to 93 equipment boxes, 94 to 103 belt boxes).
inline constexpr int32_t PACK_FOCUS_INVENTORY = 7;
inline constexpr int32_t PACK_FOCUS_FIRST_SLOT = 81;

// What the rule reads: the pointer's focus code and position, and the pack grid's top-left
// corner on screen.
struct TPackPointer {
    int32_t Focus = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Grid_X = 0;
    int32_t Grid_Y = 0;
};

// The slot under a pointer: a focus code of 81 or more is the slot itself; over the pack area
// (focus 7) the cell of the 8-column grid, row x 8 + column + 1, where anything past slot 79 (the
// gold cell, the pack area below the grid) is no slot; 0 for anything else. So 1 to 79 a pack
// cell of the open inventory window, 81 to 93 an equipment box, 94 to 103 a belt box, 0 for none:
// never 80, always an index of the inventory's slots.
int32_t Pack_Slot_At(const TPackPointer& p);
