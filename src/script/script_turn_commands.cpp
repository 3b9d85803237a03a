// The turn engine's work done on a script's word: the player's area check, an explosion and
// turns passed.
#include <string>

#include "creatures/checks_search.h"
#include "model/entity.h"
#include "script/script_commands.h"
#include "turn/stage.h"
#include "world/blast.h"

namespace {

// The most turns one "delay" passes: ten days. Every turn is a full upkeep pass inside one frame,
// so a larger number (a slip of the script's pen) would hold the game for minutes or hours.
constexpr int32_t DELAY_TURNS_MAX = 10 * 1440;

}  // namespace

TScriptEnd Cmd_Areacheck(TScriptRun& /*run*/) {
    if (Player) AreaCheck(*Player);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Blast(TScriptRun& run) {
    int32_t centre = run.Next_Int();
    const int32_t power = run.Next_Int();
    if (centre == 0) centre = run.Loc;
    if (!Script_Tile_Argument("blast", centre)) return TScriptEnd::End_Run;
    // The power is the damage at the centre: below 0 it would heal what the blast strikes.
    if (!Script_Amount_Argument("blast", "power", power)) return TScriptEnd::End_Run;
    Blast(centre, power);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Delay(TScriptRun& run) {
    const int32_t turns = run.Next_Int();
    if (turns > DELAY_TURNS_MAX) return Script_Error("delay: more than ten days: " + std::to_string(turns));
    // One turn at a time, so every minute of the day is passed through and each midnight counts.
    for (int32_t k = 1; k <= turns; ++k) EndOfTurn(1);
    return TScriptEnd::Go_On;
}
