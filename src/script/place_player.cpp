#include "script/place_player.h"

#include "core/checks.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t VIEW_LEFT = 8;  // the view origin's column left of the player's
constexpr int32_t VIEW_UP = 18;   // its row above the player's

}  // namespace

void Place_Player(int32_t t) {
    if (!Player || !Valid_Tile(t)) return;
    if (Valid_Tile(Player->Tile)) ClearBit(Map_Tile[size_t(Player->Tile)].Flag, TFLAG_OCCUPIED);
    Global_Map_HandleX = t % MAP_COLUMNS - VIEW_LEFT;
    Global_Map_HandleY = t / MAP_COLUMNS - VIEW_UP;
    Player->Set_Tile(t);
    Player->UpdateZones();
    SetBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED);
}
