// The empty text that the start-up text tables (disease, skill, trap, lock and recipe names) hand
// out by reference for an index outside them.
#pragma once

#include <string>

inline const std::string kNoText;
