// The world's tint by the hour. It reaches the map's cells, the map changes and the ambience, so it
// lives with the glue of the game; the rules below reach it through Sys.Update_Map_Color, whose
// hook the game sets (core/system.h, TSystemHooks).
#pragma once

#include <cstdint>

// The day and night tint Sys.Map_Coloration: the zone's Map_Color indoors; outdoors by the
// minute Sys.Cycle: day, dusk (700 to 799), night (800 to 1339), dawn (1340 to 1439). Relights
// the sconces asked for at minute 760 and switches the ambience at 751 and 1391. Returns 0.
int32_t Update_Map_Color();
