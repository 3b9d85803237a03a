#include "turn/pack_slot.h"

namespace {

// The pack grid: 8 columns of 50-pixel cells, 79 slots (the 80th cell shows the gold).
constexpr int32_t PACK_COLUMNS = 8;
constexpr int32_t PACK_CELL = 50;
constexpr int32_t PACK_LAST_SLOT = 79;
// The last slot of the inventory: the belt's last box.
constexpr int32_t PACK_LAST_FOCUS_SLOT = 103;

}  // namespace

int32_t Pack_Slot_At(const TPackPointer& p) {
    if (p.Focus >= PACK_FOCUS_FIRST_SLOT) return p.Focus <= PACK_LAST_FOCUS_SLOT ? p.Focus : 0;
    if (p.Focus != PACK_FOCUS_INVENTORY) return 0;
    const int32_t column = (p.X - p.Grid_X) / PACK_CELL;
    const int32_t row = (p.Y - p.Grid_Y) / PACK_CELL;
    const int32_t slot = row * PACK_COLUMNS + column + 1;
    // The pack area starts inside the grid's corner, so neither quotient is negative; a point
    // outside it on the left or top is no slot all the same.
    if (slot > PACK_LAST_SLOT || p.X < p.Grid_X || p.Y < p.Grid_Y) return 0;
    return slot;
}
