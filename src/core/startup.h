// The program body: everything from the program's start to the game's screens. The first stage
// (fonts, shared modules, folders, lists, fixed tables, master item table, first images) runs
// once, before any window exists; the second stage follows without a break.
#pragma once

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

// The folder that holds the application: the executable's path cut where ".app/Contents/MacOS/"
// first occurs (when it does), then at its last "/"; no trailing "/".
std::string Application_Folder(const std::string& executable_path);

// Runs the program: the first stage, then the second. A second call returns 0 at once.
int32_t Program_Body();

// The first stage alone (tests run it on the sample world). `app_folder` is the application
// folder without a trailing "/". A missing graphics folder is fatal.
void Startup_First_Stage(const std::string& app_folder);

// The second stage of the program body: from the remaining images and the system object to the
// title screen and the main loop. Until those exist it returns to the caller.
void Startup_Second_Stage();
