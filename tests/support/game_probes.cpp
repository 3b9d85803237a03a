// The game layer's state that tests must leave as they found it (support/leak_check.h): the lock
// picking answer that stands in for the window a player would answer. Linked into every test
// program that links game/.
#include "game/obj_action.h"
#include "support/leak_check.h"

namespace {

[[maybe_unused]] const int registered = Add_Leak_Probes({
    Number_Probe("the lock picking answer (Pick_Answer)", Pick_Answer),
});

}  // namespace
