// The world's tint by the hour: it reaches the map's cells, the map changes and the ambience, so
// it lives with the glue of the game.
#include "game/day_night.h"

#include <cstdint>

#include "core/checks.h"
#include "core/system.h"
#include "resources/tw_framework.h"
#include "sound/sound_engine.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/zone_files.h"

namespace {

// Minutes of the day at which the outdoor light changes.
constexpr int32_t DUSK_START = 700;
constexpr int32_t NIGHT_START = 800;
constexpr int32_t DAWN_START = 1340;
constexpr int32_t DAY_LENGTH = 1440;
// The minutes at which the ambience turns to night and back to day, and the sconces are relit.
constexpr int32_t DUSK_AMBIENCE = 751;
constexpr int32_t DAWN_AMBIENCE = 1391;
constexpr int32_t SCONCE_RELIGHT = 760;

// The night's colour, channel by channel and packed.
constexpr int32_t NIGHT_RED = 10;
constexpr int32_t NIGHT_GREEN = 40;
constexpr int32_t NIGHT_BLUE = 65;
constexpr int32_t NIGHT_COLOUR = NIGHT_RED * 65536 + NIGHT_GREEN * 256 + NIGHT_BLUE;

// One channel of a blend that moves 1 % of the way per minute: from + (to - from) x 0.01 x steps,
// with the single-precision 0.01, formed in double precision and truncated toward zero.
int32_t Blend_Channel(int32_t from, int32_t to, int32_t steps) {
    const double moved = double(to - from) * double(0.01f) * double(steps);
    return int32_t(double(from) + moved);
}

int32_t Blend_Colour(int32_t from, int32_t to, int32_t steps) {
    const int32_t r = Blend_Channel((from >> 16) & 255, (to >> 16) & 255, steps);
    const int32_t g = Blend_Channel((from >> 8) & 255, (to >> 8) & 255, steps);
    const int32_t b = Blend_Channel(from & 255, to & 255, steps);
    return r * 65536 + g * 256 + b;
}

// Every sconce whose record asks to be relit at dusk gets a burning torch; a burning one stays as
// it is.
void Relight_Sconces() {
    for (auto it = Ext_Tile_List.begin(); it != Ext_Tile_List.end(); ++it) {
        const std::shared_ptr<TTInfo> record = *it;
        if (!record || !Valid_Tile(record->Tile)) continue;
        if (Map_Tile[record->Tile].Tile_Code != TC_SCONCE || record->Value != 1) continue;
        Alter_Map(MAP_TORCH_IN, record->Tile, record);
    }
}

}  // namespace

int32_t Update_Map_Color() {
    if (CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS) == 0) {
        Sys.Map_Coloration = Map_Color;
        return 0;
    }
    const int32_t c = Sys.Cycle;
    if (c < DUSK_START) {
        Sys.Map_Coloration = Map_Color;
    }
    if (c >= DUSK_START && c < NIGHT_START) {
        // The blend runs from the day colour towards the night: from + (night - day) x ... is the
        // same as day - (day - night) x ... in exact arithmetic, and these operands are exact.
        Sys.Map_Coloration = Blend_Colour(Map_Color, NIGHT_COLOUR, c - DUSK_START);
        if (c == DUSK_AMBIENCE) Sound.Update_Atmosphere_Sound();
    }
    if (c == SCONCE_RELIGHT) Relight_Sconces();
    if (c >= NIGHT_START && c < DAWN_START) {
        Sys.Map_Coloration = NIGHT_COLOUR;
    }
    if (c >= DAWN_START && c < DAY_LENGTH) {
        Sys.Map_Coloration = Blend_Colour(NIGHT_COLOUR, Map_Color, c - DAWN_START);
        if (c == DAWN_AMBIENCE) Sound.Update_Atmosphere_Sound();
    }
    return 0;
}
