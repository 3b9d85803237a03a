// The spell table: one TSpell per spell of "spells.csv", by spell number, and the copies made of
// them for each cast.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"

namespace plat {
class Stream;
}

// Values of TSpell::Realm.
inline constexpr int32_t REALM_ELEMENTAL = 1;
inline constexpr int32_t REALM_DIVINATION = 2;

// The spells of the table: slots 1 to SPELL_TABLE_SPELLS of Master_Spell.
inline constexpr int32_t SPELL_TABLE_SPELLS = SYS_SPELL_SIZE - 1;
// The fields of one line of "spells.csv", in order: Name, Realm, Difficulty, Condition, Range,
// Duration, MinVal, MaxVal.
inline constexpr int32_t SPELL_LINE_FIELDS = 8;

class TSpell {
public:
    std::string Name;
    int32_t Realm = 0;       // REALM_*
    int32_t Difficulty = 0;  // 1, 3 or 5
    int32_t Condition = 0;   // target kind: 0 the caster, 1 an item, 2 an object, 3 a creature, 4 either
    int32_t Range = 0;       // 1: a touch spell
    int32_t Duration = 0;
    int32_t MinVal = 0;
    int32_t MaxVal = 0;

    // Fields of a cast's own copy.
    int32_t Level = 0;        // the casting level, 1 to 6
    int32_t Failure = 0;      // 1: spoiled by hostile neighbours, fails at its strike
    int32_t Target_Item = 0;  // inventory slot the spell is cast on
    int32_t Target_Tile = 0;  // tile the spell is aimed at
    int32_t ItemX = 0;        // screen centre of the item a "Lore" spell is cast on
    int32_t ItemY = 0;

    // Fills Master_Spell from DATpath + "spells.csv" (Read_Spell_Table), adding its notes to
    // `notes` when given, for the caller to tell. A table that cannot be opened or read, or a
    // damaged one, ends the program with a fatal error naming the file. Returns 0.
    static int32_t Initialize(std::vector<std::string>* notes = nullptr);

    // A fresh copy of the first spell of Master_Spell (from slot 1) named `name` ("Portal Set"
    // and "Portal Recall" are the spell "Portal"), cast at `level`, with no failure and no
    // target. nullptr when no spell of the table has that name.
    static std::shared_ptr<TSpell> Fetch_Spell(const std::string& name, int32_t level);

    // The realm skill needed to cast this spell at `level` (1 to 6; a level outside is taken as
    // the nearest of them). Difficulty 3 and 5 have their own rows; any other difficulty uses
    // the row of difficulty 1.
    int32_t Skill_Req(int32_t level) const;

    // The mana a cast at `level` costs: 2 x Difficulty x level, less 1, 2 or 3 at levels 4 to 6
    // for difficulty 1, else less 3 % of it rounded half up (and 1 more at level 6 of difficulty
    // 3); halved (rounded down) while the player's fortified mana (EFFECT_FORT_MANA) runs. The
    // arithmetic is 32-bit and wraps as such for difficulties no spell has.
    int32_t Mana_Cost(int32_t level) const;
};

// Slots 0 to 48 (SYS_SPELL_SIZE), by spell number as in Sys.Spell; slot 0 is the blank spell.
extern std::array<std::shared_ptr<TSpell>, SYS_SPELL_SIZE> Master_Spell;

// One spell line: double quotes removed wherever they stand, then cut at every comma (no quoting;
// nothing trimmed); the name and the seven numbers (TextToInt: a missing or wordy field reads 0)
// go into `spell`. Returns how many fields the line holds; past SPELL_LINE_FIELDS the rest is not
// read. `fault`, when given, names a number field too large to be read, or is empty.
int32_t Spell_From_Line(const std::string& line, TSpell& spell, std::string* fault = nullptr);

// Reads the spell table from `in` into Master_Spell; `file_name` names it in the messages. The
// first line is a header and is skipped; each later line is a spell, the k-th in slot k, also an
// empty one and the line after the header when the file ends there; a line feed at the end makes
// no further spell. Slot 0 and any slot the file leaves empty get a blank spell, so every slot
// holds a record. Lines past the 48th spell and fields past the eighth are ignored, each with a
// note in `notes` naming the file and the line; so is a short table. A line holding a byte that no
// text holds, a number too large to be read or a stream that fails is fatal, naming the file and
// the line.
void Read_Spell_Table(plat::Stream& in, const std::string& file_name, std::vector<std::string>& notes);

// Empties every slot.
void Reset_Spell_Globals();
