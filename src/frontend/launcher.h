// The launcher: its small window with the display and sound settings, the configuration file
// "oqx.cfg" in the saved-games folder, then the 1024 x 768 game window and the audio driver.
#pragma once

#include <cstdint>
#include <string>

// The launcher's configuration file, in the saved-games folder.
inline constexpr const char* LAUNCH_CONFIG_FILE = "oqx.cfg";
// Its first line, which holds no setting.
inline constexpr const char* LAUNCH_CONFIG_HEADING = "; Orvelian Quendrith Configuration file.";

// Renderer numbers; the game always draws through OpenGL.
inline constexpr int32_t RENDERER_OPENGL = 2;
// Screen modes.
inline constexpr int32_t SCREEN_MODE_FULL = 0;
inline constexpr int32_t SCREEN_MODE_WINDOWED = 1;

// The launcher's settings as "oqx.cfg" holds them. The member values are those taken when there
// is no file; a file that exists starts from the "key absent" values of Launch_Config_Absent.
struct TLaunchConfig {
    int32_t Renderer = RENDERER_OPENGL;
    int32_t ColorDepth = 32;
    std::string AudioDriver = "FreeAudio";
    int32_t ScreenMode = SCREEN_MODE_FULL;
    int32_t RefreshRate = 60;
};

// The settings an existing file starts from before its lines are read: 0, 0, "", 0, 0.
TLaunchConfig Launch_Config_Absent();
// Applies the bytes of an existing "oqx.cfg" to the absent values: a line ends at LF, a NUL or the
// end, CR is dropped anywhere; each key ("renderer=", "colordepth=", "audiodriver=",
// "screenmode=", "refreshrate=", case kept) standing anywhere in a line takes the line with every
// occurrence of the key removed, numbers read as a leading whole number (0 when there is none),
// the driver's name unchanged. A later line overrides an earlier one.
TLaunchConfig Parse_Launch_Config(const std::string& bytes);
// Reads the file at `path`: the "no file" values when there is none, else Parse_Launch_Config of
// its bytes; a file that cannot be read counts as none, with a line on standard error.
TLaunchConfig Read_Launch_Config(const std::string& path);
// The six lines of the written form, each ending in CR LF.
std::string Launch_Config_Text(const TLaunchConfig& config);

// The settings the launcher starts from: Read_Launch_Config, a colour depth of 0 taken as 32, the
// renderer always OpenGL.
TLaunchConfig Launcher_Start_Config(const std::string& path);
// The colour depth after a click on its control: 16 becomes 32, any other 16.
int32_t Toggle_Color_Depth(int32_t depth);
// The refresh rate the game window opens at: the configured one, 60 below 59.
int32_t Game_Window_Rate(int32_t configured);

// The launcher control under the pointer (ranges include their ends): 0 none, 1 renderer, 2 colour
// depth, 3 sound driver, 4 screen mode, 5 launch.
int32_t Launcher_Focus(int32_t x, int32_t y);
// The entry of the sound-driver list under the pointer's y, for a list of `count` entries; -1 for
// none (above the list or past its last entry).
int32_t Driver_Entry_Under(int32_t y, int32_t count);
// A driver name as drawn in the current font within `limit` pixels: whole when it fits, else its
// shortest prefix wider than the limit followed by "...".
std::string Shorten_Driver_Name(const std::string& name, int32_t limit);
// The name shown for a colour depth: 16 is "16-bit (Thousands of colors)", any other the 32-bit
// one.
const char* Color_Depth_Name(int32_t depth);
// The name shown for a screen mode: 0 full screen, 1 windowed, any other the windowed one (it
// opens windowed).
const char* Screen_Mode_Name(int32_t mode);

// Runs the launcher for the saved-games folder (ending in "/"): its window until the player
// launches, then writes "oqx.cfg", opens the game window (full screen or windowed; a mode other
// than 0 or 1 opens windowed, a depth other than 16 is 32) and puts the chosen audio driver in
// force. A scripted run clicks it like any screen and keeps the silent driver. A close request
// ends the program; a game window that cannot open is fatal; an "oqx.cfg" that cannot be written
// is a line on standard error. Returns 0.
int32_t Launcher(const std::string& folder);
