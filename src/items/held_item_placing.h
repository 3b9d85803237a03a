// The rules of putting the item carried on the pointer into one of the player's slots.
#pragma once

#include <cstdint>

// Puts Held_Item into PInv slot `slot` (pack 1 to 79, equipment 81 to 93, belt 94 to 103) after a
// left click. Refused, each rule tested in turn and each reported one with its line in the log
// and the notice sound: an equipment slot that does not take the item's category (silently, lifted
// for the Lantern in the shield slot and a wand in the weapon slot when nothing else was
// reported); the shield slot beside a bow or while the torch burns; a bow beside a shield; an
// unknown item on any equipment slot; the Lantern beside a burning torch or onto a filled shield
// slot. Otherwise an equipment slot owes one round (Sys.Skip_Turns = 1), and the item goes into an
// empty slot, joins the stack it combines with (the lower rarity of the two holds; a stack stops
// at ITEM_SHORT_MAX and the rest stays on the pointer), or changes places with the slot's item,
// an unknown item of the same name being identified by comparison with a known one first. Every
// placing plays the handling sound and brings the player's derived values and equipment overlays
// up to date. Slot 80, the gold cell, and slots outside 1 to 103 take nothing.
void Put_Held_Item_In_Slot(int32_t slot);
