// The scripts' state that tests must leave as they found it (support/leak_check.h): the answer
// that stands in for the text entry a player would fill in. Linked into every test program that
// links script/.
#include "script/text_entry.h"
#include "support/leak_check.h"

namespace {

[[maybe_unused]] const int registered = Add_Leak_Probes({
    Answer_Probe("the text entry's answer", Text_Entry_Answer_Set, [] { Set_Text_Entry_Answer(nullptr); }),
});

}  // namespace
