#include "items/held_item_placing.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/derived_values.h"
#include "items/eqp_sfx.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

namespace {

constexpr int32_t PLACING_REFUSAL_COLOUR = 1;
constexpr int32_t PLACING_IDENTIFIED_COLOUR = 4;

bool Ability_Known(int32_t rarity) {
    return Player->Ability_ID(rarity) != 0;
}

bool Torch_Burns() {
    return CheckBit(Player->Light, LIGHT_TORCH) == 1;
}

const TItem& Slot_Or_Blank(int32_t slot) {
    static const TItem blank;
    const auto& item = PInv->Item[size_t(slot)];
    return item ? *item : blank;
}

// The refusal of one click: whether any rule refused, and whether one said so.
struct TRefusal {
    bool refused = false;
    bool reported = false;

    void Silent() { refused = true; }
    void Report(const std::string& text) {
        Add_Message(text, PLACING_REFUSAL_COLOUR);
        Play_Notice();
        refused = reported = true;
    }
    // An exemption lifts the silent refusal only.
    void Exempt() {
        if (!reported) refused = false;
    }
};

// The rules of the slot, each tested whatever the earlier ones gave.
TRefusal Check_Slot_Rules(const TItem& held, int32_t slot) {
    TRefusal r;
    const bool equipment = Is_Equipment_Slot(slot);
    if (equipment && Accepted_Item[slot - SLOT_QUIVER + 1] != held.Item_Category) r.Silent();
    if (slot == SLOT_SHIELD && Slot_Or_Blank(SLOT_WEAPON).Skill_Req == SKILL_WEAPON_BOW)
        r.Report("You are currently using a two-handed weapon and cannot use a shield at the same time.");
    if (slot == SLOT_SHIELD && Torch_Burns())
        r.Report("You are currently using a torch and cannot use a shield at the same time.");
    if (slot == SLOT_WEAPON && !Slot_Or_Blank(SLOT_SHIELD).Description.empty() && held.Skill_Req == SKILL_WEAPON_BOW)
        r.Report("You are currently holding a shield and cannot use a two-handed weapon at the same time.");
    if (!Ability_Known(held.Rarity) && equipment) r.Report("You cannot equip or use an unknown item.");
    if (held.Description == NAME_LANTERN && slot == SLOT_SHIELD) {
        if (Torch_Burns()) r.Report("You are currently using a torch and cannot use a Lantern at the same time.");
        if (!Slot_Or_Blank(SLOT_SHIELD).Description.empty())
            r.Report(
                "You are currently holding something in your Shield slot. Remove this item before equiping a "
                "Lantern.");
        r.Exempt();
    }
    if (slot == SLOT_WEAPON && held.Item_Category == IC_WAND) r.Exempt();
    return r;
}

// The held stack joins the slot's: the lower rarity holds for all. A stack stops at the largest
// quantity an item record keeps; what does not fit stays on the pointer.
void Merge(TItem& stack) {
    TItem& held = *Held_Item;
    const int32_t room = std::max(0, ITEM_SHORT_MAX - stack.Quantity);
    const int32_t moved = std::min(held.Quantity, room);
    stack.Quantity += moved;
    stack.Rarity = std::min(stack.Rarity, held.Rarity);
    held.Quantity -= moved;
    if (held.Quantity <= 0) Held_Item = nullptr;
    EQP_SFX(stack);
}

// Two items of one name, exactly one of them known: the unknown one takes the known one's rarity.
void Identify_By_Comparison(TItem& held, TItem& other) {
    const char* text = "You have compared an unknown item to a known item, successfully identifying it!";
    if (held.Description != other.Description) return;
    if (Ability_Known(held.Rarity) && !Ability_Known(other.Rarity)) {
        other.Rarity = held.Rarity;
        Add_Message(text, PLACING_IDENTIFIED_COLOUR);
        SFX("2_pos1");
    }
    if (!Ability_Known(held.Rarity) && Ability_Known(other.Rarity)) {
        held.Rarity = other.Rarity;
        Add_Message(text, PLACING_IDENTIFIED_COLOUR);
        SFX("2_pos1");
    }
}

// The held item and the slot's change places.
void Swap_With_Held(std::shared_ptr<TItem>& slot) {
    Identify_By_Comparison(*Held_Item, *slot);
    std::swap(slot, Held_Item);
    EQP_SFX(*slot);
}

}  // namespace

void Put_Held_Item_In_Slot(int32_t slot) {
    if (!PInv || !Held_Item || !Player) return;
    if (slot < SLOT_FIRST_PACK || slot >= INVENTORY_SLOTS || slot == SLOT_GOLD_CELL) return;
    if (Check_Slot_Rules(*Held_Item, slot).refused) return;
    if (Is_Equipment_Slot(slot)) Sys.Skip_Turns = 1;

    std::shared_ptr<TItem>& target = PInv->Item[size_t(slot)];
    if (!target || target->Item_Category == 0) {
        target = Held_Item;
        Held_Item = nullptr;
        EQP_SFX(*target);
    } else if (TItem::CanCombine(*Held_Item, *target) == 1) {
        Merge(*target);
    } else {
        Swap_With_Held(target);
    }
    Update_Stats(*Player);
    Overlay_Update();
}
