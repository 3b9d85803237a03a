// "init_trade": the merchant's trade screen, opened from a script; the standing marks "no_crime"
// (the next taking from a container is lawful), "commit_crime" (a crime this turn) and
// "no_disease" (the script's cell).
#include <string>

#include "items/trade_mode.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "script/script_commands.h"
#include "world/map_cells.h"

TScriptEnd Cmd_Init_Trade(TScriptRun& run) {
    Trade_Mode(run.Next());
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_No_Crime(TScriptRun& /*run*/) {
    if (!Player) return Script_Error("no_crime: no player");
    SetBit(Player->FLAG, EFLAG_NO_CRIME);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Commit_Crime(TScriptRun& /*run*/) {
    if (!Player) return TScriptEnd::Go_On;
    // Only a player both hidden in shadows and unheard goes unmarked.
    if (CheckBit(Player->FLAG, EFLAG_HIDDEN) != 0 && CheckBit(Player->FLAG, EFLAG_UNNOTICED) != 0)
        return TScriptEnd::Go_On;
    SetBit(Player->FLAG, EFLAG_CRIME);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_No_Disease(TScriptRun& run) {
    if (!Script_Tile(run.Loc)) return Script_Error("no_disease: no tile " + std::to_string(run.Loc));
    SetBit(Map_Tile[size_t(run.Loc)].Flag, TFLAG_NO_DISEASE);
    return TScriptEnd::Go_On;
}
