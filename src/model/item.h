// TItem: the one record of every item in the game: an entry of the master item table, an item or
// stack in the player's pack, equipment or belt, the item on the pointer, an item slot of a map
// object, a merchant's stock item. Items in play are always copies of master items, never the
// table's own objects.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Stream;
}

// Values of TItem::MaterialType.
inline constexpr int32_t MATERIAL_WOOD = 1;
inline constexpr int32_t MATERIAL_METAL = 2;
inline constexpr int32_t MATERIAL_LEATHER = 3;
// Each material's ladder has ten grades, from the plainest to the finest.
inline constexpr int32_t MATERIAL_LADDER_GRADES = 10;
// The word of a grade (1 to 10) of a material (1 to 3), such as "Tempered Steel"; "" outside.
const char* Material_Word(int32_t material, int32_t grade);

// Bonus ids of TItem::Bonus that raise the wearer's to-hit value, damage and armour rating.
inline constexpr int32_t BONUS_TO_HIT = 36;
inline constexpr int32_t BONUS_EXTRA_DAMAGE = 37;
inline constexpr int32_t BONUS_ARMOUR_RATING = 38;
// Bonus ids of TItem::Bonus that strike with every blow of the player's while worn.
inline constexpr int32_t BONUS_FIRE = 49;
inline constexpr int32_t BONUS_FREEZE = 50;
inline constexpr int32_t BONUS_MAGICK = 51;
inline constexpr int32_t BONUS_POISON = 52;  // the amount is the poisoning's duration in turns
inline constexpr int32_t BONUS_ELECTRIC = 53;
// Bonus ids that mean only the reach of the weapon that carries the first of them, shown around
// the pointed tile while a forced attack is held: one, two or three rings of tiles.
inline constexpr int32_t BONUS_REACH_1 = 54;
inline constexpr int32_t BONUS_REACH_2 = 55;
inline constexpr int32_t BONUS_REACH_3 = 56;

// The content keywords of a map container's first slot (compared in upper case): generated
// contents, and none. Given to the maker of named items, either makes a blank item.
inline constexpr const char* NAME_RANDOM = "RANDOM";
inline constexpr const char* NAME_EMPTY = "EMPTY";

// The one item carried in the shield slot for light, whatever its category; it holds a charge.
inline constexpr const char* NAME_LANTERN = "Lantern";
// The lantern's name while the player rests: no upkeep burns its oil and no test takes it for a
// lantern; the rest gives the name back when it ends.
inline constexpr const char* NAME_LANTERN_OFF = "LanternOFF";
// The potion-category item that holds no potion: never offered for pouring.
inline constexpr const char* NAME_EMPTY_FLASK = "Empty Flask";
// The two powder kegs, set down by name: the one that stays, the one whose fuse is lit.
inline constexpr const char* NAME_POWDER_KEG = "Powder Keg";
inline constexpr const char* NAME_FUSED_POWDER_KEG = "Fused Powder Keg";

// The largest number a 16-bit field of the item record holds. A Value or Quantity above it is
// written as it, and no stack grows past it.
inline constexpr int32_t ITEM_SHORT_MAX = 65535;

class TItem {
public:
    int32_t Item_Category = 0;  // IC_ code 1-29; 0 on a blank item
    int32_t Quest = 0;          // 1: the player cannot throw it away
    std::string Description;    // the name shown; empty marks a blank item
    float Weight = 0.0f;
    int32_t Skill_Req = 0;     // the skill id the item is used with, 0 none
    int32_t CondMax = 0;       // full condition; 0: never wears
    int32_t CondCurrent = 0;   // condition, or the charge of wands, waterskins and the lantern
    int32_t MaterialType = 0;  // MATERIAL_*, 0 none
    int32_t Rarity = 0;        // level 1-10
    int32_t Icon = 0;          // cell on the icon sheet of its category, from 0
    int32_t Value = 0;         // price in gold before wear and trade
    int32_t Combinable = 0;    // 0 never stacks; else stacks with items of the same value
    int32_t Quantity = 0;      // pieces in the stack
    int32_t Base_Damage = 0;
    int32_t Base_AR = 0;
    std::array<int32_t, 3> Bonus{};     // bonus id of each magic bonus, 0 none
    std::array<int32_t, 3> BonusVal{};  // amount of each bonus; BonusVal[2] also a reagent code
    std::string Script;
    std::string Spell;        // carried only
    int32_t Spell_Power = 0;  // carried only
    int32_t Projectile = 0;   // carried only
    int32_t GFXEffect = 0;    // icon highlight counter; never copied or stored

    // A blank item: every number 0, every text empty.
    TItem() = default;

    // 1 when the two items may form one stack: both stackable, and the same Combinable,
    // Description (case counting) and bonuses. Category, condition, value, weight and script do
    // not matter.
    static int32_t CanCombine(const TItem& a, const TItem& b);
    // The item group of the category: 1 weapons, 2 armour, 3 magick, 4 miscellaneous, 5 notes,
    // quest items and keys, 6 books, 7 alchemy, 8 food, 9 gold; 0 for any other category.
    int32_t Group() const;
    // The skill grade needed to use the item without penalty: for wood, metal and leather items
    // the level of the last word of the material's ladder found in the Description (0 when
    // none); otherwise Base_Damage / 2 when Base_Damage is not 0, else Base_AR.
    int32_t Skill_Level_Req() const;
    // The damage type the item deals (DAMAGE_ codes): by weapon skill first, then the Demon Oils
    // (blast) and the Plasma Wand (20); 2 (bludgeon) without a skill; 0 otherwise.
    int32_t Get_Damage_Type() const;
    // The damage type of this item thrown at a creature: pierce, unless a later test matches (the
    // last match wins): the Demon Oils fire, "Flask of Charm Cloud" none (0), "Flask of Toxic
    // Aura" poison, "Flask of Incinerator Fuel" fire, a name holding "Stone" bludgeon and one
    // holding "Axe" cleave. Named items are compared with the whole Description.
    int32_t Get_Thrown_Damage_Type() const;
    // Wears this weapon by one use: kind 1 an attack and kind 2 a bash (base wear by the weapon
    // skill), kind 3 a mixing blast on the vessel (150 + 1d100), kind 4 a combat feat (CondMax
    // times the share of the wood or metal word in the name). The wear is
    // Wear_Points(base, skill), taken off CondCurrent; a feat wear above CondMax x 0.1f (compared
    // exactly) is reported in the log. Wands, blank and stackable items and items with CondMax 0 never wear.
    // Returns 0.
    int32_t Wear_Weapon(int32_t kind, int32_t skill);
    // A merchant's price for repairing the item fully at the player's mercantile rating: the
    // damaged share of the full Value, less a thirtieth per rating point, at least 1; 0 when the
    // item never wears or is whole.
    int32_t Repair_Cost(int32_t rating) const;
    // The price a merchant asks: twice NET_VALUE at rating 0, else NET_VALUE raised by
    // (100 - 3.5 x rating) hundredths, in single precision.
    int32_t Cost(float rating) const;
    // The price a merchant pays: half NET_VALUE at rating 0, else NET_VALUE lowered by
    // (50 - 2.5 x rating) hundredths, in single precision.
    int32_t Worth(float rating) const;
    // The value left after wear: Value for the lantern, waterskins, stacks and items that never
    // wear; otherwise Value x CondCurrent / CondMax, at least 1.
    int32_t NET_VALUE() const;
    // Makes this item a copy of the source, every field but GFXEffect. Returns 0.
    int32_t Clone(const TItem& source);
    // A new item copied from Master_Item[index], CondCurrent set to CondMax and GFXEffect 0; the
    // master item is not changed. An index outside the table or an empty slot gives a blank item.
    static std::shared_ptr<TItem> Copy_Master(int32_t index);

    // The item record: the stored fields in a fixed order on a little-endian stream. Bytes and
    // shorts keep the low 8 or 16 bits and come back unsigned, except the amounts BonusVal[0]
    // and BonusVal[1], which come back as signed bytes (-128 to 127); BonusVal[2] is a full int;
    // GFXEffect is not stored. So that an item never comes back better than it was, a negative
    // CondMax or CondCurrent (a broken item) is written as 0, and a Value or Quantity above
    // 65535 as 65535, with a note added to `notes` when given, for the caller to tell. Writes go
    // to the stream (check its Failed()). Returns 0.
    int32_t Save_Item(plat::Stream& s, std::vector<std::string>* notes = nullptr) const;
    // Reads one item record into this item (GFXEffect keeps its value). Returns 0, or -1 when the
    // record is cut short or a text in it is longer than a zone line may be (the item is then
    // partly read and must not be used).
    int32_t Load_Item(plat::Stream& s);
};

// Whether an item name holds a word ("Spear", "Coif", "Dragon"): how the equipment's sounds and
// figures, the icons' tints and the thrown shots tell kinds of item apart.
inline bool Name_Has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}
inline bool Description_Has(const TItem& item, const char* word) {
    return Name_Has(item.Description, word);
}
