// The light pass: the light level of every cell of the view, from the zone's colour, the weather,
// the lit cells in and around the view and the light the player carries. The world view's floor
// pass runs it cell by cell as it draws; a rule that changes the player's light runs it whole, so
// that what it reads of the light (hiding, to-hit) never waits for a frame to be drawn.
//
// Each cell it visits gets BaseShader (the zone's shade raised by the lit cells), Shader (that
// raised by the player's light, then the brightness option and the "Cat's Eyes" boost) and, while
// the view is at rest, LUM (the brightest channel before the option and the boost).
#pragma once

#include <array>
#include <cstdint>

// ---- Fixed figures --------------------------------------------------------------------------

// The light-source buffers: 30 entries, entry 0 unused, so at most 29 sources.
inline constexpr int32_t LIGHT_SOURCE_SLOTS = 30;
inline constexpr int32_t LIGHT_SOURCE_MAX = LIGHT_SOURCE_SLOTS - 1;
// The brightness the "Cat's Eyes" effect adds to every channel (twice, as the option does).
inline constexpr int32_t CAT_EYES_BOOST = 15;
// The centre of the player's own light.
inline constexpr int32_t PLAYER_LIGHT_X = 320;
inline constexpr int32_t PLAYER_LIGHT_Y = 288;

// ---- Packed colours ------------------------------------------------------------------------

// A colour packed as 0xRRGGBB (the zone's colour, a cell's shades): its channels, and the packing.
inline constexpr int32_t Colour_Red(int32_t c) {
    return (c >> 16) & 255;
}
inline constexpr int32_t Colour_Green(int32_t c) {
    return (c >> 8) & 255;
}
inline constexpr int32_t Colour_Blue(int32_t c) {
    return c & 255;
}
inline constexpr int32_t Pack_Colour(int32_t r, int32_t g, int32_t b) {
    return r << 16 | g << 8 | b;
}

// ---- The view's cells -----------------------------------------------------------------------

// The working render window: first and last column, first and last row.
struct TRenderWindow {
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// Tile index of view cell (c, r), limited to the map.
int32_t View_Tile(int32_t c, int32_t r);
// Horizontal shift of view row r: odd rows 32 right of even ones on odd map rows.
int32_t Row_Offset(int32_t r, int32_t parity);
// Screen x of a view column under a row shift, and screen y of a view row.
int32_t Cell_X(int32_t c, int32_t row_offset);
int32_t Row_Y(int32_t r);

// ---- The pass -------------------------------------------------------------------------------

// The light the player carries: its colour and single-precision falloff.
struct TCarriedLight {
    int32_t r = 0, g = 0, b = 0;
    float falloff = 0.0f;
};

// One pass's figures, gathered once before any cell is lit.
struct TLightPass {
    TCarriedLight carried;
    int32_t boost = 0;       // "Cat's Eyes"
    int32_t parity = 0;      // lowest bit of the view origin row
    int32_t base_shade = 0;  // this pass's base shade of every light-window cell
    std::array<int32_t, LIGHT_SOURCE_SLOTS> SourceX{}, SourceY{}, SourceR{}, SourceG{}, SourceB{};
    int32_t SourceCount = 0;
};

// Opens a pass: every cell of the light window (the render window and 3 columns and 2 rows
// around it) takes the base shade, and the first 29 lit ones become sources.
TLightPass Start_Light_Pass(const TCarriedLight& carried, int32_t boost);

// Lights view cell (c, r), drawn at (x, y).
void Light_View_Cell(const TLightPass& pass, int32_t c, int32_t r, int32_t x, int32_t y);

// The whole pass over the working render window `window`, row by row as the floor pass walks it.
void Light_Pass(const TCarriedLight& carried, int32_t boost, const TRenderWindow& window);

// A channel after the brightness option and boost k: min(255, max(0, c + k) + k).
int32_t Boosted_Channel(int32_t c, int32_t k);
