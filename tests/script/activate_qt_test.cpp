// "activate_qt": one point or all of them, the run ended by a point already active, the progress
// record's entries, and numbers that name no point.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "core/travel_points.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "support/game_state.h"

namespace {

class QuickTravelCommand : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Init_QuickTravel_Points();
        Test_Player("Ada", 5250, 40).Current_Level = 4;
        Test_Inventory();
    }
    void TearDown() override {
        Reset_QuickTravel_Points();
        Reset_Game_State();
    }
};

TEST_F(QuickTravelCommand, OnePointOnceThenTheRunEnds) {
    // 1 hour, 47 minutes and 10 seconds of play.
    Sys.TotalSecs = 3600 + 47 * 60 + 10;
    Parse_Script("activate_qt (3) add_gold 5", 5250, 0, 1);
    EXPECT_EQ(Sys.QuickTravel, 1 << 3);
    EXPECT_TRUE(Log_Has_Line("Elderoak Forest has been added to the Quick-Travel menu."));
    EXPECT_NE(CheckBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST), 0);
    EXPECT_EQ(Player->DNA, "CDAI");
    EXPECT_EQ(PInv->Gold, 5);
    // Again: the run ends at once, nothing said, added or appended.
    ClearBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
    Message_List.Clear();
    Parse_Script("activate_qt 3 add_gold 5", 5250, 0, 1);
    EXPECT_EQ(PInv->Gold, 5);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST), 0);
    // Entries in the order of activation; under five minutes of play both time characters are 64.
    Sys.TotalSecs = 0;
    Player->DNA.clear();
    Parse_Script("activate_qt 7", 0, 0, 1);
    Parse_Script("activate_qt 2", 0, 0, 1);
    EXPECT_EQ(Player->DNA, std::string("GD@@BD@@"));
}

TEST_F(QuickTravelCommand, AllPointsAndNumbersThatNameNone) {
    Parse_Script("activate_qt 99 add_gold 5", 0, 0, 1);
    EXPECT_EQ(Sys.QuickTravel, 0xFFF);
    EXPECT_EQ(Last_Line(), "All QT points are now active.");
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST), 0);
    EXPECT_EQ(PInv->Gold, 0);
    Parse_Script("activate_qt 5", 0, 0, 1);
    EXPECT_TRUE(Player->DNA.empty());
    // No point: a script error, nothing activated.
    for (const char* script : {"activate_qt 0", "activate_qt 12", "activate_qt -3", "activate_qt abc", "activate_qt"}) {
        Sys.QuickTravel = 0;
        Message_List.Clear();
        Parse_Script(script, 0, 0, 1);
        EXPECT_EQ(Sys.QuickTravel, 0) << script;
        EXPECT_FALSE(Log_Lines().empty()) << script;
    }
}

}  // namespace
