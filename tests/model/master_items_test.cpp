#include "model/master_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/fatal.h"
#include "core/program_state.h"
#include "resources/qx_consts.h"
#include "support/temp_folder.h"

namespace {

// ---- Wear factors and equipment slots ----

TEST(WearRate, TableByRating) {
    const double expected[31] = {2.0,  1.0,  0.95, 0.90, 0.85, 0.80, 0.78, 0.76, 0.74, 0.72, 0.70,
                                 0.68, 0.66, 0.64, 0.62, 0.60, 0.58, 0.56, 0.54, 0.52, 0.40, 0.38,
                                 0.36, 0.34, 0.32, 0.30, 0.29, 0.28, 0.27, 0.26, 0.25};
    for (int r = 0; r <= 30; ++r) {
        // Each factor is the single-precision value nearest the decimal.
        EXPECT_EQ(WearRate[r], static_cast<float>(expected[r])) << "rating " << r;
    }
}

TEST(WearRate, WearPointsOfOneUse) {
    struct Case {
        int32_t base, rating, points;
    };
    const Case cases[] = {
        {10, 3, 9},                       // 0.90 rounds to exactly 9.0 in single precision before the cut
        {10, 10, 7},                      // 0.70 likewise
        {100, 10, 70},                    // 69.9999988 as a double, 70.0f as a float
        {100, 3, 90},    {0, 5, 1},       // at least one point
        {7, 0, 14},                       // unskilled: twice the base
        {7, 30, 1},                       // 1.75 cut to 1
        {100, 19, 52},   {100, 20, 40},   // the drop from 0.52 to 0.40
        {100, 31, 25},                    // ratings above 30 wear as 30
        {100, 1000, 25}, {100, -4, 200},  // a negative rating has no entry: treated as unskilled
        {-50, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wear_Points(c.base, c.rating), c.points) << c.base << " at rating " << c.rating;
    }
    // A product beyond the 32-bit range does not overflow the conversion.
    EXPECT_EQ(Wear_Points(INT32_MAX, 0), INT32_MAX);
}

TEST(Accepted_Item, CategoryOfEachEquipmentSlot) {
    const int32_t expected[14] = {0,       IC_QUIVER, IC_HELM, IC_CLOAK, IC_AMULET, IC_TORSO,  IC_WEAPON,
                                  IC_BELT, IC_GAUNTS, IC_LEGS, IC_RING,  IC_RING,   IC_SHIELD, IC_BOOTS};
    for (int n = 0; n < 14; ++n) EXPECT_EQ(Accepted_Item[n], expected[n]) << "slot " << n;
    // The wand and the lantern go in only through the readers' exceptions.
    for (int n = 1; n <= 13; ++n) {
        EXPECT_NE(Accepted_Item[n], IC_WAND);
        EXPECT_NE(Accepted_Item[n], IC_MISC);
    }
}

// ---- Splitting and converting ----

TEST(Split_Item_Line, CommasOutsideParenthesesSplit) {
    struct Case {
        const char* line;
        int32_t count;
        std::vector<std::string> fields;  // fields 1, 2, ...
    };
    const Case cases[] = {
        {"a,b,c", 3, {"a", "b", "c"}},
        {"", 1, {""}},
        {"a,,c,", 4, {"a", "", "c", ""}},
        {" a , b ", 2, {" a ", " b "}},  // nothing is trimmed
        // A command with a parenthesised pair keeps its comma and its parentheses.
        {"1,give_item (Cellar Key, 1),x", 3, {"1", "give_item (Cellar Key, 1)", "x"}},
        // The first ")" ends the protection however many "(" came before it.
        {"((a,b),c),d", 3, {"((a,b)", "c)", "d"}},
        // A ")" without "(" protects nothing; an unclosed "(" protects the rest of the line.
        {"a),b", 2, {"a)", "b"}},
        {"a,(b,c,d", 2, {"a", "(b,c,d"}},
    };
    for (const Case& c : cases) {
        TItemFields f;
        f.fill("stale");
        EXPECT_EQ(Split_Item_Line(c.line, f), c.count) << c.line;
        EXPECT_EQ(f[0], "") << c.line;
        for (size_t k = 0; k < c.fields.size(); ++k) EXPECT_EQ(f[k + 1], c.fields[k]) << c.line;
        for (size_t k = c.fields.size() + 1; k < f.size(); ++k) EXPECT_EQ(f[k], "") << c.line;
    }
}

TEST(Split_Item_Line, FieldsBeyondTheListAreCountedNotStored) {
    std::string line;
    for (int k = 1; k <= 25; ++k) {
        if (k > 1) line += ',';
        line += std::to_string(k);
    }
    TItemFields f;
    EXPECT_EQ(Split_Item_Line(line, f), 25);
    EXPECT_EQ(f[21], "21");
    EXPECT_EQ(f.size(), 22u);
}

TEST(Field_To_Int, LeadingNumberOfTheField) {
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"12", 12},
        {" 12", 12},
        {"\t-7", -7},
        {"+5", 5},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {" ", 0},
        {"-", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"-$10", -16},
        {"$", 0},
        {"$G", 0},
        {"%101", 5},
        {"%102", 2},
        {"1.9", 1},
        {"- 3", 0},
        {"4294967295", -1},  // wraps
        {"2147483648", INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(Field_To_Int(c.text), c.value) << '"' << c.text << '"';
}

TEST(Field_To_Float, LeadingDecimalNumberOfTheField) {
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"3.5", 3.5f},    {" 0.25", 0.25f}, {"-2.5e1x", -25.0f}, {".5", 0.5f},    {"5.", 5.0f}, {"1e", 1.0f},
        {"2E+2", 200.0f}, {"+1.5", 1.5f},   {"abc", 0.0f},       {"", 0.0f},      {".", 0.0f},  {"-", 0.0f},
        {"inf", 0.0f},    {"nan", 0.0f},    {"0x10", 0.0f},      {"12lb", 12.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(Field_To_Float(c.text), c.value) << '"' << c.text << '"';
    // Read as a double, then stored as the nearest float.
    EXPECT_EQ(Field_To_Float("0.1"), static_cast<float>(0.1));
    EXPECT_EQ(Field_To_Float("1e400"), static_cast<float>(HUGE_VAL));
}

// ---- One line as an item ----

TEST(Item_From_Line, EveryColumnInPlace) {
    TItem item;
    item.Spell = "stale";
    const int32_t count = Item_From_Line(
        "IC_WEAPON,1,Sword of IC_RING,3.5,SKILL_WEAPON_SWORD,400,2,3,7,120,1,9,4,"
        "36,2,\"37\",3,0,64,give_item (Cellar Key, 1),extra",
        item);
    EXPECT_EQ(count, 21);
    EXPECT_EQ(item.Item_Category, 1);
    EXPECT_EQ(item.Quest, 1);
    EXPECT_EQ(item.Description, "Sword of 12");  // constants are replaced in text columns too
    EXPECT_EQ(item.Weight, 3.5f);
    EXPECT_EQ(item.Skill_Req, 25);
    EXPECT_EQ(item.CondMax, 400);
    EXPECT_EQ(item.CondCurrent, 400);
    EXPECT_EQ(item.MaterialType, 2);
    EXPECT_EQ(item.Rarity, 3);
    EXPECT_EQ(item.Icon, 7);
    EXPECT_EQ(item.Value, 120);
    EXPECT_EQ(item.Combinable, 1);
    EXPECT_EQ(item.Base_Damage, 9);
    EXPECT_EQ(item.Base_AR, 4);
    EXPECT_EQ(item.Bonus, (std::array<int32_t, 3>{36, 37, 0}));
    EXPECT_EQ(item.BonusVal, (std::array<int32_t, 3>{2, 3, 64}));
    EXPECT_EQ(item.Script, "give_item (Cellar Key, 1)");
    EXPECT_EQ(item.Quantity, 1);
    EXPECT_EQ(item.Spell, "");
    EXPECT_EQ(item.Spell_Power, 0);
    EXPECT_EQ(item.Projectile, 0);
    EXPECT_EQ(item.GFXEffect, 0);
}

TEST(Item_From_Line, QuotesAreRemovedAndProtectNothing) {
    TItem item;
    EXPECT_EQ(Item_From_Line("19,0,\"Rope, coiled\",2.0", item), 5);
    EXPECT_EQ(item.Description, "Rope");
    EXPECT_EQ(item.Weight, 0.0f);  // " coiled" took the weight's column
    EXPECT_EQ(item.Skill_Req, 2);
}

TEST(Item_From_Line, ShortAndEmptyLines) {
    TItem item;
    EXPECT_EQ(Item_From_Line("IC_GEM,,Ruby", item), 3);
    EXPECT_EQ(item.Item_Category, 21);
    EXPECT_EQ(item.Quest, 0);
    EXPECT_EQ(item.Description, "Ruby");
    EXPECT_EQ(item.Weight, 0.0f);
    EXPECT_EQ(item.Script, "");
    EXPECT_EQ(item.Quantity, 1);

    EXPECT_EQ(Item_From_Line("", item), 1);
    EXPECT_EQ(item.Item_Category, 0);
    EXPECT_EQ(item.Description, "");
    EXPECT_EQ(item.Quantity, 1);
}

TEST(Item_From_Line, ScriptRule) {
    struct Case {
        const char* script;
        const char* kept;
    };
    const Case cases[] = {
        {"", ""},
        {"*", ""},
        {" heal 10", ""},  // a blank after the comma
        {"0", ""},
        {"2 heal", ""},
        {"(msg)", ""},
        {"-", ""},
        {"3", "3"},
        {"3x", "3x"},
        {"9", "9"},
        {":", ":"},
        {"heal 10 ; to_flask", "heal 10 ; to_flask"},
        {"Heal", "Heal"},
        {"\xE9t\xE9", "\xE9t\xE9"},  // bytes above 127 sort after the digits
    };
    for (const Case& c : cases) {
        TItem item;
        Item_From_Line(std::string("15,0,Potion,0.5,0,0,0,1,0,1,1,0,0,0,0,0,0,0,0,") + c.script, item);
        EXPECT_EQ(item.Script, c.kept) << '"' << c.script << '"';
    }
}

// ---- Reading the table ----

class MasterItemFile : public ::testing::Test {
protected:
    void SetUp() override { saved_ = DATpath; }
    void TearDown() override {
        DATpath = saved_;
        Clear_Master_Items();
    }

    // Writes the bytes as the table and points DATpath at its folder.
    void Write(const std::string& bytes) {
        std::ofstream out(folder_ / "general_items.csv", std::ios::binary);
        out << bytes;
        out.close();
        DATpath = folder_.string() + "/";
    }

    // The fatal message of loading the table; empty when loading succeeds.
    std::string LoadError() {
        try {
            Load_Master_Items();
        } catch (const TFatalError& e) {
            return e.what();
        }
        return "";
    }

    std::string Path() const { return folder_.string() + "/general_items.csv"; }

    TempFolder folder_{"master_items"};
    std::string saved_;
};

TEST_F(MasterItemFile, LinesFillSlotsInFileOrder) {
    Write("IC_WEAPON,0,Dagger,1.0\n\nIC_FOOD,0,Bread,0.5\n");
    ASSERT_EQ(LoadError(), "");
    EXPECT_EQ(TOTAL_ITEMS, 3);  // the empty line is an item; the final line feed makes none
    ASSERT_TRUE(Master_Item[0]);
    EXPECT_EQ(Master_Item[0]->Description, "");
    EXPECT_EQ(Master_Item[0]->Quantity, 0);
    EXPECT_EQ(Master_Item[1]->Description, "Dagger");
    EXPECT_EQ(Master_Item[2]->Item_Category, 0);
    EXPECT_EQ(Master_Item[2]->Description, "");
    EXPECT_EQ(Master_Item[2]->Quantity, 1);
    EXPECT_EQ(Master_Item[3]->Description, "Bread");
    EXPECT_EQ(Master_Item[3]->Item_Category, IC_FOOD);
    for (int32_t k = 4; k < MASTER_ITEM_SLOTS; ++k) EXPECT_FALSE(Master_Item[k]) << k;
}

TEST_F(MasterItemFile, LineEndings) {
    struct Case {
        const char* bytes;
        int32_t total;
        const char* last;  // Description of the last item
    };
    const Case cases[] = {
        {"1,0,A\r\n1,0,B\r\n", 2, "B"},
        {"1,0,A\n1,0,B", 2, "B"},  // a last line without line feed
        {"1,0,A\n\n", 2, ""},      // two line feeds at the end: one blank item
        {"1,0,A\rB\n", 1, "AB"},   // a carriage return anywhere is dropped
        {"", 1, ""},               // an empty file is one blank item
        {"\n", 1, ""},
    };
    for (const Case& c : cases) {
        Write(c.bytes);
        ASSERT_EQ(LoadError(), "") << c.bytes;
        EXPECT_EQ(TOTAL_ITEMS, c.total) << c.bytes;
        ASSERT_TRUE(Master_Item[TOTAL_ITEMS]);
        EXPECT_EQ(Master_Item[TOTAL_ITEMS]->Description, c.last) << c.bytes;
        EXPECT_EQ(Master_Item[TOTAL_ITEMS]->Quantity, 1);
    }
}

TEST_F(MasterItemFile, ReadingAgainReplacesTheTable) {
    Write("1,0,A\n1,0,B\n1,0,C\n");
    ASSERT_EQ(LoadError(), "");
    Write("1,0,D\n");
    ASSERT_EQ(LoadError(), "");
    EXPECT_EQ(TOTAL_ITEMS, 1);
    EXPECT_EQ(Master_Item[1]->Description, "D");
    EXPECT_FALSE(Master_Item[2]);
}

TEST_F(MasterItemFile, MissingFileIsFatalNamingIt) {
    DATpath = folder_.string() + "/";
    const std::string error = LoadError();
    EXPECT_NE(error.find(Path()), std::string::npos) << error;
    // A folder where the file should be cannot be read either.
    std::filesystem::create_directory(folder_ / "general_items.csv");
    const std::string folder_error = LoadError();
    EXPECT_NE(folder_error.find(Path()), std::string::npos) << folder_error;
}

TEST_F(MasterItemFile, MoreLinesThanSlotsIsFatalNamingTheFile) {
    std::string lines;
    for (int k = 1; k <= 449; ++k) lines += "19,0,Item " + std::to_string(k) + ",1.0\n";
    Write(lines);
    ASSERT_EQ(LoadError(), "");
    EXPECT_EQ(TOTAL_ITEMS, 449);
    EXPECT_EQ(Master_Item[449]->Description, "Item 449");

    Write(lines + "19,0,One too many,1.0\n");
    const std::string error = LoadError();
    EXPECT_NE(error.find(Path()), std::string::npos) << error;
    EXPECT_NE(error.find("449"), std::string::npos) << error;

    // An empty line after the 449th counts as a line too.
    Write(lines + "\n");
    EXPECT_NE(LoadError().find(Path()), std::string::npos);
}

TEST_F(MasterItemFile, MoreThanTwentyOneFieldsIsFatalNamingFileAndLine) {
    const std::string fields20 = "19,0,Rope,2.0,0,0,0,1,20,6,0,0,0,0,0,0,0,0,0,msg (a, b)";
    Write(fields20 + "\n" + fields20 + ",note\n");  // 21 fields: the last is ignored
    ASSERT_EQ(LoadError(), "");
    EXPECT_EQ(Master_Item[2]->Script, "msg (a, b)");

    Write(fields20 + "\n" + fields20 + ",note,more\n");
    const std::string error = LoadError();
    EXPECT_NE(error.find(Path()), std::string::npos) << error;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST_F(MasterItemFile, ALineThatIsNotTextOrANumberTooLargeIsFatalNamingFileAndLine) {
    // Random bytes: damaged at the first line that is not text, long before the line count.
    std::string noise;
    uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise += char(seed >> 24);
    }
    Write(noise);
    const std::string random_error = LoadError();
    EXPECT_EQ(random_error.rfind("The item table \"" + Path() + "\" is damaged at line ", 0), 0u) << random_error;

    const std::string rope = "19,0,Rope,2.0,0,0,0,1,20,6,0,0,0,0,0,0,0,0,0,";
    struct Case {
        std::string table;
        std::string error;  // after the file's name; empty: read
    };
    const Case cases[] = {
        {"1,0,Dagger\n1,0,Bad\x01name\n", "is damaged at line 2: it holds the byte \\x01, which is not text."},
        {"1,0,A\n\n1,0,\x7f\n", "is damaged at line 3: it holds the byte \\x7F, which is not text."},
        {"1,0,A,1.0,0,0,0,0,0,99999999999\n",
         "cannot be used at line 1: field 10 (Value) \"99999999999\" is too large a number."},
        {"1,0,A,1e39\n", "cannot be used at line 1: field 4 (Weight) \"1e39\" is too large a number."},
        {"$100000000,0,A\n", "cannot be used at line 1: field 1 (Item_Category) \"$100000000\" is too large a number."},
        {rope + "0\n" + "19,0,Rope,2.0,0,0,0,1,20,6,0,0,0,0,0,0,0,0,-2147483649\n",
         "cannot be used at line 2: field 19 (BonusVal 3) \"-2147483649\" is too large a number."},
        // What the table allows: tabs, empty and short lines, words in number columns, the
        // largest numbers, a number too large in a text column or the unused 21st.
        {"1,0,A\tB\n\n1\nIC_WEAPON,x,Sword,abc\n", ""},
        {"2147483647,-2147483648,A,3.4e38,$FFFFFFFF\n", ""},
        {"1,0,99999999999\n" + rope + "x,99999999999\n", ""},
    };
    for (const Case& c : cases) {
        Write(c.table);
        const std::string error = LoadError();
        EXPECT_EQ(error, c.error.empty() ? "" : "The item table \"" + Path() + "\" " + c.error) << c.table;
    }
}

// ---- The sample world's table ----

class SampleItemTable : public MasterItemFile {
protected:
    void SetUp() override {
        MasterItemFile::SetUp();
        DATpath = std::string(QUENDRITH_SOURCE_DIR) + "/sample/data/";
        ASSERT_EQ(LoadError(), "");
    }

    const TItem* Find(const std::string& name) const {
        for (int32_t k = 1; k <= TOTAL_ITEMS; ++k)
            if (Master_Item[k]->Description == name) return Master_Item[k].get();
        return nullptr;
    }
};

TEST_F(SampleItemTable, EveryLineIsACompleteItemWithinTheRecordWidths) {
    std::ifstream in(std::string(QUENDRITH_SOURCE_DIR) + "/sample/data/general_items.csv");
    std::string line;
    int32_t k = 0;
    std::set<std::string> names;
    while (std::getline(in, line)) {
        ++k;
        SCOPED_TRACE(line);
        for (char c : line) ASSERT_TRUE(c >= 32 && c < 127) << "plain ASCII only";
        TItem item;
        EXPECT_EQ(Item_From_Line(line, item), 20);
        const TItem& m = *Master_Item[k];
        EXPECT_GE(m.Item_Category, 1);
        EXPECT_LE(m.Item_Category, 29);
        EXPECT_TRUE(names.insert(m.Description).second) << "a name appears twice";
        EXPECT_GT(m.Weight, 0.0f);
        EXPECT_GE(m.Skill_Req, 0);
        EXPECT_LE(m.Skill_Req, 26);
        // The item record stores these in one or two bytes.
        EXPECT_LE(m.CondMax, 65535);
        EXPECT_LE(m.Value, 65535);
        EXPECT_GE(m.Icon, 0);
        EXPECT_LT(m.Icon, 99);  // cell 99 shows items of unknown names
        EXPECT_LE(m.Base_Damage, 255);
        EXPECT_LE(m.Base_AR, 255);
        EXPECT_GE(m.Rarity, 0);
        EXPECT_LE(m.Rarity, 10);
        for (int b = 0; b < 3; ++b) EXPECT_LE(m.Bonus[b], 57);
        // Every script begins with a keyword: none is lost to the table's placeholder rule.
        TItemFields f;
        Split_Item_Line(ConvertLine(line), f);
        EXPECT_EQ(m.Script, f[20]);
    }
    EXPECT_EQ(k, TOTAL_ITEMS);
}

TEST_F(SampleItemTable, EveryCategoryAndEveryRandomGroupAtRarityOne) {
    std::set<int32_t> categories;
    std::set<int32_t> groups_at_one;
    for (int32_t k = 1; k <= TOTAL_ITEMS; ++k) {
        const TItem& m = *Master_Item[k];
        categories.insert(m.Item_Category);
        // The random makers end their search at rarity 1; merchants' miscellany needs a price.
        if (m.Rarity == 1 && (m.Group() != GROUP_MISC || m.Value > 0)) groups_at_one.insert(m.Group());
    }
    for (int32_t c = 1; c <= 29; ++c) EXPECT_TRUE(categories.count(c)) << "category " << c;
    for (int32_t g : {GROUP_WEAPONS, GROUP_ARMOR, GROUP_MAGICK, GROUP_MISC, GROUP_BOOK, GROUP_ALCHEMY, GROUP_FOOD}) {
        EXPECT_TRUE(groups_at_one.count(g)) << "group " << g;
    }
}

TEST_F(SampleItemTable, NamesTheGameMakesByNameExist) {
    const char* names[] = {
        // the new game's artifact and starting kits
        "Crux of Fire", "Short Sword", "Lock Pick", "Spark", "Fleshboil", "Short Bow", "Arrow", "Buckler", "Dart",
        "Dagger", "Divine Heal", "Machete", "Hand Axe", "Cudgel",
        // gold piles of containers
        "Small Gold (1-9)", "Medium Gold (9-29)", "Large Gold (30-99)", "Huge Gold (100-400)",
        // the mixer's vessels and products
        "Empty Flask", "Lantern", "Powder Keg", "Fused Powder Keg", "Healing Elixir I", "Healing Elixir II",
        "Healing Elixir III", "Mana Potion I", "Mana Potion II", "Mana Potion III", "Potion of Haste I",
        "Potion of Haste II", "Potion of Haste III", "Demon Oil I", "Demon Oil II", "Demon Oil III",
        "Potion of Invisibility I", "Potion of Invisibility II", "Potion of Invisibility III", "Potion of Stoneskin",
        "Flask of Charm Cloud", "Flask of Toxic Aura", "Potion of Leatherskin", "Cat's Eyes Brew",
        "Elixir of Cure Ailment", "Potion of Keensight", "Potion of Ogre Strength", "Potion of Greater Protection",
        "Detox Serum", "Potion of Nimbleness", "Potion of Fortify Mana", "Potion of Predator Sight",
        "Potion of Restoration", "Cotton Wick", "Lamp Oil",
        // the food of the gruel spell
        "Gruel", "Premium Gruel"};
    for (const char* name : names) EXPECT_TRUE(Find(name)) << name;
    EXPECT_EQ(Find("Lantern")->Item_Category, IC_MISC);
    EXPECT_GT(Find("Lantern")->CondMax, 0);
    EXPECT_EQ(Find("Crux of Fire")->Quest, 1);
    EXPECT_EQ(Find("Demon Oil II")->Get_Damage_Type(), DAMAGE_BLAST);
}

TEST_F(SampleItemTable, ReagentCodesAreTheMixersPowersOfTwo) {
    const std::pair<const char*, int32_t> codes[] = {{"Brimstone", 1},
                                                     {"Sulfur", 2},
                                                     {"Noximander Venom", 4},
                                                     {"Spider Silk", 8},
                                                     {"Mandrake Root", 16},
                                                     {"Mercury", 32},
                                                     {"Belladonna", 64},
                                                     {"Corpse Ash", 128},
                                                     {"Willow Bark", 256},
                                                     {"Raven's Heart", 512},
                                                     {"Ambergris", 1024},
                                                     {"Stinkroot", 2048},
                                                     {"Dwarvish Mellowleaf", 4096},
                                                     {"Dried Brainstem", 8192},
                                                     {"Anise", 16384},
                                                     {"Wormleaf", 32768},
                                                     {"Black-spotted Shroom", 65536},
                                                     {"Ectoplasm", 131072},
                                                     {"Auricflax", 524288}};
    for (const auto& [name, code] : codes) {
        const TItem* m = Find(name);
        ASSERT_TRUE(m) << name;
        EXPECT_EQ(m->Item_Category, IC_REAGENT) << name;
        EXPECT_EQ(m->BonusVal[2], code) << name;
        EXPECT_EQ(m->Bonus[0], 0) << name;  // no bonus line in the tooltip
    }
    // No two reagents share a code, so no two pairs share a sum.
    std::set<int32_t> seen;
    for (int32_t k = 1; k <= TOTAL_ITEMS; ++k) {
        const TItem& m = *Master_Item[k];
        if (m.Item_Category != IC_REAGENT) continue;
        const int32_t code = m.BonusVal[2];
        EXPECT_TRUE(code > 0 && (code & (code - 1)) == 0) << m.Description;
        EXPECT_TRUE(seen.insert(code).second) << m.Description;
    }
}

// The material grading puts its word before the name and later reads the last such word as the
// item's grade: a graded item must not carry one in its master name.
TEST_F(SampleItemTable, GradedItemsCarryNoMaterialWord) {
    for (int32_t k = 1; k <= TOTAL_ITEMS; ++k) {
        const TItem& m = *Master_Item[k];
        if (m.MaterialType == 0) continue;
        EXPECT_GE(m.MaterialType, 1);
        EXPECT_LE(m.MaterialType, 3);
        for (int32_t material = MATERIAL_WOOD; material <= MATERIAL_LEATHER; ++material)
            for (int32_t grade = 1; grade <= MATERIAL_LADDER_GRADES; ++grade)
                EXPECT_EQ(m.Description.find(Material_Word(material, grade)), std::string::npos) << m.Description;
    }
}

}  // namespace
