// "visit_well": a well fills every water skin carried and quenches the player's thirst, with a
// splash at the well.
#include <cstdint>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "script/script_commands.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// The colour of the well's lines: light green.
constexpr int32_t WELL_MESSAGE_COLOUR = 4;

}  // namespace

TScriptEnd Cmd_Visit_Well(TScriptRun&) {
    int32_t filled = 0;
    if (PInv) {
        for (int32_t s = 1; s < INVENTORY_SLOTS; ++s) {
            TItem* item = PInv->Item[size_t(s)].get();
            if (!item || item->Item_Category != IC_WATERSKIN) continue;
            item->CondCurrent = item->CondMax;
            ++filled;
        }
    }
    if (filled == 1) Add_Message("You have filled your Water Skin.", WELL_MESSAGE_COLOUR);
    if (filled >= 2) Add_Message("You have filled all of your Water Skins.", WELL_MESSAGE_COLOUR);
    if (Player) Player->Thirst = STORE_FULL;
    Add_Message("You have quenched your thirst.", WELL_MESSAGE_COLOUR);
    SFX("2_well");
    if (Selected_Ext_Tile) Add_Effect("Wellsplash", Selected_Ext_Tile->Tile, 0);
    if (Player) Update_Stats(*Player);
    return TScriptEnd::Go_On;
}
