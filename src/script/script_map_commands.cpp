// The keywords on the zone's map: a portcullis raised, a barrier removed, a floor decal moved by
// the running object's state, the running object's trap sprung, and the zone read again.
#include <memory>
#include <string>

#include "script/script_commands.h"
#include "script/script_hooks.h"
#include "turn/stage.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/traps.h"
#include "world/zone_files.h"

namespace {

// "toggle_basedecal" moves the decal up while the running object stands in this state.
constexpr int32_t BASE_DECAL_UP_STATE = 5;

// Set while "reload" loads the zone: the zone's own entrance or return script asking for another
// reload would load it again without end.
bool Reloading = false;

}  // namespace

TScriptEnd Cmd_Open_Port(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Script_Tile(t)) return Script_Error("open_port: no tile " + std::to_string(t));
    Alter_Map(MAP_PORT_UP, t, nullptr);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Remove_Barrier(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Script_Tile(t)) return Script_Error("remove_barrier: no tile " + std::to_string(t));
    Alter_Map(MAP_REMOVE_BARRIER, t, nullptr);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Toggle_Basedecal(TScriptRun& run) {
    const std::shared_ptr<TTInfo> record = TTInfo::Get(run.Loc);
    const int32_t t = run.Next_Int();
    if (!Script_Tile(t)) return Script_Error("toggle_basedecal: no tile " + std::to_string(t));
    // Without an object there is no state to go by.
    if (!record) return Script_Error("toggle_basedecal: no object at tile " + std::to_string(run.Loc));
    Map_Tile[size_t(t)].Base_Decal += record->State == BASE_DECAL_UP_STATE ? 1 : -1;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Trap(TScriptRun& run) {
    run.Next();  // one token stepped over, whatever it holds
    const std::shared_ptr<TTInfo> record = TTInfo::Get(run.Loc);
    if (!record) return Script_Error("trap: no object at tile " + std::to_string(run.Loc));
    Deploy_Trap(record, nullptr);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Reload(TScriptRun&) {
    if (!Script_Hooks().load_zone_in_place) return Script_Error("reload: zones cannot be loaded here");
    if (Reloading) return Script_Error("reload: the zone is being reloaded already");
    Reloading = true;
    // The name is copied: the load replaces Map_Filename.
    const std::string zone = Map_Filename;
    Script_Hooks().load_zone_in_place(zone);
    Reloading = false;
    EndOfTurn(1);
    return TScriptEnd::Go_On;
}
