/*
 * Loads the spell table and hands out per-cast copies of its records. Initialize opens the file
 * and calls Read_Spell_Table, which cuts each line with Spell_From_Line and stores the k-th spell
 * in slot k of Master_Spell. Notes collected there go back to the caller, while damaged or
 * unreadable input ends in Fatal. Fetch_Spell copies a record found by name, and Skill_Req and
 * Mana_Cost work from a record's Difficulty and a level.
 */
#include "model/spell.h"

#include <algorithm>

#include "core/checks.h"
#include "core/fatal.h"
#include "core/program_state.h"
#include "model/entity.h"
#include "model/master_items.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

std::array<std::shared_ptr<TSpell>, SYS_SPELL_SIZE> Master_Spell;

namespace {

const char* const kSpellTable = "spells.csv";

// The record field each number column sets, for messages; fields 2 to 8.
constexpr const char* kNumberFieldNames[SPELL_LINE_FIELDS + 1] = {
    "", "Name", "Realm", "Difficulty", "Condition", "Range", "Duration", "MinVal", "MaxVal"};

// This is the prefix shared by every note and fatal message; callers append the rest, starting
// with a space.
std::string Where(const std::string& file_name) {
    return "The spell table \"" + file_name + "\"";
}

// The file line of spell k: the header is line 1.
std::string Line_Of(int32_t spell) {
    return std::to_string(spell + 1);
}

}  // namespace

int32_t Spell_From_Line(const std::string& line, TSpell& spell, std::string* fault) {
    std::array<std::string, SPELL_LINE_FIELDS + 1> f;
    // Fields count from 1, so a line without commas has one field. Every comma still counts past
    // SPELL_LINE_FIELDS, so the returned count shows how many were dropped.
    int32_t count = 1;
    for (char c : line) {
        if (c == '"') continue;
        if (c == ',') {
            ++count;
        } else if (count <= SPELL_LINE_FIELDS) {
            f[static_cast<size_t>(count)] += c;
        }
    }
    if (fault) {
        fault->clear();
        // Only fields 2 to 8 are checked, since field 1 is the name. The loop stops at the first
        // fault, so the message names the leftmost bad column.
        for (int32_t k = 2; k <= SPELL_LINE_FIELDS && fault->empty(); ++k)
            *fault = Number_Field_Fault(k, kNumberFieldNames[k], f[static_cast<size_t>(k)]);
    }
    // The record is reset so that cast-only fields such as Level and the targets start at 0;
    // fields a short line lacks are empty strings and read as 0.
    spell = TSpell();
    spell.Name = f[1];
    spell.Realm = TextToInt(f[2]);
    spell.Difficulty = TextToInt(f[3]);
    spell.Condition = TextToInt(f[4]);
    spell.Range = TextToInt(f[5]);
    spell.Duration = TextToInt(f[6]);
    spell.MinVal = TextToInt(f[7]);
    spell.MaxVal = TextToInt(f[8]);
    return count;
}

void Read_Spell_Table(plat::Stream& in, const std::string& file_name, std::vector<std::string>& notes) {
    // Slots are emptied first, so a shorter table cannot leave spells from an earlier read behind.
    Reset_Spell_Globals();
    Master_Spell[0] = std::make_shared<TSpell>();
    const std::string where = Where(file_name);
    // An empty file has no header; the loop below still stores one empty spell in slot 1.
    if (!in.Eof()) in.ReadLine();  // the header
    // The line after the header is always a spell, an empty one when the file ends there.
    int32_t k = 0;
    do {
        // The limit is checked before reading, so at most SPELL_TABLE_SPELLS lines are stored. A
        // further line is only reported and is never read.
        if (k == SPELL_TABLE_SPELLS) {
            notes.push_back(where + " has more than " + std::to_string(SPELL_TABLE_SPELLS) + " spells; line " +
                            Line_Of(k + 1) + " and the lines after it are ignored.");
            break;
        }
        ++k;
        // Once the stream has ended, the line is taken as empty instead of being read; this is how
        // a header-only file gets its empty spell.
        const std::string line = in.Eof() ? std::string() : in.ReadLine();
        const std::string at = " at line " + Line_Of(k) + ": ";
        std::string fault;
        // The line is checked as text before it is split, so a stray byte is reported as damage
        // and not as a number fault.
        if (Damaged_Text_At(line, &fault) >= 0) Fatal(where + " is damaged" + at + fault + ".");
        auto spell = std::make_shared<TSpell>();
        const int32_t fields = Spell_From_Line(line, *spell, &fault);
        if (!fault.empty()) Fatal(where + " cannot be used" + at + fault + ".");
        // Extra fields only add a note here; the read goes on with the first eight.
        if (fields > SPELL_LINE_FIELDS) {
            notes.push_back(where + " line " + Line_Of(k) + " has " + std::to_string(fields) +
                            " fields; those after the " + std::to_string(SPELL_LINE_FIELDS) + "th are ignored.");
        }
        Master_Spell[static_cast<size_t>(k)] = std::move(spell);
    } while (!in.Eof());
    // The loop ends whenever the stream reports its end; Failed tells whether that end came from a
    // read error.
    if (in.Failed()) Fatal(where + " could not be read.");
    if (k < SPELL_TABLE_SPELLS) {
        notes.push_back(where + " holds only " + std::to_string(k) + " of the " + std::to_string(SPELL_TABLE_SPELLS) +
                        " spells; the slots after them hold blank spells.");
    }
    // Every walk over the slots by name meets a record.
    for (auto& slot : Master_Spell) {
        // Slots past the last line are still null after the loop and get blank records here.
        if (!slot) slot = std::make_shared<TSpell>();
    }
}

int32_t TSpell::Initialize(std::vector<std::string>* notes) {
    const std::string path = DATpath + kSpellTable;
    std::string why;
    auto in = plat::ReadFile(path, plat::DataKind::Table, &why);
    if (!in) Fatal(Where(path) + " could not be opened: " + why + ".");
    std::vector<std::string> read_notes;
    Read_Spell_Table(*in, path, read_notes);
    in->Close();
    if (notes) notes->insert(notes->end(), read_notes.begin(), read_notes.end());
    return 0;
}

std::shared_ptr<TSpell> TSpell::Fetch_Spell(const std::string& name, int32_t level) {
    // Both portal variants look up the one "Portal" record; any other name is looked up unchanged.
    const std::string wanted = (name == "Portal Set" || name == "Portal Recall") ? "Portal" : name;
    for (int32_t i = 1; i < SYS_SPELL_SIZE; ++i) {
        const auto& master = Master_Spell[static_cast<size_t>(i)];
        // The search starts at slot 1, so the blank spell in slot 0 is never returned.
        if (!master || master->Name != wanted) continue;
        // Only the eight table fields and Level are copied; Failure and the target fields keep
        // their zero defaults.
        auto copy = std::make_shared<TSpell>();
        copy->Realm = master->Realm;
        copy->Difficulty = master->Difficulty;
        copy->Condition = master->Condition;
        copy->Range = master->Range;
        copy->Name = master->Name;
        copy->Duration = master->Duration;
        copy->MinVal = master->MinVal;
        copy->MaxVal = master->MaxVal;
        copy->Level = level;
        return copy;
    }
    return nullptr;
}

int32_t TSpell::Skill_Req(int32_t level) const {
    static constexpr int32_t easy[6] = {1, 3, 5, 7, 9, 11};
    static constexpr int32_t middle[6] = {5, 8, 11, 14, 17, 20};
    static constexpr int32_t hard[6] = {11, 15, 19, 23, 27, 31};
    // Levels 0 and below use column 0, and 7 and above use column 5. For example, Difficulty 3 at
    // level 4 needs 14.
    const int32_t i = std::clamp(level, 1, 6) - 1;
    if (Difficulty == 3) return middle[i];
    if (Difficulty == 5) return hard[i];
    return easy[i];
}

int32_t TSpell::Mana_Cost(int32_t level) const {
    // 32-bit products that wrap as such: a table may give any difficulty, a script any level.
    const auto times = [](int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); };
    const auto minus = [](int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); };
    // For example, Difficulty 5 at level 6 gives a base of 60; 3 % of 6 x 60 = 360 is 10.8, which
    // rounds to 11, so the cost is 49.
    const int32_t base = times(times(2, Difficulty), level);
    int32_t cost = base;
    if (Difficulty == 1) {
        // For example, difficulty 1 at level 5 gives 10 less 2, which is 8.
        if (level == 4) cost = base - 1;
        if (level == 5) cost = base - 2;
        if (level == 6) cost = base - 3;
    } else {
        // 3 % of level x base, held in single precision and rounded half up: 0.03f x 150 is
        // 4.5 once held as a float, so it rounds to 5 as the decimal product does.
        const float reduction = 0.03f * float(times(level, base));
        cost = minus(base, FloatRound(reduction));
        // For example, Difficulty 3 at level 6 gives a base of 36; 3 % of 216 is 6.48, which
        // rounds to 6, giving 30 and then 29.
        if (level == 6 && Difficulty == 3) cost -= 1;
    }
    // Read from the player whoever casts: the effect is the player's.
    if (Player && Player->Effect[EFFECT_FORT_MANA] != 0) cost /= 2;
    return cost;
}

void Reset_Spell_Globals() {
    // Afterwards Fetch_Spell finds nothing until the table is read again.
    for (auto& spell : Master_Spell) spell.reset();
}
