// The spell table: reading "spells.csv" line by line into Master_Spell, what is ignored and
// reported, what ends the start, the copies made for casts, and the sample world's own table
// with its spell descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "model/master_items.h"
#include "model/spell.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "support/fatal_of.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kHeader = "Name,Realm,Difficulty,Condition,Range,Duration,MinVal,MaxVal\n";

class SpellTableTest : public ::testing::Test {
protected:
    std::vector<std::string> notes;

    void SetUp() override { Reset_Game_State(); }
    void TearDown() override { Reset_Game_State(); }

    void Read(const std::string& bytes) {
        notes.clear();
        auto in = plat::MemoryStream(bytes);
        Read_Spell_Table(*in, "t/spells.csv", notes);
    }
    std::string Read_Fatal(const std::string& bytes) {
        return FatalOf([&] { Read(bytes); });
    }
};

// Every field of a record as one line, for comparing records.
std::string Fields(const TSpell& s) {
    return s.Name + "|" + std::to_string(s.Realm) + "," + std::to_string(s.Difficulty) + "," +
           std::to_string(s.Condition) + "," + std::to_string(s.Range) + "," + std::to_string(s.Duration) + "," +
           std::to_string(s.MinVal) + "," + std::to_string(s.MaxVal) + "," + std::to_string(s.Level) + "," +
           std::to_string(s.Failure) + "," + std::to_string(s.Target_Item) + "," + std::to_string(s.Target_Tile) + "," +
           std::to_string(s.ItemX) + "," + std::to_string(s.ItemY);
}

std::string Slot(int32_t k) {
    return Master_Spell[static_cast<size_t>(k)] ? Fields(*Master_Spell[static_cast<size_t>(k)]) : "(none)";
}

constexpr const char* kBlank = "|0,0,0,0,0,0,0,0,0,0,0,0,0";

TEST_F(SpellTableTest, LinesBecomeSpellsInFileOrder) {
    struct Case {
        const char* what;
        std::string line;
        std::string fields;
    };
    const Case cases[] = {
        {"a plain line", "Spark,1,1,4,0,0,2,6", "Spark|1,1,4,0,0,2,6,0,0,0,0,0,0"},
        {"every field quoted", "\"Spark\",\"1\",\"1\",\"4\",\"0\",\"0\",\"2\",\"6\"",
         "Spark|1,1,4,0,0,2,6,0,0,0,0,0,0"},
        {"a quote inside a field", "Sp\"ark,1\",1,4,0,0,2,6", "Spark|1,1,4,0,0,2,6,0,0,0,0,0,0"},
        {"a comma in a quoted name cuts it", "\"Cat's, Eyes\",2,1,0,0,60,1,1", "Cat's|0,2,1,0,0,60,1,0,0,0,0,0,0"},
        {"a name and two numbers", "Bless,2,1", "Bless|2,1,0,0,0,0,0,0,0,0,0,0,0"},
        {"no comma: a name alone", "Lore", "Lore|0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"blanks kept in the name, numbers read past blanks and words", " Haste ,  3 ,5x,\t7,+2,-4,$1F,%101",
         " Haste |3,5,7,2,-4,31,5,0,0,0,0,0,0"},
        {"empty and wordy numbers read 0", "Dehex,,abc,,-,+,$,%", "Dehex|0,0,0,0,0,0,0,0,0,0,0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Read(kHeader + c.line + "\n");
        EXPECT_EQ(Slot(1), c.fields);
        EXPECT_EQ(Slot(0), kBlank);
    }

    // File order is slot order; the header is never a spell.
    Read(std::string(kHeader) + "Spark,1,1,4,0,0,2,6\nBless,2,1,0,0,30,1,2\n");
    EXPECT_EQ(Master_Spell[1]->Name, "Spark");
    EXPECT_EQ(Master_Spell[2]->Name, "Bless");
    EXPECT_EQ(Slot(3), kBlank);
}

TEST_F(SpellTableTest, LineEndsAndTheEndOfTheFile) {
    const std::string lf = std::string(kHeader) + "Spark,1,1,4,0,0,2,6\nBless,2,1,0,0,30,1,2\n";
    Read(lf);
    std::vector<std::string> by_lf;
    for (int32_t k = 0; k < SYS_SPELL_SIZE; ++k) by_lf.push_back(Slot(k));
    const std::string crlf = "Name,Realm\r\nSpark,1,1,4,0,0,2,6\r\nBless,2,1,0,0,30,1,2\r\n";
    const std::string unended = std::string(kHeader) + "Spark,1,1,4,0,0,2,6\nBless,2,1,0,0,30,1,2";
    const std::string zero_ended =
        std::string(kHeader) + "Spark,1,1,4,0,0,2,6" + std::string(1, '\0') + "Bless,2,1,0,0,30,1,2\n";
    for (const std::string& bytes : {crlf, unended, zero_ended}) {
        Read(bytes);
        for (int32_t k = 0; k < SYS_SPELL_SIZE; ++k) EXPECT_EQ(Slot(k), by_lf[static_cast<size_t>(k)]) << k;
    }

    // A blank line before the end is a spell with an empty name, taking its slot.
    Read(std::string(kHeader) + "Spark,1,1,4,0,0,2,6\n\nBless,2,1,0,0,30,1,2\n");
    EXPECT_EQ(Slot(2), kBlank);
    EXPECT_EQ(Master_Spell[3]->Name, "Bless");

    // A header alone, or nothing at all: the line after the header is still a spell, an empty
    // one; every slot after it holds a blank record too.
    for (const std::string& bytes : {std::string(kHeader), std::string("Name"), std::string()}) {
        Read(bytes);
        for (int32_t k = 0; k < SYS_SPELL_SIZE; ++k) EXPECT_EQ(Slot(k), kBlank) << k;
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0],
                  "The spell table \"t/spells.csv\" holds only 1 of the 48 spells; the slots after them hold "
                  "blank spells.");
    }
}

// A table of `count` spells named "S1", "S2", ...
std::string Table_Of(int32_t count) {
    std::string bytes = kHeader;
    // Appended piece by piece: g++ 12 at -O2 misreads the concatenated temporary as an overflow.
    for (int32_t k = 1; k <= count; ++k) {
        bytes += 'S';
        bytes += std::to_string(k);
        bytes += ",1,1,0,0,0,1,2\n";
    }
    return bytes;
}

TEST_F(SpellTableTest, WhatTheTableCannotHoldIsIgnoredAndReported) {
    // 48 spells: nothing to report.
    Read(Table_Of(SPELL_TABLE_SPELLS));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Master_Spell[48]->Name, "S48");

    // Lines past the 48th spell are left, with one note naming the first (file line 50).
    Read(Table_Of(SPELL_TABLE_SPELLS + 3));
    EXPECT_EQ(Master_Spell[48]->Name, "S48");
    EXPECT_EQ(notes, std::vector<std::string>{"The spell table \"t/spells.csv\" has more than 48 spells; line 50 and "
                                              "the lines after it are ignored."});
    // So is an empty 49th line.
    Read(Table_Of(SPELL_TABLE_SPELLS) + "\n");
    EXPECT_EQ(notes.size(), 1u);

    // Fields past the eighth: the eight are read, the line is named.
    Read(std::string(kHeader) + "Spark,1,1,4,0,0,2,6\nBless,2,1,0,0,30,1,2,9,x\n");
    EXPECT_EQ(Slot(2), "Bless|2,1,0,0,30,1,2,0,0,0,0,0,0");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], "The spell table \"t/spells.csv\" line 3 has 10 fields; those after the 8th are ignored.");
    EXPECT_EQ(notes[1],
              "The spell table \"t/spells.csv\" holds only 2 of the 48 spells; the slots after them hold "
              "blank spells.");
}

TEST_F(SpellTableTest, ADamagedTableEndsTheStartNamingFileAndLine) {
    EXPECT_EQ(Read_Fatal(std::string(kHeader) + "Spark,1,1,4,0,0,2,6\nBl\x01ss,2,1\n"),
              "The spell table \"t/spells.csv\" is damaged at line 3: it holds the byte \\x01, which is not text.");
    EXPECT_EQ(Read_Fatal(std::string(kHeader) + "Spark,1,1,4,0,0,2,99999999999\n"),
              "The spell table \"t/spells.csv\" cannot be used at line 2: field 8 (MaxVal) \"99999999999\" is too "
              "large a number.");
    // The header is never read, whatever it holds; numbers past the eighth field are not read.
    EXPECT_EQ(Read_Fatal("\x01\x02\x03\nSpark,1,1,4,0,0,2,6,99999999999\n"), "");
}

TEST_F(SpellTableTest, StartUpReadsTheDataFolderAndEndsWithoutIt) {
    TempFolder folder("spell_table");
    DATpath = folder.string() + "/";
    const std::string path = DATpath + "spells.csv";
    const std::string fatal = FatalOf([] { TSpell::Initialize(); });
    EXPECT_EQ(fatal.rfind("The spell table \"" + path + "\" could not be opened: ", 0), 0u) << fatal;

    std::ofstream(path, std::ios::binary) << kHeader << "Spark,1,1,4,0,0,2,6\n";
    // The notes go to the caller, which tells them; the record's reader writes nothing itself.
    std::vector<std::string> notes;
    testing::internal::CaptureStderr();
    EXPECT_EQ(TSpell::Initialize(&notes), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::vector<std::string> expected = {
        "The spell table \"" + path + "\" holds only 1 of the 48 spells; the slots after them hold blank spells."};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(Master_Spell[1]->Name, "Spark");
    EXPECT_EQ(Slot(48), kBlank);
}

TEST_F(SpellTableTest, CopiesForCasts) {
    Read(std::string(kHeader) + "Spark,1,1,4,0,0,2,6\nHaste ,1,3,0,0,10,1,1\nPortal,1,5,0,0,0,3,4\n");
    const std::string master_portal = Slot(3);
    for (const char* name : {"Portal", "Portal Set", "Portal Recall"}) {
        auto p = TSpell::Fetch_Spell(name, 4);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(Fields(*p), "Portal|1,5,0,0,0,3,4,4,0,0,0,0,0") << name;
    }
    EXPECT_EQ(Slot(3), master_portal);

    // Names match whole and exactly.
    for (const char* name : {"spark", "SPARK", "Spark ", "Haste"})
        EXPECT_EQ(TSpell::Fetch_Spell(name, 1), nullptr) << name;
    ASSERT_NE(TSpell::Fetch_Spell("Haste ", 1), nullptr);

    // Every copy is its own; changing one changes neither the other nor the master.
    auto a = TSpell::Fetch_Spell("Spark", 2);
    auto b = TSpell::Fetch_Spell("Spark", 2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    a->MaxVal = 99;
    a->Target_Tile = 5050;
    EXPECT_EQ(b->MaxVal, 6);
    EXPECT_EQ(Master_Spell[1]->MaxVal, 6);
    EXPECT_EQ(Master_Spell[1]->Target_Tile, 0);
    // The level is not tested.
    EXPECT_EQ(TSpell::Fetch_Spell("Spark", 0)->Level, 0);
    EXPECT_EQ(TSpell::Fetch_Spell("Spark", 77)->Level, 77);
}

// The names the spell resolver tells spells apart by; the spell book's two Portal casts are the
// one spell "Portal" of the table.
const std::vector<std::string> kDispatchedNames = {"Abyssal Freeze",
                                                   "Bless",
                                                   "Cat's Eyes",
                                                   "Chameleon",
                                                   "Charm",
                                                   "Cure Ailments",
                                                   "Cure Disease",
                                                   "Compress Atmosphere",
                                                   "Dehex",
                                                   "Dense Nimbus",
                                                   "Detox",
                                                   "Divine Heal",
                                                   "Draw Water",
                                                   "Element Armor",
                                                   "Enchanted Weapon",
                                                   "Enkindled Weapon",
                                                   "Entangle",
                                                   "Fireball",
                                                   "Firetouch",
                                                   "Polarclaw",
                                                   "Spark",
                                                   "Fleshboil",
                                                   "Gravedigger's Flame",
                                                   "Guiding Light",
                                                   "Haste",
                                                   "Ice Lance",
                                                   "Invisibility",
                                                   "Leatherskin",
                                                   "Lock Melt",
                                                   "Lore",
                                                   "Malachi's Gruel",
                                                   "Mass Boil",
                                                   "Mystic Hammer",
                                                   "Nimbleness",
                                                   "Ogre Strength",
                                                   "Portal",
                                                   "Predator Sight",
                                                   "Protection From Curses",
                                                   "Reveal Map",
                                                   "Sonic Blast",
                                                   "Dazzling Flare",
                                                   "Stoneskin",
                                                   "Graven Idol",
                                                   "Sunder Flesh",
                                                   "Toxic Element",
                                                   "Trapkill",
                                                   "Turn Undead",
                                                   "Supernova"};

TEST_F(SpellTableTest, TheSampleWorldsTable) {
    TSampleWorldPaths paths;
    std::vector<std::string> notes;
    TSpell::Initialize(&notes);
    EXPECT_TRUE(notes.empty());  // nothing ignored, nothing missing

    std::vector<std::string> names;
    int32_t last_elemental = 0, first_divination = 0;
    for (int32_t k = 1; k <= SPELL_TABLE_SPELLS; ++k) {
        const TSpell& s = *Master_Spell[static_cast<size_t>(k)];
        SCOPED_TRACE(s.Name);
        names.push_back(s.Name);
        EXPECT_TRUE(s.Realm == REALM_ELEMENTAL || s.Realm == REALM_DIVINATION);
        EXPECT_TRUE(s.Difficulty == 1 || s.Difficulty == 3 || s.Difficulty == 5);
        EXPECT_TRUE(s.Condition >= 0 && s.Condition <= 4);
        EXPECT_LE(s.MinVal, s.MaxVal);
        if (s.Realm == REALM_ELEMENTAL) last_elemental = k;
        if (s.Realm == REALM_DIVINATION && first_divination == 0) first_divination = k;
    }
    // The spell book cuts its list into the realm pages by counting: every Elemental spell first.
    EXPECT_LT(last_elemental, first_divination);
    EXPECT_EQ(Master_Spell[23]->Name, "Portal");
    // A Virtuous new character knows spell 25, which it readies at level 1 without the skill.
    EXPECT_EQ(Master_Spell[25]->Name, "Bless");
    EXPECT_EQ(Master_Spell[25]->Realm, REALM_DIVINATION);
    // Each dispatched name once: no more, no fewer.
    std::vector<std::string> expected = kDispatchedNames;
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // What the creatures cast.
    for (const char* name : {"Fleshboil", "Spark", "Fireball", "Sunder Flesh"})
        EXPECT_NE(TSpell::Fetch_Spell(name, 3), nullptr) << name;
}

TEST_F(SpellTableTest, TheSampleWorldDescribesEverySpellAndPotion) {
    TSampleWorldPaths paths;
    TSpell::Initialize();
    Load_Master_Items();
    // Tags stand on the odd lines, each followed by its text.
    std::ifstream in(DATpath + "magick_descriptions.txt", std::ios::binary);
    ASSERT_TRUE(in.is_open());
    std::set<std::string> tags;
    std::string tag, text;
    while (std::getline(in, tag)) {
        ASSERT_TRUE(std::getline(in, text)) << tag << " has no text";
        EXPECT_TRUE(tag.size() > 2 && tag.front() == '<' && tag.back() == '>') << tag;
        EXPECT_FALSE(text.empty() || text.front() == '<') << tag;
        EXPECT_TRUE(tags.insert(tag).second) << tag << " twice";
    }
    for (int32_t k = 1; k <= SPELL_TABLE_SPELLS; ++k) {
        EXPECT_TRUE(tags.count("<" + Master_Spell[static_cast<size_t>(k)]->Name + ">"))
            << Master_Spell[static_cast<size_t>(k)]->Name;
    }
    for (int32_t k = 1; k <= TOTAL_ITEMS; ++k) {
        if (Master_Item[k]->Item_Category == IC_POTION) {
            EXPECT_TRUE(tags.count("<" + Master_Item[k]->Description + ">")) << Master_Item[k]->Description;
        }
    }
}

}  // namespace
