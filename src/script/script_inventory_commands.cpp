// The keywords on the player's inventory.
#include "items/inventory.h"
#include "script/script_commands.h"

TScriptEnd Cmd_Remove(TScriptRun& run) {
    if (!PInv || run.InvSlot <= 0 || size_t(run.InvSlot) >= PInv->Item.size())
        return Script_Error("remove: no item slot " + std::to_string(run.InvSlot));
    PInv->Remove(run.InvSlot);
    return TScriptEnd::Go_On;
}
