// "init_trade": the merchant's trade screen, opened from a script.
#include "items/trade_mode.h"
#include "script/script_commands.h"

TScriptEnd Cmd_Init_Trade(TScriptRun& run) {
    Trade_Mode(run.Next());
    return TScriptEnd::Go_On;
}
