/*
 * Tests the skill and disease name tables that Init_Skill_Names fills and Reset_Skill_Names
 * empties. The fixture fills them before each test and empties them after, so every test starts
 * from full tables and leaves none behind. Each lookup is checked both by indexing the table and
 * through its accessor. Out-of-range ids and bits must give an empty string. The two skill tables
 * must agree on grouping, printable text and order.
 */
#include "core/skill_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// True only when every character is printable ASCII, space (0x20) through tilde (0x7e); an empty
// string passes. Bytes above 0x7e fail whether char is signed (they are negative) or unsigned.
bool Plain_Ascii(const std::string& text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e) return false;
    }
    return true;
}

class SkillNames : public testing::Test {
protected:
    void SetUp() override { Init_Skill_Names(); }
    void TearDown() override { Reset_Skill_Names(); }
};

TEST_F(SkillNames, DiseasesByFlagBit) {
    ASSERT_EQ(DiseaseName.size(), 5u);
    const struct {
        int32_t bit;
        const char* name;
    } cases[] = {
        {7, "Tapeworms"}, {8, "Deadman's Thirst"}, {9, "Bloodboil"}, {10, "Brain Mold"}, {11, "The Shambles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        EXPECT_TRUE(Is_Disease_Bit(c.bit));
        EXPECT_EQ(Disease_Name_Of_Bit(c.bit), c.name);
        // DiseaseName starts at flag bit 7, so bit 9 reads entry 2, "Bloodboil".
        EXPECT_EQ(DiseaseName[static_cast<size_t>(c.bit - 7)], c.name);
    }
}

// Bits that are no disease (arm fractures, starving, feat flags, garbage) have no name, and asking
// for one never reads outside the table.
TEST_F(SkillNames, BitsThatAreNoDiseaseHaveNoName) {
    // The values bracket the disease bits 7 to 11 on both sides (6 and 12) and reach the int32
    // extremes, where a careless subtraction of 7 would overflow or index far outside the table.
    for (const int32_t bit : {INT32_MIN, -1, 0, 1, 6, 12, 13, 31, 32, INT32_MAX}) {
        SCOPED_TRACE(bit);
        EXPECT_FALSE(Is_Disease_Bit(bit));
        EXPECT_EQ(Disease_Name_Of_Bit(bit), "");
    }
}

TEST_F(SkillNames, SpotChecksById) {
    ASSERT_EQ(Skill_Name.size(), 27u);
    ASSERT_EQ(Skill_TechName.size(), 27u);
    const struct {
        int32_t id;
        const char* name;
        const char* tech;
    } cases[] = {
        {0, "", ""},
        {1, "Alchemy", "Alchemy"},
        {2, "Divination", "Arcane, Divination"},
        {3, "Elemental", "Arcane, Elemental"},
        {4, "Light Armor", "Armor, Light"},
        {5, "Heavy Armor", "Armor, Heavy"},
        {6, "Shields", "Armor, Shields"},
        {10, "Hide in Shadows", "Hide in Shadows"},
        {12, "Medicine", "Medicine"},
        {13, "Meditation", "Meditation"},
        {15, "Move Silently", "Move Silently"},
        {20, "Unarmed Combat", "Unarmed Combat"},
        {21, "Bludgeoning Weapons", "Weapon, Bludgeoning"},
        {22, "Bow Weapons", "Weapon, Bows"},
        {25, "Swords", "Weapon, Swords"},
        {26, "Thrown Weapons", "Weapon, Thrown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Ids index both tables directly, so id 0 is a real entry holding empty strings.
        EXPECT_EQ(Skill_Name[static_cast<size_t>(c.id)], c.name);
        EXPECT_EQ(Skill_TechName[static_cast<size_t>(c.id)], c.tech);
        EXPECT_EQ(Skill_Name_Of(c.id), c.name);
        EXPECT_EQ(Skill_TechName_Of(c.id), c.tech);
    }
}

// The rules that tie the two skill tables together: a typo in either breaks one of them.
TEST_F(SkillNames, TablesAgreeWithEachOther) {
    int32_t same = 0;
    for (int32_t id = 1; id <= 26; ++id) {
        SCOPED_TRACE(id);
        const std::string& name = Skill_Name[static_cast<size_t>(id)];
        const std::string& tech = Skill_TechName[static_cast<size_t>(id)];
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(Plain_Ascii(name));
        EXPECT_TRUE(Plain_Ascii(tech));
        // Ids 2-3 take "Arcane, ", 4-6 "Armor, " and 21-26 "Weapon, "; for example id 22 must
        // begin with "Weapon, ". rfind at position 0 is a prefix test.
        const bool grouped = (id >= 2 && id <= 6) || id >= 21;
        if (grouped) {
            const std::string group = id <= 3 ? "Arcane, " : id <= 6 ? "Armor, " : "Weapon, ";
            EXPECT_EQ(tech.rfind(group, 0), 0u) << tech;
        } else {
            EXPECT_EQ(name, tech);
            ++same;
        }
        // The character editor lists by id; the technical names run alphabetically, except that
        // "Armor, Light" (4) stands before "Armor, Heavy" (5).
        if (id >= 2) {
            const std::string& before = Skill_TechName[static_cast<size_t>(id - 1)];
            // For id 5, the previous entry "Armor, Light" sorts after "Armor, Heavy", so here the
            // order is reversed.
            if (id == 5)
                EXPECT_GT(before, tech);
            else
                EXPECT_LT(before, tech);
        }
    }
    // The ungrouped ids are 1 and 7 through 20, that is 1 + 14 = 15, and each has equal names in
    // both tables.
    EXPECT_EQ(same, 15);
    for (const auto& name : DiseaseName) EXPECT_TRUE(Plain_Ascii(name)) << name;
}

TEST_F(SkillNames, IdsOutsideTheTableHaveNoName) {
    // 27 is one past the last id, 26.
    for (const int32_t id : {INT32_MIN, -1, 27, 28, 1000, INT32_MAX}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Skill_Name_Of(id), "");
        EXPECT_EQ(Skill_TechName_Of(id), "");
    }
}

TEST_F(SkillNames, ResetEmptiesAndInitRestores) {
    Reset_Skill_Names();
    for (const auto& s : DiseaseName) EXPECT_EQ(s, "");
    for (const auto& s : Skill_Name) EXPECT_EQ(s, "");
    for (const auto& s : Skill_TechName) EXPECT_EQ(s, "");
    EXPECT_EQ(Disease_Name_Of_Bit(9), "");
    // A second Init_Skill_Names must leave the same names as a single call does.
    Init_Skill_Names();
    Init_Skill_Names();
    EXPECT_EQ(Disease_Name_Of_Bit(9), "Bloodboil");
    EXPECT_EQ(Skill_Name_Of(26), "Thrown Weapons");
    EXPECT_EQ(Skill_Name[0], "");
}

}  // namespace
