// The load dialog: the twenty slots listed, one chosen to load.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The dialog's picture (graphics folder).
inline constexpr const char* LOAD_DIALOG_PICTURE = "load_dialog.png";

// Runs the dialog until a slot holding a save is chosen (its number, 1 to 20) or Escape (0). A
// click on an empty or broken slot only plays the notice sound. While the title screen runs
// (GUI_Mode bit 3) it draws on black, otherwise over the game screen.
int32_t Load_Dialog();

// The invalid-game notice over a black screen until a click or a typed character; `reason` (what
// is wrong with the save) goes to standard error. Returns 0.
int32_t Invalid_Game_Notice(const std::string& reason);

// Replaces the notice's frames by a call with the reason: for tests. An empty function brings
// the notice back.
void Set_Invalid_Game_Notice_Answer(std::function<void(const std::string& reason)> answer);
bool Invalid_Game_Notice_Answer_Set();
// No answer set.
void Reset_Load_Dialog_Hooks();
