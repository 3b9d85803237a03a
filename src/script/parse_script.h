// The script interpreter.
#pragma once

#include <cstdint>
#include <string>

// Runs a script text for the object of `tile` (0 none) or the pack item in `slot` (0 none); with
// `narratives` 0 its narrative commands show nothing. Returns 0.
int32_t Parse_Script(const std::string& script, int32_t tile, int32_t slot, int32_t narratives);
