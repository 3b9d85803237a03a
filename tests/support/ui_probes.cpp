// The interface's state that tests must leave as they found it (support/leak_check.h): the answers
// that stand in for the message box and the quantity slider a player would answer. Linked into
// every test program that links ui/.
#include "support/leak_check.h"
#include "ui/message_box.h"
#include "ui/range_selector.h"

namespace {

[[maybe_unused]] const int registered = Add_Leak_Probes({
    Answer_Probe("the message box's answer", MSGBox_Answer_Set, [] { Set_MSGBox_Answer(nullptr); }),
    Answer_Probe("the quantity slider's answer", Range_Selector_Answer_Set, [] { Set_Range_Selector_Answer(nullptr); }),
});

}  // namespace
