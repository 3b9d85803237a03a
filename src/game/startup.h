// The program body: everything from the program's start to the game's screens. The first stage
// (fonts, shared modules, folders, lists, fixed tables, master item table, first images) runs
// once, before any window exists; the second stage follows without a break.
#pragma once

#include <cstdint>
#include <string>

#include "core/program_state.h"

// Runs the program: the first stage, then the second. A second call returns 0 at once.
int32_t Program_Body();

// The first stage alone (tests run it on the sample world). `app_folder` is the application
// folder without a trailing "/". A missing graphics folder is fatal.
void Startup_First_Stage(const std::string& app_folder);

// The second stage of the program body, in this order: the remaining images, the system object
// and its set-up, the fonts for the language, the sound engine, the launcher (which opens the
// window), the quest texts, the spell table, the cell table and the small shared tables, the
// sounds always at hand, the pointer, an empty working folder "tmp", then the intro (unless the
// launcher skipped it), the title screen and the main loop. Until the main loop exists it returns
// to the caller when the main loop does.
void Startup_Second_Stage();

// What the second stage does with the saved-games folder once the system set-up has made its
// folders (Make_Save_Folders, which makes every missing slot folder empty): a save or load the
// last run was cut in is finished or undone, then the working folder is emptied.
void Settle_Save_Folders();

// The program body runnable again. (The version text and the data folders go back with the
// core's reset, core/core_reset.h.)
void Reset_Startup_Globals();
