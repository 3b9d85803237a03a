// The keywords that move the player: to another zone, to a cell of this one, by a teleport.
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "script/place_player.h"
#include "script/script_commands.h"
#include "script/script_hooks.h"
#include "turn/stage.h"
#include "ui/pointer.h"
#include "world/effects.h"
#include "world/zone_files.h"

namespace {

// The tile a script names, refused as a script error outside the zone's cells.
bool Tile_Argument(const char* word, int32_t t) {
    if (Script_Tile(t)) return true;
    Script_Error(std::string(word) + ": no tile " + std::to_string(t));
    return false;
}

}  // namespace

TScriptEnd Cmd_Map_Port(TScriptRun& run) {
    const std::string zone = run.Next();
    const int32_t tile = run.Next_Int();
    if (tile > 0 && !Tile_Argument("map_port", tile)) return TScriptEnd::End_Run;
    if (!Script_Hooks().travel_to_zone) return Script_Error("map_port: zones cannot be loaded here");
    Script_Hooks().travel_to_zone(zone, tile);
    // A missing zone, or an entrance script that sent the player on, ends this script here.
    if (Map_Filename != zone) return TScriptEnd::End_Run;
    Sys.Update_Map_Color();
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Move_Player(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Tile_Argument("move_player", t)) return TScriptEnd::End_Run;
    Place_Player(t);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Port_To(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Tile_Argument("port_to", t)) return TScriptEnd::End_Run;
    if (!Player) return Script_Error("port_to: no player");
    Place_Player(t);
    Add_Effect("Port", t, 0);
    SFX("SFX_Portal");
    if (Pointer) Pointer->ClearMouse();
    Player->Action = ACTION_IDLE;
    Advance_Stage();
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Portfx(TScriptRun& /*run*/) {
    if (Player) Add_Effect("Port", Player->Tile, 0);
    SFX("sfx_portal");
    return TScriptEnd::Go_On;
}
