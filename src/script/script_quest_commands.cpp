// The "quest" command and "cond_detected", the keyword that tests nothing.
#include <string>

#include "core/system.h"
#include "script/quests.h"
#include "script/script_commands.h"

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

TScriptEnd Cmd_Cond_Detected(TScriptRun& /*run*/) {
    return TScriptEnd::Go_On;
}
