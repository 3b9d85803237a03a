// The map's two-state mechanisms: portcullises, doors, levers, barrier objects and zappers.
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/portcullis.h"
#include "script/script_commands.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

namespace {

constexpr int32_t LEVER_DOWN = 4;  // the lever pulled down (State); 5 up

// A gate does not move onto a cell someone is stepping onto: the refusal in the log.
bool Step_Under_Way(const TTile& c) {
    if (CheckBit(c.Flag, TFLAG_RESERVED) == 0) return false;
    Add_Message("Please wait for all turns to finish before attempting this action.", 1);
    return true;
}

}  // namespace

TScriptEnd Cmd_Toggle_Port(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Script_Tile_Argument("toggle_port", t)) return TScriptEnd::End_Run;
    TTile& c = Map_Tile[size_t(t)];
    if (Step_Under_Way(c)) return TScriptEnd::End_Run;
    if (c.Obj_Decal == PORTCULLIS_A_DOWN || c.Obj_Decal == PORTCULLIS_B_DOWN)
        Alter_Map(MAP_PORT_UP, t, nullptr);
    else if (c.Obj_Decal == PORTCULLIS_A_UP || c.Obj_Decal == PORTCULLIS_B_UP)
        Drop_Portcullis(t, DAMAGE_BLUDGEON);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Close_Port(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Script_Tile_Argument("close_port", t)) return TScriptEnd::End_Run;
    const TTile& c = Map_Tile[size_t(t)];
    if (Step_Under_Way(c)) return TScriptEnd::End_Run;
    if (c.Obj_Decal == PORTCULLIS_A_UP || c.Obj_Decal == PORTCULLIS_B_UP) Drop_Portcullis(t, DAMAGE_PORTCULIS);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Close_Door(TScriptRun& run) {
    // The record names the door's cell; a number no record carries closes nothing.
    Alter_Map(MAP_DOOR_CLOSE, 0, TTInfo::Get(run.Next_Int()));
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Toggle_Switch(TScriptRun& run) {
    SFX("SFX_Lever");
    // Without a record there is no lever: the sound alone.
    const std::shared_ptr<TTInfo> lever = TTInfo::Get(run.Loc);
    if (!lever || !Script_Tile(lever->Tile)) return TScriptEnd::Go_On;
    Alter_Map(lever->State == LEVER_DOWN ? MAP_LEVER_5 : MAP_LEVER_4, lever->Tile, lever);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Toggle_Obj(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Script_Tile_Argument("toggle_obj", t)) return TScriptEnd::End_Run;
    TTile& c = Map_Tile[size_t(t)];
    ToggleBit(c.Flag, TFLAG_HIDDEN);
    c.Barrier = CheckBit(c.Flag, TFLAG_HIDDEN) ? 0 : 1;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Toggle_Zapper(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Script_Tile_Argument("toggle_zapper", t)) return TScriptEnd::End_Run;
    Alter_Map(Map_Tile[size_t(t)].Tile_Code == TC_ZAPPER_ON ? MAP_ZAPPER_OFF : MAP_ZAPPER_ON, t, nullptr);
    return TScriptEnd::Go_On;
}
