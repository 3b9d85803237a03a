// The keywords on the player's inventory: using up the running item, taking gold, taking and
// renaming a named item.
#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "creatures/derived_values.h"
#include "items/inventory_transactions.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "script/script_commands.h"

// A script not started by using an item runs with slot 0, which never holds an item: nothing
// changes and the script goes on.
TScriptEnd Cmd_Remove(TScriptRun& run) {
    if (run.InvSlot == 0) return TScriptEnd::Go_On;
    if (!PInv || run.InvSlot < 0 || size_t(run.InvSlot) >= PInv->Item.size())
        return Script_Error("remove: no item slot " + std::to_string(run.InvSlot));
    PInv->Remove(run.InvSlot);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Remove_Gold(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    if (!PInv) return Script_Error("remove_gold: no inventory");
    // A negative amount gives gold; the lowest has no opposite in 32 bits.
    if (amount == INT32_MIN) return Script_Error("remove_gold: no amount to take in " + std::to_string(amount));
    GoldTransaction(*PInv, -amount);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Remove_Item(TScriptRun& run) {
    const std::string name = run.Next();
    if (!PInv) return Script_Error("remove_item: no inventory");
    const int32_t slot = PInv->Slot_Holding(name);
    if (slot == 0) return TScriptEnd::End_Run;  // not held: the rest of the script does not run
    PInv->Item[size_t(slot)] = std::make_shared<TItem>();
    Add_Message(name + " has been removed from your inventory.", 4);
    if (Player) Update_Stats(*Player);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Rename_Item(TScriptRun& run) {
    const std::string old_name = run.Next();
    const std::string new_name = run.Next();
    if (!PInv) return Script_Error("rename_item: no inventory");
    // An empty name would make the item read as a free slot.
    if (new_name.empty()) return TScriptEnd::Go_On;
    if (const int32_t slot = PInv->Slot_Holding(old_name); slot != 0) PInv->Item[size_t(slot)]->Description = new_name;
    return TScriptEnd::Go_On;
}
