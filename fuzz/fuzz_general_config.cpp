// The "general.cfg" reader over arbitrary bytes: every binding ends up a value a line can give
// (a byte, -1 for off, or a code of the key-name table for the walking keys), the saved-games
// folder is the default or an absolute folder ending in "/" that is not the root, and nothing
// throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/config_file.h"
#include "core/system.h"
#include "platform/stream.h"

namespace {

bool Key_Name_Code(int32_t code) {
    return code == 0 || code == 9 || code == 27 || code == 32 || (code >= 37 && code <= 40) ||
           (code >= 65 && code <= 90) || (code >= 96 && code <= 105) || (code >= 112 && code <= 123);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto in = plat::MemoryStream(bytes);
    TSystem sys;
    Set_Default_Options(sys);
    Set_Default_Keys(sys);
    sys.SavePath = "/default/";
    Reset_Config_Globals();
    Read_General_Config(sys, *in);

    const int32_t character_keys[] = {sys.Key_Inventory,    sys.Key_Stats,     sys.Key_Equip,   sys.Key_SpellBook,
                                      sys.Key_QuestJournal, sys.Key_Camp,      sys.Key_Torch,   sys.Key_WalkLock,
                                      sys.Key_OpenAll,      sys.Key_ScreenCap, sys.Key_Alchemy, sys.Key_CombatMode,
                                      sys.Key_GetAll,       sys.Key_PassTurn,  sys.Key_Layout1, sys.Key_Layout2,
                                      sys.Key_Gamestats};
    for (int32_t k : character_keys)
        if (k < -1 || k > 255 || (k >= 'A' && k <= 'Z')) std::abort();
    const int32_t walking_keys[] = {sys.Key_WalkN,  sys.Key_WalkE,  sys.Key_WalkS,  sys.Key_WalkW,
                                    sys.Key_WalkNE, sys.Key_WalkSE, sys.Key_WalkSW, sys.Key_WalkNW};
    for (int32_t k : walking_keys)
        if (!Key_Name_Code(k)) std::abort();

    if (sys.SavePath != "/default/") {
        if (sys.SavePath.size() < 2 || sys.SavePath.front() != '/' || sys.SavePath.back() != '/') std::abort();
    }
    for (char c : Language)
        if (c == '\n' || c == '\r' || (c >= 'A' && c <= 'Z')) std::abort();
    if (sys.GameOption[1] != 80 || sys.OptionText[11] != "Show message if Challenge failed?") std::abort();
    return 0;
}
