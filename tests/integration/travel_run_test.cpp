// The merchant's services, the quest journals, quick travel and the playing tips on the sample
// world, played in the test's own process with scripted input: Brann names an unknown blade and
// mends a worn sword for gold (both answered in their boxes), the game is saved and loaded back,
// the waystones of Rockhammer and Elderoak Forest are touched, both journals open, the hero
// travels back to Rockhammer, a point whose zone is missing refuses, and F4 shows a tip. The shots
// stay in the test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/message_log.h"
#include "core/system.h"
#include "core/travel_points.h"
#include "game/load_game.h"
#include "game/quick_travel.h"
#include "game/zone_loading.h"
#include "items/forging.h"
#include "items/trade_mode.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/files.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "save/save_game.h"
#include "script/display_tip.h"
#include "script/parse_script.h"
#include "script/quest_journal.h"
#include "support/sample_game.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

constexpr int32_t CHALLENGE_JOURNEYMASTER = 6;

class TravelRun : public SampleGame {
protected:
    TravelRun() : SampleGame("travel_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Player->Name = "Hero";
        PInv->Gold = 2000;
        Init_QuickTravel_Points();
        Sys.Rules |= (1 << RULE_EQUIPMENT_DEGRADES) | (1 << RULE_FOOD_REQUIRED);
        SetBit(Sys.Challenges, CHALLENGE_JOURNEYMASTER);
        SeedRnd(20261216);
    }
    static std::string Cell(int32_t left, int32_t slot) {
        return "move " + std::to_string(left + 25 + 50 * ((slot - 1) % 8)) + " " +
               std::to_string(93 + 50 * ((slot - 1) / 8));
    }
    // The waystone of the zone in memory, touched: its script run at its place.
    static void Touch_Waystone() {
        for (const auto& rec : Ext_Tile_List) {
            if (rec->Description.find("waystone") == std::string::npos) continue;
            Parse_Script(rec->Script, rec->Tile, 0, 1);
            return;
        }
        ADD_FAILURE() << "no waystone in " << Map_Filename;
    }
    static void Travel_To(const std::string& zone) {
        std::string failure;
        Load_Zone(zone, 0, ZONE_TRAVEL, &failure);
        ASSERT_EQ(failure, "");
        ASSERT_EQ(Map_Filename, zone);
    }
};

TEST_F(TravelRun, ServicesJournalsTravelAndTips) {
    // A worn sword of Brann's trade, and a blade the hero cannot name.
    auto sword = Forge_Specific("Long Sword", Sys.Rules, 0);
    if (sword->CondMax <= 0) sword->CondMax = 40;
    sword->CondCurrent = sword->CondMax / 2;
    sword->Rarity = 1;
    auto blade = Forge_Specific("Emberfang", Sys.Rules, 0);
    blade->Rarity = 9;
    PInv->Item[1] = sword;
    PInv->Item[2] = blade;
    ASSERT_EQ(Player->Ability_ID(9), 0);
    const int32_t repair = sword->Repair_Cost(Player->NET_SKILL[SKILL_MERCANTILE]);

    // The identification asked with the right button and paid ("OK"); repair mode on, the sword
    // clicked and the quote taken ("Yes"); after the pop, Escape.
    Script({{2, Cell(24, 2)},
            {3, "buttondown 2"},
            {4, "buttonup 2"},
            {8, "shot travel_identify.png"},
            {9, "type o"},
            {13, "move 500 470"},
            {14, "buttondown 1"},
            {15, "buttonup 1"},
            {18, Cell(24, 1)},
            {19, "buttondown 1"},
            {20, "buttonup 1"},
            {24, "shot travel_repair.png"},
            {25, "type y"},
            {62, "shot travel_repaired.png"},
            {64, "keydown 27"}},
           work_.path());
    Trade_Mode("Brann");
    End_Script();
    for (const char* shot : {"travel_identify.png", "travel_repair.png", "travel_repaired.png"}) Keep(shot);
    EXPECT_EQ(PInv->Item[2]->Rarity, 1);
    EXPECT_EQ(PInv->Item[1]->CondCurrent, PInv->Item[1]->CondMax);
    EXPECT_LT(PInv->Gold, 2000 - repair);
    const int32_t gold = PInv->Gold;
    EXPECT_TRUE(Log_Has_Line("Brann: There you go, good as new!")) << Log_Text();
    EXPECT_TRUE(Log_Has_Line("Brann: Thank you!"));

    // Rockhammer's waystone: the point is added, the list opens with the new name.
    Travel_To("5050");
    Touch_Waystone();
    EXPECT_EQ(CheckBit(Sys.QuickTravel, 1), 1);
    EXPECT_TRUE(Log_Has_Line("Rockhammer has been added to the Quick-Travel menu.")) << Log_Text();
    EXPECT_NE(CheckBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST), 0);
    EXPECT_EQ(Sys.Quest[8], 1);
    EXPECT_EQ(Player->DNA.size(), 4u);
    Shot("travel_list.png");

    // Saved and loaded back (the test's folder marked as the game's own, as a first start marks it): the named blade,
    // the mended sword, the purse, the point.
    plat::WriteFileWhole(Sys.SavePath + SAVE_FOLDER_MARK, "saved games");
    ASSERT_TRUE(Save_Into_Slot(2, "Travels"));
    PInv->Gold = 0;
    Sys.QuickTravel = 0;
    ASSERT_EQ(Load_Slot(2), 1);
    EXPECT_EQ(PInv->Gold, gold);
    EXPECT_EQ(PInv->Item[2]->Description, blade->Description);
    EXPECT_EQ(PInv->Item[2]->Rarity, 1);
    EXPECT_EQ(PInv->Item[1]->CondCurrent, PInv->Item[1]->CondMax);
    EXPECT_EQ(CheckBit(Sys.QuickTravel, 1), 1);

    // Elderoak's waystone finishes the quest; more quests for the journals.
    Travel_To("4949");
    Touch_Waystone();
    EXPECT_EQ(CheckBit(Sys.QuickTravel, 3), 1);
    EXPECT_EQ(Sys.Quest[8], 9);
    Parse_Script("quest 7 1 quest 2 1 quest 3 -1", 0, 0, 1);

    Script({{3, "shot travel_journal_active.png"}, {4, "keydown 27"}}, work_.path());
    Quest_Journal_Active();
    End_Script();
    Keep("travel_journal_active.png");
    // The end line stands on the window's parchment, not below it on the world.
    const auto journal = plat::LoadPixmapPNG((work_.path() / "travel_journal_active.png").string());
    ASSERT_TRUE(journal);
    const auto parchment = [&journal](int x, int y) {
        const uint32_t c = journal->ReadPixel(x, y);
        const uint32_t r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
        return r > 190 && g > 170 && b > 130 && b < 190;
    };
    EXPECT_TRUE(parchment(300, 300)) << "the window's middle";
    for (const int y : {520, 562, 568})
        EXPECT_TRUE(parchment(300, y)) << "beside the last rows and the end line, y " << y;
    Script({{3, "shot travel_journal_inactive.png"}, {4, "buttondown 1"}}, work_.path());
    Quest_Journal_Inactive();
    End_Script();
    Keep("travel_journal_inactive.png");
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_JOURNAL), 0);
    EXPECT_TRUE(
        Log_Has_Line("Viewing Quest Journal. Right-click the Journal Icon to see completed or inactive "
                     "quests."));

    // Back to Rockhammer by quick travel: two steps, boots worn on the way.
    auto boots = Forge_Specific("Riding Boots", Sys.Rules, 0);
    boots->CondMax = boots->CondCurrent = 200;
    PInv->Item[size_t(SLOT_BOOTS)] = boots;
    Player->Hunger = Player->Thirst = 900;
    const int32_t turns = Sys.TGTurns;
    EXPECT_EQ(QuickTravel(FOCUS_TRAVEL_FIRST), 0);
    EXPECT_EQ(Map_Filename, "5050");
    EXPECT_LE(std::abs(Player->X - 45) + std::abs(Player->Y - 107), 4);
    EXPECT_GE(Sys.TGTurns - turns, 2 * QUICK_TRAVEL_TURNS_PER_STEP);
    EXPECT_LT(PInv->Item[size_t(SLOT_BOOTS)]->CondCurrent, 200);
    EXPECT_EQ(CheckBit(Sys.Challenges, CHALLENGE_JOURNEYMASTER), 0);
    EXPECT_TRUE(Log_Has_Line("Quick Traveling to Rockhammer..."));
    Shot("travel_arrived.png");

    // A point whose zone the world lacks: said, and the hero stays.
    SetBit(Sys.QuickTravel, 4);
    const int32_t tile = Player->Tile;
    QuickTravel(FOCUS_TRAVEL_FIRST + 3);
    EXPECT_EQ(Map_Filename, "5050");
    EXPECT_EQ(Player->Tile, tile);
    EXPECT_NE(Log_Text().find("The way to Moonrise is lost"), std::string::npos);

    // F4: the first tip, left with its "Exit" key.
    Script({{3, "shot travel_tip.png"}, {4, "type e"}}, work_.path());
    Display_Tip();
    End_Script();
    Keep("travel_tip.png");
    EXPECT_EQ(Sys.TipCount, 1);
}

// Over the coast's south edge lies the Frostmoor, snowbound, whose folk show the creature rules
// no other zone shows; a shot of each pair of them down the road (the raiders with their warchief),
// and of the basilisk past its sign.
TEST_F(TravelRun, TheCoastsSouthEdgeLeadsToTheFrostmoor) {
    Travel_To("4950");
    Parse_Script("port_to " + std::to_string(198 * MAP_COLUMNS + 50), 0, 0, 1);
    AutoLoad_Map(3);
    ASSERT_EQ(Map_Filename, "4951");
    EXPECT_EQ(Player->Tile % MAP_COLUMNS, 50);
    EXPECT_LT(Player->Tile / MAP_COLUMNS, 6);
    EXPECT_EQ(CheckBit(Map_Flags, 3), 1);  // outdoors
    EXPECT_EQ(CheckBit(Map_Flags, 7), 1);  // snow weather
    struct Sight {
        int32_t row;
        const char* shot;
        std::vector<int32_t> kinds;
    };
    const Sight sights[] = {{42, "frostmoor_casters.png", {21, 22}},
                            {85, "frostmoor_raiders.png", {23, 30}},
                            {124, "frostmoor_hag_shrieker.png", {24, 25}},
                            {150, "frostmoor_troll.png", {26}},
                            {184, "frostmoor_basilisk.png", {29}}};
    for (const Sight& s : sights) {
        ASSERT_TRUE(Stand_In_Reach(s.row * MAP_COLUMNS + 50, 300.0)) << s.shot;
        for (const int32_t kind : s.kinds) {
            bool near = false;
            for (const auto& e : Entity_List) near = near || (e->ID == kind && Distance(e->Tile, Player->Tile) < 500);
            EXPECT_TRUE(near) << kind;
        }
        Shot(s.shot);
    }
}

}  // namespace
