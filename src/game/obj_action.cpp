#include "game/obj_action.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/message_log.h"
#include "core/system.h"
#include "items/forging.h"
#include "items/inventory_transactions.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "turn/disarm.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

namespace {

// Wall decals facing one way: out of reach while the player faces east to south, or south to
// west.
constexpr std::array<int32_t, 7> kDecalsFacingWest = {2, 3, 14, 15, 16, 47, 61};
constexpr std::array<int32_t, 7> kDecalsFacingNorth = {4, 5, 30, 31, 32, 48, 62};
// Tile code of an object that is looked at but never used.
constexpr int32_t kCodeUnusable = 18;

bool Holds(const std::array<int32_t, 7>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// A wall object seen from behind its wall.
bool Behind_The_Wall(const TTile& cell, int32_t facing) {
    if (cell.Tile_Code != TC_WALL_READABLE && cell.Tile_Code != TC_SCONCE) return false;
    if (facing >= FACING_E && facing <= FACING_S && Holds(kDecalsFacingWest, cell.Obj_Decal)) return true;
    return facing >= FACING_S && facing <= FACING_W && Holds(kDecalsFacingNorth, cell.Obj_Decal);
}

// Looked at from within the look distance: the description, and for a readable object its text
// and script. False when the use goes no further.
bool Look_At(const std::shared_ptr<TTInfo>& record, const TTile& cell, int32_t tile, int32_t distance) {
    if (distance >= OBJECT_LOOK_DISTANCE) {
        Add_Message("You are too far away.", 1);
        return false;
    }
    if (!record->Description.empty()) Add_Message("You see " + record->Description, 3);
    if (cell.Tile_Code == TC_WALL_READABLE || cell.Tile_Code == TC_READABLE) {
        if (!record->Description2.empty()) Add_Message(record->Description2, 5);
        if (!record->Script.empty()) Parse_Script(record->Script, tile, 0, 1);
        return false;
    }
    return distance <= OBJECT_USE_DISTANCE;
}

// A powder keg goes into the pack, or stays when there is no room.
void Take_Keg(const std::shared_ptr<TTInfo>& record) {
    if (!PInv) return;
    const std::shared_ptr<TItem> keg = Forge_Specific(NAME_POWDER_KEG, Sys.Rules, 0);
    if (keg && AddToInventory(*PInv, keg) == 1) Alter_Map(MAP_KEG_TAKE, record->Tile, record);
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
    // A highlighted cell without its record (a damaged zone) has nothing to use; the last
    // selection stays, since other windows still read it.
    const std::shared_ptr<TTInfo> record = TTInfo::Get(tile);
    if (!record) return 0;
    Selected_Ext_Tile = record;
    Player->Face(tile);
    const TTile& cell = Map_Tile[size_t(tile)];
    if (Behind_The_Wall(cell, Player->Facing)) {
        Add_Message("You cannot reach that object from here.", 1);
        return 0;
    }
    const auto distance = int32_t(Distance(Player->Tile, tile));
    if (!Look_At(record, cell, tile, distance)) return 0;
    const int32_t code = Map_Tile[size_t(record->Tile)].Tile_Code;
    if (code == kCodeUnusable) return 0;
    if (Sys.DevMode == 1) {
        record->Lock = 0;
        Add_Message("Developer Mode: LOCKED OBJECT has been UNLOCKED!", 2);
    }
    if (code == TC_KEG) {
        Take_Keg(record);
        return 0;
    }
    if (record->Trap > 0 && CheckBit(Map_Tile[size_t(record->Tile)].Flag, TFLAG_TRAP_KNOWN)) {
        if (DisarmTrap(record) == -1) return 0;
    }
    if (record->Lock <= 0) return Use_Unlocked_Object();
    if (record->Lock == LOCK_COMBINATION) {
        // Set right, the use goes on past the key ring (the lock is open by then) into the
        // unlocked use; given up, it ends here.
        if (Combination_Lock() == 0) return 0;
    }
    return Use_Locked_Object();
}
