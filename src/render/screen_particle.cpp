/*
 * Draws one screen-effect particle. The particle's own colour, alpha, scale and rotation are set
 * first. Then its effect picture is drawn, and then its item icon: a backdrop and frame around it
 * for weapon and armour sheets, and an animated magic glow chosen by Flag. Alpha, scale and
 * rotation are reset afterwards.
 */
#include "render/screen_particle.h"

#include <memory>

#include "core/system.h"
#include "platform/draw.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "world/effects.h"
#include "world/screen_effects.h"

namespace {

// Icon sheets that carry the backdrop and frame of a weapon or armour icon.
constexpr int32_t WEAPON_ICON_SHEET = 1;
constexpr int32_t ARMOUR_ICON_SHEET = 2;
// The magic overlays cycle through this many cells.
constexpr int32_t MAGIC_OVERLAY_CELLS = 4;

// Only sheets 1 and 2 get the blank backdrop under the icon and the frame over it. Other sheets
// draw the bare icon.
void Draw_Icon(const TScreenFX& p) {
    const std::shared_ptr<plat::Image>* blank = nullptr;
    if (p.IconSheet == WEAPON_ICON_SHEET) blank = &weapon_icon_blank;
    if (p.IconSheet == ARMOUR_ICON_SHEET) blank = &armor_icon_blank;
    if (blank) Draw_Strip_Cell(*blank, 0, p.X, p.Y);
    Draw_ScreenFX_Icon(p.IconSheet, p.Bitmap, p.X, p.Y);
    if (blank) Draw_Strip_Cell(icon_frame, 0, p.X, p.Y);
    const std::shared_ptr<plat::Image>* overlay = nullptr;
    // Flag 1, 2 or 3 picks the glow strip, and any other flag draws none. The cell is ticks % 4,
    // so tick 14 shows cell 2.
    if (p.Flag == 1) overlay = &MagFrame;
    if (p.Flag == 2) overlay = &MagFrame2;
    if (p.Flag == 3) overlay = &MagFrame3;
    if (!overlay) return;
    plat::SetBlend(plat::LIGHTBLEND);
    const int32_t ticks = Sys._10hz ? Sys._10hz->Ticks() : 0;
    Draw_Strip_Cell(*overlay, ticks % MAGIC_OVERLAY_CELLS, p.X, p.Y);
}

}  // namespace

void Draw_Screen_Particle(const TScreenFX& p, int32_t r, int32_t g, int32_t b) {
    plat::SetColor(r, g, b);
    plat::SetAlpha(p.Alpha);
    plat::SetScale(p.Scale, p.Scale);
    plat::SetRotation(p.Rotation);
    // Only non-icon particles other than the spring and the cog use light blending.
    if (p.IconSheet <= 0 && p.Bitmap != FX_BITMAP_SPRING && p.Bitmap != FX_BITMAP_COG) plat::SetBlend(plat::LIGHTBLEND);
    // Bitmap 0 or an index outside the table draws no effect picture. The blend mode is still set
    // back to alpha.
    if (p.Bitmap > 0 && p.Bitmap < FX_BITMAP_COUNT) Draw_Strip_Cell(FX_Bitmap[size_t(p.Bitmap)], 0, p.X, p.Y);
    plat::SetBlend(plat::ALPHABLEND);
    if (p.IconSheet != 0) Draw_Icon(p);
    plat::SetAlpha(1.0f);
    plat::SetScale(1.0f, 1.0f);
    plat::SetRotation(0.0f);
}
