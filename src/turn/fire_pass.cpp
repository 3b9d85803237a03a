#include "turn/fire_pass.h"

#include <memory>

#include "core/checks.h"
#include "core/random.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/map_cells.h"
#include "world/object_damage.h"
#include "world/zone_files.h"

namespace {

constexpr int32_t FIRE_DAMAGE_BASE = 5;
constexpr int32_t FIRE_DAMAGE_ROLL = 5;
constexpr float FUSE_DAMAGE = 1.0f;

// Objects that fire wears down: barrels, containers, doors, kegs and special breakables.
bool Burns_Down(int32_t tile_code) {
    switch (tile_code) {
    case TC_REMAINS:
    case TC_CONTAINER:
    case TC_DOOR:
    case TC_BARREL:
    case TC_KEG:
    case TC_SPECIAL: return true;
    default: return false;
    }
}

}  // namespace

// A burning keg's script may load another zone: the fires walked then are not this zone's, so the
// walk stops there.
int32_t Burn_Fires() {
    const int32_t zone = Zone_Serial;
    for (auto it = Fire_List.begin(); it != Fire_List.end(); ++it) {
        const std::shared_ptr<TFire_Tile> fire = *it;
        if (!fire) continue;
        fire->Duration -= 1;
        const bool on_map = Valid_Tile(fire->Tile);
        if (on_map) {
            const int32_t code = Map_Tile[size_t(fire->Tile)].Tile_Code;
            if (Burns_Down(code)) {
                const float damage = float(FIRE_DAMAGE_BASE + Rand(1, FIRE_DAMAGE_ROLL));
                TileTrauma(TTInfo::Get(fire->Tile), damage, DAMAGE_FIRE);
            } else if (code == TC_FUSED_KEG) {
                TileTrauma(TTInfo::Get(fire->Tile), FUSE_DAMAGE, DAMAGE_FIRE);
            }
            if (Zone_Serial != zone) return 0;
        }
        if (fire->Duration < 1) {
            if (on_map) {
                TTile& cell = Map_Tile[size_t(fire->Tile)];
                ClearBit(cell.Light, CLIGHT_FIRE);
                ClearBit(cell.Flag, TFLAG_BURNING);
            }
            it.Remove();
        }
    }
    return 0;
}
