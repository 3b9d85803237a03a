// The quest commands ("quest", "all_quests", "quest_step", "quest_info", "rank"), the secret areas
// ("find_secret") and "cond_detected", the keyword that tests nothing.
#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/experience.h"
#include "model/entity.h"
#include "script/parse_script.h"
#include "script/quests.h"
#include "script/script_commands.h"
#include "script/script_hooks.h"
#include "world/effects.h"

namespace {

// "quest_info" lists the entries 1 to this.
constexpr int32_t QUEST_INFO_LAST = 250;
// "all_quests" starts the quests 1 to this.
constexpr int32_t ALL_QUESTS_LAST = 30;
// Each new secret area pays this much experience times the number of secrets found.
constexpr float SECRET_EXPERIENCE_STEP = 50.0f;

}  // namespace

TScriptEnd Cmd_Quest(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    const int32_t s = run.Next_Int();
    if (!Script_Quest_Number(n)) return Script_Error("quest: no quest " + std::to_string(n));
    if (s == QUEST_ACTIVE)
        TriggerQuest(n);
    else if (s == QUEST_COMPLETED)
        FinishQuest(n);
    else if (s < 0)
        KillQuest(n, s);
    else
        Sys.Quest[size_t(n)] = s;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_All_Quests(TScriptRun& /*run*/) {
    // Each start is a run of its own, as a script would write it.
    for (int32_t n = 1; n <= ALL_QUESTS_LAST; ++n) Parse_Script("quest " + std::to_string(n) + " 1", 0, 0, 0);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Find_Secret(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    // Only the thirty secret flags are counted: a number beyond them would touch the scene timers
    // or the quest states, so it is refused, and the run goes on as after any secret.
    if (n < 1 || n > SECRET_AREAS) {
        Script_Error("find_secret: no secret area " + std::to_string(n));
        return TScriptEnd::Go_On;
    }
    int32_t& flag = Sys.Quest[size_t(QUEST_SECRET_BASE + n)];
    if (flag != 0) return TScriptEnd::Go_On;
    flag = 1;
    Add_Message("You have found a Secret Area!", 3);
    Add_Effect("Secret Shower", run.Loc, 1);
    SFX("3_secret");
    int32_t found = 0;
    for (int32_t k = 1; k <= SECRET_AREAS; ++k)
        if (Sys.Quest[size_t(QUEST_SECRET_BASE + k)] == 1) ++found;
    if (Player) Gain_Experience(*Player, SECRET_EXPERIENCE_STEP * float(found));
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Quest_Step(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    if (!Script_Quest_Number(n)) return Script_Error("quest_step: no quest " + std::to_string(n));
    // A state at the top of the range has no higher one: it stays there rather than wrap.
    if (Sys.Quest[size_t(n)] < INT32_MAX) Sys.Quest[size_t(n)] += 1;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Quest_Info(TScriptRun& /*run*/) {
    for (int32_t n = 1; n <= QUEST_INFO_LAST; ++n)
        if (Sys.Quest[size_t(n)] != 0)
            Add_Message("Quest #" + std::to_string(n) + " = " + std::to_string(Sys.Quest[size_t(n)]), 1);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Rank(TScriptRun& /*run*/) {
    if (Script_Hooks().show_rank) Script_Hooks().show_rank();
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Cond_Detected(TScriptRun& /*run*/) {
    return TScriptEnd::Go_On;
}
