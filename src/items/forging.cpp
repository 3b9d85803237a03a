// The item makers: seven random makers by item group and the maker of a named item. Every item
// that enters a running game is made here from the master item table.
#include "items/forging.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "items/magic_bonus.h"
#include "items/materials.h"
#include "model/item.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

namespace {

constexpr int32_t LOWEST_RARITY = 1;
constexpr int32_t HIGHEST_RARITY = 10;

// The placeholder for a name the table does not hold.
constexpr int32_t WIDGET_ICON = 99;
constexpr float WIDGET_WEIGHT = 0.1f;

// What a random maker searches for.
struct TSearch {
    const char* maker;  // for the refusal's message
    int32_t group;
    bool priced_only;  // only entries of Value above 0 (a merchant's miscellaneous stock)
};

// The number of the four game rules that are on: each raises the chance of a better item.
int32_t Rule_Count(int32_t rules) {
    int32_t n = 0;
    for (int32_t bit : {RULE_FOOD_REQUIRED, RULE_EQUIPMENT_DEGRADES, RULE_LIMITED_SAVES, RULE_NOT_RANDOM})
        n += CheckBit(rules, bit);
    return n;
}

// The level raised by one when a draw of 1 to `sides` falls within the rule count.
int32_t Rule_Chance(int32_t level, int32_t rules, int32_t sides) {
    if (Rand(1, sides) <= Rule_Count(rules)) ++level;
    return level;
}

bool Qualifies(const TItem& entry, const TSearch& what, int32_t rarity) {
    return entry.Rarity == rarity && entry.Group() == what.group && (!what.priced_only || entry.Value > 0);
}

// The lowest rarity (1 to 10) at which the table holds an entry the search takes; 0 when none.
int32_t Lowest_Qualifying_Rarity(const TSearch& what) {
    for (int32_t r = LOWEST_RARITY; r <= HIGHEST_RARITY; ++r)
        for (int32_t i = 1; i <= TOTAL_ITEMS; ++i)
            if (Master_Item[i] && Qualifies(*Master_Item[i], what, r)) return r;
    return 0;
}

int32_t Refuse_Search(const TSearch& what, int32_t rarity) {
    std::fprintf(stderr,
                 "%s: the item table holds no entry of item group %d at rarity %d or below; a "
                 "blank item is made.\n",
                 what.maker, what.group, rarity);
    return 0;
}

// Draws table entries until one of the group at the current rarity comes up, lowering the
// rarity by one after each TOTAL_ITEMS draws without a hit. Returns the entry's index, with the
// rarity reached in `rarity`, or 0 when the search could never end: the table holds no entry the
// search takes at the current rarity or below.
int32_t Search_Rarity(const TSearch& what, int32_t& rarity) {
    const int32_t lowest = Lowest_Qualifying_Rarity(what);
    if (lowest == 0 || rarity < lowest) return Refuse_Search(what, rarity);
    int32_t tries = 0;
    for (;;) {
        const int32_t index = Rand(1, TOTAL_ITEMS);
        const bool hit = Master_Item[index] && Qualifies(*Master_Item[index], what, rarity);
        if (++tries == TOTAL_ITEMS) {
            tries = 0;
            rarity = std::max(rarity - 1, LOWEST_RARITY);
        }
        if (hit) return index;
        if (rarity < lowest) return Refuse_Search(what, rarity);
    }
}

int32_t Clamp_Rarity(int32_t r) {
    return std::clamp(r, LOWEST_RARITY, HIGHEST_RARITY);
}

// The common part of the random makers: the entry found from a starting rarity, copied, and the
// rarity the search ended at in `rarity`; a blank item when the search is refused.
std::shared_ptr<TItem> Find_And_Copy(const TSearch& what, int32_t start, int32_t& rarity) {
    rarity = Clamp_Rarity(start);
    const int32_t index = Search_Rarity(what, rarity);
    if (index == 0) return nullptr;
    return TItem::Copy_Master(index);
}

bool Has(const TItem& item, const char* word) {
    return item.Description.find(word) != std::string::npos;
}

// A weapon's or armour piece's grade and its chance of a magic bonus, better at higher rarity.
void Grade_And_Enchant(TItem& item, int32_t rarity, int32_t rules) {
    Apply_Material(item, rarity, rules);
    if (Rand(1, 12 - rarity) == 1) ApplyBonus(item, rarity);
}

// The weapon and armour makers' common part: found near the level, graded, perhaps enchanted;
// null when the search is refused.
std::shared_ptr<TItem> Forge_Graded(const TSearch& what, int32_t level, int32_t rules) {
    level = Rule_Chance(level, rules, 20);
    int32_t r = 0;
    auto item = Find_And_Copy(what, Rand(level - 2, level), r);
    if (item) Grade_And_Enchant(*item, r, rules);
    return item;
}

// Stack sizes of arrows, thrown weapons and flasks; a later rule overwrites an earlier one.
void Weapon_Stack_Sizes(TItem& item, int32_t stock) {
    const int32_t left = 10 - item.Rarity;
    if (stock != 0) {
        if (item.Item_Category == IC_QUIVER) item.Quantity = left * Rand(2, 4);
        if (item.Skill_Req == SKILL_WEAPON_THROWN) item.Quantity = left * Rand(1, 3);
        if (Has(item, "Demon Oil")) item.Quantity = Rand(2, 5);
        if (Has(item, "Toxic Aura")) item.Quantity = Rand(2, 4);
        if (Has(item, "Charm Cloud")) item.Quantity = Rand(2, 4);
    } else {
        if (item.Item_Category == IC_QUIVER) item.Quantity = Rand(10, 20) - item.Rarity;
        if (item.Skill_Req == SKILL_WEAPON_THROWN) item.Quantity = Rand(10, 15) - item.Rarity;
        if (Has(item, "Demon Oil")) item.Quantity = Rand(1, 3);
        if (Has(item, "Toxic Aura")) item.Quantity = Rand(1, 3);
        if (Has(item, "Charm Cloud")) item.Quantity = Rand(1, 3);
    }
}

// A waterskin's charge, and the weight of the water it holds.
void Fill_Waterskin(TItem& item, int32_t charge) {
    item.CondCurrent = charge;
    item.Weight = static_cast<float>(1.0 + 0.5 * double(charge));
}

std::shared_ptr<TItem> Blank() {
    return std::make_shared<TItem>();
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The gold piles: the amount drawn becomes both the Value and the name.
bool Make_Gold_Pile(TItem& item, const std::string& name) {
    int32_t g = 0;
    if (name == "Small Gold (1-9)") {
        g = Rand(1, 9);
        item.Icon = g == 1 ? 81 : 82;
    } else if (name == "Medium Gold (9-29)") {
        g = Rand(1, 20) + 8;
        item.Rarity = 1;
        item.Icon = 82;
    } else if (name == "Large Gold (30-99)") {
        g = Rand(1, 70) + 29;
        item.Rarity = 1;
        item.Icon = 83;
    } else if (name == "Huge Gold (100-400)") {
        g = Rand(1, 300) + 99;
        item.Rarity = 1;
        item.Icon = 84;
    } else {
        return false;
    }
    item.Value = g;
    item.Description = std::to_string(g) + " Gold Pieces";
    return true;
}

// Quantities fixed by the name asked for.
void Named_Quantities(TItem& item, const std::string& name) {
    if (name == "Demon Oil I")
        item.Quantity = Rand(2, 4);
    else if (name == "Demon Oil II")
        item.Quantity = Rand(1, 3);
    else if (name == "Demon Oil III")
        item.Quantity = Rand(1, 2);
    else if (name == "Dreadnought Spear" || name == "Doom Star")
        item.Quantity = 15;
    else
        Make_Gold_Pile(item, name);
}

// The category's own draws and changes of a named item.
void Named_Category(TItem& item) {
    switch (item.Item_Category) {
    case IC_LOCKPICK: item.Quantity = Rand(1, 3) + 1; break;
    case IC_QUIVER: item.Quantity = item.Rarity == 0 ? 1 : (Rand(1, 12) + 35) / item.Rarity; break;
    case IC_WATERSKIN: Fill_Waterskin(item, Rand(2, 9)); break;
    case IC_SCROLL: item.Description = "Scroll of " + item.Description; break;
    case IC_WAND: item.CondCurrent = item.CondMax; break;
    case IC_POWDERKEG: item.Rarity = 1; break;
    default: break;
    }
}

std::shared_ptr<TItem> Widget(const std::string& name) {
    auto item = Blank();
    item->Item_Category = IC_MISC;
    item->Description = "Widget (" + name + ")";
    item->Combinable = 1;
    item->Weight = WIDGET_WEIGHT;
    item->CondMax = 1;
    item->Icon = WIDGET_ICON;
    item->Value = 1;
    return item;
}

}  // namespace

std::shared_ptr<TItem> Forge_Weapon(int32_t level, int32_t stock, int32_t rules) {
    auto item = Forge_Graded({"Forge_Weapon", GROUP_WEAPONS, false}, level, rules);
    if (!item) return Blank();
    Weapon_Stack_Sizes(*item, stock);
    return item;
}

std::shared_ptr<TItem> Forge_Armor(int32_t level, int32_t rules) {
    auto item = Forge_Graded({"Forge_Armor", GROUP_ARMOR, false}, level, rules);
    return item ? item : Blank();
}

std::shared_ptr<TItem> Forge_Alchemy(int32_t level, int32_t /*stock*/) {
    int32_t r = 0;
    auto item = Find_And_Copy({"Forge_Alchemy", GROUP_ALCHEMY, false}, Rand(1, level), r);
    if (!item) return Blank();
    if (item->Item_Category == IC_RECIPE) item->Rarity = 1;
    return item;
}

std::shared_ptr<TItem> Forge_Book(int32_t level, int32_t /*stock*/, int32_t rules) {
    level = Rule_Chance(level, rules, 20);
    int32_t r = 0;
    auto item = Find_And_Copy({"Forge_Book", GROUP_BOOK, false}, Rand(level - 2, level), r);
    if (!item) return Blank();
    if (item->Item_Category == IC_BOOK) item->Rarity = 1;
    return item;
}

std::shared_ptr<TItem> Forge_Food(int32_t level, int32_t /*stock*/, int32_t rules) {
    level = Rule_Chance(level, rules, 20);
    int32_t r = 0;
    auto item = Find_And_Copy({"Forge_Food", GROUP_FOOD, false}, Rand(1, level), r);
    return item ? item : Blank();
}

std::shared_ptr<TItem> Forge_Misc(int32_t level, int32_t stock, int32_t rules) {
    level = Rule_Chance(level, rules, 15);
    int32_t r = 0;
    auto item = Find_And_Copy({"Forge_Misc", GROUP_MISC, stock != 0}, Rand(level - 2, level), r);
    if (!item) return Blank();
    switch (item->Item_Category) {
    case IC_LOCKPICK: item->Quantity = Rand(1, 3); break;
    case IC_WATERSKIN: Fill_Waterskin(*item, Rand(2, 9)); break;
    case IC_TORCH:
        if (stock != 0) item->Quantity = Rand(5, 10);
        break;
    case IC_POWDERKEG: item->Rarity = 1; break;
    default: break;
    }
    return item;
}

std::shared_ptr<TItem> Forge_Magick(int32_t level, int32_t rules) {
    level = Rule_Chance(level, rules, 20);
    int32_t r = 0;
    auto item = Find_And_Copy({"Forge_Magick", GROUP_MAGICK, false}, Rand(1, level), r);
    if (!item) return Blank();
    if (item->Item_Category == IC_SCROLL) item->Description = "Scroll of " + item->Description;
    return item;
}

std::shared_ptr<TItem> Forge_Specific(const std::string& name, int32_t rules, int32_t level) {
    const std::string upper = Upper(name);
    if (upper == NAME_RANDOM || upper == NAME_EMPTY) return Blank();
    int32_t index = 0;
    for (int32_t i = 1; i <= TOTAL_ITEMS && index == 0; ++i)
        if (Master_Item[i] && Master_Item[i]->Description == name) index = i;
    if (index == 0) {
        // The placeholder keeps the game going and the log as the rules write it; a name the
        // table lacks is still a fault of the data (a table cut short, a misspelt name) that
        // should not pass unseen.
        std::fprintf(stderr, "No item named \"%s\" in the item table %s%s: a placeholder stands in for it\n",
                     name.c_str(), DATpath.c_str(), ITEM_TABLE_FILE);
        return Widget(name);
    }

    auto item = TItem::Copy_Master(index);
    Named_Category(*item);
    if (item->Skill_Req == SKILL_WEAPON_THROWN) item->Quantity = Rand((20 - item->Rarity) / 2, 20 - item->Rarity);
    Named_Quantities(*item, name);
    if (item->MaterialType != 0) Apply_Material(*item, level, rules);
    // A named item starts at full condition, or full charge; a waterskin's water weighs with it.
    item->CondCurrent = item->CondMax;
    if (item->Item_Category == IC_WATERSKIN) Fill_Waterskin(*item, item->CondCurrent);
    if (item->Item_Category == IC_BOOK || item->Item_Category == IC_RECIPE) item->Rarity = 1;
    if (CheckBit(rules, RULE_EQUIPMENT_DEGRADES) == 0 && item->Item_Category != IC_WATERSKIN) item->CondMax = 0;
    return item;
}
