// The script commands that feed and water the player: "eat" food water, and "drink" from the
// water skin whose script runs.
#include <algorithm>
#include <cstdint>

#include "core/message_log.h"
#include "creatures/derived_values.h"
#include "creatures/healing.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "script/script_commands.h"

namespace {

// The water of one drink from a skin.
constexpr int32_t SKIN_DRINK_WATER = 250;

// A positive amount first lifts the store out of any deficit, then fills it, never past full. In
// 64 bits, so any amount a script may pass stays in range.
void Fill(int32_t& store, int32_t amount) {
    if (amount <= 0) return;
    store = int32_t(std::min<int64_t>(int64_t(std::max(store, 0)) + amount, STORE_FULL));
}

}  // namespace

TScriptEnd Cmd_Eat(TScriptRun& run) {
    const int32_t food = run.Next_Int();
    const int32_t water = run.Next_Int();
    if (!Player) return TScriptEnd::Go_On;
    Fill(Player->Hunger, food);
    Fill(Player->Thirst, water);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Drink(TScriptRun& run) {
    const int32_t slot = run.InvSlot;
    // Outside the inventory (a script not run from an item) there is no skin: it reads as empty.
    TItem* skin = PInv && slot >= 0 && slot < INVENTORY_SLOTS ? PInv->Item[size_t(slot)].get() : nullptr;
    if (!skin || skin->CondCurrent <= 0 || !Player) {
        Add_Message("This Water Skin is empty.", 1);
        return TScriptEnd::Go_On;
    }
    --skin->CondCurrent;
    Drink_Water(*Player, SKIN_DRINK_WATER);
    Update_Stats(*Player);
    return TScriptEnd::Go_On;
}
