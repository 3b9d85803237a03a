// The saved games' state that tests must leave as they found it (support/leak_check.h): the answer
// that stands in for the invalid game notice a player would close. Linked into every test program
// that links save/.
#include "save/load_dialog.h"
#include "support/leak_check.h"

namespace {

[[maybe_unused]] const int registered =
    Add_Leak_Probes({Answer_Probe("the invalid game notice's answer", Invalid_Game_Notice_Answer_Set,
                                  [] { Set_Invalid_Game_Notice_Answer(nullptr); })});

}  // namespace
