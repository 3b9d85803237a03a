// The turn engine's work done on a script's word: the player's area check, an explosion and
// turns passed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "creatures/checks_search.h"
#include "model/entity.h"
#include "script/script_commands.h"
#include "turn/stage.h"
#include "world/blast.h"

namespace {

// The most turns one "delay" passes: ten days. Every turn is a full upkeep pass inside one frame;
// ten days of it cost a moment (some 0.2 s in the sanitized build with the hero poisoned and
// starving), and keep what the upkeep counts (hit points lost, hunger) far inside the ranges a
// save holds, while the largest number a script can write would hold the game for hours.
constexpr int32_t DELAY_TURNS_MAX = 10 * TURNS_PER_DAY;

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
    const int32_t asked = run.Next_Int();
    // A longer delay passes the longest one, says so, and the script goes on as after any delay.
    const int32_t turns = std::min(asked, DELAY_TURNS_MAX);
    if (turns < asked)
        std::fprintf(stderr, "delay: %d turns asked, %d passed (ten days, the most one delay passes)\n", int(asked),
                     int(turns));
    // One turn at a time, so every minute of the day is passed through and each midnight counts.
    for (int32_t k = 1; k <= turns; ++k) EndOfTurn(1);
    return TScriptEnd::Go_On;
}
