// The inventory slot under the pointer: the game reads its pointer and the inventory's grid and
// hands them to the rule.
#include "turn/pack_slot.h"
#include "game/player_input.h"
#include "items/inventory_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "model/inventory.h"
#include "support/game_state.h"
#include "ui/pointer.h"

namespace {

class PackSlot : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Inventory();
        Pointer = std::make_shared<TPointer>();
    }
    void TearDown() override { Reset_Game_State(); }

    // The slot with the pointer at (dx, dy) from the grid's corner under focus code `focus`.
    static int32_t At(int32_t focus, int32_t dx, int32_t dy) {
        Pointer->Focus = focus;
        Pointer->X = GUI_Inventory.x + dx;
        Pointer->Y = GUI_Inventory.y + dy;
        return Pack_Slot_Under_Pointer();
    }
};

TEST_F(PackSlot, PackGridCellsAndItsEdges) {
    struct Case {
        int32_t dx, dy, slot;
    };
    const Case cases[] = {
        {6, 6, 1},      {49, 49, 1},    {50, 6, 2},    {350, 6, 8},   {6, 50, 9},
        {300, 450, 79}, {349, 499, 79}, {350, 450, 0}, {399, 499, 0},  // the gold cell is no slot
        {6, 500, 0},    {200, 505, 0},  {349, 530, 0},                 // below the grid: never 81 to 88
    };
    for (const Case& c : cases) EXPECT_EQ(At(7, c.dx, c.dy), c.slot) << c.dx << ", " << c.dy;
}

TEST_F(PackSlot, FocusCodesOfSlotsAreTheSlots) {
    for (int32_t focus : {81, 86, 93, 94, 100, 103}) EXPECT_EQ(At(focus, 6, 6), focus);
    // Every other area gives no slot, wherever the pointer is.
    for (int32_t focus : {0, 1, 5, 8, 12, 41, 42, 80, 104}) EXPECT_EQ(At(focus, 6, 6), 0) << focus;
}

TEST_F(PackSlot, FollowsTheGridsCorner) {
    GUI_Inventory.x = 100;
    GUI_Inventory.y = 200;
    EXPECT_EQ(At(7, 60, 60), 10);
    TPackPointer p;
    p.Focus = 7, p.X = 160, p.Y = 260, p.Grid_X = 100, p.Grid_Y = 200;
    EXPECT_EQ(Pack_Slot_At(p), 10);
}

TEST_F(PackSlot, NoPointerNoSlot) {
    Pointer.reset();
    EXPECT_EQ(Pack_Slot_Under_Pointer(), 0);
}

}  // namespace
