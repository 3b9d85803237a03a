// System notices: the fatal and serious messages the game shows outside its own windows.
#pragma once

#include <string>

namespace plat {

// Writes the text to standard error and, when a window is open, shows it in a message box
// (the box is skipped in headless and scripted runs).
void Notify(const std::string& text, bool serious = false);

}  // namespace plat
