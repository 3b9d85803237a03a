// The turn layer's state that tests must leave as they found it (support/leak_check.h): the
// disarming answer that stands in for the window a player would answer. Linked into every test
// program that links turn/.
#include "support/leak_check.h"
#include "turn/disarm.h"

namespace {

[[maybe_unused]] const int registered = Add_Leak_Probes({
    Number_Probe("the disarming answer (Disarm_Answer)", Disarm_Answer),
});

}  // namespace
