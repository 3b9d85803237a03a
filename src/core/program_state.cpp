/*
 * Defines the program-wide globals with their start-up values, and the resets that put them back.
 * The file-local constants feed both the initial definitions and Reset_Version_And_Folders, so
 * both start from the same texts. Application_Folder derives a folder from an executable path, and
 * Custom_Portrait_Path builds on it.
 */
#include "core/program_state.h"

#include "platform/files.h"

namespace {

// The version text and the data folders relative to the working folder, as the program starts.
const char* const kVersion = "1.021";
const char* const kGFXFolder = "gfx/";
const char* const kSNDFolder = "sound/";
const char* const kMUSFolder = "music/";
const char* const kDATFolder = "data/";
const char* const kMAPFolder = "maps/";
const char* const kMODFolder = "mods/";

}  // namespace

std::string VersionString = kVersion;
std::string GFXpath = kGFXFolder;
std::string SNDpath = kSNDFolder;
std::string MUSpath = kMUSFolder;
std::string DATpath = kDATFolder;
std::string MAPpath = kMAPFolder;
std::string MODpath = kMODFolder;
std::array<int32_t, TILE_SHAKE_SIZE> Tile_Shake{};
std::array<float, MENU_FLARE_COUNT> MenuFlare{};
float xpos = 0;
float ypos = 0;

// Example: "/Apps/Game.app/Contents/MacOS/game" is first cut to "/Apps/Game", then at its last "/"
// to "/Apps", the folder that holds the bundle. A path with no "/" gives the empty text.
std::string Application_Folder(const std::string& executable_path) {
    std::string path = executable_path;
    const size_t bundle = path.find(".app/Contents/MacOS/");
    if (bundle != std::string::npos) path.resize(bundle);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Custom_Portrait_Path() {
    return Application_Folder(plat::ExecutablePath()) + "/" + CUSTOM_PORTRAIT_FILE;
}

void Reset_Shake_And_Flare() {
    Tile_Shake.fill(0);
    MenuFlare.fill(0.0f);
    xpos = 0;
    ypos = 0;
}

void Reset_Version_And_Folders() {
    VersionString = kVersion;
    GFXpath = kGFXFolder;
    SNDpath = kSNDFolder;
    MUSpath = kMUSFolder;
    DATpath = kDATFolder;
    MAPpath = kMAPFolder;
    MODpath = kMODFolder;
}
