/*
 * Shows a disarm attempt over the game view. Begin_Disarm_View loads the strip, the frame and the
 * click into the file-wide g_pictures; the Show_ functions draw from it; End_Disarm_View and
 * Reset_Disarm_View empty it again. Each Show_ call redraws the full game screen under the strip
 * and presents it, then blocks for a pause or a timed hold. Only Show_Trap_Disarmed uses its tile
 * argument.
 */
#include "game/disarm_view.h"

#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/timers.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/screen_effects.h"

namespace {

// The strip of four cells (idle, click, unused, disarmed), the frame over it and the click.
constexpr int32_t kStripCellW = 250;
constexpr int32_t kStripCellH = 99;
constexpr int32_t kStripCells = 4;
constexpr int32_t kStripIdle = 0;
constexpr int32_t kStripClick = 1;
constexpr int32_t kStripDisarmed = 3;
constexpr float kStripX = 52.0f, kStripY = 62.0f;
constexpr int32_t kFrameX = 32, kFrameY = 42;
constexpr int32_t kClickPauseMs = 150;
constexpr int32_t kTurnPauseMs = 75;
constexpr int32_t kDisarmedHoldMs = 1200;
// The burst of a disarmed trap.

struct TDisarmPictures {
    std::shared_ptr<plat::Image> strip;
    std::shared_ptr<plat::Image> frame;
    std::shared_ptr<plat::Sound> click;
};
// Shared by every moment of one attempt; an empty member only skips its picture or sound.
TDisarmPictures g_pictures;

}  // namespace

void Begin_Disarm_View(int32_t) {
    // Any of them may be missing: the attempt runs all the same, without that picture or sound.
    g_pictures.strip = plat::LoadAnimImage(GFXpath + "trap.png", kStripCellW, kStripCellH, 0, kStripCells);
    g_pictures.frame = plat::LoadImage(GFXpath + "tumbler_f.png");
    g_pictures.click = plat::LoadSound(SNDpath + "trap_click.wav", false);
}

namespace {

// The game view is drawn only while a player exists. The shade needs the frame picture, and it
// covers the frame's width and height less one pixel.
void Draw_Over_Game(int32_t cell, bool shadow) {
    if (Player) Draw_Game_Screen();
    plat::SetColor(255, 255, 255);
    if (g_pictures.strip) plat::DrawImage(g_pictures.strip, kStripX, kStripY, cell);
    if (g_pictures.frame) {
        plat::DrawImage(g_pictures.frame, float(kFrameX), float(kFrameY), 0);
        if (shadow)
            GUI_SHADE(kFrameX, kFrameY, plat::ImageWidth(g_pictures.frame) - 1,
                      plat::ImageHeight(g_pictures.frame) - 1);
    }
}

// Presents exactly one frame, then pauses 150 ms after a click or 75 ms after a plain turn.
void Tumbler(bool click) {
    Draw_Over_Game(click ? kStripClick : kStripIdle, true);
    if (click && g_pictures.click) plat::PlaySound(g_pictures.click);
    Sys.Xflip();
    plat::Delay(click ? kClickPauseMs : kTurnPauseMs);
}

}  // namespace

void Show_Tumbler_Turn(int32_t) {
    Tumbler(false);
}

void Show_Tumbler_Click(int32_t) {
    Tumbler(true);
}

void Show_Trap_Disarmed(int32_t tile) {
    // With no highlighted tile the burst goes at the trap cell's pixel; otherwise it uses HL_X and
    // HL_Y as they stand.
    if (HL_Tile == 0) {
        HL_X = GetXPixelFromTile(tile);
        HL_Y = GetYPixelFromTile(tile);
    }
    TScreenFX::Create(SCREEN_FX_SPRINGS, HL_X, HL_Y, 0);
    const int32_t start = plat::MilliSecs();
    // Redraws the unshaded disarmed cell with no delay of its own until more than 1200 ms have
    // passed.
    for (;;) {
        Draw_Over_Game(kStripDisarmed, false);
        Sys.Xflip();
        if (plat::MilliSecs() - start > kDisarmedHoldMs) break;
    }
}

void End_Disarm_View(int32_t) {
    Reset_Disarm_View();
}

void Reset_Disarm_View() {
    // Assigning an empty struct drops all three handles at once.
    g_pictures = {};
}
