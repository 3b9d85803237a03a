// The quest commands ("quest", "quest_step", "quest_info", "rank") and "cond_detected", the keyword that tests nothing.
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "script/quests.h"
#include "script/script_commands.h"
#include "script/script_hooks.h"

namespace {

// "quest_info" lists the entries 1 to this.
constexpr int32_t QUEST_INFO_LAST = 250;

}  // namespace

TScriptEnd Cmd_Quest(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    const int32_t s = run.Next_Int();
    if (!Script_Quest_Number(n)) return Script_Error("quest: no quest " + std::to_string(n));
    if (s == QUEST_ACTIVE) TriggerQuest(n);
    else if (s == QUEST_COMPLETED) FinishQuest(n);
    else if (s < 0) KillQuest(n, s);
    else Sys.Quest[size_t(n)] = s;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Quest_Step(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    if (!Script_Quest_Number(n)) return Script_Error("quest_step: no quest " + std::to_string(n));
    Sys.Quest[size_t(n)] += 1;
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
