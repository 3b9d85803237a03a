#include "ui/wait_bar.h"

#include "core/system.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "resources/tw_framework.h"
#include "ui/window_drawing.h"

namespace {

// The bar's frame: the outline runs from (LEFT, TOP) to (RIGHT, BOTTOM), both corners on it; the
// bar itself lies one pixel inside it.
constexpr int32_t WAIT_BAR_LEFT = 10;
constexpr int32_t WAIT_BAR_TOP = 10;
constexpr int32_t WAIT_BAR_RIGHT = 260;
constexpr int32_t WAIT_BAR_BOTTOM = 20;
constexpr int32_t WAIT_BAR_WIDTH = 250;
constexpr int32_t WAIT_BAR_HEIGHT = 9;
constexpr int32_t SHADE_HEIGHT = 10;
// The last step: the bar drawn full.
constexpr int32_t BAR_FULL_STEP = WAIT_BAR_STEPS - 1;

}  // namespace

int32_t WaitBar() {
    const float filled = float(WAIT_BAR_WIDTH) / float(BAR_FULL_STEP) * float(Sys.barpos);

    plat::SetColor(30, 0, 0);
    plat::DrawRect(float(WAIT_BAR_LEFT + 1), float(WAIT_BAR_TOP + 1), float(WAIT_BAR_WIDTH), float(WAIT_BAR_HEIGHT));
    plat::SetColor(180, 0, 0);
    plat::DrawRect(float(WAIT_BAR_LEFT + 1), float(WAIT_BAR_TOP + 1), filled, float(WAIT_BAR_HEIGHT));
    // The shadow only under the empty bar: later steps draw over a frame that already has it.
    if (Sys.barpos == 0) GUI_SHADE(WAIT_BAR_LEFT, WAIT_BAR_TOP, WAIT_BAR_WIDTH, SHADE_HEIGHT);
    plat::SetColor(255, 128, 0);
    Draw_Box_Edges(float(WAIT_BAR_LEFT), float(WAIT_BAR_TOP), float(WAIT_BAR_RIGHT), float(WAIT_BAR_BOTTOM));

    Sys.barpos = Sys.barpos == BAR_FULL_STEP ? 0 : Sys.barpos + 1;
    plat::Flip();
    return 0;
}

void Abandon_Loading_Bar() {
    Sys.barpos = 0;
}
