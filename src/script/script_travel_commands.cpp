// The keywords that move the player: to another zone, to a cell of this one, by a teleport; and
// the one that opens quick-travel points.
#include <algorithm>

#include "core/game_stats.h"
#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/travel_points.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "script/place_player.h"
#include "script/script_commands.h"
#include "script/script_hooks.h"
#include "turn/stage.h"
#include "world/effects.h"
#include "world/screen_effects.h"
#include "world/zone_files.h"

namespace {

// "activate_qt" 99 opens every point (and bit 0, which no point uses).
constexpr int32_t QT_ALL_POINTS = 99;
constexpr int32_t QT_ALL_BITS = (1 << (QT_COUNT + 1)) - 1;
constexpr int32_t QT_MESSAGE_COLOUR = 5;
// The star burst over the point's row of the list: the automap panel's centre, the first row's
// y and the rows' spacing.
constexpr int32_t QT_BURST_X = 865;
constexpr int32_t QT_BURST_FIRST_Y = 46;
constexpr int32_t QT_BURST_ROW_STEP = 24;
constexpr int32_t SHOWER_VARIANT = 5;
// A progress entry's character is one byte in the player file.
constexpr int32_t DNA_LAST_CODE = 255;
constexpr int32_t SECONDS_PER_HOUR = 3600;
constexpr int32_t SECONDS_PER_MINUTE = 60;
constexpr int32_t MINUTES_PER_STEP = 5;

char DNA_Char(int32_t value) {
    return char(std::min(DNA_BASE + value, DNA_LAST_CODE));
}

}  // namespace

TScriptEnd Cmd_Activate_Qt(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    if (n == QT_ALL_POINTS) {
        Sys.QuickTravel |= QT_ALL_BITS;
        Add_Message("All QT points are now active.", QT_MESSAGE_COLOUR);
        return TScriptEnd::End_Run;
    }
    if (n < 1 || n > QT_COUNT) return Script_Error("activate_qt: no quick-travel point " + std::to_string(n));
    if (CheckBit(Sys.QuickTravel, n) != 0) return TScriptEnd::End_Run;
    SetBit(Sys.QuickTravel, n);
    Add_Message(QT_Location[size_t(n - 1)] + " has been added to the Quick-Travel menu.", QT_MESSAGE_COLOUR);
    SFX("2_pos1");
    Add_Effect("Shower", run.Loc, SHOWER_VARIANT);
    TScreenFX::Create(SCREEN_FX_STAR_PAIR, QT_BURST_X, QT_BURST_ROW_STEP * (n - 1) + QT_BURST_FIRST_Y, 0);
    SetBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
    if (Player) {
        const int32_t t = Play_Seconds();
        Player->DNA += DNA_Char(n);
        Player->DNA += DNA_Char(Player->Current_Level);
        Player->DNA += DNA_Char(t / SECONDS_PER_HOUR);
        Player->DNA += DNA_Char(t % SECONDS_PER_HOUR / SECONDS_PER_MINUTE / MINUTES_PER_STEP);
    }
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Map_Port(TScriptRun& run) {
    const std::string zone = run.Next();
    const int32_t tile = run.Next_Int();
    if (tile > 0 && !Script_Tile_Argument("map_port", tile)) return TScriptEnd::End_Run;
    if (!Script_Hooks().travel_to_zone) return Script_Error("map_port: zones cannot be loaded here");
    Script_Hooks().travel_to_zone(zone, tile);
    // A missing zone, or an entrance script that sent the player on, ends this script here.
    if (Map_Filename != zone) return TScriptEnd::End_Run;
    Sys.Update_Map_Color();
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Move_Player(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Script_Tile_Argument("move_player", t)) return TScriptEnd::End_Run;
    Place_Player(t);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Port_To(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Script_Tile_Argument("port_to", t)) return TScriptEnd::End_Run;
    if (!Player) return Script_Error("port_to: no player");
    Place_Player(t);
    Add_Effect("Port", t, 0);
    SFX("SFX_Portal");
    Request_Mouse_Clear();
    Player->Action = ACTION_IDLE;
    Advance_Stage();
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Portfx(TScriptRun& /*run*/) {
    if (Player) Add_Effect("Port", Player->Tile, 0);
    SFX("sfx_portal");
    return TScriptEnd::Go_On;
}
