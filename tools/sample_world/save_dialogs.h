// The save and load dialogs' pictures (save_dialogs.cpp).
#pragma once

#include <string>

namespace sample {

// "save_dialog.png" and "load_dialog.png" (512 x 512), "quill.png" and the text-entry window's
// "input_paper.png" into the graphics folder.
void MakeSaveDialogPictures(const std::string& gfx_dir);

}  // namespace sample
