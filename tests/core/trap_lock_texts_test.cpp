/*
 * Tests the tables of trap names, trap descriptions and lock names, and the sentences built from
 * them. The fixture builds the tables before each test and empties them after it, so every test
 * reads freshly built texts. The tests first compare the _Of accessors with direct indexing and
 * check that kinds outside a table give empty text. They then pin the composed texts exactly: the
 * sprung line, the disarm and pick questions, the locked line and the statistics screens.
 */
#include "core/trap_lock_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Because TearDown resets what SetUp built, a test that empties or rebuilds the tables cannot
// leave them changed for the next one.
class TrapLockTexts : public testing::Test {
protected:
    void SetUp() override { Init_Trap_Lock_Texts(); }
    void TearDown() override { Reset_Trap_Lock_Texts(); }
};

TEST_F(TrapLockTexts, TrapSpotChecks) {
    // Eleven entries: index 0 holds the empty text of kind 0 and indexes 1 to 10 hold the traps.
    ASSERT_EQ(Trap_Name.size(), 11u);
    ASSERT_EQ(Trap_Description.size(), 11u);
    const struct {
        int32_t kind;
        const char* name;
        const char* description;
    } cases[] = {
        {0, "", ""},
        {1, "Steam Bath", "A burst of hot steam blasts your torso and face!"},
        {4, "Bixby's Noxious Cloud", "A cloud of Nightshade spores fills your lungs!"},
        {5, "Festering Stew", "A splash of rancid, green fluid sprays out at you!"},
        {6, "Thieves' Surprise", "A fiery blast of black powder explodes around you!"},
        {8, "Yara's Vengeance", "A burst of searing acid sprays at you!"},
        {9, "Dragonbite", "A large, toothy steel trap snaps upon your legs!"},
        {10, "Sublime Armageddon", "A shower of bomblets rain down around you!"},
    };
    // Each kind is read both by indexing and through the accessor, so for kinds inside the table
    // the accessor is expected to return the table entry unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Trap_Name[static_cast<size_t>(c.kind)], c.name);
        EXPECT_EQ(Trap_Description[static_cast<size_t>(c.kind)], c.description);
        EXPECT_EQ(Trap_Name_Of(c.kind), c.name);
        EXPECT_EQ(Trap_Description_Of(c.kind), c.description);
    }
    for (int32_t kind = 1; kind <= 10; ++kind) {
        EXPECT_FALSE(Trap_Name[static_cast<size_t>(kind)].empty()) << kind;
        EXPECT_EQ(Trap_Description[static_cast<size_t>(kind)].back(), '!') << kind;
    }
}

TEST_F(TrapLockTexts, LockSpotChecks) {
    // Fourteen entries: the empty text at 0 and the locks 1 to 13.
    ASSERT_EQ(Lock_Name.size(), 14u);
    const struct {
        int32_t kind;
        const char* name;
    } cases[] = {
        {0, ""},
        {1, "a rusted, damaged lock"},
        {4, "a somewhat good brass lock"},
        {7, "an excellent Dwarven-steel lock"},
        {8, "a superior Dwarvish-steel lock"},
        {10, "a wondrous lock of unknown design"},
        {11, "an unlockable lock. The mechanism has been melted and permanently fused"},
        {12, "a magickally bound lock. It can only be released via a spell or designated key"},
        {13, "a combination lock that cannot be picked. A proper code is needed to release it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Lock_Name[static_cast<size_t>(c.kind)], c.name);
        EXPECT_EQ(Lock_Name_Of(c.kind), c.name);
    }
    // The sentences add the final full stop: no name may end in one, and only 11 to 13 hold one.
    for (int32_t kind = 1; kind <= 13; ++kind) {
        SCOPED_TRACE(kind);
        const std::string& name = Lock_Name[static_cast<size_t>(kind)];
        ASSERT_FALSE(name.empty());
        EXPECT_NE(name.back(), '.');
        // The full stop must appear exactly for kinds 11 to 13, whose names hold a second
        // sentence; kind 10 has none and kind 11 has one.
        EXPECT_EQ(name.find('.') != std::string::npos, kind >= 11);
    }
}

TEST_F(TrapLockTexts, KindsOutsideTheTablesHaveNoText) {
    // Kinds 11 to 13 are locks but no traps.
    for (const int32_t kind : {INT32_MIN, -1, 11, 13, 14, 255, INT32_MAX}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Trap_Name_Of(kind), "");
        EXPECT_EQ(Trap_Description_Of(kind), "");
        EXPECT_EQ(Lock_Name_Of(kind).empty(), kind < 1 || kind > 13);
    }
}

TEST_F(TrapLockTexts, SprungLineUpperCasesTheName) {
    EXPECT_EQ(Trap_Sprung_Text(4), "A trap has been sprung: BIXBY'S NOXIOUS CLOUD");
    EXPECT_EQ(Trap_Sprung_Text(6), "A trap has been sprung: THIEVES' SURPRISE");
    EXPECT_EQ(Trap_Sprung_Text(10), "A trap has been sprung: SUBLIME ARMAGEDDON");
    // Kind 42 has no name, so the line ends with the prefix and its trailing space.
    EXPECT_EQ(Trap_Sprung_Text(42), "A trap has been sprung: ");
}

TEST_F(TrapLockTexts, DisarmQuestionOnObjectAndFloor) {
    // The markup characters ^, * and | are kept exactly. The boolean chooses the object or floor
    // opening, and the chance is printed as given, followed by a percent sign.
    EXPECT_EQ(Disarm_Question_Text(4, true, 37),
              "^This ^object ^is ^trapped! ||*Trap *Name: Bixby's Noxious Cloud |*Chance *of *successful "
              "*disarm: 37% ||Are you sure you want to attempt to disarm this trap?");
    EXPECT_EQ(Disarm_Question_Text(4, false, 37),
              "^The ^floor ^is ^trapped! ||*Trap *Name: Bixby's Noxious Cloud |*Chance *of *successfull "
              "*disarm: 37% ||Are you sure you want to attempt to disarm this trap?");
    // Only the text from the name to the chance is searched for, so other traps are checked
    // without repeating the whole question.
    EXPECT_NE(Disarm_Question_Text(1, true, 1).find("Steam Bath |*Chance *of *successful *disarm: 1% ||"),
              std::string::npos);
    EXPECT_NE(Disarm_Question_Text(10, false, 99).find("Sublime Armageddon |*Chance *of *successfull *disarm: 99% ||"),
              std::string::npos);
}

TEST_F(TrapLockTexts, LockedLineAndPickQuestion) {
    // The full stop is added here, which is why names end without one. For kind 11 the name's
    // inner full stop stays, and the sentence closes with a second one.
    EXPECT_EQ(Locked_Text(1), "[LOCKED] This object is secured with a rusted, damaged lock.");
    EXPECT_EQ(Locked_Text(11),
              "[LOCKED] This object is secured with an unlockable lock. The mechanism has been melted and "
              "permanently fused.");
    EXPECT_EQ(Locked_Text(12),
              "[LOCKED] This object is secured with a magickally bound lock. It can only be released via a "
              "spell or designated key.");
    // The lock rating printed is the kind itself, here 5, and the runs of spaces around it are
    // part of the expected text.
    EXPECT_EQ(Pick_Question_Text(5, 37),
              "This object is secured with a good iron lock and you have lockpicks in your inventory. ||"
              "       *Lock *Rating: 5      *Chance *to *pick: 37% ||Do you want to attempt to pick this lock?");
    EXPECT_EQ(Pick_Question_Text(10, 1),
              "This object is secured with a wondrous lock of unknown design and you have lockpicks in your "
              "inventory. ||       *Lock *Rating: 10      *Chance *to *pick: 1% ||Do you want to attempt to "
              "pick this lock?");
}

// Each name is given in double quotes; kind 0 and kinds outside a table give None. Kind 11 gives a
// lock name but a None trap, since traps end at 10.
TEST_F(TrapLockTexts, BestLockAndTrapForTheStatisticsScreens) {
    const struct {
        int32_t stat;
        const char* lock;
        const char* trap;
    } cases[] = {
        {0, "None", "None"},
        {1, "\"a rusted, damaged lock\"", "\"Steam Bath\""},
        {4, "\"a somewhat good brass lock\"", "\"Bixby's Noxious Cloud\""},
        {10, "\"a wondrous lock of unknown design\"", "\"Sublime Armageddon\""},
        // Values only a damaged saved game can hold.
        {11, "\"an unlockable lock. The mechanism has been melted and permanently fused\"", "None"},
        {14, "None", "None"},
        {-3, "None", "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stat);
        EXPECT_EQ(Best_Lock_Text(c.stat), c.lock);
        EXPECT_EQ(Best_Trap_Text(c.stat), c.trap);
    }
}

// Reset empties every entry. Two Init calls in a row are expected to give the same texts as one,
// which trap 7 and the start of lock 13 check.
TEST_F(TrapLockTexts, ResetEmptiesAndInitRestores) {
    Reset_Trap_Lock_Texts();
    for (const auto& s : Trap_Name) EXPECT_EQ(s, "");
    for (const auto& s : Trap_Description) EXPECT_EQ(s, "");
    for (const auto& s : Lock_Name) EXPECT_EQ(s, "");
    Init_Trap_Lock_Texts();
    Init_Trap_Lock_Texts();
    EXPECT_EQ(Trap_Name[7], "Wicked Sunrise");
    EXPECT_EQ(Lock_Name[13].substr(0, 22), "a combination lock tha");
}

}  // namespace
