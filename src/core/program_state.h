// The program's own state that every layer reads: the version text, the data folders set at
// start-up, and the screen-wide cues a rule sets and the drawing shows (the jolt of a struck map
// object, the flare of an interface button). The start-up sequence (game/startup.h) fills them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The version text shown on the title and score screens and stored in saved games.
extern std::string VersionString;
// The data folders, each ending in "/": set by the first stage from the application folder.
extern std::string GFXpath;
extern std::string SNDpath;
extern std::string MUSpath;
extern std::string DATpath;
extern std::string MAPpath;
// Added zones, relative to the working folder.
extern std::string MODpath;

// The jolt of a struck map object: entry 0 the tile index of its cell (0 for none), entry 1 the
// tick of the 60 Hz timer at which the jolt began. While entry 0 names a cell its object is drawn
// one pixel to the right.
inline constexpr int32_t TILE_SHAKE_SIZE = 2;
extern std::array<int32_t, TILE_SHAKE_SIZE> Tile_Shake;
// The flash strength of each of the first 13 interface-bar buttons (index 0 the leftmost): an
// event that wants the player's eye on a button sets it to 1.0; the frame drawing shows the
// flare and lowers it by 0.004 a frame.
inline constexpr int32_t MENU_FLARE_COUNT = 13;
extern std::array<float, MENU_FLARE_COUNT> MenuFlare;

// The screen position of the mark of the last shot at an archery target, drawn over the target
// in the right panel while Sys.GUI_Mode bit GUI_MODE_ARCHERY is set; the shot sets both.
extern float xpos;
extern float ypos;

// The folder that holds the application: the executable's path cut where ".app/Contents/MacOS/"
// first occurs (when it does), then at its last "/"; no trailing "/".
std::string Application_Folder(const std::string& executable_path);

// The custom portrait of a hero whose portrait number is -1: the player's own picture of
// 64 x 64 pixels.
inline constexpr const char* CUSTOM_PORTRAIT_FILE = "mypic.png";
inline constexpr int32_t CUSTOM_PORTRAIT_SIDE = 64;
// Where the character editor takes the custom portrait from: the application folder of the
// running program + "/" + CUSTOM_PORTRAIT_FILE, and nowhere else.
std::string Custom_Portrait_Path();

// Tile_Shake, MenuFlare and the shot mark back to 0: no object jolted, no button flaring.
void Reset_Shake_And_Flare();
// The version text and the data folders back to their values before the start-up's first stage.
void Reset_Version_And_Folders();
