#include "turn/equipment_layout.h"

#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/derived_values.h"
#include "creatures/light.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

namespace {

// Nothing found (a slot number 0 never names a place of the walks).
constexpr int32_t kNone = 0;

const std::string& Name(int32_t slot) {
    static const std::string kNoName;
    const auto& item = PInv->Item[size_t(slot)];
    return item ? item->Description : kNoName;
}

bool Empty(int32_t slot) {
    return Name(slot).empty();
}

// The item in the slot has the wanted name and the player can tell what it is.
bool Known_Match(int32_t slot, const std::string& wanted) {
    const auto& item = PInv->Item[size_t(slot)];
    return item && item->Description == wanted && Player->Ability_ID(item->Rarity) == 1;
}

// Moves the item of `from` into `to` and leaves a blank item in `from`.
void Move(int32_t from, int32_t to) {
    PInv->Item[size_t(to)] = PInv->Item[size_t(from)];
    PInv->Item[size_t(from)] = std::make_shared<TItem>();
}

void Not_Found(const std::string& wanted) {
    Add_Message("Unable to locate '" + wanted + "' in your inventory!", 2);
}

// A free place for an item taken off: a pack slot, or the last belt slot.
bool Free_Place(int32_t k) {
    return (k >= SLOT_FIRST_PACK && k <= SLOT_LAST_PACK) || k == SLOT_LAST_BELT;
}

// Takes the slot's item off into the first free pack slot; false when there is none.
bool Take_Off(int32_t slot) {
    for (int32_t k = SLOT_FIRST_PACK; k <= SLOT_LAST_PACK; ++k) {
        if (!Empty(k)) continue;
        Move(slot, k);
        return true;
    }
    Add_Message("SWAP FAILED! Unable to locate free space in your inventory to remove: " + Name(slot), 2);
    Play_Notice();
    return false;
}

// Exchanges the slot's item for the wanted one; false when the slot stays as it was. The walk
// keeps the first free place and the latest match, and stops once it knows both.
bool Exchange(int32_t slot, const std::string& wanted) {
    int32_t free = kNone, found = kNone;
    bool ran_out = true;
    for (int32_t k = SLOT_FIRST_PACK; k <= SLOT_LAST_BELT; ++k) {
        if (free == kNone && Free_Place(k) && Empty(k)) free = k;
        if (Known_Match(k, wanted) && !(slot == SLOT_RING_2 && k == SLOT_RING_1)) found = k;
        if (free != kNone && found != kNone) {
            ran_out = k == SLOT_LAST_BELT;
            break;
        }
    }
    if (ran_out && (Name(SLOT_LAST_BELT) != wanted || free == kNone)) {
        Not_Found(wanted);
        return false;
    }
    Move(slot, free);
    // Without a match (only an unknown item of that name in the last belt slot) the slot stays
    // empty.
    if (found != kNone) Move(found, slot);
    return true;
}

// Puts the wanted item on into the empty slot; false when none is found.
bool Put_On(int32_t slot, const std::string& wanted, bool same_rings) {
    int32_t found = kNone;
    for (int32_t k = SLOT_FIRST_PACK; k <= SLOT_LAST_BELT && found == kNone; ++k) {
        if (slot == SLOT_RING_2 && k == SLOT_RING_1 && same_rings) continue;
        if (Known_Match(k, wanted)) found = k;
    }
    if (found == kNone) {
        // The last belt slot's item of that name is taken whether the player knows it or not.
        if (Name(SLOT_LAST_BELT) != wanted) {
            Not_Found(wanted);
            return false;
        }
        found = SLOT_LAST_BELT;
    }
    Move(found, slot);
    return true;
}

}  // namespace

int32_t SetLayout(int32_t set) {
    if (!Player || !PInv || set < 0 || set >= EQUIPMENT_LAYOUTS) return 0;
    if (Sys.CombatMode == COMBAT_PARRY) {
        Add_Message("Cannot swap equipment sets while in Parry Mode!", 1);
        Play_Notice();
        return 0;
    }
    if (Player->Effect[EFFECT_STUNNED] > 0) {
        Add_Message("Cannot swap equipment sets while you are stunned!", 1);
        Play_Notice();
        return 0;
    }
    const auto& layout = PInv->Layout[size_t(set)];
    const bool same_rings = layout[size_t(SLOT_RING_2 - SLOT_QUIVER)] == layout[size_t(SLOT_RING_1 - SLOT_QUIVER)];
    int32_t moves = 0;
    for (int32_t j = 0; j < EQUIPMENT_SLOT_COUNT; ++j) {
        const int32_t slot = SLOT_QUIVER + j;
        const std::string wanted = layout[size_t(j)];
        const std::string& current = Name(slot);
        if (wanted.empty() || current == wanted) continue;
        if (wanted == LAYOUT_EMPTY_SLOT) {
            if (current.empty()) continue;
            if (!Take_Off(slot)) return 0;
            ++moves;
        } else if (!current.empty()) {
            moves += Exchange(slot, wanted) ? 1 : 0;
        } else {
            moves += Put_On(slot, wanted, same_rings) ? 1 : 0;
        }
    }
    if (!Empty(SLOT_SHIELD) && CheckBit(Player->Light, LIGHT_TORCH) != 0) TorchOff(*Player);
    Add_Message("This equipment swap takes " + std::to_string(moves) + " rounds...", 1);
    Player->ActionLastTurn = ACTION_SWAP;
    Update_Stats(*Player);
    Overlay_Update();
    Sys.Skip_Turns = moves;
    return 0;
}
