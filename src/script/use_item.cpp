/*
 * Uses the item in a player's inventory slot; it refuses slot 0, slots at or past INVENTORY_SLOTS
 * and empty slots, and an item the player cannot use only brings a notice; otherwise it runs the
 * item's script at the player's cell, updates stats and advances the stage.
 */
#include "script/use_item.h"

#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "script/parse_script.h"
#include "turn/stage.h"

int32_t Use_Item(int32_t slot) {
    if (!Player || !PInv || slot < 1 || slot >= INVENTORY_SLOTS) return 0;
    const std::shared_ptr<TItem> item = PInv->Item[slot];
    if (!item) return 0;
    // An Ability_ID of 0 for the item's Rarity ends the use here, so no script runs and no stage
    // passes.
    if (Player->Ability_ID(item->Rarity) == 0) {
        Add_Message("This item is strange to you. You must have it identified before you can use it.", 3);
        Play_Notice();
        return 0;
    }
    if (!item->Script.empty()) Parse_Script(item->Script, Player->Tile, slot, 1);
    // The script may have loaded a zone or ended the game.
    if (Player) Update_Stats(*Player);
    // The stage advances even for an item with an empty script.
    Advance_Stage();
    return 0;
}
