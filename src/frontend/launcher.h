// The launcher: its window and configuration file, then the game window.
#pragma once

#include <cstdint>
#include <string>

// Runs the launcher for the saved-games folder and opens the 1024 x 768 game window. For now it
// only opens the window (windowed); the launcher window and "oqx.cfg" come with the front end.
int32_t Launcher(const std::string& folder);
