// Gold and items coming into (and gold going out of) the player's inventory, as the player
// sees and hears it: the log line, the sound and the flare of the interface-bar button.
#include "items/inventory_transactions.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"

namespace {

// Log colours of the inventory's lines.
constexpr int32_t COLOUR_FULL = 2;
constexpr int32_t COLOUR_GOLD = 3;
constexpr int32_t COLOUR_ADDED = 4;

// The order in which slots are tried for a stack: the pack, the quiver, the belt.
bool Next_Stack_Slot(int32_t& slot) {
    if (slot < SLOT_LAST_PACK)
        ++slot;
    else if (slot == SLOT_LAST_PACK)
        slot = SLOT_QUIVER;
    else if (slot == SLOT_QUIVER)
        slot = SLOT_FIRST_BELT;
    else if (slot < SLOT_LAST_BELT)
        ++slot;
    else
        return false;
    return true;
}

// The order in which slots are tried for a new item: the pack, then the belt.
bool Next_Free_Slot(int32_t& slot) {
    if (slot < SLOT_LAST_PACK)
        ++slot;
    else if (slot == SLOT_LAST_PACK)
        slot = SLOT_FIRST_BELT;
    else if (slot < SLOT_LAST_BELT)
        ++slot;
    else
        return false;
    return true;
}

bool Is_Free(const std::shared_ptr<TItem>& item) {
    return !item || item->Description.empty();
}

// The refusal of an item there is no room for.
int32_t Refuse_Full() {
    Add_Message("There's no more room in your inventory!", COLOUR_FULL);
    Play_Notice();
    return 0;
}

// A key goes on the ring by its name; one already there needs no place of its own.
int32_t Add_Key(TInventory& inv, const TItem& key) {
    bool placed = false;
    for (const std::string& k : inv.Keys) placed = placed || k == key.Description;
    for (std::string& k : inv.Keys) {
        if (placed) break;
        if (k.empty()) {
            k = key.Description;
            placed = true;
        }
    }
    if (!placed) return Refuse_Full();
    Add_Message("A " + key.Description + " was placed on your Key Ring.", COLOUR_ADDED);
    MenuFlare[FLARE_KEY_RING] = 1.0f;
    SFX("sfx_key");
    return 1;
}

}  // namespace

int32_t GoldTransaction(TInventory& inv, int32_t amount) {
    MenuFlare[FLARE_INVENTORY] = 1.0f;
    // The purse is a 32-bit count: a sum beyond either end stops there rather than wrap, and the
    // sound and the line speak of the gold that really moved.
    const int64_t wanted = int64_t(inv.Gold) + amount;
    const int64_t held = std::clamp<int64_t>(wanted, INT32_MIN, INT32_MAX);
    if (held != wanted)
        std::fprintf(stderr, "Gold held at %lld: %lld gold pieces could not be %s\n", static_cast<long long>(held),
                     static_cast<long long>(std::llabs(wanted - held)), amount < 0 ? "taken" : "added");
    // Taken as a 64-bit magnitude: -2^31 has no 32-bit absolute value.
    const int64_t moved = held - inv.Gold;
    if (moved == 0) return 0;
    const int64_t a = std::llabs(moved);
    inv.Gold = static_cast<int32_t>(held);
    SFX(a == 1 ? "coins_justone" : a < 100 ? "coins_mediumloot" : "coins_bigloot");
    const std::string name = Player ? Player->Name : std::string();
    Add_Message(std::to_string(a) + (a == 1 ? " gold piece has been" : " gold pieces have been") +
                    (moved < 0 ? " removed from " : " added to ") + name + "'s inventory.",
                COLOUR_GOLD);
    return 0;
}

int32_t AddToInventory(TInventory& inv, const std::shared_ptr<TItem>& item) {
    if (!item) return 0;
    if (item->Item_Category == IC_KEY) return Add_Key(inv, *item);

    // A stack it joins, while the stack stays within what the item record can hold.
    int32_t chosen = 0;
    bool stacked = false;
    for (int32_t s = SLOT_FIRST_PACK;;) {
        const auto& here = inv.Item[size_t(s)];
        if (here && TItem::CanCombine(*here, *item) == 1 &&
            int64_t(here->Quantity) + item->Quantity <= ITEM_SHORT_MAX) {
            chosen = s;
            stacked = true;
            break;
        }
        if (!Next_Stack_Slot(s)) break;
    }
    for (int32_t s = SLOT_FIRST_PACK; !stacked;) {
        if (Is_Free(inv.Item[size_t(s)])) {
            chosen = s;
            break;
        }
        if (!Next_Free_Slot(s)) break;
    }
    if (chosen == 0) return Refuse_Full();

    TItem& slot = *inv.Item[size_t(chosen)];
    if (stacked)
        slot.Quantity += item->Quantity;
    else
        inv.Item[size_t(chosen)] = item;

    const TItem& now = *inv.Item[size_t(chosen)];
    if (Player && Player->Ability_ID(now.Rarity) == 0) {
        Add_Message("Unknown item added to inventory.", COLOUR_ADDED);
    } else if (stacked) {
        Add_Message(now.Description + " added to inventory and combined with matching items.", COLOUR_ADDED);
    } else if (now.Quantity > 1) {
        Add_Message(now.Description + " [" + std::to_string(now.Quantity) + "] added to inventory.", COLOUR_ADDED);
    } else {
        Add_Message(now.Description + " added to inventory.", COLOUR_ADDED);
    }
    if (Player) Update_Stats(*Player);
    MenuFlare[FLARE_INVENTORY] = 1.0f;
    return 1;
}
