// The conversions: the item whose script runs turned into another, and one field of a map cell
// (its object picture or its tile code) set.
#include <memory>
#include <string>

#include "core/system.h"
#include "items/forging.h"
#include "model/inventory.h"
#include "model/item.h"
#include "script/script_commands.h"
#include "world/map_cells.h"

TScriptEnd Cmd_Convert_Item(TScriptRun& run) {
    const std::string name = run.Next();
    if (!PInv || run.InvSlot < 0 || run.InvSlot >= INVENTORY_SLOTS)
        return Script_Error("convert_item: no inventory slot " + std::to_string(run.InvSlot));
    // Outside an item's script the slot is 0, which no window shows: the item waits there unseen.
    PInv->Item[size_t(run.InvSlot)] = Forge_Specific(name, Sys.Rules, 0);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Convert_Obj(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    const int32_t obj = run.Next_Int();
    if (!Script_Tile_Argument("convert_obj", t)) return TScriptEnd::End_Run;
    Map_Tile[size_t(t)].Obj = obj;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Convert_Tile(TScriptRun& run) {
    int32_t t = run.Next_Int();
    const int32_t code = run.Next_Int();
    if (t == 0) t = run.Loc;
    if (!Script_Tile_Argument("convert_tile", t)) return TScriptEnd::End_Run;
    Map_Tile[size_t(t)].Tile_Code = code;
    return TScriptEnd::Go_On;
}
