#include "render/game_screen.h"

#include <cmath>

#include "core/program_state.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "creatures/light.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/player_figure.h"
#include "render/right_panel.h"
#include "render/startup_assets.h"
#include "render/tile_effects.h"
#include "render/tile_lights.h"
#include "render/world_layers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/scatter.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/light_pass.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

std::shared_ptr<TEntity> HL_Entity;
int32_t HL_Tile = 0;
int32_t HL_X = 0;
int32_t HL_Y = 0;

void Reset_Game_Screen_Globals() {
    HL_Entity.reset();
    HL_Tile = 0;
    HL_X = 0;
    HL_Y = 0;
}

namespace {

TGameScreenDrawer drawer_ = nullptr;
TTileSoundPlayer tile_sound_ = nullptr;

}  // namespace

void Set_Game_Screen_Drawer(TGameScreenDrawer drawer) {
    drawer_ = drawer;
}

void Set_Tile_Sound_Player(TTileSoundPlayer player) {
    tile_sound_ = player;
}

int32_t Draw_Game_Screen() {
    return drawer_ ? drawer_() : 0;
}

namespace {

// Tile codes that decide the picks: remains picked through their floor decal, a loot pile and a
// powder keg that hold the pick once taken, a readable wall decal, a proximity trigger, a
// collapsible object; codes above the burning keg (lights, sounds) are never picked.
constexpr int32_t TILE_CODE_PILE_NO_OBJECT = 3;
constexpr int32_t TILE_CODE_LOOT_PILE = 4;
constexpr int32_t TILE_CODE_WALL_READABLE = 9;
constexpr int32_t TILE_CODE_PROXIMITY_TRIGGER = 13;
constexpr int32_t TILE_CODE_POWDER_KEG = 15;
constexpr int32_t TILE_CODE_COLLAPSIBLE = 22;
constexpr int32_t TILE_CODE_KEG_BURNING = 24;
// The object that glows (a mushroom), and the sconce decals that hold a burning torch, for the
// wall running right and for the one running left.
constexpr int32_t OBJ_GLOWING_MUSHROOM = 165;
constexpr int32_t SCONCE_LIT_RIGHT = 2;
constexpr int32_t SCONCE_LIT_LEFT = 4;
// Object codes of the zone's special images SpGFX[1] to SpGFX[4].
constexpr int32_t SPECIAL_IMAGE_FIRST = 1000;
constexpr int32_t SPECIAL_IMAGE_LAST = 1003;
// Creatures: the neutral alignment.
constexpr int32_t ALIGN_NEUTRAL = 1;
// The reticle's cells and the entanglement picture of FX_Bitmap.
constexpr int32_t RETICLE_CELLS = 10;
constexpr size_t FX_BITMAP_ENTANGLE = 11;
// The map's highest column and row.
constexpr int32_t MAP_LAST_COLUMN = MAP_COLUMNS - 1;
constexpr int32_t MAP_LAST_ROW = MAP_ROWS - 1;
// The last cell of the ground strip.
constexpr int32_t GROUND_CODES = 128;
// The colour of a tile the wielded weapon reaches.
constexpr int32_t REACH_R = 255, REACH_G = 100, REACH_B = 100;
// The single-precision fifth the view shift loses per frame.
constexpr float VIEW_SHIFT_FACTOR = 0.2f;

// Everything one call of the frame works with; nothing survives the call.
struct TFrame {
    TRenderWindow window;    // the working render window
    int32_t parity = 0;      // lowest bit of the view origin row
    TMapEdges edges;         // the zone's edges in view
    int32_t pick_count = 0;  // creature picks of this frame
    TLightPass light;        // this frame's light pass
    int32_t tick60 = 0, tick10 = 0;
    int32_t pointer_x = 0, pointer_y = 0, pointer_tile = 0;
    TViewCell player_cell;  // where in the object pass the player is drawn
    // The tiles the wielded weapon reaches around the pointed tile while a forced attack is
    // held; all 0 otherwise.
    std::array<int32_t, SCATTER_POSITIONS> reach{};
    const TFrameInputs* in = nullptr;  // what the layers above hand over
};

int32_t Ticks_Of(const std::shared_ptr<plat::Timer>& timer) {
    return timer ? timer->Ticks() : 0;
}

void Set_Packed_Colour(int32_t c) {
    plat::SetColor(Colour_Red(c), Colour_Green(c), Colour_Blue(c));
}

bool Pointer_Hits(const std::shared_ptr<plat::Image>& image, int32_t frame, int32_t x, int32_t y, const TFrame& f) {
    return plat::ImagesCollide(image, static_cast<float>(x), static_cast<float>(y), frame, PixelPoint,
                               static_cast<float>(f.pointer_x), static_cast<float>(f.pointer_y), 0);
}

void Pick_Tile(int32_t t, int32_t x, int32_t y) {
    HL_Tile = t;
    HL_X = x;
    HL_Y = y;
}

// ---- Opening, viewport, backdrop, view shift ------------------------------------------------

void Open_Frame(TFrame& f) {
    Sys.EntityNearPlayer = 0;
    plat::SetBlend(plat::ALPHABLEND);
    // Black, whatever colour a screen before the game cleared to.
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    f.parity = Global_Map_HandleY & 1;
    f.window =
        Working_Render_Window({Sys.RendXmin, Sys.RendXmax, Sys.RendYmin, Sys.RendYmax}, Player->Travel_Dir, f.parity);
    HL_Tile = 0;
    HL_Entity.reset();
    f.tick60 = Ticks_Of(Sys._60hz);
    f.tick10 = Ticks_Of(Sys._10hz);
    f.pointer_x = f.in->pointer_x;
    f.pointer_y = f.in->pointer_y;
    f.pointer_tile = f.in->pointer_tile;
    f.player_cell = Player_View_Cell(Player->Travel_Dir, MapSlideY);
    // Nothing changes the pointed tile or the weapon during the passes: one list serves them.
    if (Sys.ForceAttack != 0) f.reach = Weapon_Reach(f.pointer_tile, f.in->weapon_value);
}

// Panel mask, world viewport and the parallax backdrop.
void Open_World_View(const TFrame& f) {
    plat::SetColor(0, 0, 0);
    plat::DrawRect(PANEL_MASK_X, 0, PANEL_MASK_W, PANEL_MASK_H);
    if (Sys.GameOption[OPTION_DETAIL] == 0) {
        plat::SetViewport(0, 0, WORLD_VIEW_W, WORLD_VIEW_H);
    } else {
        plat::SetViewport(LOW_DETAIL_BORDER, LOW_DETAIL_BORDER, WORLD_VIEW_W - 2 * LOW_DETAIL_BORDER,
                          WORLD_VIEW_H - 2 * LOW_DETAIL_BORDER);
    }
    if (!f.in->backdrop) return;
    // Indoors the backdrop is drawn in the zone's colour as well, so that it shows.
    Set_Packed_Colour(Sys.Map_Coloration);
    plat::DrawImage(f.in->backdrop, PALX_X, PALX_Y, 0);
}

void Shift_View_Beside_Inventory(TFrame& f) {
    if (f.in->inventory_open != 0) {
        f.window.xmin -= VIEW_SHIFT_EXTRA_COLUMNS;
        if (!f.in->side_window_open) {
            Sys.RendXOffset = VIEW_SHIFT_MAX - Sys.Offset_Tick;
            Sys.Offset_Tick = View_Shift_Step(Sys.Offset_Tick);
        }
        return;
    }
    Sys.Offset_Tick = VIEW_SHIFT_MAX;
    if (Sys.RendXOffset > 0) Sys.RendXOffset = View_Shift_Step(Sys.RendXOffset);
}

// ---- Floor pass -----------------------------------------------------------------------------

// Sets the ground colour of a cell: its shade (red alone over a known trap), in developer mode
// the colour of its barrier and flags over that, the weapon's reach in its own red, or the lava
// glow over any of them.
void Ground_Colour(const TFrame& f, int32_t t, const TTile& cell) {
    const int32_t s = cell.Shader;
    if (CheckBit(cell.Flag, TFLAG_TRAP_KNOWN)) {
        plat::SetColor(Colour_Red(s), 0, 0);
    } else {
        Set_Packed_Colour(s);
    }
    const int32_t developer = Developer_Tile_Colour(Sys.DevMode, cell.Barrier, cell.Flag, Sys.PulseAlpha);
    if (developer >= 0) Set_Packed_Colour(developer);
    if (In_Reach(f.reach, t)) plat::SetColor(REACH_R, REACH_G, REACH_B);
    if (cell.Base == GROUND_LAVA) Set_Packed_Colour(Lava_Colour(f.tick60, t / MAP_COLUMNS));
}

void Floor_Cell_Step(const TFrame& f, int32_t t, int32_t x, int32_t y) {
    const TTile& cell = Map_Tile[t];
    Ground_Colour(f, t, cell);
    if (cell.Base <= GROUND_CODES) Draw_Strip_Cell(Iso_Base, cell.Base - 1, x, y);
    if (cell.Base == GROUND_SWAMP) Draw_Strip_Cell(Swamp_Anim, Swamp_Anim_Cell(f.tick10, t), x, y);
    if (cell.Base > GROUND_SWAMP) Draw_Strip_Cell(Water_Anim, Water_Anim_Cell(f.tick10, t), x, y);
    if (cell.Base_Decal > 0) {
        const TLayerCell decal = Floor_Decal_Cell(cell.Base_Decal);
        Draw_Layer_Cell(decal, x, y);
        if (cell.Tile_Code == TILE_CODE_PILE_NO_OBJECT && decal &&
            Pointer_Hits(*decal.image, decal.cell, x + decal.dx, y + decal.dy, f)) {
            Pick_Tile(t, x, y);
        }
    }
    if (Sys.GameOption[OPTION_GRID] != 0 || f.in->grid_key_held) Draw_Strip_Cell(Iso_Grid, 0, x, y);
}

// A cell that is a source of a local sound keeps its loop going at its distance and side; not
// while the character editor is open or the player is dying.
void Tile_Sound_Step(int32_t t, int32_t c, int32_t r) {
    const int32_t code = Map_Tile[t].Tile_Code;
    if (code < TC_FIRST_LOCAL_SOUND || code > TC_LAST_LOCAL_SOUND) return;
    if (Sys.CharEdOpen != 0 || Player->Action == ACTION_DEATH) return;
    if (tile_sound_) tile_sound_(code - (TC_FIRST_LOCAL_SOUND - 1), Global_Map_HandleX + c, Global_Map_HandleY + r);
}

void Floor_Pass(TFrame& f) {
    for (int32_t r = f.window.ymin; r <= f.window.ymax; ++r) {
        const int32_t y = Row_Y(r);
        const int32_t offset = Row_Offset(r, f.parity);
        if (Global_Map_HandleY + r == EDGE_TOP_ROW) {
            f.edges.Map_Edge_Y_Kind = MAP_EDGE_TOP;
            f.edges.Map_Edge_Y = y;
        }
        for (int32_t c = f.window.xmin; c <= f.window.xmax; ++c) {
            const int32_t t = View_Tile(c, r);
            const int32_t x = Cell_X(c, offset);
            Light_View_Cell(f.light, c, r, x, y);
            Tile_Sound_Step(t, c, r);
            if (Map_Tile[t].Base == 0) continue;
            Floor_Cell_Step(f, t, x, y);
        }
    }
    if (Player->Action != ACTION_CAMPING) {
        Draw_Strip_Cell(Iso_BaseDecal, SHADOW_DECAL_CELL, static_cast<float>(Sys.RendXOffset + PLAYER_FIGURE_X),
                        PLAYER_FIGURE_Y);
    }
}

// ---- Object pass ----------------------------------------------------------------------------

void Blast_Ring_Step(TTile& cell, int32_t x, int32_t y) {
    if (!CheckBit(cell.Flag, TFLAG_BLAST_RING)) return;
    const float v = cell.Blast_Ring + BLAST_RING_STEP;
    cell.Blast_Ring = v;
    if (v > 1.0f) {
        ClearBit(cell.Flag, TFLAG_BLAST_RING);
        return;
    }
    plat::SetScale(v, v);
    plat::SetBlend(plat::LIGHTBLEND);
    const int32_t g = static_cast<int32_t>(255.0 * (1.0 - static_cast<double>(v)));
    plat::SetColor(g, g, g);
    plat::DrawImage(blast_fx, static_cast<float>(x + 32), static_cast<float>(y), 0);
    plat::SetScale(1, 1);
    plat::SetBlend(plat::ALPHABLEND);
}

// Objects, walls, special images and trees of the cell.
void Object_Sprites(const TFrame& f, int32_t obj, int32_t x, int32_t y) {
    if (obj > 0) Draw_Layer_Cell(Object_Cell(obj), static_cast<float>(x), static_cast<float>(y));
    if (obj >= SPECIAL_IMAGE_FIRST && obj <= SPECIAL_IMAGE_LAST) {
        // A special image that no zone has loaded draws nothing.
        Draw_Strip_Cell(f.in->special[static_cast<size_t>(obj - SPECIAL_IMAGE_FIRST + 1)], 0, static_cast<float>(x),
                        static_cast<float>(y - 32));
    }
    Draw_Layer_Cell(Tree_Cell(obj), static_cast<float>(x), static_cast<float>(y));
}

// Whether a cell of this tile code takes part in object picking.
bool Object_Pickable(int32_t code) {
    return code != 0 && code != TILE_CODE_PROXIMITY_TRIGGER && code != TILE_CODE_COLLAPSIBLE &&
           code <= TILE_CODE_KEG_BURNING;
}

void Object_Pick(const TFrame& f, int32_t t, const TTile& cell, int32_t x, int32_t y) {
    if (!Object_Pickable(cell.Tile_Code)) return;
    if (HL_Tile != 0) {
        const int32_t held = Map_Tile[HL_Tile].Tile_Code;
        if (held == TILE_CODE_LOOT_PILE || held == TILE_CODE_POWDER_KEG) return;
    }
    if (cell.Obj <= 0) return;
    const TLayerCell layer = Object_Cell(cell.Obj);
    if (!layer) return;
    if (Pointer_Hits(*layer.image, layer.cell, x + layer.dx, y + layer.dy, f)) Pick_Tile(t, x, y);
}

// Whether an opaque pixel of the cell's object decal, drawn at (x, y), lies under the pointer;
// false for a cell without one.
bool Decal_Under_Pointer(const TFrame& f, const TTile& cell, int32_t x, int32_t y) {
    if (cell.Obj_Decal <= 0) return false;
    const TLayerCell decal = Object_Decal_Cell(cell.Obj_Decal);
    return decal && Pointer_Hits(*decal.image, decal.cell, x + decal.dx, y + decal.dy, f);
}

void Object_Decal_Step(const TFrame& f, int32_t t, const TTile& cell, int32_t x, int32_t y) {
    if (cell.Obj_Decal <= 0) return;
    Set_Packed_Colour(cell.Shader);
    Draw_Layer_Cell(Object_Decal_Cell(cell.Obj_Decal), static_cast<float>(x), static_cast<float>(y));
    // A usable decal only fills an empty pick: the first one visited keeps it.
    if (cell.Tile_Code == TILE_CODE_WALL_READABLE && HL_Tile == 0 && Decal_Under_Pointer(f, cell, x, y)) {
        Pick_Tile(t, x, y);
    }
}

// The animated pictures laid over a cell, in white with light blending, which they leave set
// (the overlays' other half, the pick of a usable decal, runs in Object_Decal_Step):
// the mushroom's glow, a lit sconce's flame, the fire of a burning cell, a live zapper's
// crackle. A sconce under the pointer takes the pick from anything picked before it. x is where
// the cell's object was drawn (one pixel right on the shaking cell), x0 its grid position, from
// which the sconce flames keep their place.
void Draw_Tile_Overlays(const TFrame& f, int32_t t, const TTile& cell, int32_t x, int32_t x0, int32_t y) {
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::LIGHTBLEND);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    if (cell.Obj == OBJ_GLOWING_MUSHROOM) Draw_Strip_Cell(Mush_Glow, 0, fx, fy - 32);
    if (cell.Tile_Code == TC_SCONCE) {
        const int32_t flame = Sconce_Flame_Cell(Ticks_Of(Sys._10hz), t);
        if (cell.Obj_Decal == SCONCE_LIT_RIGHT) {
            Draw_Strip_Cell(Torch_Flame, flame, static_cast<float>(x0 + 45), fy - 21);
        }
        if (cell.Obj_Decal == SCONCE_LIT_LEFT) {
            Draw_Strip_Cell(Torch_Flame, flame, static_cast<float>(x0 + 17), fy - 21);
        }
        // Lit or empty; a sconce without a decal has nothing to test.
        if (Decal_Under_Pointer(f, cell, x, y)) Pick_Tile(t, x, y);
    }
    if (CheckBit(cell.Flag, TFLAG_BURNING)) {
        Draw_Strip_Cell(Fire_Anim, Fire_Anim_Cell(Ticks_Of(Sys._10hz), t), fx, fy - 32);
    }
    if (cell.Tile_Code == TC_ZAPPER_ON) Draw_Strip_Cell(zappy, Zappy_Cell(Ticks_Of(Sys._10hz)), fx, fy - 32);
}

std::shared_ptr<TEntity> Creature_On(int32_t t) {
    for (const auto& e : Entity_List) {
        if (e->Tile == t) return e;
    }
    return nullptr;
}

void Creature_Step(TFrame& f, int32_t t, const TTile& cell, int32_t x, int32_t y) {
    if (!CheckBit(cell.Flag, TFLAG_OCCUPIED)) return;
    const std::shared_ptr<TEntity> e = Creature_On(t);
    if (!e) return;
    if (e->Alignment != ALIGN_NEUTRAL) Sys.EntityNearPlayer = 1;
    Set_Packed_Colour(cell.Shader);
    const float ax = static_cast<float>(x) + e->Ent_Slide_X;
    const float ay = static_cast<float>(y) + e->Ent_Slide_Y;
    const float sx = ax - static_cast<float>(e->XoFF / 2);
    const float sy = ay - 32.0f - static_cast<float>(e->YoFF);
    const std::shared_ptr<plat::Image> sheet =
        e->ID >= 0 && e->ID < ENTITY_SPRITE_COUNT ? Entity_Sprite[static_cast<size_t>(e->ID)] : nullptr;
    const int32_t frame = e->Frame + (e->Facing - 1) * e->FrameCount;
    // A creature without a sheet, or whose cell lies outside it, is not drawn; its tile still
    // picks it.
    const bool drawable = Strip_Has_Cell(sheet, frame);
    if (drawable && cell.Base < GROUND_LAVA) {
        Draw_Strip_Cell(Iso_BaseDecal, e->XoFF == 0 ? SHADOW_DECAL_CELL : WIDE_SHADOW_DECAL_CELL, ax, ay);
    }
    if (sheet && plat::ImagesCollide(sheet, static_cast<float>(static_cast<int32_t>(sx)),
                                     static_cast<float>(static_cast<int32_t>(sy)), frame, PixelPoint,
                                     static_cast<float>(f.pointer_x), static_cast<float>(f.pointer_y), 0)) {
        ++f.pick_count;
    }
    if (f.pick_count == 0 && f.pointer_tile == t) ++f.pick_count;
    if (f.pick_count == 1) {
        if (f.in->inventory_open == 0) {
            if (e->Alignment == ALIGN_NEUTRAL) {
                plat::SetColor(RETICLE_NEUTRAL_R, RETICLE_NEUTRAL_G, RETICLE_NEUTRAL_B);
            } else {
                plat::SetColor(RETICLE_HOSTILE_R, RETICLE_HOSTILE_G, RETICLE_HOSTILE_B);
            }
            Draw_Strip_Cell(Reticle, f.tick10 % RETICLE_CELLS, ax, ay);
            HL_Entity = e;
            Set_Packed_Colour(cell.Shader);
        }
        ++f.pick_count;
    }
    // Ethereal beings glow: drawn additively in white, whatever the cell's light.
    const bool light = e->BloodType == BLOOD_ETHEREAL;
    if (light) {
        plat::SetBlend(plat::LIGHTBLEND);
        plat::SetColor(255, 255, 255);
    } else if (Player->Effect[EFFECT_PREDATOR] != 0) {
        plat::SetColor(Colour_Red(cell.Shader), 255, Colour_Blue(cell.Shader));
    }
    if (drawable) {
        plat::DrawImage(sheet, sx, sy, frame);
        if (e->Effect[EFFECT_ENTANGLED] != 0) {
            plat::DrawImage(FX_Bitmap[FX_BITMAP_ENTANGLE], static_cast<float>(x), static_cast<float>(y - 32), 0);
        }
    }
    if (light) plat::SetBlend(plat::ALPHABLEND);
    e->Pixel_X = static_cast<int32_t>(ax);
    e->Pixel_Y = static_cast<int32_t>(ay);
}

void Object_Cell_Step(TFrame& f, int32_t c, int32_t r, int32_t s, int32_t y) {
    const int32_t x0 = Cell_X(c, s);
    const int32_t t = View_Tile(c, r);
    TTile& cell = Map_Tile[t];
    int32_t x = x0;
    Blast_Ring_Step(cell, x, y);
    const int32_t column = Global_Map_HandleX + c, row = Global_Map_HandleY + r;
    const bool gate = column >= 0 && column <= MAP_LAST_COLUMN && row >= 0 && row <= MAP_LAST_ROW && cell.Obj != 0 &&
                      !CheckBit(cell.Flag, TFLAG_HIDDEN);
    if (gate) {
        // Only a shaking object is nudged: tile 0 stays put while nothing shakes.
        if (Tile_Shake[0] > 0 && t == Tile_Shake[0]) ++x;
        if (CheckBit(cell.Flag, TFLAG_TRAP_KNOWN)) {
            plat::SetColor(Colour_Red(cell.Shader), 0, 0);
        } else {
            Set_Packed_Colour(cell.Shader);
        }
        Object_Sprites(f, cell.Obj, x, y);
        Object_Pick(f, t, cell, x, y);
    }
    Creature_Step(f, t, cell, x, y);
    if (c == f.player_cell.column && r == f.player_cell.row) Draw_Player_Figure(f.in->cloak_worn);
    Object_Decal_Step(f, t, cell, x, y);
    Draw_Tile_Effects(t, x, y);
    Draw_Tile_Projectiles(t);
    Draw_Tile_Overlays(f, t, cell, x, x0, y);
    Draw_Tile_Lights(t, x, y, c, r, s);
    plat::SetBlend(plat::ALPHABLEND);
    Note_Map_Edge(f.edges, c, r, x0, y, f.parity == 1);
}

void Object_Pass(TFrame& f) {
    for (int32_t r = f.window.ymin; r <= f.window.ymax; ++r) {
        const int32_t y = Row_Y(r);
        const int32_t offset = Row_Offset(r, f.parity);
        for (int32_t c = f.window.xmin; c <= f.window.xmax; ++c) Object_Cell_Step(f, c, r, offset, y);
    }
}

// ---- Closing --------------------------------------------------------------------------------

void Close_World_View() {
    plat::SetViewport(0, 0, SCREEN_W, SCREEN_H);
    plat::SetColor(255, 255, 255);
    plat::DrawImage(gui, 0, 0, 0);
}

}  // namespace

int32_t View_Shift_Step(int32_t value) {
    return static_cast<int32_t>(static_cast<double>(value) - static_cast<double>(value) * VIEW_SHIFT_FACTOR);
}

int32_t Lava_Colour(int32_t tick, int32_t map_row) {
    const double angle = static_cast<double>(tick) * M_PI / 180.0;
    const int32_t a = static_cast<int32_t>(60.0 + 40.0 * std::fabs(std::sin(angle)));
    const int32_t b = static_cast<int32_t>(60.0 + 40.0 * std::fabs(std::cos(angle)));
    const int32_t v = (map_row & 1) != 0 ? a : b;
    return Pack_Colour(v + 128, v, v);
}

namespace {

// The developer colours of a tile's flag bits, in the order they are tested: each bit set replaces
// the colour before it. A pulsing channel (PULSE) follows the frame's pulse.
constexpr int32_t PULSE = -1;
struct TFlagColour {
    int32_t bit, r, g, b;
};
constexpr TFlagColour DEV_FLAG_COLOURS[] = {
    {TFLAG_PARTICLES, PULSE, 100, 100}, {TFLAG_OCCUPIED, 100, 255, 100}, {TFLAG_RESERVED, 100, 100, 255},
    {TFLAG_HIDDEN, 100, PULSE, 100},    {TFLAG_PROJECTILE, 255, 255, 0}, {TFLAG_FLAME, 255, 0, 255},
};

}  // namespace

int32_t Developer_Tile_Colour(int32_t dev_mode, int32_t barrier, int32_t flag, float pulse) {
    if (dev_mode != 1) return -1;
    int32_t colour = -1;
    if (barrier == BARRIER_SOLID) colour = Pack_Colour(255, 0, 0);
    if (barrier == BARRIER_WALL) colour = Pack_Colour(0, 255, 0);
    if (barrier == BARRIER_LOW) colour = Pack_Colour(0, 0, 255);
    const auto channel = [pulse](int32_t value) { return value == PULSE ? int32_t(255.0 * double(pulse)) : value; };
    for (const TFlagColour& c : DEV_FLAG_COLOURS)
        if (CheckBit(flag, c.bit) == 1) colour = Pack_Colour(channel(c.r), channel(c.g), channel(c.b));
    return colour;
}

void Draw_World_View(const TFrameInputs& in) {
    TFrame f;
    f.in = &in;
    Open_Frame(f);
    Draw_Right_Panel(in.pointer_focus);
    Open_World_View(f);
    Shift_View_Beside_Inventory(f);
    f.light = Start_Light_Pass(Carried_Light(*Player), Cat_Eyes_Boost(*Player));
    Floor_Pass(f);
    Draw_Upper_Edge_Fade(f.edges);
    Object_Pass(f);
    Step_Unvisited_Projectiles();
    Draw_Weather_Elements(Weather);
    if (Sys.GameOption[OPTION_DETAIL] == 0) {
        if (CheckBit(Map_Flags, ZONE_FLAG_CLOUDS)) Draw_Cloud_Layer(in.cloud_map);
        Draw_Fog_Layer(in.fog_map);
    }
    Draw_Map_Edge_Fades(f.edges);
    Draw_Day_Dial();
    Draw_Compass();
    Draw_Screen_Fade();
    Close_World_View();
}

void Draw_Screen_Fade() {
    if (Sys.ScreenFade <= 0.0f) return;
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(Sys.ScreenFade);
    plat::DrawRect(0.0f, 0.0f, float(WORLD_VIEW_W), float(WORLD_VIEW_H));
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0f);
}
