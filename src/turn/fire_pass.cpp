#include "turn/fire_pass.h"

#include <memory>

#include "core/checks.h"
#include "core/random.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/map_cells.h"
#include "world/object_damage.h"

namespace {

constexpr int32_t kFireDamageBase = 5;
constexpr int32_t kFireDamageDie = 5;
constexpr float kFuseBurn = 1.0f;

bool Burns_Hard(int32_t code) {
    return code == TC_REMAINS || code == TC_CONTAINER || code == TC_DOOR || code == TC_BARREL ||
           code == TC_KEG || code == TC_SPECIAL;
}

}  // namespace

int32_t Burn_Fires() {
    for (auto it = Fire_List.begin(); it != Fire_List.end(); ++it) {
        const std::shared_ptr<TFire_Tile> fire = *it;
        if (!fire) continue;
        --fire->Duration;
        const int32_t t = fire->Tile;
        if (!Valid_Tile(t)) {
            // A damaged zone's fire off the map has no cell to burn or put out.
            if (fire->Duration < 1) it.Remove();
            continue;
        }
        const int32_t code = Map_Tile[size_t(t)].Tile_Code;
        if (Burns_Hard(code)) {
            TileTrauma(TTInfo::Get(t), float(kFireDamageBase + Rand(1, kFireDamageDie)), DAMAGE_FIRE);
        } else if (code == TC_FUSED_KEG) {
            TileTrauma(TTInfo::Get(t), kFuseBurn, DAMAGE_FIRE);
        }
        if (fire->Duration < 1) {
            ClearBit(Map_Tile[size_t(t)].Light, CLIGHT_FIRE);
            ClearBit(Map_Tile[size_t(t)].Flag, TFLAG_BURNING);
            it.Remove();
        }
    }
    return 0;
}
