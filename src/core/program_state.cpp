#include "core/program_state.h"

std::string VersionString = "1.021";
std::string GFXpath = "gfx/";
std::string SNDpath = "sound/";
std::string MUSpath = "music/";
std::string DATpath = "data/";
std::string MAPpath = "maps/";
std::string MODpath = "mods/";
std::array<int32_t, TILE_SHAKE_SIZE> Tile_Shake{};
std::array<float, MENU_FLARE_COUNT> MenuFlare{};

std::string Application_Folder(const std::string& executable_path) {
    std::string path = executable_path;
    const size_t bundle = path.find(".app/Contents/MacOS/");
    if (bundle != std::string::npos) path.resize(bundle);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
