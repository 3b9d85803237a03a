// The pointer's part of the player's blows and casts: what the pointer hands the rules, and what
// the action does with the pointer around them.
#include "game/player_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kActorTile = Cell(10, 50);
constexpr int32_t kTargetTile = Cell(12, 50);  // two cells east: 128 map pixels

class PlayerActionsTest : public ::testing::Test {
protected:
    std::string box_text;

    void SetUp() override {
        Reset_Game_State();
        box_text.clear();
        Load_Mouse_Map();
        Map_Tile[0].Barrier = BARRIER_SOLID;
        Global_Map_HandleX = 12;
        Global_Map_HandleY = 40;
        TPointer::Create();
        Pointer->Focus = FOCUS_WORLD;
        Test_Inventory();
        Set_MSGBox_Answer([this](const std::string& text, const std::string&, const std::string&) {
            box_text = text;
            return 1;
        });
        auto bless = std::make_shared<TSpell>();  // needs no target
        bless->Name = "Bless";
        bless->Realm = 2;
        bless->Difficulty = 1;
        Master_Spell[1] = bless;

        Player = std::make_shared<TEntity>();
        Player->Set_Tile(kActorTile);
        Player->Action = ACTION_IDLE;
        Player->Facing = FACING_W;
        Player->Range = 128;
        Player->Current_MP = 100;
        Player->NET_SKILL[SKILL_ARCANE_DIVINATION] = 40;
        Player->NET_ATT[ATT_STRENGTH] = 30;
        Player->UpdateZones();
    }
    void TearDown() override { Reset_Game_State(); }

    // The pointer's buttons as a press leaves them.
    static void Press() { Pointer->M1 = Pointer->M2 = Pointer->M3 = BUTTON_PRESSED; }
    static bool Buttons_Cleared() { return Pointer->M1 == 0 && Pointer->M2 == 0 && Pointer->M3 == 0; }

    static void Wield(const std::string& name, int32_t skill = SKILL_WEAPON_THROWN) {
        auto w = std::make_shared<TItem>();
        w->Item_Category = IC_WEAPON;
        w->Skill_Req = skill;
        w->Description = name;
        PInv->Item[SLOT_WEAPON] = w;
    }
};

TEST_F(PlayerActionsTest, LoreItemCentreUnderThePointer) {
    GUI_Inventory.x = 100;
    GUI_Inventory.y = 200;
    struct Row {
        int32_t focus, x, y;
        int32_t centre_x, centre_y;
    };
    const Row rows[] = {
        {FOCUS_INVENTORY, 100 + 3 * 50 + 17, 200 + 50 + 49, 275, 275},  // column 3, row 1
        {FOCUS_INVENTORY, 100, 200, 125, 225},                          // the grid's corner
        {SLOT_FIRST_BELT, 0, 0, 741, 661},                              // the belt's first box
        {SLOT_FIRST_BELT + 2, 0, 0, 863, 661},
        {SLOT_LAST_BELT, 0, 0, 985, 723},
        {SLOT_FIRST_BELT + 5, 0, 0, 741, 723},  // the second row begins
        {FOCUS_WORLD, 300, 300, 0, 0},          // off the grid and belt
    };
    for (const Row& row : rows) {
        const TScreenPoint c = Lore_Item_Centre(row.focus, row.x, row.y);
        EXPECT_EQ(c.x, row.centre_x) << row.focus;
        EXPECT_EQ(c.y, row.centre_y) << row.focus;
    }
}

TEST_F(PlayerActionsTest, CastOverTheSpellBookDoesNothing) {
    Pointer->Focus = FOCUS_SPELL_BOOK;
    Sys.CombatMode = COMBAT_PARRY;  // even parry is not reported over the book
    Press();
    Player_Cast("Bless", 1, 0);
    EXPECT_EQ(Player->Casting_Spell, nullptr);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Message_List.Count(), 0);
    EXPECT_FALSE(Buttons_Cleared());
}

TEST_F(PlayerActionsTest, CastHandsTheRuleThePointersAimAndDropsTheHighlight) {
    HL_Tile = kTargetTile;
    Press();
    Player_Cast("Bless", 1, 0);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_EQ(HL_Tile, 0);  // a spell without a target forgets the highlight
    EXPECT_EQ(HL_Entity, nullptr);
    EXPECT_FALSE(Buttons_Cleared());  // a cast that starts leaves the buttons
}

TEST_F(PlayerActionsTest, RefusedCastClearsTheButtonsAndExplainsTheWeightInABox) {
    Player->NET_ATT[ATT_STRENGTH] = 14;  // a limit of 4 pounds
    auto mace = std::make_shared<TItem>();
    mace->Description = "Mace";
    mace->Weight = 4.5f;
    PInv->Item[SLOT_WEAPON] = mace;
    Sys.EntityNearPlayer = 1;
    Press();
    Player_Cast("Bless", 1, 0);
    EXPECT_EQ(Player->Casting_Spell, nullptr);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(box_text,
              "Due to the somatic requirements of casting a spell and your current ^Strength, you are able "
              "to only hold ^4 ^pounds while casting. Remove items from your &Weapon, &Shield, or "
              "&Gauntlets slots before casting again. ||Note: this limitation is imposed only when "
              "hostile creatures are near.");
    EXPECT_TRUE(Buttons_Cleared());

    // Refused for another reason: no box, the buttons cleared all the same.
    SetUp();
    Player->Current_MP = 0;
    Press();
    Player_Cast("Bless", 6, 0);
    EXPECT_EQ(Player->Casting_Spell, nullptr);
    EXPECT_EQ(box_text, "");
    EXPECT_FALSE(Buttons_Cleared());  // lack of mana is reported but leaves the pointer

    SetUp();
    Pointer->Focus = FOCUS_INVENTORY;  // away from the world view: refused silently
    Press();
    Player_Cast("Bless", 1, 0);
    EXPECT_EQ(Player->Casting_Spell, nullptr);
    EXPECT_EQ(Message_List.Count(), 0);
    EXPECT_TRUE(Buttons_Cleared());
}

TEST_F(PlayerActionsTest, AttackClearsTheButtonsOnceTheBlowStarts) {
    auto rat = std::make_shared<TEntity>();
    rat->Set_Tile(kTargetTile);
    rat->Name = "Giant Rat";
    rat->Action = ACTION_IDLE;
    Press();
    Sys.CombatMode = COMBAT_PARRY;
    Player_Attack(rat);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_FALSE(Buttons_Cleared());

    Sys.CombatMode = 0;
    Player_Attack(rat);
    EXPECT_EQ(Player->Action, ACTION_MELEE);
    EXPECT_TRUE(Buttons_Cleared());
}

TEST_F(PlayerActionsTest, BashClosesTheContainerAndKeepsTheAimHighlighted) {
    // An open container window is closed first, whatever follows.
    GUI_Container = std::make_shared<TContainer>();
    Sys.CombatMode = COMBAT_PARRY;
    HL_Tile = kTargetTile;
    Player_Bash_Highlighted();
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"You cannot bash an object while in Parry Mode!"});

    // With nothing highlighted an area weapon takes the tile under the pointer and highlights it.
    SetUp();
    Wield("Demon Oil");
    Pointer->Tile = kTargetTile;
    Player_Bash_Highlighted();
    EXPECT_EQ(HL_Tile, kTargetTile);
    EXPECT_EQ(Player->Target_Tile, kTargetTile);
    EXPECT_EQ(Player->Action, ACTION_RANGED);

    // Refused after aiming: the tile stays highlighted.
    SetUp();
    Wield("Demon Oil");
    Player->Range = 127;
    Pointer->Tile = kTargetTile;
    Player_Bash_Highlighted();
    EXPECT_EQ(HL_Tile, kTargetTile);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Target is out of range!"});

    // Refused before aiming, or no area weapon: nothing is highlighted.
    SetUp();
    Wield("Demon Oil");
    Sys.CombatMode = COMBAT_PARRY;
    Pointer->Tile = kTargetTile;
    Player_Bash_Highlighted();
    EXPECT_EQ(HL_Tile, 0);
    SetUp();
    Wield("Short Sword", SKILL_WEAPON_SWORD);
    Pointer->Tile = kTargetTile;
    Player_Bash_Highlighted();
    EXPECT_EQ(HL_Tile, 0);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
}

}  // namespace
