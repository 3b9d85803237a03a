#include "items/item.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/message_log.h"
#include "core/random.h"
#include "items/master_items.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "world/zone_files.h"

int32_t TItem::CanCombine(const TItem& a, const TItem& b) {
    if (a.Combinable == 0 || b.Combinable == 0) return 0;
    const bool same = a.Combinable == b.Combinable && a.Description == b.Description &&
                      a.Bonus == b.Bonus && a.BonusVal == b.BonusVal;
    return same ? 1 : 0;
}

int32_t TItem::Skill_Level_Req() const {
    // The material words in the order they are tested, with the grade each stands for. Longer
    // words come after the shorter ones they contain, so the last word found wins.
    struct Word {
        const char* wood;
        const char* metal;
        const char* leather;
        int32_t level;
    };
    static constexpr Word ladder[] = {
        {"Pine", "Copper", "Hemp", 1},
        {"Birch", "Bronze", "Hide", 1},
        {"Oak", "Iron", "Leather", 2},
        {"Maple", "Steel", "Boiled Leather", 2},
        {"Walnut", "Tempered Steel", "Studded Leather", 3},
        {"Hickory", "Dwarven Steel", "Reptile Hide", 4},
        {"Mahogany", "Tungsten", "Studded Reptile Hide", 5},
        {"Ebony", "Mithril", "Dragon Skin", 6},
        {"Petrified", "Adamantium", "Spun Adamantium", 7},
        {"Diamond Grained", "Epic Ore", "Ancient Dragon Skin", 8},
    };
    int32_t level = 0;
    if (MaterialType >= MATERIAL_WOOD && MaterialType <= MATERIAL_LEATHER) {
        for (const Word& w : ladder) {
            const char* word = MaterialType == MATERIAL_WOOD    ? w.wood
                               : MaterialType == MATERIAL_METAL ? w.metal
                                                                : w.leather;
            if (Description.find(word) != std::string::npos) level = w.level;
        }
        return level;
    }
    if (Base_AR != 0) level = Base_AR;
    if (Base_Damage != 0) level = Base_Damage / 2;
    return level;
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
        // A feat strains a weapon by a share of its full condition, smaller for finer materials.
        // The ladders run from the shorter words to the longer ones that contain them, so the
        // last word found is the material.
        struct Share {
            const char* wood;
            const char* metal;
            float share;
        };
        static constexpr Share shares[] = {
            {"Pine", "Copper", 0.4f},          {"Birch", "Bronze", 0.3f},
            {"Oak", "Iron", 0.25f},            {"Maple", "Steel", 0.2f},
            {"Walnut", "Tempered Steel", 0.15f}, {"Hickory", "Dwarven Steel", 0.1f},
            {"Mahogany", "Tungsten", 0.07f},   {"Ebony", "Mithril", 0.05f},
            {"Petrified", "Adamantium", 0.03f}, {"Diamond Grained", "Epic Ore", 0.02f},
        };
        float share = 0.0f;
        if (MaterialType == MATERIAL_WOOD || MaterialType == MATERIAL_METAL) {
            for (const Share& s : shares) {
                const char* word = MaterialType == MATERIAL_WOOD ? s.wood : s.metal;
                if (Description.find(word) != std::string::npos) share = s.share;
            }
        }
        // The single-precision share times CondMax, exactly: 100 x 0.03f is 2.99999993, so 2.
        base = static_cast<int32_t>(static_cast<double>(CondMax) * static_cast<double>(share));
    }
    const int32_t wear = Wear_Points(base, skill);
    // Kept inside the 32-bit range even for a condition already far below 0.
    CondCurrent = static_cast<int32_t>(
        std::max<int64_t>(static_cast<int64_t>(CondCurrent) - wear, INT32_MIN));
    // A tenth of CondMax, compared without rounding: wear > CondMax / 10 exactly.
    if (kind == 4 && static_cast<int64_t>(wear) * 10 > CondMax) {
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
// precision. The products are exact in long double; only f is rounded.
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
    if (Description == "Lantern" || Item_Category == IC_WATERSKIN || Combinable != 0 || CondMax < 1)
        return Value;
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

uint8_t Low8(int32_t v) { return static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu); }
int16_t Low16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFFu)); }

// A condition below 0 would come back as a large one: a broken item is stored as worn out.
int16_t Condition16(int32_t v) { return Low16(std::max(v, 0)); }

// A Value or Quantity past the field's width would come back as a small number: it is stored as
// the largest the field holds, and said so.
int16_t Capped16(int32_t v, const char* field, const std::string& name) {
    if (v <= ITEM_SHORT_MAX) return Low16(v);
    std::fprintf(stderr, "Item \"%s\": %s %d is stored as %d.\n", name.c_str(), field, v,
                 ITEM_SHORT_MAX);
    return Low16(ITEM_SHORT_MAX);
}

// Bonus amounts are small and may be negative (a curse): their byte is read as signed.
int32_t SignedByte(uint8_t b) { return static_cast<int8_t>(b); }

}  // namespace

int32_t TItem::Save_Item(plat::Stream& s) const {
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
    s.WriteShort(Capped16(Value, "Value", Description));
    s.WriteByte(Low8(Combinable));
    s.WriteShort(Capped16(Quantity, "Quantity", Description));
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
