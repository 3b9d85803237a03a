#include "game/held_item.h"

int32_t Set_Down_Powder_Keg() { return 0; }

int32_t Pour_Out_Potion() { return 0; }

int32_t Discard_Held_Item(int32_t, int32_t) { return 0; }

int32_t Held_Item_Branch(TInputExit branch, int32_t click_x, int32_t click_y) {
    switch (branch) {
        case TInputExit::PowderKeg: return Set_Down_Powder_Keg();
        case TInputExit::PourPotion: return Pour_Out_Potion();
        case TInputExit::DiscardHeld: return Discard_Held_Item(click_x, click_y);
        default: return 0;
    }
}
