// Clearing map objects and the running object's script, placing creatures and loading a zone.
#include <string>

#include "core/checks.h"
#include "creatures/checks_search.h"
#include "creatures/generation.h"
#include "model/entity.h"
#include "script/script_commands.h"
#include "script/script_hooks.h"
#include "world/cell_queries.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// Holds the hooks the host installs. Set_Script_Hooks replaces them all at once, so a hook left
// empty there stays empty, and the commands that need it report an error or do nothing.
TScriptHooks g_script_hooks;

}  // namespace

void Set_Script_Hooks(const TScriptHooks& hooks) {
    g_script_hooks = hooks;
}

const TScriptHooks& Script_Hooks() {
    return g_script_hooks;
}

// Calls the atmosphere hook only when one is installed; with none installed, this does nothing.
void Update_Script_Atmosphere() {
    if (Script_Hooks().update_atmosphere) Script_Hooks().update_atmosphere();
}

// Clears the cell's object, barrier, object decal and tile code, and leaves its other fields as
// they were. A tile that fails Valid_Tile is reported as a script error.
TScriptEnd Cmd_Destroy_Obj(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Valid_Tile(t)) return Script_Error("destroy_obj: no tile " + std::to_string(t));
    TTile& c = Map_Tile[size_t(t)];
    c.Obj = 0;
    c.Barrier = 0;
    c.Obj_Decal = 0;
    c.Tile_Code = 0;
    return TScriptEnd::Go_On;
}

// Empties the script text of the record at the running script's own place. A place with no record
// is left as it is.
TScriptEnd Cmd_Destroy_Script(TScriptRun& run) {
    if (const std::shared_ptr<TTInfo> record = TTInfo::Get(run.Loc)) record->Script.clear();
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Drop_Ent(TScriptRun& run) {
    const int32_t id = run.Next_Int();
    const int32_t t = run.Next_Int();
    // A number no creature table can hold is refused before the search, whose failure would end
    // the run without a word.
    if (id < 0 || id >= ENTITY_ID_LIMIT) return Script_Error("drop_ent: no creature kind " + std::to_string(id));
    // A tile of 0 means the running script's own place.
    const int32_t start = t == 0 ? run.Loc : t;
    if (!Valid_Tile(start)) return Script_Error("drop_ent: no tile " + std::to_string(start));
    const int32_t spot = Get_Drop_Space(start);
    // A spot of 0 means no drop space was found, and the run ends without an error message.
    if (spot == 0) return TScriptEnd::End_Run;
    const std::shared_ptr<TEntity> e = Generate_Entity(id, spot);
    if (!e) return Script_Error("drop_ent: no creature kind " + std::to_string(id));
    // The new creature joins the end of the entity list, and the flare marks where it appeared.
    Entity_List.AddLast(e);
    Add_Effect("Flare", spot, 1);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Dev_Map(TScriptRun& run) {
    const std::string name = run.Next();
    if (!g_script_hooks.load_zone_in_place) return Script_Error("dev_map: zones cannot be loaded here");
    g_script_hooks.load_zone_in_place(name);
    // The player's area check runs again once the named zone has been loaded in place.
    if (Player) AreaCheck(*Player);
    return TScriptEnd::Go_On;
}
