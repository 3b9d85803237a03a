// The conditions on stored states and on what the player carries: each lets the script go on only
// while its test holds, and ends the run silently otherwise.
#include <string>

#include "core/system.h"
#include "model/inventory.h"
#include "model/item.h"
#include "script/script_commands.h"
#include "world/map_cells.h"

namespace {

TScriptEnd Go_On_If(bool test) {
    return test ? TScriptEnd::Go_On : TScriptEnd::End_Run;
}

// Whether one of the item slots 1 to 103 holds an item named exactly `name`.
bool In_A_Slot(const std::string& name) {
    if (!PInv) return false;
    for (size_t k = 1; k < PInv->Item.size(); ++k)
        if (PInv->Item[k] && PInv->Item[k]->Description == name) return true;
    return false;
}

bool On_The_Key_Ring(const std::string& name) {
    if (!PInv) return false;
    for (const std::string& key : PInv->Keys)
        if (key == name) return true;
    return false;
}

// Reads a quest number and a state; false (with the error given) when the number names no quest.
bool Quest_And_State(TScriptRun& run, const char* keyword, int32_t& quest, int32_t& state) {
    quest = run.Next_Int();
    state = run.Next_Int();
    if (Script_Quest_Number(quest)) return true;
    Script_Error(std::string(keyword) + ": no quest " + std::to_string(quest));
    return false;
}

}  // namespace

TScriptEnd Cmd_Cond_Quest(TScriptRun& run) {
    int32_t quest = 0, state = 0;
    if (!Quest_And_State(run, "cond_quest", quest, state)) return TScriptEnd::End_Run;
    return Go_On_If(Sys.Quest[size_t(quest)] == state);
}

TScriptEnd Cmd_Cond_Not_Quest(TScriptRun& run) {
    int32_t quest = 0, state = 0;
    if (!Quest_And_State(run, "cond_not_quest", quest, state)) return TScriptEnd::End_Run;
    return Go_On_If(Sys.Quest[size_t(quest)] != state);
}

TScriptEnd Cmd_Cond_State(TScriptRun& run) {
    const int32_t tile = run.Next_Int();
    const int32_t state = run.Next_Int();
    if (!Script_Tile(tile)) return Script_Error("cond_state: no tile " + std::to_string(tile));
    // A tile without an extended record has no state to match: the test fails.
    const std::shared_ptr<TTInfo> record = TTInfo::Get(tile);
    return Go_On_If(record && record->State == state);
}

TScriptEnd Cmd_Cond_Item(TScriptRun& run) {
    const std::string name = run.Next();
    return Go_On_If(In_A_Slot(name) || On_The_Key_Ring(name));
}

TScriptEnd Cmd_Cond_Not_Item(TScriptRun& run) {
    const std::string name = run.Next();
    return Go_On_If(!In_A_Slot(name));
}
