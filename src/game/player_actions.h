// The player's blows and casts as the pointer starts them: each reads what the pointer points at,
// hands the rule (creatures/attack_start.h, creatures/spell_casting.h) its target and then does
// the pointer's own part (the buttons cleared, the highlight kept or dropped, a message box).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TEntity;

// The player attacks creature `target` (Attack_INIT); once the blow starts the pointer's buttons
// are cleared. Needs Player and Pointer.
void Player_Attack(const std::shared_ptr<TEntity>& target);

// The player bashes what the pointer highlights (Bash_INIT): an open container window is closed
// first, whatever follows; with nothing highlighted an area-effect throwing weapon aims at the
// tile under the pointer, which stays highlighted. Needs Player and Pointer.
void Player_Bash_Highlighted();

// The player casts spell `name` at `level` (Cast_Spell) on what the pointer highlights; `slot` is
// the inventory slot under the pointer (0 none). Nothing over the spell book. A spell without a
// target drops the highlight; a cast refused for the weight in hand explains it in a message box;
// a refused cast clears the pointer's buttons and flushes the input, and so does one at a
// non-hostile target without Shift (its buttons only). Needs Player and Pointer.
void Player_Cast(const std::string& name, int32_t level, int32_t slot);

// The screen centre of the inventory or belt cell under the pointer (for "Lore" on an item):
// the inventory grid's cell over FOCUS_INVENTORY, the belt box over a belt slot, else (0, 0).
struct TScreenPoint {
    int32_t x = 0, y = 0;
};
TScreenPoint Lore_Item_Centre(int32_t focus, int32_t pointer_x, int32_t pointer_y);
