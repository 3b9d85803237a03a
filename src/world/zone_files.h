// The zone header: the values a zone file carries besides its cells, set by zone loading.
#pragma once

#include <cstdint>

// The zone's flags, bit n worth 2^n: 1 quick travel may start here, 2 the Portal spell works here,
// 3 outdoors (day-and-night tint, weather, night ambience), 4 fireflies at night, 5 fog layer,
// 6 rain weather, 7 snow weather, 8 cloud layer.
extern int32_t Map_Flags;

// For tests: the header values of no zone.
void Reset_Zone_Header();
