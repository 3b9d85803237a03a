#include "game/obj_action.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/message_log.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"

namespace {

// Wall decals facing one way: out of reach while the player faces east to south, or south to
// west.
constexpr std::array<int32_t, 7> kDecalsFacingWest = {2, 3, 14, 15, 16, 47, 61};
constexpr std::array<int32_t, 7> kDecalsFacingNorth = {4, 5, 30, 31, 32, 48, 62};

bool Holds(const std::array<int32_t, 7>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// A wall object seen from behind its wall.
bool Behind_The_Wall(const TTile& cell, int32_t facing) {
    if (cell.Tile_Code != TC_WALL_READABLE && cell.Tile_Code != TC_SCONCE) return false;
    if (facing >= FACING_E && facing <= FACING_S && Holds(kDecalsFacingWest, cell.Obj_Decal)) return true;
    return facing >= FACING_S && facing <= FACING_W && Holds(kDecalsFacingNorth, cell.Obj_Decal);
}

}  // namespace

int32_t Obj_Action() {
    if (Pointer) Pointer->ClearMouse();
    const int32_t tile = HL_Tile;
    if (!Player || tile < 0 || tile >= MAP_TILES) return 0;
    if (LineOfSight(Player->Tile, tile, 0) == 1) {
        Add_Message("Object is obscured.", 1);
        return 0;
    }
    Selected_Ext_Tile = TTInfo::Get(tile);
    Player->Face(tile);
    const TTile& cell = Map_Tile[tile];
    if (Behind_The_Wall(cell, Player->Facing)) {
        Add_Message("You cannot reach that object from here.", 1);
        return 0;
    }
    const int32_t distance = int32_t(Distance(Player->Tile, tile));
    const std::shared_ptr<TTInfo> record = Selected_Ext_Tile;
    if (distance < OBJECT_LOOK_DISTANCE) {
        if (record && !record->Description.empty()) Add_Message("You see " + record->Description, 3);
        if (cell.Tile_Code == TC_WALL_READABLE || cell.Tile_Code == TC_READABLE) {
            if (record && !record->Description2.empty()) Add_Message(record->Description2, 5);
            return 0;
        }
    } else {
        Add_Message("You are too far away.", 1);
    }
    // The uses of the objects within reach by their kind come with the objects.
    return 0;
}
