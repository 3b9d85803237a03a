// The symbolic constants of data and script lines. Tables and scripts may write item categories,
// skills, action codes, damage types, effects and item groups by name instead of by number;
// ConvertLine turns every such name in a text into the decimal digits of its value before the
// text is split and parsed. The program's own code uses the same constants for the same codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Item categories: the values of TItem.Item_Category.
inline constexpr int32_t IC_WEAPON = 1;
inline constexpr int32_t IC_QUIVER = 2;
inline constexpr int32_t IC_HELM = 3;
inline constexpr int32_t IC_CLOAK = 4;
inline constexpr int32_t IC_TORSO = 5;
inline constexpr int32_t IC_BELT = 6;
inline constexpr int32_t IC_GAUNTS = 7;
inline constexpr int32_t IC_LEGS = 8;
inline constexpr int32_t IC_SHIELD = 9;
inline constexpr int32_t IC_BOOTS = 10;
inline constexpr int32_t IC_AMULET = 11;
inline constexpr int32_t IC_RING = 12;
inline constexpr int32_t IC_WAND = 13;
inline constexpr int32_t IC_SCROLL = 14;
inline constexpr int32_t IC_POTION = 15;
inline constexpr int32_t IC_RECIPE = 16;
inline constexpr int32_t IC_REAGENT = 17;
inline constexpr int32_t IC_BOOK = 18;
inline constexpr int32_t IC_MISC = 19;
inline constexpr int32_t IC_LOCKPICK = 20;
inline constexpr int32_t IC_GEM = 21;
inline constexpr int32_t IC_TORCH = 22;
inline constexpr int32_t IC_FOOD = 23;
inline constexpr int32_t IC_WATERSKIN = 24;
inline constexpr int32_t IC_GOLD = 25;
inline constexpr int32_t IC_NOTE = 26;
inline constexpr int32_t IC_QUEST = 27;
inline constexpr int32_t IC_KEY = 28;
inline constexpr int32_t IC_POWDERKEG = 29;

// Skill ids: indexes of TEntity.SKILL and TEntity.NET_SKILL, values of TItem.Skill_Req.
inline constexpr int32_t SKILL_ALCHEMY = 1;
inline constexpr int32_t SKILL_ARCANE_DIVINATION = 2;
inline constexpr int32_t SKILL_ARCANE_ELEMENTAL = 3;
inline constexpr int32_t SKILL_ARMOR_LIGHT = 4;
inline constexpr int32_t SKILL_ARMOR_HEAVY = 5;
inline constexpr int32_t SKILL_ARMOR_SHIELDS = 6;
inline constexpr int32_t SKILL_CARTOGRAPHY = 7;
inline constexpr int32_t SKILL_DODGE = 8;
inline constexpr int32_t SKILL_FORAGING = 9;
inline constexpr int32_t SKILL_HIDE_SHADOWS = 10;
inline constexpr int32_t SKILL_LORE = 11;
inline constexpr int32_t SKILL_MEDICINE = 12;
inline constexpr int32_t SKILL_MEDITATION = 13;
inline constexpr int32_t SKILL_MERCANTILE = 14;
inline constexpr int32_t SKILL_MOVE_SILENT = 15;
inline constexpr int32_t SKILL_PICK_LOCKS = 16;
inline constexpr int32_t SKILL_REPAIR = 17;
inline constexpr int32_t SKILL_SKULLDUGGERY = 18;
inline constexpr int32_t SKILL_SPOT_HIDDEN = 19;
inline constexpr int32_t SKILL_UNARMED_COMBAT = 20;
inline constexpr int32_t SKILL_WEAPON_BLUDGEONING = 21;
inline constexpr int32_t SKILL_WEAPON_BOW = 22;
inline constexpr int32_t SKILL_WEAPON_CLEAVING = 23;
inline constexpr int32_t SKILL_WEAPON_PIERCING = 24;
inline constexpr int32_t SKILL_WEAPON_SWORD = 25;
inline constexpr int32_t SKILL_WEAPON_THROWN = 26;

// The action codes of TEntity.Action that have a name; the others are plain numbers.
inline constexpr int32_t ACTION_MELEE = 3;
inline constexpr int32_t ACTION_RANGED = 4;
inline constexpr int32_t ACTION_BOW = 5;
inline constexpr int32_t ACTION_CAST = 7;

// Damage types: the damage-type argument of Trauma.
inline constexpr int32_t DAMAGE_ARROW = 1;
inline constexpr int32_t DAMAGE_BLUDGEON = 2;
inline constexpr int32_t DAMAGE_CLEAVE = 3;
inline constexpr int32_t DAMAGE_PIERCE = 4;
inline constexpr int32_t DAMAGE_SLASH = 5;
inline constexpr int32_t DAMAGE_FIRE = 6;
inline constexpr int32_t DAMAGE_ELECTRIC = 7;
inline constexpr int32_t DAMAGE_MAGICK = 8;
inline constexpr int32_t DAMAGE_PORTCULIS = 9;
inline constexpr int32_t DAMAGE_BLAST = 10;
inline constexpr int32_t DAMAGE_BITE = 11;
inline constexpr int32_t DAMAGE_GORE = 12;
inline constexpr int32_t DAMAGE_FREEZE = 13;
inline constexpr int32_t DAMAGE_POISON = 14;
inline constexpr int32_t DAMAGE_HUNGER = 15;
inline constexpr int32_t DAMAGE_DEHYDRATE = 16;
// Damage types the tables do not name: the program's own sources of harm.
inline constexpr int32_t DAMAGE_TRAVEL = 17;     // armour worn out by travel
inline constexpr int32_t DAMAGE_LAVA_HEAT = 18;  // armour heated by lava
inline constexpr int32_t DAMAGE_PLASMA = 20;     // the plasma wand: never misses, breaks anything
inline constexpr int32_t DAMAGE_PETRIFY = 21;    // internal organs turned to stone
inline constexpr int32_t DAMAGE_FLESH = 22;      // torn flesh

// Effect ids: indexes of TEntity.Effect and TEntity.Effect_Level. Ids 27 to 30 have no name in
// the tables.
inline constexpr int32_t EFFECT_CHAMELEON = 1;
inline constexpr int32_t EFFECT_CHARMED = 2;
inline constexpr int32_t EFFECT_ENTANGLED = 3;
inline constexpr int32_t EFFECT_PARALYZED = 4;
inline constexpr int32_t EFFECT_POISONED = 5;
inline constexpr int32_t EFFECT_SCARED = 6;
inline constexpr int32_t EFFECT_STUNNED = 7;
inline constexpr int32_t EFFECT_TRIPPED = 8;
inline constexpr int32_t EFFECT_DENSENIM = 9;
inline constexpr int32_t EFFECT_ENCHANT = 10;
inline constexpr int32_t EFFECT_CATEYES = 11;
inline constexpr int32_t EFFECT_GRAVEFLAME = 12;
inline constexpr int32_t EFFECT_BLESS = 13;
inline constexpr int32_t EFFECT_HASTE = 14;
inline constexpr int32_t EFFECT_OGRE = 15;
inline constexpr int32_t EFFECT_INVISIBLE = 16;
inline constexpr int32_t EFFECT_LEATHERSKIN = 17;
inline constexpr int32_t EFFECT_NIMBLE = 18;
inline constexpr int32_t EFFECT_REVEAL_MAP = 19;
inline constexpr int32_t EFFECT_STONESKIN = 20;
inline constexpr int32_t EFFECT_KEENSIGHT = 21;
inline constexpr int32_t EFFECT_ENKINDLE = 22;
inline constexpr int32_t EFFECT_EARMOR = 23;
inline constexpr int32_t EFFECT_PREDATOR = 24;
inline constexpr int32_t EFFECT_FORT_MANA = 25;
inline constexpr int32_t EFFECT_GREAT_PROT = 26;
// Effect ids the tables do not name.
inline constexpr int32_t EFFECT_PROTECTION_FROM_CURSES = EFFECT_CHARMED;  // id 2 on the player
inline constexpr int32_t EFFECT_GUIDING_LIGHT = 27;
inline constexpr int32_t EFFECT_BLIND = 28;  // partial blindness of a toxic spray

// Item groups: the values of TItem::Group. Groups 5 and 9 have no name.
inline constexpr int32_t GROUP_WEAPONS = 1;
inline constexpr int32_t GROUP_ARMOR = 2;
inline constexpr int32_t GROUP_MAGICK = 3;
inline constexpr int32_t GROUP_MISC = 4;
inline constexpr int32_t GROUP_BOOK = 6;
inline constexpr int32_t GROUP_ALCHEMY = 7;
inline constexpr int32_t GROUP_FOOD = 8;

// One symbolic constant as ConvertLine sees it.
struct TSymbolicConstant {
    std::string_view Name;
    int32_t Value;
};

inline constexpr int32_t QX_CONSTANT_COUNT = 108;

// Every constant in the order in which ConvertLine replaces them: the order within a family is
// not the order of the values, and it decides the result where two names overlap in a text (the
// end of one being the start of the next).
inline constexpr TSymbolicConstant QX_Constants[QX_CONSTANT_COUNT] = {
    {"IC_QUIVER", IC_QUIVER},
    {"IC_HELM", IC_HELM},
    {"IC_CLOAK", IC_CLOAK},
    {"IC_AMULET", IC_AMULET},
    {"IC_TORSO", IC_TORSO},
    {"IC_WEAPON", IC_WEAPON},
    {"IC_BELT", IC_BELT},
    {"IC_GAUNTS", IC_GAUNTS},
    {"IC_LEGS", IC_LEGS},
    {"IC_RING", IC_RING},
    {"IC_SHIELD", IC_SHIELD},
    {"IC_BOOTS", IC_BOOTS},
    {"IC_KEY", IC_KEY},
    {"IC_QUEST", IC_QUEST},
    {"IC_MISC", IC_MISC},
    {"IC_GOLD", IC_GOLD},
    {"IC_POTION", IC_POTION},
    {"IC_LOCKPICK", IC_LOCKPICK},
    {"IC_NOTE", IC_NOTE},
    {"IC_GEM", IC_GEM},
    {"IC_SCROLL", IC_SCROLL},
    {"IC_WAND", IC_WAND},
    {"IC_REAGENT", IC_REAGENT},
    {"IC_BOOK", IC_BOOK},
    {"IC_TORCH", IC_TORCH},
    {"IC_FOOD", IC_FOOD},
    {"IC_WATERSKIN", IC_WATERSKIN},
    {"IC_POWDERKEG", IC_POWDERKEG},
    {"IC_RECIPE", IC_RECIPE},
    {"SKILL_ALCHEMY", SKILL_ALCHEMY},
    {"SKILL_ARCANE_DIVINATION", SKILL_ARCANE_DIVINATION},
    {"SKILL_ARCANE_ELEMENTAL", SKILL_ARCANE_ELEMENTAL},
    {"SKILL_ARMOR_LIGHT", SKILL_ARMOR_LIGHT},
    {"SKILL_ARMOR_HEAVY", SKILL_ARMOR_HEAVY},
    {"SKILL_ARMOR_SHIELDS", SKILL_ARMOR_SHIELDS},
    {"SKILL_CARTOGRAPHY", SKILL_CARTOGRAPHY},
    {"SKILL_DODGE", SKILL_DODGE},
    {"SKILL_FORAGING", SKILL_FORAGING},
    {"SKILL_HIDE_SHADOWS", SKILL_HIDE_SHADOWS},
    {"SKILL_LORE", SKILL_LORE},
    {"SKILL_MEDITATION", SKILL_MEDITATION},
    {"SKILL_MERCANTILE", SKILL_MERCANTILE},
    {"SKILL_MOVE_SILENT", SKILL_MOVE_SILENT},
    {"SKILL_PICK_LOCKS", SKILL_PICK_LOCKS},
    {"SKILL_REPAIR", SKILL_REPAIR},
    {"SKILL_SKULLDUGGERY", SKILL_SKULLDUGGERY},
    {"SKILL_SPOT_HIDDEN", SKILL_SPOT_HIDDEN},
    {"SKILL_MEDICINE", SKILL_MEDICINE},
    {"SKILL_UNARMED_COMBAT", SKILL_UNARMED_COMBAT},
    {"SKILL_WEAPON_BLUDGEONING", SKILL_WEAPON_BLUDGEONING},
    {"SKILL_WEAPON_BOW", SKILL_WEAPON_BOW},
    {"SKILL_WEAPON_CLEAVING", SKILL_WEAPON_CLEAVING},
    {"SKILL_WEAPON_PIERCING", SKILL_WEAPON_PIERCING},
    {"SKILL_WEAPON_SWORD", SKILL_WEAPON_SWORD},
    {"SKILL_WEAPON_THROWN", SKILL_WEAPON_THROWN},
    {"ACTION_MELEE", ACTION_MELEE},
    {"ACTION_RANGED", ACTION_RANGED},
    {"ACTION_BOW", ACTION_BOW},
    {"ACTION_CAST", ACTION_CAST},
    {"DAMAGE_ARROW", DAMAGE_ARROW},
    {"DAMAGE_BLUDGEON", DAMAGE_BLUDGEON},
    {"DAMAGE_CLEAVE", DAMAGE_CLEAVE},
    {"DAMAGE_PIERCE", DAMAGE_PIERCE},
    {"DAMAGE_SLASH", DAMAGE_SLASH},
    {"DAMAGE_FIRE", DAMAGE_FIRE},
    {"DAMAGE_ELECTRIC", DAMAGE_ELECTRIC},
    {"DAMAGE_MAGICK", DAMAGE_MAGICK},
    {"DAMAGE_PORTCULIS", DAMAGE_PORTCULIS},
    {"DAMAGE_BLAST", DAMAGE_BLAST},
    {"DAMAGE_BITE", DAMAGE_BITE},
    {"DAMAGE_GORE", DAMAGE_GORE},
    {"DAMAGE_FREEZE", DAMAGE_FREEZE},
    {"DAMAGE_POISON", DAMAGE_POISON},
    {"DAMAGE_HUNGER", DAMAGE_HUNGER},
    {"DAMAGE_DEHYDRATE", DAMAGE_DEHYDRATE},
    {"EFFECT_CHAMELEON", EFFECT_CHAMELEON},
    {"EFFECT_CHARMED", EFFECT_CHARMED},
    {"EFFECT_ENTANGLED", EFFECT_ENTANGLED},
    {"EFFECT_PARALYZED", EFFECT_PARALYZED},
    {"EFFECT_POISONED", EFFECT_POISONED},
    {"EFFECT_SCARED", EFFECT_SCARED},
    {"EFFECT_STUNNED", EFFECT_STUNNED},
    {"EFFECT_TRIPPED", EFFECT_TRIPPED},
    {"EFFECT_DENSENIM", EFFECT_DENSENIM},
    {"EFFECT_ENCHANT", EFFECT_ENCHANT},
    {"EFFECT_CATEYES", EFFECT_CATEYES},
    {"EFFECT_GRAVEFLAME", EFFECT_GRAVEFLAME},
    {"EFFECT_BLESS", EFFECT_BLESS},
    {"EFFECT_HASTE", EFFECT_HASTE},
    {"EFFECT_OGRE", EFFECT_OGRE},
    {"EFFECT_INVISIBLE", EFFECT_INVISIBLE},
    {"EFFECT_LEATHERSKIN", EFFECT_LEATHERSKIN},
    {"EFFECT_NIMBLE", EFFECT_NIMBLE},
    {"EFFECT_REVEAL_MAP", EFFECT_REVEAL_MAP},
    {"EFFECT_STONESKIN", EFFECT_STONESKIN},
    {"EFFECT_KEENSIGHT", EFFECT_KEENSIGHT},
    {"EFFECT_ENKINDLE", EFFECT_ENKINDLE},
    {"EFFECT_EARMOR", EFFECT_EARMOR},
    {"EFFECT_PREDATOR", EFFECT_PREDATOR},
    {"EFFECT_FORT_MANA", EFFECT_FORT_MANA},
    {"EFFECT_GREAT_PROT", EFFECT_GREAT_PROT},
    {"GROUP_WEAPONS", GROUP_WEAPONS},
    {"GROUP_ARMOR", GROUP_ARMOR},
    {"GROUP_MAGICK", GROUP_MAGICK},
    {"GROUP_MISC", GROUP_MISC},
    {"GROUP_FOOD", GROUP_FOOD},
    {"GROUP_ALCHEMY", GROUP_ALCHEMY},
    {"GROUP_BOOK", GROUP_BOOK},
};

// Returns `line` with every occurrence of each constant's name replaced by the decimal digits of
// its value: name after name in the order of QX_Constants, each pass working on the result of the
// one before, occurrences taken left to right without overlapping, case-sensitive, wherever they
// stand (inside longer words and quoted text too). Everything else is kept as it is. Works on one
// line or a whole script; keeps no state and never fails. Converting a result again changes
// nothing.
std::string ConvertLine(std::string_view line);

// Start of the constants module: the first call marks it started and returns 0; later calls
// return 0 at once. It needs no platform service and sets up no data.
int32_t Init_QX_Consts();

// Forgets that the module was started.
void Reset_QX_Consts();

// True once Init_QX_Consts has run.
bool QX_Consts_Started();
