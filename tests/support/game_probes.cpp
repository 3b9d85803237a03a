// The game's state that tests must leave as they found it (support/leak_check.h): the answers
// that stand in for the windows a player would answer. Every game test starts from the one reset
// (Reset_Game_State), so that is the start state the check compares with. Linked into every test
// program of the game library.
#include <string>

#include "game/obj_action.h"
#include "save/load_dialog.h"
#include "script/text_entry.h"
#include "support/game_state.h"
#include "support/leak_check.h"
#include "turn/disarm.h"
#include "ui/message_box.h"
#include "ui/range_selector.h"

namespace {

std::string Set_Or_None(bool set) {
    return set ? "set" : "none";
}

TLeakProbe Number(const char* what, int32_t& number) {
    return {what, [&number] { return std::to_string(number); },
            [&number](const std::string& start) { number = std::stoi(start); }};
}

[[maybe_unused]] const int baseline = Add_Leak_Baseline(Reset_Game_State);

[[maybe_unused]] const int registered = Add_Leak_Probes({
    {"the message box's answer", [] { return Set_Or_None(MSGBox_Answer_Set()); },
     [](const std::string&) { Set_MSGBox_Answer(nullptr); }},
    {"the quantity slider's answer", [] { return Set_Or_None(Range_Selector_Answer_Set()); },
     [](const std::string&) { Set_Range_Selector_Answer(nullptr); }},
    {"the text entry's answer", [] { return Set_Or_None(Text_Entry_Answer_Set()); },
     [](const std::string&) { Set_Text_Entry_Answer(nullptr); }},
    {"the invalid game notice's answer", [] { return Set_Or_None(Invalid_Game_Notice_Answer_Set()); },
     [](const std::string&) { Set_Invalid_Game_Notice_Answer(nullptr); }},
    Number("the disarming answer (Disarm_Answer)", Disarm_Answer),
    Number("the lock picking answer (Pick_Answer)", Pick_Answer),
});

}  // namespace
