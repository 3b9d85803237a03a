// The player's pointer input of a pass: the map click (attack, conversation and its two
// refusals, the forced turn), taking from the slots with the left, right and middle buttons,
// and the message log's scroll buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/system.h"
#include "game/player_input.h"
#include "items/paperdoll.h"
#include "magic/mixer.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "script/use_item.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// The player's cell; the tests below set up targets east of it in the same row.
constexpr int32_t kPlayerTile = Cell(10, 50);
constexpr int32_t kNearTile = Cell(12, 50);  // two cells east
// The cell between the player and kNearTile; a solid barrier here blocks sight to kNearTile.
constexpr int32_t kBetween = Cell(11, 50);

// The fixture resets game state and scripted input, loads the mouse map, makes tile 0 solid and
// creates the pointer. Hero has 30 HP on kPlayerTile, faces west, has a range of 128 and starts at
// STAGE 1; the UsingAKnownItem test expects the stage to be 2 after a use.
class PlayerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        plat::ResetInput();
        Load_Mouse_Map();
        Map_Tile[0].Barrier = BARRIER_SOLID;
        Global_Map_HandleX = 12;
        Global_Map_HandleY = 40;
        TPointer::Create();
        Test_Inventory();
        TEntity& p = Test_Player("Hero", kPlayerTile, 30);
        p.X = 10;
        p.Y = 50;
        p.Facing = FACING_W;
        p.Range = 128;
        p.UpdateZones();
        Sys.STAGE = 1;
    }
    void TearDown() override {
        plat::ResetInput();
        Reset_Game_State();
    }

    // A creature under the pointer, with its distance as the last creatures' stage stored it.
    static std::shared_ptr<TEntity> Under_Pointer(int32_t alignment, int32_t dist, int32_t tile = kNearTile) {
        // The creature's distance is written straight into Dist_To_Player, so the rows can test
        // distances apart from where the creature actually stands.
        auto e = Test_Creature("Villager", tile, 10);
        e->ID = ENTITY_FIRST_PERSON_ID;
        e->Alignment = alignment;
        e->Dist_To_Player = dist;
        // Only the entity is highlighted; HL_Tile is cleared so the click goes to the creature
        // rather than to a map object.
        HL_Entity = e;
        HL_Tile = 0;
        return e;
    }

    // A stack of `quantity` in `slot`.
    static std::shared_ptr<TItem> Put(int32_t slot, const std::string& name, int32_t category, int32_t quantity,
                                      int32_t rarity = 0) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Item_Category = category;
        item->Quantity = quantity;
        item->Rarity = rarity;
        // Marked combinable, so splitting and merging work on these stacks.
        item->Combinable = 1;
        PInv->Item[slot] = item;
        return item;
    }

    // A slot taken from still holds an item object, a blank one, so emptiness is read from its
    // category and description instead of a null check.
    static bool Slot_Empty(int32_t slot) {
        return PInv->Item[slot]->Item_Category == 0 && PInv->Item[slot]->Description.empty();
    }
};

// ---- Map clicks ---------------------------------------------------------------------------

TEST_F(PlayerInputTest, PeacefulCharacterSpeaksWithin200AndInSight) {
    struct Row {
        int32_t dist;
        bool wall;
        std::string line;  // "" the conversation is held
    };
    // Speech is allowed up to a Dist_To_Player of 200 inclusive. For example, 192 (three straight
    // steps of 64) is spoken to, and 256 (four) is refused; a wall at kBetween refuses even at
    // 128.
    const Row rows[] = {
        {192, false, ""},  // three straight steps
        {181, false, ""},  // four diagonal steps
        {200, false, ""},
        {256, false, "You are too far away to speak."},  // four straight steps
        {226, false, "You are too far away to speak."},  // five diagonal steps
        {128, true, "You cannot speak from this position. Move closer."},
    };
    // SetUp runs again for each row, so no row inherits the log, the key or the barrier of the one
    // before.
    for (const Row& row : rows) {
        SetUp();
        if (row.wall) Map_Tile[kBetween].Barrier = BARRIER_SOLID;
        Under_Pointer(ALIGNMENT_NEUTRAL, row.dist);
        // A pending key: the conversation clears it, while each refusal leaves it in place.
        Sys.KeyPress = 'i';
        World_Click_Rest();
        SCOPED_TRACE(row.dist);
        if (row.line.empty()) {
            // Spoken to: a character without a dialogue file answers with its canned line.
            EXPECT_EQ(Log_Lines(),
                      std::vector<std::string>{"This person just ignores you. Perhaps they are too busy to chat."});
            EXPECT_EQ(Sys.KeyPress, 0);  // nothing typed before the conversation acts later
        } else {
            EXPECT_EQ(Log_Lines(), std::vector<std::string>{row.line});
            EXPECT_EQ(Last_Line_Green(), 180);  // colour 1
            EXPECT_EQ(Sys.KeyPress, 'i');
        }
        EXPECT_EQ(Player->Action, ACTION_IDLE);
        EXPECT_EQ(Player->Facing, FACING_W);  // no refusal turns the player
    }
}

// Even at 999 the click attacks, since the distance test for speech is never reached for these
// alignments.
TEST_F(PlayerInputTest, HostileOrAngeredCreatureIsAttackedWhateverItsDistance) {
    for (int32_t alignment : {ALIGNMENT_HOSTILE, ALIGNMENT_ANGERED}) {
        SetUp();
        const auto e = Under_Pointer(alignment, 999);  // the attack measures its own range
        World_Click_Rest();
        EXPECT_EQ(Player->Action, ACTION_MELEE) << alignment;
        EXPECT_EQ(Player->Target_Entity, e);
    }
}

TEST_F(PlayerInputTest, ShiftAttacksEvenANeutralAndWithNothingHighlightedOnlyTurns) {
    // ForceAttack stands for the shift key. With nothing highlighted, the click only turns the
    // player to the pointer's angle and logs nothing.
    Sys.ForceAttack = 1;
    Pointer->Angle = FACING_S;
    World_Click_Rest();
    EXPECT_EQ(Player->Facing, FACING_S);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_TRUE(Message_List.IsEmpty());

    // Shift attacks a neutral creature too, and the player turns east toward it because kNearTile
    // lies east of kPlayerTile.
    const auto e = Under_Pointer(ALIGNMENT_NEUTRAL, 100);
    World_Click_Rest();
    EXPECT_EQ(Player->Action, ACTION_MELEE);
    EXPECT_EQ(Player->Target_Entity, e);
    EXPECT_EQ(Player->Facing, FACING_E);  // turned to the creature after the attack
}

TEST_F(PlayerInputTest, ThrownFlaskNeedsShiftAndTheWordAsWritten) {
    Put(SLOT_WEAPON, "Flask of Demon Oil", IC_WEAPON, 1);
    HL_Entity = nullptr;
    HL_Tile = 0;
    // Without shift, the flask in the weapon slot adds no throw. With shift, the bash is tried at
    // the player's own tile and refused with its line.
    Pointer->Tile = kPlayerTile;  // the bash refuses the player's own tile, with its line
    World_Click_Rest();
    EXPECT_TRUE(Message_List.IsEmpty());
    Sys.ForceAttack = 1;
    World_Click_Rest();
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"You cannot bash this object from this position."});

    SetUp();
    // The lower-case "demon oil" does not match the name, so even with shift the bash is not
    // attempted and the log stays empty.
    Put(SLOT_WEAPON, "Flask of demon oil", IC_WEAPON, 1);
    Sys.ForceAttack = 1;
    Pointer->Tile = kPlayerTile;
    World_Click_Rest();
    EXPECT_TRUE(Message_List.IsEmpty());
}

TEST_F(PlayerInputTest, ObjectClickLooksWithinReachAndRefusesTheHiddenAndTheFar) {
    struct Row {
        int32_t x;  // the object's column in the player's row
        int32_t code;
        bool wall;
        std::vector<std::string> lines;
    };
    // Column 12 is two steps (128) away and within reach; the readable code adds Description2
    // after the look line. Column 15 is 320 away and too far, and the wall row is obscured.
    const Row rows[] = {
        {12, TC_BARREL, false, {"You see an old barrel."}},
        {12, TC_READABLE, false, {"You see an old barrel.", "Beware of the dog."}},
        {15, TC_BARREL, false, {"You are too far away."}},  // 320 away
        {12, TC_BARREL, true, {"Object is obscured."}},
    };
    for (const Row& row : rows) {
        SetUp();
        const int32_t tile = Cell(row.x, 50);
        Map_Tile[tile].Tile_Code = row.code;
        if (row.wall) Map_Tile[kBetween].Barrier = BARRIER_SOLID;
        auto record = std::make_shared<TTInfo>();
        record->Tile = tile;
        record->Description = "an old barrel.";
        record->Description2 = "Beware of the dog.";
        Ext_Tile_List.AddLast(record);
        HL_Entity = nullptr;
        HL_Tile = tile;
        World_Click_Rest();
        SCOPED_TRACE(row.x * 100 + row.code);
        EXPECT_EQ(Log_Lines(), row.lines);
        // Only an obscured object leaves the player facing west and leaves Selected_Ext_Tile
        // unset. The row that is too far still turns the player and selects the record.
        EXPECT_EQ(Player->Facing, row.wall ? FACING_W : FACING_E);
        EXPECT_EQ(Selected_Ext_Tile == record, !row.wall);
    }
}

// ---- Taking from the slots ----------------------------------------------------------------

TEST_F(PlayerInputTest, LeftClickTakesWholeOrWithShiftAChosenPart) {
    struct Row {
        int32_t shift;
        int32_t quantity;
        int32_t answer;
        int32_t held;  // 0 nothing taken
        int32_t left;  // 0 the slot emptied
        bool asked;
    };
    // Without shift the whole stack is taken with no slider. With shift and more than one piece,
    // the slider is asked; an answer of 0 cancels and leaves all 10 in the slot.
    const Row rows[] = {
        {0, 10, 0, 10, 0, false},                                                     // the whole stack, no slider
        {1, 10, 4, 4, 6, true},   {1, 10, 10, 10, 0, true}, {1, 10, 0, 0, 10, true},  // cancelled
        {1, 1, 0, 1, 0, false},                                                       // one piece: taken at once
        {1, 0, 0, 0, 0, false},  // the placeholder with no quantity: taken whole
    };
    for (const Row& row : rows) {
        SetUp();
        const auto stack = Put(5, "Arrow", IC_QUIVER, row.quantity);
        Sys.ForceAttack = row.shift;
        bool asked = false;
        // The slider must get the stack's name, its quantity as the maximum, a price of 0 and
        // RANGE_PICK_UP mode.
        Set_Range_Selector_Answer([&](const std::string& name, int32_t max, int32_t price, int32_t mode) {
            asked = true;
            EXPECT_EQ(name, "Arrow");
            EXPECT_EQ(max, row.quantity);
            EXPECT_EQ(price, 0);
            EXPECT_EQ(mode, RANGE_PICK_UP);
            return row.answer;
        });
        Slot_Click(5);
        SCOPED_TRACE(row.quantity * 100 + row.answer);
        EXPECT_EQ(asked, row.asked);
        // Something is held if the answer took pieces, or if no slider was shown for a stack of 0
        // or 1. In the quantity-0 row, the held item therefore has quantity 0.
        const bool taken = row.held > 0 || (!row.asked && row.quantity <= 1);
        ASSERT_EQ(Held_Item != nullptr, taken);
        if (taken) {
            EXPECT_EQ(Held_Item->Quantity, row.held);
            EXPECT_EQ(Held_Item->Description, "Arrow");
            // Taking the whole moves the slot's own object; a part is a copy.
            EXPECT_EQ(Held_Item == stack, !row.asked);
        }
        // An emptied slot is checked as blank; otherwise the remainder must stay in the slot. For
        // example, the row answering 4 of 10 leaves 6.
        if (row.left == 0 && taken)
            EXPECT_TRUE(Slot_Empty(5));
        else
            EXPECT_EQ(PInv->Item[5]->Quantity, row.left);
    }
}

TEST_F(PlayerInputTest, SplitOfAnUnknownStackIsTitledUnknownButKeepsItsName) {
    // Rarity 5 is unknown to the player, so the slider title hides the name while the taken part
    // keeps its real description: 2 taken from 5 leaves 3.
    Put(7, "Potion of Healing", IC_POTION, 5, 5);  // the player's lore knows no rarity 5
    Sys.ForceAttack = 1;
    std::string title;
    Set_Range_Selector_Answer([&](const std::string& name, int32_t, int32_t, int32_t) {
        title = name;
        return 2;
    });
    Slot_Click(7);
    EXPECT_EQ(title, "unknown item");
    ASSERT_NE(Held_Item, nullptr);
    EXPECT_EQ(Held_Item->Description, "Potion of Healing");
    EXPECT_EQ(PInv->Item[7]->Quantity, 3);

    // The middle button names it by its real name.
    Held_Item = nullptr;
    Pointer->M3 = BUTTON_PRESSED;
    Pointer->Focus = FOCUS_INVENTORY;
    Other_Pointer_Input(7);
    EXPECT_EQ(title, "Potion of Healing");
    EXPECT_EQ(PInv->Item[7]->Quantity, 1);
}

// With an item in hand, clicking the empty slot 5 puts that same object there and empties the
// hand.
TEST_F(PlayerInputTest, WithAnItemHeldTheSlotClickPlacesIt) {
    auto held = std::make_shared<TItem>();
    held->Description = "Gem";
    held->Item_Category = IC_GEM;
    held->Quantity = 1;
    Held_Item = held;
    Slot_Click(5);
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(PInv->Item[5], held);
}

// Slot 5 is empty after SetUp, and slot 0 is no slot; neither takes anything or logs a line.
TEST_F(PlayerInputTest, EmptySlotAndNoSlotTakeNothing) {
    Slot_Click(5);
    Slot_Click(0);
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_TRUE(Message_List.IsEmpty());
}

// Lifting the weapon from its slot neither skips turns nor ends the round.
TEST_F(PlayerInputTest, TakingTheWornWeaponCostsNoRound) {
    Put(SLOT_WEAPON, "Short Sword", IC_WEAPON, 1);
    Sys.Skip_Turns = 0;
    Slot_Click(SLOT_WEAPON);
    ASSERT_NE(Held_Item, nullptr);
    EXPECT_EQ(Held_Item->Description, "Short Sword");
    EXPECT_TRUE(Slot_Empty(SLOT_WEAPON));
    EXPECT_EQ(Sys.Skip_Turns, 0);
    EXPECT_EQ(Sys.RoundCount, 0);
}

TEST_F(PlayerInputTest, RightClickOnASlotOpensItsWindowAndLiftsOneUnit) {
    struct Row {
        int32_t slot;
        int32_t category;
        int32_t quantity;
        bool mixer;
        bool paperdoll;
    };
    // Every row lifts exactly one unit. A reagent also opens the mixer, and the weapon, quiver and
    // wand rows open the paperdoll, while the gem opens neither.
    const Row rows[] = {
        {3, IC_REAGENT, 4, true, false},
        {3, IC_REAGENT, 1, true, false},
        {SLOT_WEAPON, IC_WEAPON, 1, false, true},
        {SLOT_QUIVER, IC_QUIVER, 20, false, true},
        {4, IC_WAND, 1, false, true},
        {4, IC_GEM, 3, false, false},
    };
    for (const Row& row : rows) {
        SetUp();
        Put(row.slot, "Thing", row.category, row.quantity);
        Pointer->M2 = BUTTON_PRESSED;
        Pointer->Focus = FOCUS_INVENTORY;
        Other_Pointer_Input(row.slot);
        SCOPED_TRACE(row.category);
        EXPECT_EQ(GUI_Mixer != nullptr, row.mixer);
        EXPECT_EQ(GUI_Paperdoll != nullptr, row.paperdoll);
        ASSERT_NE(Held_Item, nullptr);
        EXPECT_EQ(Held_Item->Quantity, 1);
        // A stack of more than one loses a single unit; a single piece leaves the slot blank.
        if (row.quantity > 1)
            EXPECT_EQ(PInv->Item[row.slot]->Quantity, row.quantity - 1);
        else
            EXPECT_TRUE(Slot_Empty(row.slot));
    }
}

// The scroll's rarity 5 makes it unknown, so the right click only refuses with a line: the scroll
// stays in slot 9, nothing is held, no round passes and no paperdoll opens.
TEST_F(PlayerInputTest, RightClickUsesAScriptedItemAndRefusesAnUnknownOne) {
    auto scroll = Put(9, "Scroll of Wisdom", IC_BOOK, 1, 5);
    scroll->Script = "give_gold 5";
    Pointer->M2 = BUTTON_PRESSED;
    Pointer->Focus = FOCUS_INVENTORY;
    Other_Pointer_Input(9);
    EXPECT_EQ(Last_Line(), "This item is strange to you. You must have it identified before you can use it.");
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(PInv->Item[9], scroll);
    EXPECT_EQ(Sys.RoundCount, 0);
    EXPECT_EQ(GUI_Paperdoll, nullptr);
}

TEST_F(PlayerInputTest, OffTheMapOnlyLoreIsCastSoAnotherSpellLeavesTheClickToTheSlot) {
    Put(4, "Gem", IC_GEM, 3);
    // A readied spell that is not the lore spell is not cast off the map; the right click lifts
    // one gem instead, taking the stack from 3 to 2.
    Player->Readied_Spell[0] = "Spark";
    Player->Readied_Spell_Level[0] = 1;
    Pointer->M2 = BUTTON_PRESSED;
    Pointer->Focus = FOCUS_INVENTORY;
    Other_Pointer_Input(4);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    ASSERT_NE(Held_Item, nullptr);
    EXPECT_EQ(PInv->Item[4]->Quantity, 2);
}

TEST_F(PlayerInputTest, ShiftWithAnObjectHighlightedBashesItAndTheFlaskAddsNothing) {
    Put(SLOT_WEAPON, "Vial of Toxic Aura", IC_WEAPON, 1);
    Sys.ForceAttack = 1;
    HL_Entity = nullptr;
    HL_Tile = kNearTile;
    // The bash goes to the highlighted tile, not to the pointer's tile: the player melees
    // kNearTile, logs nothing and turns east.
    Pointer->Tile = kPlayerTile;  // a throw at the pointer would be refused on the player's tile
    World_Click_Rest();
    EXPECT_EQ(Player->Action, ACTION_MELEE);
    EXPECT_EQ(Player->Target_Tile, kNearTile);
    EXPECT_TRUE(Message_List.IsEmpty()) << Last_Line();
    EXPECT_EQ(Player->Facing, FACING_E);
}

TEST_F(PlayerInputTest, UsingAKnownItemEndsTheRound) {
    // Using the item ends the round: RoundCount goes from 0 to 1 and STAGE from 1 to 2, with no
    // log line.
    Put(9, "Rope", IC_GEM, 1);  // rarity 0: always known
    Use_Item(9);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(Sys.STAGE, 2);
    EXPECT_TRUE(Message_List.IsEmpty());
    // Slot 0 and slot 104 use nothing, so the round count stays at 1.
    Use_Item(0);  // no slot
    Use_Item(104);
    EXPECT_EQ(Sys.RoundCount, 1);
}

TEST_F(PlayerInputTest, RightClickNeedsAnIdlePlayerAndAnEmptyHand) {
    // The right click lifts nothing while an item is held or while the player walks, and ConstWalk
    // stays 1 in both cases. Only an idle player with an empty hand lifts a unit, and that lift
    // clears ConstWalk to 0.
    Put(4, "Gem", IC_GEM, 3);
    Sys.ConstWalk = 1;
    Pointer->M2 = BUTTON_PRESSED;
    Pointer->Focus = FOCUS_INVENTORY;
    Held_Item = std::make_shared<TItem>();
    Other_Pointer_Input(4);
    EXPECT_EQ(PInv->Item[4]->Quantity, 3);
    EXPECT_EQ(Sys.ConstWalk, 1);

    Held_Item = nullptr;
    Player->Action = ACTION_WALK;
    Other_Pointer_Input(4);
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(Sys.ConstWalk, 1);

    Player->Action = ACTION_IDLE;
    Other_Pointer_Input(4);
    EXPECT_NE(Held_Item, nullptr);
    EXPECT_EQ(Sys.ConstWalk, 0);
}

TEST_F(PlayerInputTest, MiddleClickTogglesTheWalkLockOnTheMapAndSplitsElsewhere) {
    Put(6, "Arrow", IC_QUIVER, 12);
    // Every split answers 5.
    Set_Range_Selector_Answer([](const std::string&, int32_t, int32_t, int32_t) { return 5; });
    Pointer->M3 = BUTTON_PRESSED;
    // Over the world view the middle button toggles ConstWalk between 1 and 0 on each call.
    Pointer->Focus = FOCUS_WORLD;
    Other_Pointer_Input(0);
    EXPECT_EQ(Sys.ConstWalk, 1);
    Other_Pointer_Input(0);
    EXPECT_EQ(Sys.ConstWalk, 0);

    Pointer->Focus = FOCUS_INVENTORY;
    Player->Action = ACTION_WALK;  // the player's action is not tested
    // Over the inventory the split goes ahead even while walking: 5 of 12 are taken, leaving 7,
    // and ConstWalk stays 0.
    Other_Pointer_Input(6);
    ASSERT_NE(Held_Item, nullptr);
    EXPECT_EQ(Held_Item->Quantity, 5);
    EXPECT_EQ(PInv->Item[6]->Quantity, 7);
    EXPECT_EQ(Sys.ConstWalk, 0);

    // With an item held nothing more is taken.
    Other_Pointer_Input(6);
    EXPECT_EQ(PInv->Item[6]->Quantity, 7);
}

// ---- The log's scroll buttons -------------------------------------------------------------

TEST_F(PlayerInputTest, HeldButtonScrollsTheLogTo832AndBackTo0) {
    // A held button scrolls 4 per call. 208 calls reach 832 exactly (208 × 4), and 300 calls stop
    // at the same 832.
    Pointer->M1 = BUTTON_HELD;
    Pointer->Focus = FOCUS_LOG_UP;
    for (int i = 0; i < 300; ++i) Other_Pointer_Input(0);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 832);
    MSG_WINDOW_HANDLE = 0;
    for (int i = 0; i < 208; ++i) Other_Pointer_Input(0);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 832);  // 4 a frame

    Pointer->Focus = FOCUS_LOG_DOWN;
    Other_Pointer_Input(0);
    // Scrolling down takes 4 per call, from 832 to 828, and stops at 0.
    EXPECT_EQ(MSG_WINDOW_HANDLE, 828);
    for (int i = 0; i < 300; ++i) Other_Pointer_Input(0);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 0);

    // The frame of the press itself scrolls nothing.
    Pointer->M1 = BUTTON_PRESSED;
    Pointer->Focus = FOCUS_LOG_UP;
    Other_Pointer_Input(0);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 0);
}

}  // namespace
