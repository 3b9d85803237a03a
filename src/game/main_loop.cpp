#include "game/main_loop.h"

#include <algorithm>
#include <string>

#include "core/system.h"
#include "creatures/entity.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "render/game_screen.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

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

// The game's lines of a scripted run's state dump.
std::string Game_Dump() {
    std::string text = "zone " + Map_Filename + "\n";
    text += "player_tile " + std::to_string(Player ? Player->Tile : -1) + "\n";
    text += "HL_Tile " + std::to_string(HL_Tile) + "\n";
    text += "HL_Entity " + (HL_Entity ? std::to_string(HL_Entity->ID) : std::string("none")) + "\n";
    text += "EntityNearPlayer " + std::to_string(Sys.EntityNearPlayer) + "\n";
    return text;
}

}  // namespace

void MainLoop() {
    // Until the game's loop exists: the pointer from the mouse, the game frame, the present,
    // ended by the frame present's quit handling.
    plat::SetDumpWriter(Game_Dump);
    for (;;) {
        Point_From_Mouse();
        Draw_Game_Screen();
        Sys.Xflip();
    }
}
