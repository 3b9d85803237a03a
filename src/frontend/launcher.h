// The launcher: its window and configuration file, then the game window.
#pragma once

#include <cstdint>
#include <string>

// The refresh rate in Hz with which the game window was opened; 0 until it is open. Above 60 the
// frame present paces itself by the 60 Hz timer.
extern int32_t RefreshRate;
// 1 when the player asked the launcher to skip the intro; 0 at start, only the launcher sets it.
extern int32_t SkipIntro;

// RefreshRate and SkipIntro back to 0, as before the launcher ran.
void Reset_Launcher_Globals();

// Runs the launcher for the saved-games folder and opens the 1024 x 768 game window. For now it
// only opens the window (windowed; with no display the run ends with "no display: ...") and
// starts the sound (plat::StartRunAudio: the system's device, silence in a scripted run or when
// no device opens); the launcher window, "oqx.cfg" and the choice of driver come with the front
// end.
int32_t Launcher(const std::string& folder);
