// What the game knows about items before any game starts: the wear factors by skill rating, the
// category each equipment slot takes, and the master item table read from "general_items.csv",
// the catalogue every item in play is copied from (TItem::Copy_Master). Built once at start-up
// and only read afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/item.h"

namespace plat {
class Stream;
}

// Wear factor by the player's net rating (0 to 30) in the worn item's skill: twice the base
// amount unskilled, a quarter of it at 30.
extern const float WearRate[31];

// The item category (IC_ code) that equipment slot n (1 to 13, inventory slot 80 + n) takes;
// element 0 is unused. Slots 10 and 11 both take rings. The wand in the weapon slot and the
// "Lantern" in the shield slot are exceptions of the equipment window and the main loop.
extern const int32_t Accepted_Item[14];

// The master item table: slot 0 a blank item, slots 1 to TOTAL_ITEMS the lines of
// "general_items.csv" in file order, the rest empty (nullptr).
inline constexpr int32_t MASTER_ITEM_SLOTS = 450;
// The master item table's file in the data folder.
inline constexpr const char* ITEM_TABLE_FILE = "general_items.csv";
extern std::shared_ptr<TItem> Master_Item[MASTER_ITEM_SLOTS];
// The number of lines read, the highest filled slot; 0 before the table is read.
extern int32_t TOTAL_ITEMS;

// The points one use or hit takes off an item: the base amount times WearRate of the rating
// (negative ratings as 0, above 30 as 30), computed in single precision, cut to its whole part,
// and at least 1. Shared by weapon wear and armour wear.
int32_t Wear_Points(int32_t base, int32_t rating);

// The fields of one table line: element 0 unused, 1 to 21 the fields in order.
inline constexpr int32_t MAX_ITEM_FIELDS = 21;
using TItemFields = std::array<std::string, MAX_ITEM_FIELDS + 1>;
// The item field each column sets, for messages; element 0 unused, the 21st column sets none.
inline constexpr const char* ITEM_FIELD_NAMES[MAX_ITEM_FIELDS + 1] = {
    "",        "Item_Category", "Quest",   "Description", "Weight",      "Skill_Req", "CondMax", "MaterialType",
    "Rarity",  "Icon",          "Value",   "Combinable",  "Base_Damage", "Base_AR",   "Bonus 1", "BonusVal 1",
    "Bonus 2", "BonusVal 2",    "Bonus 3", "BonusVal 3",  "Script",      "(unused)"};

// Splits a line at the commas outside parentheses into fields 1, 2, ... of `fields`, which start
// empty. "(" turns the protection on and the first ")" turns it off again (no nesting); nothing
// is trimmed. Returns how many fields the line holds; only the first MAX_ITEM_FIELDS are stored.
int32_t Split_Item_Line(const std::string& line, TItemFields& fields);

// Number fields. Integer: leading white space, an optional sign, then decimal digits, or after
// "$" hexadecimal and after "%" binary digits, up to the first other character; no digits
// gives 0 (values beyond 32 bits wrap). Real: leading white space, then a decimal number with
// optional sign, fraction and exponent, read as a double and stored as the nearest float; no
// number gives 0.
int32_t Field_To_Int(const std::string& field);
float Field_To_Float(const std::string& field);
// Why number field `k` (named `what`) of a table line cannot be read, or "" when it can: an
// integer that TextToInt_Fits refuses or, with `real`, a number too large for a float
// ("field 12 (MAX_HP) \"99999999999\" is too large a number"). Empty fields and fields without
// a number read as 0 and fit. Every table names a number it refuses this way.
std::string Number_Field_Fault(int32_t k, const char* what, const std::string& text, bool real = false);

// One line of the table as an item: symbolic constants replaced by their numbers, double quotes
// removed, split, converted, the script rule applied (a script sorting before "3" is dropped),
// Quantity 1. Returns the number of fields the line holds (more than MAX_ITEM_FIELDS means the
// line is damaged; the item holds the first ones). `fault`, when given, names a number column
// whose number is too large to be read (Item_Field_Fault), or is empty.
int32_t Item_From_Line(const std::string& line, TItem& item, std::string* fault = nullptr);
// The first number column (fields 1, 2 and 4 to 19) whose number does not fit: an integer that
// TextToInt_Fits refuses, a weight too large for a float; empty when all fit. Short lines, empty
// fields and fields without a number are the table's own and fit (they read as 0).
std::string Item_Field_Fault(const TItemFields& fields);

// Reads DATpath + "general_items.csv" into Master_Item and TOTAL_ITEMS. A file that cannot be
// opened or read, a line that is not text (Damaged_Text_At: "is damaged at line N"), a number
// too large (Item_Field_Fault: "cannot be used at line N"), more lines than the table holds (449)
// or a line of more than 21 fields is fatal, with a message naming the file, checked line by line
// so the first bad line is the one named. Empty and short lines are items, as the table allows.
void Load_Master_Items();
// The same from an open stream; `file_name` names it in the messages.
void Read_Master_Items(plat::Stream& in, const std::string& file_name);

// Empties the master item table (all slots nullptr, TOTAL_ITEMS 0), as before start-up and before a read.
void Clear_Master_Items();
