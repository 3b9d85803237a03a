// The keywords that leave an empty flask behind a used potion and take every item from the player.
#include <memory>

#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/derived_values.h"
#include "creatures/light.h"
#include "items/forging.h"
#include "items/inventory_transactions.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "script/script_commands.h"

namespace {

// The master item a used potion leaves behind.
constexpr const char* EMPTY_FLASK = "Empty Flask";
// The slots "strip_items" empties: the pack, the equipment and the belt (slot 0 is no one's).
constexpr int32_t FIRST_STRIPPED_SLOT = 1;
constexpr int32_t LAST_STRIPPED_SLOT = INVENTORY_SLOTS - 1;

}  // namespace

TScriptEnd Cmd_To_Flask(TScriptRun& run) {
    const int32_t slot = run.InvSlot;
    if (!PInv || slot < 0 || slot >= INVENTORY_SLOTS) return TScriptEnd::Go_On;
    PInv->Remove(slot);
    const std::shared_ptr<TItem>& left = PInv->Item[size_t(slot)];
    auto flask = Forge_Specific(EMPTY_FLASK, Sys.Rules, 0);
    if (left && left->Quantity >= 1) {
        // The rest of the stack stays; the flask goes where the inventory finds room, or is lost.
        AddToInventory(*PInv, flask);
    } else {
        PInv->Item[size_t(slot)] = flask;
    }
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Strip_Items(TScriptRun&) {
    if (!PInv) return TScriptEnd::Go_On;
    for (int32_t s = FIRST_STRIPPED_SLOT; s <= LAST_STRIPPED_SLOT; ++s)
        PInv->Item[size_t(s)] = std::make_shared<TItem>();
    if (Player) TorchOff(*Player);
    PInv->Torches = 0;
    Overlay_Update();
    if (Player) Update_Stats(*Player);
    return TScriptEnd::Go_On;
}
