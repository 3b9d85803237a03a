// The keywords that show story texts: narratives (once per game), notes and books.
#include "core/system.h"
#include "script/narrative.h"
#include "script/script_commands.h"

namespace {

// A narrative number names a mark 1 to 255.
bool Narrative_Number(int32_t n) {
    return n >= 1 && n <= NARRATIVE_LAST_NUMBER;
}

}  // namespace

TScriptEnd Cmd_Kill_Narrative(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    // A missing number reads 0: entry 0, which no narrative uses.
    if (n != 0 && !Narrative_Number(n)) return Script_Error("kill_narrative: no narrative " + std::to_string(n));
    Sys.Narrative_Exp[size_t(n)] = 1;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Narrative(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    if (run.AllowNarrative == 0) return TScriptEnd::Go_On;
    if (!Narrative_Number(n)) return Script_Error("narrative: no narrative " + std::to_string(n));
    return Show_Narrative(n, NARRATIVE_SOURCE_STORY, NARRATIVE_FORM_LOG) ? TScriptEnd::Go_On : TScriptEnd::End_Run;
}

TScriptEnd Cmd_Note(TScriptRun& run) {
    return Show_Narrative(run.Next_Int(), NARRATIVE_SOURCE_BOOK, NARRATIVE_FORM_NOTE) ? TScriptEnd::Go_On
                                                                                      : TScriptEnd::End_Run;
}

TScriptEnd Cmd_Book(TScriptRun& run) {
    return Show_Narrative(run.Next_Int(), NARRATIVE_SOURCE_BOOK, NARRATIVE_FORM_WINDOW) ? TScriptEnd::Go_On
                                                                                        : TScriptEnd::End_Run;
}
