/*
 * Wears the player's worn items in PInv while the equipment-degrades rule is on. Damage_Armor
 * bounds-checks the slot, lets Spared exempt items and harm types, and subtracts Wear_Points of
 * triple the amount and the player's net skill. It then logs the wear and swaps a worn-out item
 * for a blank one before asking for new overlays. Equipment_Slot_Filled reports non-blank slots.
 */
#include "creatures/armour_wear.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

namespace {

// True when this harm leaves the item untouched: an item with CondMax 0 or no description, the
// weapon slot, poison, hunger or thirst, metal under fire or frost, and a "Fireproof" or "Dragon"
// item under fire, frost or lava heat.
bool Spared(const TItem& item, int32_t slot, int32_t type) {
    if (item.CondMax == 0 || item.Description.empty() || slot == SLOT_WEAPON) return true;
    if (type == DAMAGE_POISON || type == DAMAGE_HUNGER || type == DAMAGE_DEHYDRATE) return true;
    const bool cold_or_fire = type == DAMAGE_FIRE || type == DAMAGE_FREEZE;
    if (item.MaterialType == MATERIAL_METAL && cold_or_fire) return true;
    const bool proof =
        item.Description.find("Fireproof") != std::string::npos || item.Description.find("Dragon") != std::string::npos;
    return proof && (cold_or_fire || type == DAMAGE_LAVA_HEAT);
}

}  // namespace

int32_t Damage_Armor(int32_t slot, int32_t damage_type, int32_t amount) {
    if (!CheckBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES)) return 0;
    if (!PInv || slot < 0 || slot >= int32_t(PInv->Item.size())) return 0;
    const std::shared_ptr<TItem> item = PInv->Item[size_t(slot)];
    if (!item || Spared(*item, slot, damage_type)) return 0;

    int32_t skill = 0;
    // An item with Skill_Req 0 or beyond the skill table wears at skill 0.
    if (Player && item->Skill_Req > 0 && item->Skill_Req < int32_t(Player->NET_SKILL.size()))
        skill = Player->NET_SKILL[size_t(item->Skill_Req)];
    const int32_t wear = Wear_Points(amount * 3, skill);
    item->CondCurrent -= wear;

    if (damage_type == DAMAGE_TRAVEL)
        Add_Message(
            ">>>> " + item->Description + " has worn out " + std::to_string(wear) + " points from your travels.", 7);
    else
        Add_Message(">>>> " + item->Description + " has taken " + std::to_string(wear) + " damage.", 7);

    if (item->CondCurrent < 1) {
        Add_Message("Your " + item->Description + " has been destroyed!!", 1);
        SFX("SFX_Break");
        // Whatever the player was doing ends, except a step under way: the slide and the step
        // end run on the travel direction and set the player idle themselves, while an idle
        // player in mid-slide could start a second step from the old tile.
        if (Player && Player->Travel_Dir == 0) Player->Action = ACTION_IDLE;
        // The slot gets a new blank item rather than null, which Equipment_Slot_Filled reads as
        // empty.
        PInv->Item[size_t(slot)] = std::make_shared<TItem>();
        Overlay_Update();
    }
    return 0;
}

bool Equipment_Slot_Filled(int32_t slot) {
    if (!PInv || slot < 0 || slot >= int32_t(PInv->Item.size())) return false;
    const std::shared_ptr<TItem>& item = PInv->Item[size_t(slot)];
    return item && !item->Description.empty();
}
