// Rows of the sample world's creature table that the tests put on the map.
#pragma once

#include <cstdint>

inline constexpr int32_t kWolf = 3;  // the creature table's wolf
