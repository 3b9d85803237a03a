#include "world/light_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/system.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// Bit of Map_Flags marking an outdoor zone.
constexpr int32_t MAP_FLAG_OUTDOOR = 3;
// The single-precision fall-off of the map lights.
constexpr float MAP_LIGHT_FALLOFF = 0.65f;
// Map lights of a lit cell whose bits name no colour (kept as an entry at (0, 0), black).
constexpr int32_t NO_LIGHT_COLOUR = 0;

int32_t Clamp_Channel(int32_t c) {
    return std::max(std::min(c, 255), 0);
}

int32_t Frame_Base_Shade() {
    int32_t r = Colour_Red(Sys.Map_Coloration), g = Colour_Green(Sys.Map_Coloration),
            b = Colour_Blue(Sys.Map_Coloration);
    if (CheckBit(Map_Flags, MAP_FLAG_OUTDOOR)) {
        const int32_t add = Weather.Cloud_darkener + Weather.Lightning;
        r += add;
        g += add;
        b += add;
    }
    return Pack_Colour(Clamp_Channel(r), Clamp_Channel(g), Clamp_Channel(b));
}

bool In_Light_Window(int32_t c, int32_t r) {
    return c >= Sys.RendXmin - 3 && c <= Sys.RendXmax + 3 && r >= Sys.RendYmin - 2 && r <= Sys.RendYmax + 2;
}

// The fall-off of a light at distance sqrt(dx^2 + 4 dy^2) with the given factor, in single
// precision.
float Fall_Off(int32_t dx, int32_t dy, float factor) {
    const double d = std::sqrt(static_cast<double>(dx * dx + 4 * dy * dy));
    return static_cast<float>(d * factor);
}

// Each channel of `base` raised to the light's channel less the fall-off, where that is more.
int32_t Raised(int32_t base, int32_t r, int32_t g, int32_t b, float fall) {
    const double f = fall;
    return Pack_Colour(std::max(static_cast<int32_t>(r - f), Colour_Red(base)),
                       std::max(static_cast<int32_t>(g - f), Colour_Green(base)),
                       std::max(static_cast<int32_t>(b - f), Colour_Blue(base)));
}

}  // namespace

int32_t View_Tile(int32_t c, int32_t r) {
    const int32_t t = (Global_Map_HandleX + c) + (Global_Map_HandleY + r) * MAP_COLUMNS;
    return std::min(std::max(t, 0), MAP_TILES - 1);
}

int32_t Row_Offset(int32_t r, int32_t parity) {
    if ((r & 1) == 0) return Sys.RendXOffset;
    return parity == 1 ? Sys.RendXOffset - 32 : Sys.RendXOffset + 32;
}

int32_t Cell_X(int32_t c, int32_t row_offset) {
    return 64 * c + row_offset - 192 + MapSlideX;
}
int32_t Row_Y(int32_t r) {
    return 16 * r + MapSlideY;
}

TLightPass Start_Light_Pass(const TCarriedLight& carried, int32_t boost) {
    TLightPass p;
    p.carried = carried;
    p.boost = boost;
    p.parity = Global_Map_HandleY & 1;
    p.base_shade = Frame_Base_Shade();
    for (int32_t r = Sys.RendYmin - 2; r <= Sys.RendYmax + 2; ++r) {
        const int32_t offset = Row_Offset(r, p.parity);
        for (int32_t c = Sys.RendXmin - 3; c <= Sys.RendXmax + 3; ++c) {
            TTile& cell = Map_Tile[View_Tile(c, r)];
            cell.BaseShader = p.base_shade;
            if (cell.Light == 0 || p.SourceCount >= LIGHT_SOURCE_MAX) continue;
            const int32_t i = ++p.SourceCount;
            const int32_t colour = Light_Colour(cell.Light);
            // A light with no colour bit keeps its entry at (0, 0), black.
            if (colour == NO_LIGHT_COLOUR) continue;
            p.SourceX[i] = Cell_X(c, offset);
            p.SourceY[i] = Row_Y(r);
            p.SourceR[i] = Colour_Red(colour);
            p.SourceG[i] = Colour_Green(colour);
            p.SourceB[i] = Colour_Blue(colour);
        }
    }
    return p;
}

void Light_View_Cell(const TLightPass& pass, int32_t c, int32_t r, int32_t x, int32_t y) {
    TTile& cell = Map_Tile[View_Tile(c, r)];
    // Cells beyond the light window (the inventory's extra columns) start from this pass's base
    // shade too, not from a stale one.
    if (!In_Light_Window(c, r)) cell.BaseShader = pass.base_shade;
    int32_t base = cell.BaseShader;
    for (int32_t i = 1; i <= pass.SourceCount; ++i) {
        const float fall = Fall_Off(std::abs(x - pass.SourceX[i]), std::abs(y - pass.SourceY[i]), MAP_LIGHT_FALLOFF);
        base = Raised(base, pass.SourceR[i], pass.SourceG[i], pass.SourceB[i], fall);
    }
    cell.BaseShader = base;
    const TCarriedLight& own = pass.carried;
    const float fall =
        Fall_Off(std::abs(x - PLAYER_LIGHT_X - Sys.RendXOffset), std::abs(y - PLAYER_LIGHT_Y), own.falloff);
    const int32_t lit = Raised(base, own.r, own.g, own.b, fall);
    // The brightness is the brightest channel, before the option and the boost.
    if (MapSlideX == 0 && MapSlideY == 0) cell.LUM = std::max({Colour_Red(lit), Colour_Green(lit), Colour_Blue(lit)});
    const int32_t k = Sys.GameOption[OPTION_BRIGHTNESS] + pass.boost;
    cell.Shader = Pack_Colour(Boosted_Channel(Colour_Red(lit), k), Boosted_Channel(Colour_Green(lit), k),
                              Boosted_Channel(Colour_Blue(lit), k));
}

void Light_Pass(const TCarriedLight& carried, int32_t boost, const TRenderWindow& w) {
    const TLightPass pass = Start_Light_Pass(carried, boost);
    for (int32_t r = w.ymin; r <= w.ymax; ++r) {
        const int32_t y = Row_Y(r);
        const int32_t offset = Row_Offset(r, pass.parity);
        for (int32_t c = w.xmin; c <= w.xmax; ++c) Light_View_Cell(pass, c, r, Cell_X(c, offset), y);
    }
}

int32_t Boosted_Channel(int32_t c, int32_t k) {
    return std::min(255, std::max(0, c + k) + k);
}
