#include "items/item.h"

#include "core/master_items.h"
#include "resources/qx_consts.h"

int32_t TItem::CanCombine(const TItem& a, const TItem& b) {
    if (a.Combinable == 0 || b.Combinable == 0) return 0;
    const bool same = a.Combinable == b.Combinable && a.Description == b.Description &&
                      a.Bonus == b.Bonus && a.BonusVal == b.BonusVal;
    return same ? 1 : 0;
}

int32_t TItem::Group() const {
    switch (Item_Category) {
        case IC_WEAPON: case IC_QUIVER:
            return GROUP_WEAPONS;
        case IC_HELM: case IC_CLOAK: case IC_TORSO: case IC_BELT: case IC_GAUNTS: case IC_LEGS:
        case IC_SHIELD: case IC_BOOTS:
            return GROUP_ARMOR;
        case IC_AMULET: case IC_RING: case IC_WAND: case IC_SCROLL:
            return GROUP_MAGICK;
        case IC_MISC: case IC_LOCKPICK: case IC_GEM: case IC_TORCH: case IC_WATERSKIN:
        case IC_POWDERKEG:
            return GROUP_MISC;
        case IC_NOTE: case IC_QUEST: case IC_KEY:
            return 5;
        case IC_BOOK:
            return GROUP_BOOK;
        case IC_POTION: case IC_RECIPE: case IC_REAGENT:
            return GROUP_ALCHEMY;
        case IC_FOOD:
            return GROUP_FOOD;
        case IC_GOLD:
            return 9;
        default:
            return 0;
    }
}

int32_t TItem::Get_Damage_Type() const {
    switch (Skill_Req) {
        case SKILL_WEAPON_BLUDGEONING: return DAMAGE_BLUDGEON;
        case SKILL_WEAPON_CLEAVING: return DAMAGE_CLEAVE;
        case SKILL_WEAPON_BOW: return DAMAGE_ARROW;
        case SKILL_WEAPON_PIERCING: return DAMAGE_PIERCE;
        case SKILL_WEAPON_SWORD: return DAMAGE_SLASH;
        default: break;
    }
    if (Description == "Demon Oil I" || Description == "Demon Oil II" || Description == "Demon Oil III") {
        return DAMAGE_BLAST;
    }
    if (Description == "Plasma Wand") return 20;  // plasma has no symbolic name
    if (Skill_Req == 0) return DAMAGE_BLUDGEON;   // fists and plain objects
    return 0;
}

int32_t TItem::Clone(const TItem& source) {
    if (&source == this) return 0;
    const int32_t effect = GFXEffect;
    *this = source;
    GFXEffect = effect;
    return 0;
}

std::shared_ptr<TItem> TItem::Copy_Master(int32_t index) {
    auto item = std::make_shared<TItem>();
    // Callers pass 1 to TOTAL_ITEMS; anything else must not read outside the table.
    if (index < 0 || index >= MASTER_ITEM_SLOTS || !Master_Item[index]) return item;
    item->Clone(*Master_Item[index]);
    item->CondCurrent = item->CondMax;
    item->GFXEffect = 0;
    return item;
}
