// The core's state that tests must leave as they found it (support/leak_check.h): the data
// folders and the saved-games folder. Linked into every test program above the platform, each of
// which starts every test from the reset of the layers it links (support/layer_reset.h): that is
// the start state the check compares with.
#include <string>

#include "core/program_state.h"
#include "core/system.h"
#include "support/layer_reset.h"
#include "support/leak_check.h"

namespace {

TLeakProbe Folder(const char* what, std::string& folder) {
    return {what, [&folder] { return folder; }, [&folder](const std::string& start) { folder = start; }};
}

[[maybe_unused]] const int baseline = Add_Leak_Baseline(Reset_Game_State);

[[maybe_unused]] const int registered = Add_Leak_Probes({
    Folder("the pictures folder (GFXpath)", GFXpath),
    Folder("the sounds folder (SNDpath)", SNDpath),
    Folder("the music folder (MUSpath)", MUSpath),
    Folder("the data folder (DATpath)", DATpath),
    Folder("the zones folder (MAPpath)", MAPpath),
    Folder("the mods folder (MODpath)", MODpath),
    Folder("the saved-games folder (Sys.SavePath)", Sys.SavePath),
});

}  // namespace
