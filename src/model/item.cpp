#include "model/item.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/message_log.h"
#include "core/random.h"
#include "model/master_items.h"
#include "model/zone_lines.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"

int32_t TItem::CanCombine(const TItem& a, const TItem& b) {
    if (a.Combinable == 0 || b.Combinable == 0) return 0;
    const bool same = a.Combinable == b.Combinable && a.Description == b.Description && a.Bonus == b.Bonus &&
                      a.BonusVal == b.BonusVal;
    return same ? 1 : 0;
}

namespace {

// The material ladders: the word each grade of wood, metal and leather puts in front of a name,
// the skill level the word asks for, and the share of CondMax a combat feat wears off a wood or
// metal weapon of that grade. Longer words come after the shorter ones they contain ("Tempered
// Steel" after "Steel"), so the last word found in a name is its material.
struct TMaterialWord {
    const char* word[3];  // by MaterialType - 1
    int32_t level;
    float feat_share;
};
constexpr TMaterialWord kMaterialWords[MATERIAL_LADDER_GRADES] = {
    {{"Pine", "Copper", "Hemp"}, 1, 0.4f},
    {{"Birch", "Bronze", "Hide"}, 1, 0.3f},
    {{"Oak", "Iron", "Leather"}, 2, 0.25f},
    {{"Maple", "Steel", "Boiled Leather"}, 2, 0.2f},
    {{"Walnut", "Tempered Steel", "Studded Leather"}, 3, 0.15f},
    {{"Hickory", "Dwarven Steel", "Reptile Hide"}, 4, 0.1f},
    {{"Mahogany", "Tungsten", "Studded Reptile Hide"}, 5, 0.07f},
    {{"Ebony", "Mithril", "Dragon Skin"}, 6, 0.05f},
    {{"Petrified", "Adamantium", "Spun Adamantium"}, 7, 0.03f},
    {{"Diamond Grained", "Epic Ore", "Ancient Dragon Skin"}, 8, 0.02f},
};

bool Has_Material(int32_t material) {
    return material >= MATERIAL_WOOD && material <= MATERIAL_LEATHER;
}

// The last ladder word of the material found in the name; null when none.
const TMaterialWord* Last_Material_Word(int32_t material, const std::string& name) {
    const TMaterialWord* found = nullptr;
    if (!Has_Material(material)) return found;
    for (const TMaterialWord& w : kMaterialWords)
        if (name.find(w.word[material - 1]) != std::string::npos) found = &w;
    return found;
}

}  // namespace

const char* Material_Word(int32_t material, int32_t grade) {
    if (!Has_Material(material) || grade < 1 || grade > MATERIAL_LADDER_GRADES) return "";
    return kMaterialWords[grade - 1].word[material - 1];
}

int32_t TItem::Skill_Level_Req() const {
    if (Has_Material(MaterialType)) {
        const TMaterialWord* w = Last_Material_Word(MaterialType, Description);
        return w ? w->level : 0;
    }
    int32_t level = 0;
    if (Base_AR != 0) level = Base_AR;
    if (Base_Damage != 0) level = Base_Damage / 2;
    return level;
}

int32_t TItem::Group() const {
    switch (Item_Category) {
    case IC_WEAPON:
    case IC_QUIVER: return GROUP_WEAPONS;
    case IC_HELM:
    case IC_CLOAK:
    case IC_TORSO:
    case IC_BELT:
    case IC_GAUNTS:
    case IC_LEGS:
    case IC_SHIELD:
    case IC_BOOTS: return GROUP_ARMOR;
    case IC_AMULET:
    case IC_RING:
    case IC_WAND:
    case IC_SCROLL: return GROUP_MAGICK;
    case IC_MISC:
    case IC_LOCKPICK:
    case IC_GEM:
    case IC_TORCH:
    case IC_WATERSKIN:
    case IC_POWDERKEG: return GROUP_MISC;
    case IC_NOTE:
    case IC_QUEST:
    case IC_KEY: return 5;
    case IC_BOOK: return GROUP_BOOK;
    case IC_POTION:
    case IC_RECIPE:
    case IC_REAGENT: return GROUP_ALCHEMY;
    case IC_FOOD: return GROUP_FOOD;
    case IC_GOLD: return 9;
    default: return 0;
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

int32_t TItem::Get_Thrown_Damage_Type() const {
    int32_t type = DAMAGE_PIERCE;
    if (Description == "Demon Oil I" || Description == "Demon Oil II" || Description == "Demon Oil III") {
        type = DAMAGE_FIRE;
    }
    if (Description == "Flask of Charm Cloud") type = 0;
    if (Description == "Flask of Toxic Aura") type = DAMAGE_POISON;
    if (Description == "Flask of Incinerator Fuel") type = DAMAGE_FIRE;
    if (Description.find("Stone") != std::string::npos) type = DAMAGE_BLUDGEON;
    if (Description.find("Axe") != std::string::npos) type = DAMAGE_CLEAVE;
    return type;
}

namespace {

// A feat that wears more than this share of CondMax off the weapon is reported as a strain.
constexpr float FEAT_STRESS_SHARE = 0.1f;

// Whether `n` exceeds `whole` times the single-precision `share` (0 < share < 1), compared
// exactly: share is m / 2^k with a 24-bit m, so the test is n x 2^k > whole x m in 64 bits. The
// stored 0.1f lies a little above a tenth, so CondMax 100000009 allows a wear of 10000001.
bool Above_Share(int32_t n, int32_t whole, float share) {
    int exponent = 0;
    const double mantissa = std::frexp(static_cast<double>(share), &exponent);
    const int64_t m = static_cast<int64_t>(std::ldexp(mantissa, 24));
    const int32_t k = 24 - exponent;  // 27 for 0.1f: n < 2^31 and whole x m < 2^55 fit
    return (static_cast<int64_t>(n) << k) > static_cast<int64_t>(whole) * m;
}

}  // namespace

int32_t TItem::Wear_Weapon(int32_t kind, int32_t skill) {
    if (Item_Category == IC_WAND || Description.empty() || Combinable != 0 || CondMax == 0) return 0;
    int32_t base = 0;
    if (kind == 1 || kind == 2) {
        // A bash strains a thrusting or slashing blade far more than a strike does.
        const bool bash = kind == 2;
        switch (Skill_Req) {
        case SKILL_WEAPON_BLUDGEONING: base = bash ? 4 : 5; break;
        case SKILL_WEAPON_CLEAVING: base = bash ? 8 : 7; break;
        case SKILL_WEAPON_BOW: base = 5; break;
        case SKILL_WEAPON_PIERCING: base = bash ? 50 : 8; break;
        case SKILL_WEAPON_SWORD: base = bash ? 35 : 7; break;
        default: break;
        }
    } else if (kind == 3) {
        base = 150 + Rand(1, 100);  // the vessel of a mix that blew up
    } else if (kind == 4) {
        // A feat strains a wood or metal weapon by a share of its full condition, smaller for finer
        // materials.
        const TMaterialWord* w = MaterialType == MATERIAL_WOOD || MaterialType == MATERIAL_METAL
                                     ? Last_Material_Word(MaterialType, Description)
                                     : nullptr;
        const float share = w ? w->feat_share : 0.0f;
        // The single-precision share times CondMax, exactly: 100 x 0.03f is 2.99999993, so 2.
        base = static_cast<int32_t>(static_cast<double>(CondMax) * static_cast<double>(share));
    }
    const int32_t wear = Wear_Points(base, skill);
    // Kept inside the 32-bit range even for a condition already far below 0.
    CondCurrent = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(CondCurrent) - wear, INT32_MIN));
    if (kind == 4 && Above_Share(wear, CondMax, FEAT_STRESS_SHARE)) {
        Add_Message("Using this Feat has put exceptional stress on your weapon!", 1);
    }
    return 0;
}

int32_t TItem::Repair_Cost(int32_t rating) const {
    if (CondMax == 0 || CondCurrent == CondMax) return 0;
    // Exact integer steps, each cut toward zero: the damaged share of the full Value, then the
    // merchant's discount by rating.
    const int64_t damaged = (int64_t(CondMax) - CondCurrent) * Value / CondMax;
    const int64_t price = damaged * (30 - int64_t(rating)) / 30;
    return price < 1 ? 1 : static_cast<int32_t>(price);
}

namespace {

// The single-precision hundredth the trade factors are scaled by (0.009999999776482582).
constexpr float TRADE_HUNDREDTH = 0.01f;

// v x (1 + sign x f) cut toward zero, where f = points x TRADE_HUNDREDTH rounded to single
// precision. The products are exact in long double; only f is rounded. For whole ratings the
// points have at most a dozen significant bits, their product with the 24-bit hundredth fits
// 64 bits, and so does v + v x f (a 31-bit v, f no finer than 2^-31).
static_assert(std::numeric_limits<long double>::digits >= 64,
              "trade prices need a long double that holds 64-bit products exactly");
int32_t Trade_Price(int32_t v, long double points, int sign) {
    const float f = static_cast<float>(points * static_cast<long double>(TRADE_HUNDREDTH));
    const long double price = static_cast<long double>(v) + sign * (static_cast<long double>(v) * f);
    return static_cast<int32_t>(price);
}

}  // namespace

int32_t TItem::Cost(float rating) const {
    const int32_t v = NET_VALUE();
    if (rating == 0.0f) return static_cast<int32_t>(int64_t(v) * 2);
    return Trade_Price(v, 100.0L - 3.5L * rating, +1);
}

int32_t TItem::Worth(float rating) const {
    const int32_t v = NET_VALUE();
    if (rating == 0.0f) return static_cast<int32_t>(static_cast<double>(v) * 0.5);
    return Trade_Price(v, 50.0L - 2.5L * rating, -1);
}

int32_t TItem::NET_VALUE() const {
    if (Description == "Lantern" || Item_Category == IC_WATERSKIN || Combinable != 0 || CondMax < 1) return Value;
    const int64_t left = int64_t(Value) * CondCurrent / CondMax;
    return left < 1 ? 1 : static_cast<int32_t>(left);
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

namespace {

uint8_t Low8(int32_t v) {
    return static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu);
}
int16_t Low16(int32_t v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFFu));
}

// A condition below 0 would come back as a large one: a broken item is stored as worn out.
int16_t Condition16(int32_t v) {
    return Low16(std::max(v, 0));
}

// A Value or Quantity past the field's width would come back as a small number: it is stored as
// the largest the field holds, and a note says so.
int16_t Capped16(int32_t v, const char* field, const std::string& name, std::vector<std::string>* notes) {
    if (v <= ITEM_SHORT_MAX) return Low16(v);
    if (notes) {
        notes->push_back("Item \"" + name + "\": " + field + " " + std::to_string(v) + " is stored as " +
                         std::to_string(ITEM_SHORT_MAX) + ".");
    }
    return Low16(ITEM_SHORT_MAX);
}

// Bonus amounts are small and may be negative (a curse): their byte is read as signed.
int32_t SignedByte(uint8_t b) {
    return static_cast<int8_t>(b);
}

}  // namespace

int32_t TItem::Save_Item(plat::Stream& s, std::vector<std::string>* notes) const {
    s.WriteByte(Low8(Item_Category));
    s.WriteByte(Low8(Quest));
    s.WriteLine(Description);
    s.WriteFloat(Weight);
    s.WriteByte(Low8(Skill_Req));
    s.WriteShort(Condition16(CondMax));
    s.WriteShort(Condition16(CondCurrent));
    s.WriteByte(Low8(MaterialType));
    s.WriteByte(Low8(Rarity));
    s.WriteShort(Low16(Icon));
    s.WriteShort(Capped16(Value, "Value", Description, notes));
    s.WriteByte(Low8(Combinable));
    s.WriteShort(Capped16(Quantity, "Quantity", Description, notes));
    s.WriteByte(Low8(Base_Damage));
    s.WriteByte(Low8(Base_AR));
    s.WriteByte(Low8(Bonus[0]));
    s.WriteByte(Low8(BonusVal[0]));
    s.WriteByte(Low8(Bonus[1]));
    s.WriteByte(Low8(BonusVal[1]));
    s.WriteByte(Low8(Bonus[2]));
    s.WriteInt(BonusVal[2]);
    s.WriteLine(Script);
    s.WriteLine(Spell);
    s.WriteByte(Low8(Spell_Power));
    s.WriteByte(Low8(Projectile));
    return 0;
}

int32_t TItem::Load_Item(plat::Stream& s) {
    Item_Category = s.ReadByte();
    Quest = s.ReadByte();
    if (Read_Zone_Line(s, Description) != 0) return -1;
    Weight = s.ReadFloat();
    Skill_Req = s.ReadByte();
    CondMax = s.ReadUShort();
    CondCurrent = s.ReadUShort();
    MaterialType = s.ReadByte();
    Rarity = s.ReadByte();
    Icon = s.ReadUShort();
    Value = s.ReadUShort();
    Combinable = s.ReadByte();
    Quantity = s.ReadUShort();
    Base_Damage = s.ReadByte();
    Base_AR = s.ReadByte();
    Bonus[0] = s.ReadByte();
    BonusVal[0] = SignedByte(s.ReadByte());
    Bonus[1] = s.ReadByte();
    BonusVal[1] = SignedByte(s.ReadByte());
    Bonus[2] = s.ReadByte();
    BonusVal[2] = s.ReadInt();
    if (s.Failed()) return -1;
    if (Read_Zone_Line(s, Script) != 0) return -1;
    if (Read_Zone_Line(s, Spell) != 0) return -1;
    Spell_Power = s.ReadByte();
    Projectile = s.ReadByte();
    return s.Failed() ? -1 : 0;
}
