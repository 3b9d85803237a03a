#include "game/main_loop.h"

#include <algorithm>

#include "core/system.h"
#include "creatures/entity.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// The pointer's focus code over the world view, and the view's size.
constexpr int32_t FOCUS_WORLD_VIEW = 1;
constexpr int32_t FOCUS_ELSEWHERE = 0;
constexpr int32_t VIEW_W = 704;
constexpr int32_t VIEW_H = 560;

// The pointer's position, focus and tile from the mouse, until the pointer's own update exists.
void Point_From_Mouse() {
    if (!Pointer) TPointer::Create();
    Pointer->X = plat::MouseX();
    Pointer->Y = plat::MouseY();
    const bool over_view = Pointer->X < VIEW_W && Pointer->Y < VIEW_H;
    Pointer->Focus = over_view ? FOCUS_WORLD_VIEW : FOCUS_ELSEWHERE;
    if (over_view) Pointer->Tile = std::clamp(GetTileFromPixel(Pointer->X, Pointer->Y), 0, MAP_TILES - 1);
}

}  // namespace

void MainLoop() {
    // Until the game's loop exists: the pointer from the mouse, the game frame, the present,
    // ended by the frame present's quit handling.
    for (;;) {
        Point_From_Mouse();
        Draw_Game_Screen();
        Sys.Xflip();
    }
}
