#include "render/tile_lights.h"

#include "core/checks.h"
#include "core/system.h"
#include "platform/draw.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "turn/animation_steps.h"
#include "world/map_cells.h"

namespace {

// The glow tints by light bit, in the order they are tested: a later set bit wins.
struct TGlowTint {
    int32_t bit;
    int32_t colour;  // 0xRRGGBB
};
constexpr TGlowTint GLOW_TINTS[] = {
    {CLIGHT_GREEN, 0x46B46E},  {CLIGHT_RED, 0xDC1E14},    {CLIGHT_BLUE, 0x8080FF},
    {CLIGHT_YELLOW, 0xFFF078}, {CLIGHT_MAGICK, 0xFA78FA}, {CLIGHT_FIREBALL, 0xDC7805},
};
constexpr int32_t GLOW_WHITE = 0xFFFFFF;

// Where each source stands from the cell's corner: the ground fire at the diamond's centre, a
// wall torch's flame high on the wall, a lantern's and a lamp's glow.
constexpr int32_t GROUND_FIRE_DX = 32, GROUND_FIRE_DY = 16;
constexpr int32_t WALL_TORCH_DX = 32, WALL_TORCH_DY = -52;
constexpr int32_t LANTERN_GLOW_DX = -33, LANTERN_GLOW_DY = -39;
constexpr int32_t LAMP_GLOW_DX = 14, LAMP_GLOW_DY = -70;

// The cell's grid place: 64 c + s - 192 plus the walk slide.
int32_t Grid_X(int32_t c, int32_t s) {
    return 64 * c + s - 192 + MapSlideX;
}

void Draw_Flame(float x, float y) {
    Draw_Strip_Cell(Torch_Flame, Flame_Cell(Anim_Ticks_10hz()), x, y);
}

}  // namespace

int32_t Light_Glow_Tint(int32_t light) {
    int32_t tint = GLOW_WHITE;
    for (const TGlowTint& t : GLOW_TINTS) {
        if (CheckBit(light, t.bit)) tint = t.colour;
    }
    return tint;
}

void Draw_Tile_Lights(int32_t t, int32_t x, int32_t y, int32_t c, [[maybe_unused]] int32_t r, int32_t s) {
    if (!Valid_Tile(t)) return;
    const TTile& cell = Map_Tile[size_t(t)];
    if (cell.Light == 0) return;
    const int32_t x0 = Grid_X(c, s);
    if (CheckBit(cell.Flag, TFLAG_FLAME)) Draw_Flame(float(x + GROUND_FIRE_DX), float(y + GROUND_FIRE_DY));
    if (cell.Obj == OBJ_WALL_TORCH_A || cell.Obj == OBJ_WALL_TORCH_B) {
        Draw_Flame(float(x0 + WALL_TORCH_DX), float(y + WALL_TORCH_DY));
    }
    // Bit 1 alone keeps the colour the overlays left: white.
    const int32_t tint = Light_Glow_Tint(cell.Light);
    if (tint != GLOW_WHITE) plat::SetColor((tint >> 16) & 255, (tint >> 8) & 255, tint & 255);
    if (cell.Obj == OBJ_WALL_LANTERN_A || cell.Obj == OBJ_WALL_LANTERN_B) {
        plat::SetAlpha(Sys.FlickerAlpha(t));
        Draw_Strip_Cell(Lantern_Glow, 0, float(x0 + LANTERN_GLOW_DX), float(y + LANTERN_GLOW_DY));
        plat::SetAlpha(1.0f);
    }
    if (cell.Obj == OBJ_WALL_LAMP) Draw_Strip_Cell(Lamp_Glow, 0, float(x0 + LAMP_GLOW_DX), float(y + LAMP_GLOW_DY));
}
