/*
 * Checks the script keywords that take from or rename what the player holds, plus the crime and
 * disease marks, by running scripts through Parse_Script on a prepared player. SetUp puts one Rope
 * in slot 1, an Iron Helm of weight 4 in slot 81 and three Rope in slot 94, and names the first
 * key Old Key. It then derives the player's stats so that a drop in weight can be measured. Run
 * appends a msg (after) marker, so a log without that line shows the command ended the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

class ScriptInventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Ada", 5250, 40);
        Test_Inventory();
        Put(1, "Rope", 1);
        Put(81, "Iron Helm", 1)->Weight = 4.0f;
        Put(94, "Rope", 3);
        PInv->Keys[0] = "Old Key";
        Update_Stats(*Player);
    }
    void TearDown() override { Reset_Game_State(); }
    // Replaces whatever was in the slot with a fresh item of category 1 and returns it, so callers
    // can set more fields.
    std::shared_ptr<TItem> Put(size_t slot, const std::string& name, int32_t quantity) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Item_Category = 1;
        item->Quantity = quantity;
        PInv->Item[slot] = item;
        return item;
    }
    std::vector<std::string> Run(const std::string& script) {
        Message_List.Clear();
        Parse_Script(script + " msg (after)", 0, 0, 1);
        return Log_Lines();
    }
};

// Rope is in both slot 1 and slot 94, so the first removal must empty slot 1 and leave the stack
// of three alone.
TEST_F(ScriptInventoryTest, RemoveItemTakesTheLowestSlotOrEndsTheRun) {
    EXPECT_EQ(Run("remove_item (Rope)"),
              (std::vector<std::string>{"Rope has been removed from your inventory.", "after"}));
    EXPECT_EQ(PInv->Item[1]->Description, "");
    EXPECT_EQ(PInv->Item[94]->Quantity, 3);
    // A worn item leaves its slot and the derived values follow.
    const float before = Player->Current_Weight;
    EXPECT_EQ(Run("remove_item (Iron Helm)").front(), "Iron Helm has been removed from your inventory.");
    EXPECT_EQ(PInv->Item[81]->Description, "");
    // Only a lower weight is checked, because Update_Stats was run in SetUp and the helm weighed
    // 4.
    EXPECT_LT(Player->Current_Weight, before);
    // Not held, lower-cased, empty, or only on the key ring: no slot changes and the run ends.
    Put(1, "Torch", 1);
    // Each of these scripts leaves the log empty: the run ends before the marker, and slot 1 and
    // the key ring stay as they were.
    for (const char* script : {"remove_item (Lantern)", "remove_item iron", "remove_item", "remove_item (Old Key)"}) {
        EXPECT_TRUE(Run(script).empty()) << script;
        EXPECT_EQ(PInv->Item[1]->Description, "Torch") << script;
        EXPECT_EQ(PInv->Keys[0], "Old Key") << script;
    }
}

// Every case here must log nothing, because no msg follows. Slot 1 keeps Rope until the last case
// names it with a new name.
TEST_F(ScriptInventoryTest, RenameItemChangesOnlyTheNamedItem) {
    struct Case {
        const char* script;
        const char* slot1;
    } cases[] = {
        {"rename_item (Old Key) (New Key)", "Rope"},  // key ring only: no slot renamed
        {"rename_item (Rope)", "Rope"},               // the empty name past the end would free the slot
        {"rename_item (Lantern) (Lamp)", "Rope"},
        {"rename_item (Rope) (Frayed Rope)", "Frayed Rope"},
    };
    for (const Case& c : cases) {
        Message_List.Clear();
        Parse_Script(c.script, 0, 0, 1);
        EXPECT_TRUE(Log_Lines().empty()) << c.script;
        EXPECT_EQ(PInv->Item[1]->Description, c.slot1) << c.script;
    }
    EXPECT_EQ(PInv->Keys[0], "Old Key");
    EXPECT_TRUE(Run("remove_item (Rope)").front().rfind("Rope has", 0) == 0);  // the belt's rope now
    // The whole stack of three goes with one removal: the slot's description is emptied, not its
    // quantity lowered.
    EXPECT_EQ(PInv->Item[94]->Description, "");
}

TEST_F(ScriptInventoryTest, RemoveGoldAndRemove) {
    PInv->Gold = 10;
    // Removing 15 from 10 leaves -5, because the amount is not limited by what the player holds.
    Run("remove_gold 15");
    EXPECT_EQ(PInv->Gold, -5);
    // A negative amount gives gold back, so -5 brings the total up to 0.
    Run("remove_gold -5");
    EXPECT_EQ(PInv->Gold, 0);
    Message_List.Clear();
    // The third argument tells the keyword which slot ran the script. Each remove takes one from
    // slot 94, so 3 becomes 1.
    Parse_Script("remove remove", 0, 94, 1);
    EXPECT_EQ(PInv->Item[94]->Quantity, 1);
    // A script not run by an item has slot 0: "remove" changes nothing and the script goes on.
    EXPECT_EQ(Run("remove"), std::vector<std::string>{"after"});
    EXPECT_EQ(PInv->Item[1]->Quantity, 1);
    EXPECT_EQ(PInv->Item[94]->Quantity, 1);
}

}  // namespace

namespace {

TEST(ScriptStandingMarks, NoCrimeAndNoDisease) {
    Reset_Game_State();
    Test_Player("Ada", 5250, 40);
    Message_List.Clear();
    // Neither keyword takes an argument, so the 5 is read as the next keyword. no_disease marks
    // the cell the script runs at, 777.
    Parse_Script("no_crime 5 no_disease", 777, 0, 1);
    EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_NO_CRIME));
    EXPECT_TRUE(CheckBit(Map_Tile[777].Flag, TFLAG_NO_DISEASE));
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Did Not Find Script Keyword: 5"});
    Reset_Game_State();
}

// Each case sets hidden and unnoticed as given, and the crime mark must appear in every case but
// hidden-and-unnoticed.
TEST(ScriptStandingMarks, CommitCrimeUnlessHiddenAndUnheard) {
    const struct {
        bool hidden, unheard, marked;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}, {false, false, true}};
    for (const auto& c : cases) {
        Reset_Game_State();
        Test_Player("Ada", 5250, 40);
        Player->FLAG = 0;
        if (c.hidden) SetBit(Player->FLAG, EFLAG_HIDDEN);
        if (c.unheard) SetBit(Player->FLAG, EFLAG_UNNOTICED);
        // NO_CRIME is set in every case to show that it does not stop commit_crime from marking.
        SetBit(Player->FLAG, EFLAG_NO_CRIME);
        const int32_t before = Player->FLAG;
        Message_List.Clear();
        Parse_Script("commit_crime msg (after)", 0, 0, 1);
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME) != 0, c.marked) << c.hidden << c.unheard;
        EXPECT_EQ(Player->FLAG & ~(1 << EFLAG_CRIME), before);  // no other bit changes
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"after"});
    }
    Reset_Game_State();
}

}  // namespace
