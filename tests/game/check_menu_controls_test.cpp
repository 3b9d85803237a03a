// The interface bar's controls by focus code: the equipment configurations, the combat modes, the
// torch button, the key ring, the status icons, the automap panel and the log's wheel.
#include "game/check_menu_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/effect_texts.h"
#include "core/message_log.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"

namespace {

// Checks the bar's reaction to one pointer press at a time; every message box is recorded in
// boxes_ and answered with answer_.
class MenuControls : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Aldis", 5050, 20);
        Test_Inventory();
        TPointer::Create();
        Init_Effect_Texts();
        // The hook captures this, so a test can switch answer_ between presses; 1 accepts and 2
        // declines.
        Set_MSGBox_Answer([this](const std::string& text, const std::string&, const std::string&) {
            boxes_.push_back(text);
            return answer_;
        });
    }
    void TearDown() override { Reset_Game_State(); }
    // A left (button 1) or right (2) press on the focus code.
    static void Press(int32_t focus, int32_t button = 1, int32_t wheel = 0) {
        // The message list is cleared before each press, so Log_Lines holds only that press's
        // output, and every press must return 0.
        Pointer->Focus = focus;
        Pointer->M1 = button == 1 ? 1 : 0;
        Pointer->M2 = button == 2 ? 1 : 0;
        Pointer->Wheel = wheel;
        Message_List.Clear();
        EXPECT_EQ(Check_Menu_Controls(), 0);
    }
    // The skill requirement names the skill the weapon uses; the combat test sets skill 20 to
    // match.
    static std::shared_ptr<TItem> Named(const std::string& name, int32_t skill = 0) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Item_Category = 1;
        item->Skill_Req = skill;
        return item;
    }

    int32_t answer_ = 1;
    std::vector<std::string> boxes_;
};

// Focus codes 0 and 1 must log nothing.
TEST_F(MenuControls, TheWorldViewAndNothingAreLeftAlone) {
    for (const int32_t focus : {0, 1}) {
        Press(focus);
        EXPECT_TRUE(Log_Lines().empty());
    }
}

// Focus 20 is the swap button for configuration 1 and focus 41 stores it; entry 5 of the stored
// layout holds the weapon slot.
TEST_F(MenuControls, ConfigurationsAreStoredAndAsked) {
    // Not stored yet: the swap button explains.
    Press(20);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].find("*Set *Config *#1 button."), std::string::npos);
    // Stored with nothing worn: 13 times "EMPTY".
    Press(41);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"You have set equipment Configuration #1"});
    for (const std::string& entry : PInv->Layout[0]) EXPECT_EQ(entry, "EMPTY");
    // Over a stored one, answered No: kept, nothing logged.
    PInv->Item[SLOT_WEAPON] = Named("Long Sword");
    answer_ = 2;
    Press(41);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(boxes_.back(), "You already have an equipment preset for Configuration #1. Do you want to overwrite it?");
    EXPECT_EQ(PInv->Layout[0][5], "EMPTY");
    answer_ = 1;
    Press(41);
    EXPECT_EQ(PInv->Layout[0][5], "Long Sword");
    // Now the swap button asks no more.
    boxes_.clear();
    Press(20);
    EXPECT_TRUE(boxes_.empty());
}

// Focus 24 moves the mode from 0 through 1, 2 and 3 back to 0; the press can change the player's
// action, so it is set back to idle after each press.
TEST_F(MenuControls, CombatModesCycle) {
    Player->Action = ACTION_IDLE;
    struct Case {
        int32_t mode;
        std::string line;
    };
    PInv->Item[SLOT_WEAPON] = Named("Long Sword", 20);
    Player->NET_SKILL[20] = 5;
    const std::vector<Case> cases = {
        {1, "You are now in POWER combat mode. (-30% ToHit Ability, +30% Max Damage)"},
        {2, "You are now in FINESSE combat mode. (+30% ToHit Ability, -30% Max Damage)"},
        {3, "You are now in PARRY mode. (+5 Armor Rating, Cannot Attack)"},
        {0, "You are now in NORMAL combat mode."},
    };
    for (const Case& c : cases) {
        Player->SKILL[20] = 5;
        Player->NET_SKILL[20] = 5;
        Press(24);
        Player->Action = ACTION_IDLE;
        EXPECT_EQ(Sys.CombatMode, c.mode);
        EXPECT_TRUE(Log_Has_Line(c.line)) << c.line;
    }
    // Parry without a weapon: no benefit.
    PInv->Item[SLOT_WEAPON] = std::make_shared<TItem>();
    Sys.CombatMode = 2;
    Press(24);
    EXPECT_TRUE(Log_Has_Line("You are now in PARRY mode. NO defense benefit as you are not holding a weapon."));
    // Busy: ignored without a word.
    Player->Action = ACTION_IDLE + 1;
    Press(24);
    EXPECT_EQ(Sys.CombatMode, 3);
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(MenuControls, TorchButtonKeyRingAndStatusIcons) {
    PInv->Torches = 0;
    Press(12);
    EXPECT_EQ(Log_Lines().size(), 1u);
    EXPECT_EQ(Log_Lines()[0].rfind("You have no torches in your inventory.", 0), 0u);
    PInv->Torches = 3;
    PInv->Item[SLOT_SHIELD] = Named("Lantern");
    Press(12);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"You cannot equip a torch while holding a lantern."});
    // Throwing two of three away.
    Set_Range_Selector_Answer([](const std::string&, int32_t max, int32_t, int32_t mode) {
        EXPECT_EQ(mode, RANGE_TORCHES);
        EXPECT_EQ(max, 3);
        return 2;
    });
    Press(12, 2);
    EXPECT_EQ(PInv->Torches, 1);
    EXPECT_TRUE(Log_Has_Line("2 torches removed from inventory."));

    Press(17);
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"You look at your key ring:", "Your key ring is empty."}));
    // An empty ring is announced as empty; held keys are logged on one line, joined by " : ".
    PInv->Keys[0] = "Cellar Key";
    Press(17);
    EXPECT_EQ(Log_Lines().back(), "Cellar Key");
    PInv->Keys[1] = "Iron Key";
    PInv->Keys[2] = "Bone Key";
    Press(17);
    EXPECT_EQ(Log_Lines().back(), "Cellar Key : Iron Key : Bone Key");

    Player->Effect = {};
    Player->FLAG = 0;
    Player->Effect[EFFECT_POISONED] = 3;
    Sys.TGTurns = 17;
    // Focus 43 logs the poisoned effect's text followed by a number; focus 44 logs nothing because
    // no other effect is set.
    Press(43);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{EFFECT_DESCRIPTION[EFFECT_POISONED] + "23"});
    Press(44);
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(MenuControls, AutomapPanelGameMenuAndTheLogWheel) {
    // The first press on focus 29 clears bit 8 and leaves bit 4 clear; the second sets bit 4.
    // Focus 26 toggles bit 2.
    SetBit(Sys.GUI_Mode, 8);
    Press(29);
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, 8), 0);
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, 4), 0);
    Press(29);
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, 4), 1);
    Press(26);
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, 2), 1);
    Press(26);
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, 2), 0);
    // The wheel moves the log window by 16: 816 becomes 832, which is its upper limit, and 0 is
    // its lower limit.
    MSG_WINDOW_HANDLE = 816;
    Press(27, 0, 1);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 832);
    Press(27, 0, 1);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 832);
    MSG_WINDOW_HANDLE = 0;
    Press(27, 0, -1);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 0);
}

}  // namespace
