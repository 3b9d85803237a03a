#include "game/tactical_overlay.h"

#include <cmath>

#include "core/system.h"
#include "creatures/generation.h"
#include "game/frame_close.h"
#include "game/player_input.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "ui/pointer.h"
#include "ui/window_drawing.h"
#include "world/geometry.h"

namespace {

// Inches per unit of Distance: the single-precision number nearest to 60 / (32 sqrt 2), so that a
// diagonal step reads 5 feet.
constexpr float INCHES_PER_UNIT = 1.3258252143859863f;
constexpr double INCHES_PER_FOOT = 12.0;

// The readout over the lower left of the map view, its shadow one pixel right and down.
constexpr float READOUT_X = 9, READOUT_Y = 520;

// The quick-spell list at the top left: a row per slot 19 pixels apart, the key digit at x 10 and
// the slot's text at x 30; the red header above them with its underline.
constexpr int32_t QUICK_SPELL_FIRST = 1;
constexpr int32_t QUICK_SPELL_LAST = 10;
constexpr int32_t ROW_PITCH_Y = 19;
constexpr int32_t SPELL_ROW_TOP = 34;
constexpr float KEY_X = 10, SLOT_TEXT_X = 30;
constexpr float SPELL_HEADER_X = 10, SPELL_HEADER_Y = 32, SPELL_UNDERLINE_Y = 49;
constexpr const char* SPELL_HEADER_TEXT = "PRESET SPELLS:";
constexpr const char* SLOT_NOT_SET = "Not set";

// The reticle and the creature markers: white, light blending, half strength.
constexpr float MARKER_ALPHA = 0.5f;
// A marker is drawn only while its corner lies strictly inside these bounds.
constexpr int32_t MARKER_RIGHT = 570, MARKER_BOTTOM = 448;

void Shadowed(const std::string& text, float x, float y, int r, int g, int b) {
    plat::SetColor(0, 0, 0);
    plat::DrawText(text, x + 1, y + 1);
    plat::SetColor(r, g, b);
    plat::DrawText(text, x, y);
}

void Draw_Position_Readout() {
    plat::SetImageFont(GameFont);
    Shadowed(Tactical_Readout_Text(Pointer->Tile, Player->Tile), READOUT_X, READOUT_Y, 255, 255, 255);
}

std::string Key_Digit(int32_t slot) {
    return std::to_string(slot % 10);
}

void Draw_Quick_Spell_Rows() {
    for (int32_t i = QUICK_SPELL_FIRST; i <= QUICK_SPELL_LAST; ++i) {
        const float y = float(ROW_PITCH_Y * i + SPELL_ROW_TOP);
        const std::string text = Quick_Spell_Slot_Text(i);
        const bool set = !Player->Readied_Spell[size_t(i)].empty();
        plat::SetColor(SHADOW_GREY, SHADOW_GREY, SHADOW_GREY);
        plat::DrawText(Key_Digit(i), KEY_X + 1, y + 1);
        plat::DrawText(text, SLOT_TEXT_X + 1, y + 1);
        plat::SetColor(230, 230, 230);
        plat::DrawText(Key_Digit(i), KEY_X, y);
        if (!set) plat::SetColor(230, 210, 0);
        plat::DrawText(text, SLOT_TEXT_X, y);
    }
}

void Draw_Tile_Reticle() {
    const TReticleCorner corner = Reticle_Corner(Pointer->X, Pointer->Y);
    plat::DrawImage(TactReticle, float(corner.x), float(corner.y));
}

// Every creature of the zone where the frame last drew it, neither lit nor covered nor clipped;
// one not drawn yet (its place still 0, 0) falls outside the bounds. A kind without a sheet has
// no marker.
void Draw_Creature_Markers() {
    for (const auto& e : Entity_List) {
        if (!e || e->ID < 0 || e->ID >= ENTITY_SPRITE_COUNT) continue;
        const int32_t x = e->Pixel_X - e->XoFF / 2;
        const int32_t y = e->Pixel_Y - CREATURE_RISE - e->YoFF;
        if (x <= 0 || x >= MARKER_RIGHT || y <= 0 || y >= MARKER_BOTTOM) continue;
        Draw_Strip_Cell(Entity_Sprite[size_t(e->ID)], e->Frame + (e->Facing - 1) * e->FrameCount, float(x), float(y));
    }
}

void Draw_Reticle_And_Markers() {
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetAlpha(MARKER_ALPHA);
    Draw_Tile_Reticle();
    Draw_Creature_Markers();
}

// The header over the markers; it ends their translucent drawing.
void Draw_Quick_Spell_Header() {
    plat::SetAlpha(1.0f);
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetColor(225, 60, 60);
    plat::DrawText(SPELL_HEADER_TEXT, SPELL_HEADER_X, SPELL_HEADER_Y);
    const int32_t w = plat::TextWidth(SPELL_HEADER_TEXT);
    plat::DrawLine(SPELL_HEADER_X, SPELL_UNDERLINE_Y, SPELL_HEADER_X + float(w), SPELL_UNDERLINE_Y);
}

}  // namespace

void Release_Walk_Lock() {
    if (plat::KeyDown(KEY_LEFT_ALT)) Sys.ConstWalk = 0;
    if (plat::KeyDown(KEY_RIGHT_ALT)) Sys.ConstWalk = 0;
}

std::string Tactical_Readout_Text(int32_t pointer_tile, int32_t player_tile) {
    const float inches = float(Distance(pointer_tile, player_tile) * double(INCHES_PER_UNIT));
    const double feet = std::trunc(double(inches) / INCHES_PER_FOOT);
    const double rest = std::fmod(double(inches), INCHES_PER_FOOT);
    return "Area Coordinates: X=" + std::to_string(pointer_tile % MAP_COLUMNS) +
           "  Y=" + std::to_string(pointer_tile / MAP_COLUMNS) + "   Distance: " + std::to_string(int64_t(feet)) +
           "ft  " + std::to_string(int64_t(rest)) + "in";
}

std::string Quick_Spell_Slot_Text(int32_t slot) {
    if (!Player || slot < QUICK_SPELL_FIRST || slot > QUICK_SPELL_LAST) return SLOT_NOT_SET;
    const std::string& name = Player->Readied_Spell[size_t(slot)];
    if (name.empty()) return SLOT_NOT_SET;
    return name + ", L-" + std::to_string(Player->Readied_Spell_Level[size_t(slot)]);
}

TReticleCorner Reticle_Corner(int32_t x, int32_t y) {
    TReticleCorner c{TILE_WIDTH * (x / TILE_WIDTH), TILE_HEIGHT * (y / TILE_HEIGHT)};
    const int32_t half_w = TILE_WIDTH / 2, half_h = TILE_HEIGHT / 2;
    switch (Mouse_Map_Code(std::abs(x % TILE_WIDTH), std::abs(y % TILE_HEIGHT))) {
    case MOUSEMAP_TOP_LEFT: c = {c.x - half_w, c.y - half_h}; break;
    case MOUSEMAP_TOP_RIGHT: c = {c.x + half_w, c.y - half_h}; break;
    case MOUSEMAP_BOTTOM_RIGHT: c = {c.x + half_w, c.y + half_h}; break;
    case MOUSEMAP_BOTTOM_LEFT: c = {c.x - half_w, c.y + half_h}; break;
    default: break;
    }
    return c;
}

void Draw_Tactical_Overlay() {
    if (Sys.CntlKey != plat::KEY_TAB || !Pointer || !Player) return;
    if (!HL_Entity && HL_Tile == 0) Pointer->Style = POINTER_STYLE_NORMAL;
    Draw_Position_Readout();
    Draw_Quick_Spell_Rows();
    Draw_Reticle_And_Markers();
    Draw_Quick_Spell_Header();
}
