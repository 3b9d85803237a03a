// The two keywords that only show something: a named map effect on a cell, a line in the log.
#include "core/message_log.h"
#include "script/script_commands.h"
#include "world/effects.h"

// The log colour of a script's own text: light grey.
inline constexpr int32_t SCRIPT_MESSAGE_COLOUR = 5;

TScriptEnd Cmd_Gfx(TScriptRun& run) {
    const std::string name = run.Next();
    int32_t tile = run.Next_Int();
    if (tile == 0) tile = run.Loc;  // 0 names the script's own place
    const int32_t variant = run.Next_Int();
    // The effect builder refuses cells outside the zone and outside the player's effect window.
    Add_Effect(name, tile, variant);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Msg(TScriptRun& run) {
    Add_Message(run.Next(), SCRIPT_MESSAGE_COLOUR);
    return TScriptEnd::Go_On;
}
