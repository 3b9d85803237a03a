#include "items/item_tooltip.h"

#include <algorithm>
#include <string>

#include "core/skill_names.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"

namespace {

// The lines by what they hold.
constexpr size_t TIP_NAME = 0;
constexpr size_t TIP_CATEGORY = 1;
constexpr size_t TIP_DAMAGE = 2;
constexpr size_t TIP_ARMOUR = 3;
constexpr size_t TIP_FIRST_BONUS = 4;
constexpr size_t TIP_WEIGHT = 7;
constexpr size_t TIP_CHARGE = 8;
constexpr size_t TIP_VALUE = 9;
constexpr size_t TIP_PRICE = 10;
constexpr size_t TIP_HINT = 12;
constexpr size_t TIP_REQUIREMENT = 13;

// The charge line of a waterskin and the lantern; a charge left covers it with a bar.
constexpr const char* CHARGE_PLACEHOLDER = "^- empty -";

// The box on the screen.
constexpr int32_t TOOLTIP_SCREEN_WIDE = 1024;
constexpr int32_t TOOLTIP_SCREEN_HIGH = 768;
constexpr int32_t TOOLTIP_MIN_TEXT_WIDE = 145;
constexpr int32_t TOOLTIP_MARGIN = 20;
constexpr int32_t TOOLTIP_BASE_HIGH = 14;
constexpr int32_t TOOLTIP_LINE_HIGH = 15;
constexpr int32_t TOOLTIP_NAME_GAP = 4;  // the lines after the name sit this much lower
constexpr int32_t TOOLTIP_TEXT_TOP = 5;
constexpr float TOOLTIP_BOX_ALPHA = 0.9f;
// The charge bar over the charge line.
constexpr float CHARGE_BAR_WIDE = 100.0f;

// ---- The lines ---------------------------------------------------------------------------------

// The category line by the item's skill; a skill id outside the names counts as none.
std::string Default_Category(const TItem& item) {
    if (item.Skill_Req < 1 || item.Skill_Req > SKILL_COUNT) return "*Category: $n/a";
    return "*Category: $" + Skill_Name[size_t(item.Skill_Req)];
}

// The category word, the use hint and the charge line that a category gives.
void Category_Texts(const TItem& item, TTooltipLines& l) {
    const bool scripted = !item.Script.empty();
    switch (item.Item_Category) {
    case IC_QUIVER: l[TIP_CATEGORY] = "*Category: $Arrow"; break;
    case IC_AMULET: l[TIP_CATEGORY] = "*Category: $Amulet"; break;
    case IC_RING: l[TIP_CATEGORY] = "*Category: $Ring"; break;
    case IC_WAND:
        l[TIP_CATEGORY] = "*Category: $Wand";
        l[TIP_CHARGE] = "*Charges: $" + std::to_string(item.CondCurrent);
        break;
    case IC_SCROLL: l[TIP_HINT] = "$Right-click to &READ"; break;
    case IC_POTION:
        l[TIP_CATEGORY] = "*Category: $Potion";
        l[TIP_HINT] = "Right-click to &DRINK";
        break;
    case IC_RECIPE:
        l[TIP_CATEGORY] = "*Category: $Recipe";
        l[TIP_HINT] = "$Right-click to &READ";
        break;
    case IC_REAGENT:
        l[TIP_CATEGORY] = "*Category: $Reagent";
        l[TIP_HINT] = "Right-click to &MIX";
        break;
    case IC_BOOK:
        l[TIP_CATEGORY] = "*Category: $Book";
        l[TIP_HINT] = "$Right-click to &READ";
        break;
    case IC_MISC:
        l[TIP_CATEGORY] = "*Category: $Miscellaneous";
        if (scripted) l[TIP_HINT] = "$Right-click to &USE";
        break;
    case IC_LOCKPICK: l[TIP_CATEGORY] = "*Category: $Lockpick"; break;
    case IC_GEM: l[TIP_CATEGORY] = "*Category: $Gem"; break;
    case IC_FOOD:
        l[TIP_CATEGORY] = "*Category: $Consumable";
        l[TIP_HINT] = "Right-click to &CONSUME";
        break;
    case IC_WATERSKIN:
        l[TIP_CATEGORY] = "*Category: $Consumable";
        l[TIP_HINT] = "Right-click to &DRINK";
        l[TIP_CHARGE] = CHARGE_PLACEHOLDER;
        break;
    case IC_GOLD: l[TIP_CATEGORY] = "*Category: $Gold"; break;
    case IC_NOTE: l[TIP_HINT] = "$Right-click to &READ"; break;
    case IC_QUEST:
        l[TIP_CATEGORY] = "*Category: &Special";
        if (scripted) l[TIP_HINT] = "$Right-click to &USE";
        break;
    case IC_KEY: l[TIP_CATEGORY] = "*Category: $Key"; break;
    case IC_POWDERKEG:
        l[TIP_CATEGORY] = "*Category: $Explosive";
        l[TIP_HINT] = "$Right-click to &DROP";
        break;
    default: break;  // weapons, armour and torches keep the skill's category line
    }
}

// The lantern, by its exact name, whatever its category: it holds a charge.
void The_Lantern(const TItem& item, TTooltipLines& l) {
    if (item.Description != NAME_LANTERN) return;
    l[TIP_CATEGORY] = "*Category: $Lantern";
    l[TIP_CHARGE] = CHARGE_PLACEHOLDER;
}

// The use hint shows only in the player's item windows, not inside the container window nor on
// the trade screen.
void Hide_Hint(int32_t mode, TTooltipLines& l) {
    const bool in_container = Pointer && Pointer->Focus == FOCUS_CONTAINER;
    if (in_container || mode > TOOLTIP_PLAIN) l[TIP_HINT].clear();
}

void Base_Lines(const TItem& item, TTooltipLines& l) {
    if (item.Base_Damage != 0) l[TIP_DAMAGE] = "*Base Damage: $" + std::to_string(item.Base_Damage);
    if (item.Base_AR != 0) l[TIP_ARMOUR] = "*Base Armor Rating: $" + std::to_string(item.Base_AR);
}

// The signed amounts of the bonus lines: gains green with a plus sign, losses red; an amount of 0
// leaves the line for the bonus name alone. An item without a first bonus has no bonus lines.
void Bonus_Amounts(const TItem& item, TTooltipLines& l) {
    if (item.Bonus[0] == 0) return;
    for (size_t k = 0; k < item.Bonus.size(); ++k) {
        if (item.Bonus[k] == 0) continue;
        const int32_t amount = item.BonusVal[k];
        if (amount > 0)
            l[TIP_FIRST_BONUS + k] = "&+" + std::to_string(amount);
        else if (amount < 0)
            l[TIP_FIRST_BONUS + k] = "%" + std::to_string(amount);
    }
}

// The bonus names by bonus id, 1 to 53, each after its amount. The skill ids do not run in order
// (ids 20 to 27, 28 to 35), and 33 names a weapon skill the skill list lacks. Id 57 takes the
// whole line; every other id keeps the amount alone.
constexpr const char* BONUS_NAMES[] = {
    "",
    " Strength",
    " Dexterity",
    " Endurance",
    " Speed",
    " Intelligence",
    " Wisdom",
    " Perception",
    " Concentration",
    " Alchemy",
    " Divination",
    " Elemental",
    " Light Armor",
    " Heavy Armor",
    " Shields",
    " Cartography",
    " Dodge",
    " Foraging",
    " Hide in Shadows",
    " Lore",
    " Meditation",
    " Mercantile",
    " Move Silently",
    " Pick Locks",
    " Repair",
    " Skullduggery",
    " Spot Hidden",
    " Medicine",
    " Unarmed Combat",
    " Bludgeoning Weapons",
    " Bow",
    " Cleaving Weapons",
    " Piercing Weapons",
    " Polearm Weapons",
    " Swords",
    " Thrown Weapons",
    " ToHit",
    " Damage",
    " Armor Rating",
    " Damage Reduction",
    " Element Resistance",
    " Toxin Resistance",
    " Magick Resistance",
    " Disease Resistance",
    " All Resistance",
    " Hit Points",
    " Mana Points",
    " Hunger",
    " Thirst",
    " Fire Damage",
    " Freeze Damage",
    " Magick Damage",
    " Poison",
    " Electric",
};
constexpr int32_t LAST_NAMED_BONUS = int32_t(std::size(BONUS_NAMES)) - 1;
static_assert(LAST_NAMED_BONUS == 53);
constexpr int32_t BONUS_RADIANT = 57;

void Bonus_Names(const TItem& item, TTooltipLines& l) {
    if (item.Bonus[0] == 0) return;
    for (size_t k = 0; k < item.Bonus.size(); ++k) {
        const int32_t id = item.Bonus[k];
        if (id >= 1 && id <= LAST_NAMED_BONUS)
            l[TIP_FIRST_BONUS + k] += BONUS_NAMES[id];
        else if (id == BONUS_RADIANT)
            l[TIP_FIRST_BONUS + k] = "&Radiant";
    }
}

void Weight_Line(const TItem& item, TTooltipLines& l) {
    l[TIP_WEIGHT] = "*Weight: $" + round(item.Weight) + " lbs";
}

// The condition words from the best down, each with the least share of the full condition that
// earns it; the shares are single-precision, so a share right on a step reaches it.
struct TConditionWord {
    float least;
    const char* line;
};
constexpr TConditionWord CONDITION_WORDS[] = {
    {0.95f, "*Condition: &Perfect"},  {0.9f, "*Condition: &Near Perfect"}, {0.8f, "*Condition: &Excellent"},
    {0.7f, "*Condition: &Very Good"}, {0.5f, "*Condition: ^Good"},         {0.4f, "*Condition: ^Somewhat Good"},
    {0.3f, "*Condition: ^Poor"},      {0.2f, "*Condition: %Very Poor"},    {0.1f, "*Condition: %Damaged"},
};
constexpr const char* CONDITION_WORTHLESS = "*Condition: %Worthless";
// The weapon and armour categories (1 to 10) are the ones that show their condition.
constexpr int32_t LAST_WORN_CATEGORY = IC_BOOTS;

// The condition word of a single piece of equipment that wears, while equipment degrades; it takes
// the place of whatever the charge line held.
void Condition_Line(const TItem& item, TTooltipLines& l) {
    if (item.Combinable != 0 || item.CondMax <= 0 || item.Item_Category > LAST_WORN_CATEGORY) return;
    if (CheckBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES) != 1) return;
    const float share = float(item.CondCurrent) / float(item.CondMax);
    l[TIP_CHARGE] = CONDITION_WORTHLESS;
    for (const TConditionWord& word : CONDITION_WORDS) {
        if (share >= word.least) {
            l[TIP_CHARGE] = word.line;
            return;
        }
    }
}

void Value_Line(const TItem& item, TTooltipLines& l) {
    l[TIP_VALUE] = "*Value: $" + std::to_string(item.NET_VALUE());
}

// The merchant's price or the cost of repair, at the player's Mercantile skill.
void Price_Line(const TItem& item, int32_t mode, TTooltipLines& l) {
    const int32_t mercantile = Player_Net_Skill(SKILL_MERCANTILE);
    if (mode == TOOLTIP_MERCHANT_PRICE) {
        l[TIP_PRICE] = "^Merchant's Cost: $" + std::to_string(item.Cost(float(mercantile)));
    } else if (mode == TOOLTIP_REPAIR_COST) {
        const int32_t cost = item.Repair_Cost(mercantile);
        if (cost > 0) l[TIP_PRICE] = "%Cost of Repair: $" + std::to_string(cost);
    }
}

// The skills whose shortfall the tooltip states, each with the start of its line; the grade
// needed follows. Other skills never give the line.
struct TRequirementText {
    int32_t skill;
    const char* text;
};
constexpr TRequirementText REQUIREMENT_TEXTS[] = {
    {SKILL_ARMOR_LIGHT, "Requires Light Armor skill of "},
    {SKILL_ARMOR_HEAVY, "Requires Heavy Armor skill of "},
    {SKILL_ARMOR_SHIELDS, "Requires Shields skill of "},
    {SKILL_UNARMED_COMBAT, "Requires Unarmed Combat skill of "},
    {SKILL_WEAPON_BLUDGEONING, "Requires Bludgeoning Weapon skill of "},
    {SKILL_WEAPON_BOW, "Requires Bow skill of "},
    {SKILL_WEAPON_CLEAVING, "Requires Cleaving Weapon skill of "},
    {SKILL_WEAPON_PIERCING, "Requires Piercing Weapon skill of "},
    {SKILL_WEAPON_SWORD, "Requires Sword skill of "},
    {SKILL_WEAPON_THROWN, "Requires Thrown Weapon skill of "},
};

// The grade the item needs, while the player's net skill falls short of it.
void Requirement_Line(const TItem& item, TTooltipLines& l) {
    const int32_t need = item.Skill_Level_Req();
    for (const TRequirementText& r : REQUIREMENT_TEXTS) {
        if (r.skill == item.Skill_Req && Player_Net_Skill(r.skill) < need)
            l[TIP_REQUIREMENT] = r.text + std::to_string(need);
    }
}

constexpr const char* NAME_LOCK_PICK = "Lock Pick";

// A player with any Pick Locks skill knows a lock pick. An item the player identifies is known
// for good (its identification level drops to 1); one the player does not shows only its weight
// and the skill it needs, under fixed words.
void Identify(TItem& item, TTooltipLines& l) {
    if (!Player) return;
    if (Player_Net_Skill(SKILL_PICK_LOCKS) > 0 && item.Description == NAME_LOCK_PICK) item.Rarity = 0;
    if (Player->Ability_ID(item.Rarity) == 1) {
        item.Rarity = 1;
        return;
    }
    for (size_t n = 0; n < TOOLTIP_LINES; ++n)
        if (n != TIP_WEIGHT && n != TIP_REQUIREMENT) l[n].clear();
    l[TIP_NAME] = "Unknown";
    l[TIP_CATEGORY] = "*Category: $n/a";
    l[TIP_VALUE] = "*Value: $n/a";
}

// ---- The box -----------------------------------------------------------------------------------

bool Is_Marker(char c) {
    return c == '*' || c == '$' || c == '&' || c == '%' || c == '^';
}

void Set_Marker_Colour(char c) {
    switch (c) {
    case '*': plat::SetColor(150, 150, 255); break;
    case '$': plat::SetColor(255, 255, 255); break;
    case '&': plat::SetColor(150, 255, 150); break;
    case '%': plat::SetColor(255, 120, 100); break;
    default: plat::SetColor(255, 220, 90); break;  // '^'
    }
}

std::string Without_Markers(const std::string& line) {
    std::string out;
    for (char c : line)
        if (!Is_Marker(c)) out += c;
    return out;
}

// The requirement line is red while the player's skill falls short of the item's, else green.
void Set_Requirement_Colour(const TItem& item) {
    if (Player_Net_Skill(item.Skill_Req) < item.Skill_Level_Req())
        plat::SetColor(255, 100, 100);
    else
        plat::SetColor(150, 255, 150);
}

// One line centred on cx, character by character: a marker switches the colour and is not drawn.
void Draw_Line(const TItem& item, size_t n, const std::string& line, int32_t cx, int32_t top) {
    const int32_t x0 = cx - plat::TextWidth(Without_Markers(line)) / 2;
    int32_t advance = 0;
    for (size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (Is_Marker(c)) {
            Set_Marker_Colour(c);
            ++i;
            continue;
        }
        const size_t len = std::min(Utf8_Char_Length(static_cast<unsigned char>(c)), line.size() - i);
        const std::string ch = line.substr(i, len);
        i += len;
        if (n == TIP_REQUIREMENT) Set_Requirement_Colour(item);
        plat::DrawText(ch, float(x0 + advance), float(top));
        advance += plat::TextWidth(ch);
    }
}

// The charge bar over the placeholder words, in proportion to the charge left. A charge above the
// full one fills the bar; a bar too narrow to show, or an item without a full charge, draws only
// the frame.
void Draw_Charge_Bar(const TItem& item, int32_t cx, int32_t top) {
    plat::SetColor(0, 0, 0);
    plat::DrawRect(float(cx - 50), float(top), CHARGE_BAR_WIDE, 13.0f);
    plat::SetColor(100, 100, 255);
    if (item.CondMax <= 0) return;
    const float share = std::min(float(item.CondCurrent), float(item.CondMax)) / float(item.CondMax);
    const float fill = CHARGE_BAR_WIDE * share - 2.0f;
    if (fill > 0.0f) plat::DrawRect(float(cx - 49), float(top + 1), fill, 11.0f);
}

void Draw_Box(const TItem& item, const TTooltipLines& l, const TTooltipBox& box) {
    plat::SetAlpha(TOOLTIP_BOX_ALPHA);
    plat::SetColor(30, 35, 60);
    plat::DrawRect(float(box.x), float(box.y), float(box.w), float(box.h));
    GUI_SHADE(box.x, box.y, box.w - 1, box.h - 1);
    const int32_t cx = box.x + box.w / 2;
    int32_t yoff = 0;
    plat::SetImageFont(LabelFont);
    for (size_t n = 0; n < TOOLTIP_LINES; ++n) {
        if (n == TIP_CATEGORY) {
            plat::SetImageFont(TooltipFont);
            yoff += TOOLTIP_NAME_GAP;
        }
        if (l[n].empty()) continue;
        Draw_Line(item, n, l[n], cx, box.y + TOOLTIP_TEXT_TOP + yoff);
        if (n == TIP_CHARGE && l[n] == CHARGE_PLACEHOLDER && item.CondCurrent > 0)
            Draw_Charge_Bar(item, cx, box.y + 7 + yoff);
        yoff += TOOLTIP_LINE_HIGH;
    }
    plat::SetColor(255, 255, 255);
}

}  // namespace

int32_t Player_Net_Skill(int32_t skill) {
    if (!Player || skill < 0 || skill >= ENTITY_NET_SKILL_SLOTS) return 0;
    return Player->NET_SKILL[size_t(skill)];
}

TTooltipLines Tooltip_Lines(TItem& item, int32_t mode) {
    TTooltipLines l;
    l[TIP_NAME] = item.Description;
    l[TIP_CATEGORY] = Default_Category(item);
    Category_Texts(item, l);
    The_Lantern(item, l);
    Hide_Hint(mode, l);
    Base_Lines(item, l);
    Bonus_Amounts(item, l);
    Bonus_Names(item, l);
    Weight_Line(item, l);
    Condition_Line(item, l);
    Value_Line(item, l);
    Price_Line(item, mode, l);
    Requirement_Line(item, l);
    Identify(item, l);
    return l;
}

TTooltipBox Tooltip_Box(const TTooltipLines& lines, int32_t px, int32_t py) {
    plat::SetImageFont(TooltipFont);
    int32_t widest = std::max({TOOLTIP_MIN_TEXT_WIDE, int32_t(plat::TextWidth(lines[TIP_CATEGORY])),
                               int32_t(plat::TextWidth(lines[TIP_REQUIREMENT]))});
    plat::SetImageFont(LabelFont);
    widest = std::max(widest, int32_t(plat::TextWidth(lines[TIP_NAME])));
    TTooltipBox box;
    box.w = widest + TOOLTIP_MARGIN;
    const auto shown =
        int32_t(std::count_if(lines.begin(), lines.end(), [](const std::string& s) { return !s.empty(); }));
    box.h = TOOLTIP_BASE_HIGH + TOOLTIP_LINE_HIGH * shown;
    box.x = px < TOOLTIP_SCREEN_WIDE - box.w ? px + 7 : px - box.w + 7;
    box.y = py < TOOLTIP_SCREEN_HIGH - (box.h + 6) ? py + 14 : py - (box.h + 2);
    return box;
}

int32_t Item_Tooltip(const std::shared_ptr<TItem>& item, int32_t mode) {
    if (!item || item->Description.empty() || Held_Item) return 0;
    const TTooltipLines lines = Tooltip_Lines(*item, mode);
    const int32_t px = Pointer ? Pointer->X : 0;
    const int32_t py = Pointer ? Pointer->Y : 0;
    Draw_Box(*item, lines, Tooltip_Box(lines, px, py));
    return 0;
}
