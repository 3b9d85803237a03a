// Saving the running game into one of the twenty slots: the save dialog (pick a slot, name the
// save, delete saves), the quick save into slot 1, and the saving itself, which never loses the
// save a slot held (save_slots.h).
#pragma once

#include <cstdint>
#include <string>

// Pictures of the save dialog (graphics folder) and the sounds of the name entry.
inline constexpr const char* SAVE_DIALOG_PICTURE = "save_dialog.png";
inline constexpr const char* SAVE_QUILL_PICTURE = "quill.png";
inline constexpr const char* SAVE_SCRIBBLE_SOUND_1 = "sfx_scribble1";
inline constexpr const char* SAVE_SCRIBBLE_SOUND_2 = "sfx_scribble2";
inline constexpr const char* SAVE_ERASE_SOUND = "2_pickup";

// Saves the running game. With `quick` 0 the save dialog picks the slot and the name; otherwise
// the game goes into slot 1 as "QuickSave" at once. First the guards: the mixer holding items,
// the rule "Limited Saves" (OkToLoadSave("save")), an item held on the pointer. Success and
// failure are told in the log and in message boxes. Returns 0.
int32_t Save_Game(int32_t quick);

// The saving steps with the slot and the name chosen (the quick save and the dialog end here):
// play time brought up to date, the running game written into the working folder, then put into
// the slot (Commit_Save_Slot). A failure leaves the slot's previous save as it was and tells the
// player (reason on standard error). True when saved.
bool Save_Into_Slot(int32_t slot, const std::string& name);

// The save dialog alone: true with a slot 1 to 20 and a non-empty name chosen, false on Escape.
bool Save_Dialog(int32_t& slot, std::string& name);
