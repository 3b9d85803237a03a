// The item windows' pictures (pictures_windows.cpp).
#pragma once

#include <string>

namespace sample {

// The inventory window, the equipment window and its warning frame, and the four container
// windows, into the graphics folder.
void MakeItemWindowPictures(const std::string& gfx_dir);

}  // namespace sample
