// The save and load dialogs' pictures and the name entry's sounds (save_dialogs.cpp).
#pragma once

#include <string>

namespace sample {

// "save_dialog.png" and "load_dialog.png" (512 x 512), "quill.png" and the text-entry window's
// "input_paper.png" into the graphics folder.
void MakeSaveDialogPictures(const std::string& gfx_dir);
// "sfx_scribble1.wav" and "sfx_scribble2.wav" into the sound folder (the erasing sound
// "2_pickup.wav" is the magic assets').
void MakeSaveSounds(const std::string& sound_dir);

}  // namespace sample
