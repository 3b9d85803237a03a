#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/item.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "script/parse_script.h"
#include "script/special_condition.h"
#include "script/story_events.h"
#include "support/frame_script.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

class StoryEvents : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 40);
        PInv = std::make_shared<TInventory>();
        PInv->Init();
        Watch_Story_Events(true);
    }
    void TearDown() override { Reset_Game_State(); }
    void Put(int32_t slot, const std::string& name, int32_t quantity = 1) {
        PInv->Item[size_t(slot)] = std::make_shared<TItem>();
        PInv->Item[size_t(slot)]->Description = name;
        PInv->Item[size_t(slot)]->Quantity = quantity;
    }
};

TEST_F(StoryEvents, OnlyTheStoryIdsHaveScenes) {
    for (int32_t id : {0, 22, 279, 284, 300, -1, INT32_MIN, INT32_MAX}) EXPECT_EQ(Special_Event(id, 0), 0) << id;
    EXPECT_TRUE(Story_Events_Run().empty());
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= 21; ++id) ids.push_back(id);
    for (int32_t id = 280; id <= 283; ++id) ids.push_back(id);
    // The end sequence (20) steps through its fourteen slides by key; the epilogue (21) ends on
    // Escape, the first one taken by the frame's end.
    ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
    Run_Frame_Script({{1, "type abcdefghijklmn\\e\\e"}});
    for (int32_t id : ids) EXPECT_EQ(Special_Event(id, 77), 0);
    plat::EndScriptedRun();
    plat::ResetInput();
    plat::UseRealClock();
    plat::CloseGraphics();
    EXPECT_EQ(Story_Events_Run(), ids);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_CRUX_LIFTED], 1) << "event 5 lifts the Crux of Terra";
}

TEST_F(StoryEvents, TimersRunInIncreasingOrder) {
    Sys.Quest[280] = 3;
    Sys.Quest[281] = 1;
    Sys.Quest[282] = 0;
    Sys.Quest[283] = 1;
    Sys.Quest[284] = 1;
    Run_Scene_Timers();
    EXPECT_EQ(Story_Events_Run(), (std::vector<int32_t>{281, 283}));  // 284 counts down, has no scene
    EXPECT_EQ(Sys.Quest[280], 2);
    EXPECT_EQ(Sys.Quest[284], 0);
    Sys.Quest[282] = -5;
    Run_Scene_Timers();
    Run_Scene_Timers();
    EXPECT_EQ(Story_Events_Run(), (std::vector<int32_t>{281, 283, 280}));
    EXPECT_EQ(Sys.Quest[282], -5) << "a timer at 0 or below is left alone";
}

TEST_F(StoryEvents, ScriptKeywords) {
    Parse_Script("special_event 15 ; special_event (x) ; quest 30 4", 4321, 0, 1);
    EXPECT_EQ(Story_Events_Run(), std::vector<int32_t>{15});
    EXPECT_EQ(Sys.Quest[30], 4);
    struct Case {
        const char* script;
        bool goes_on;
    };
    Player->Current_HP = 1;
    for (const Case c : {Case{"cond_special 7", true}, Case{"cond_special 3", false}, Case{"cond_special 0", false},
                         Case{"cond_special 8", false}}) {
        Sys.Quest[31] = 0;
        Parse_Script(std::string(c.script) + " quest 31 5", 0, 0, 1);
        EXPECT_EQ(Sys.Quest[31] == 5, c.goes_on) << c.script;
    }
    Player->Current_HP = 0;
    EXPECT_EQ(Special_Condition(7), 0);
}

TEST_F(StoryEvents, PlayerConditions) {
    struct Sigil {
        int32_t slot, cycle, result;
    };
    for (const Sigil c :
         {Sigil{91, 801, 1}, Sigil{90, 1319, 1}, Sigil{91, 800, 0}, Sigil{91, 1320, 0}, Sigil{5, 900, 0}}) {
        PInv = std::make_shared<TInventory>();
        PInv->Init();
        Put(c.slot, "Sigil of Fire");
        Sys.Cycle = c.cycle;
        Sys.Quest[QUEST_FLAG_SIGIL_AT_NIGHT] = 1;
        EXPECT_EQ(Special_Condition(1), c.result) << c.slot << " " << c.cycle;
        EXPECT_EQ(Sys.Quest[QUEST_FLAG_SIGIL_AT_NIGHT], c.result);
    }
    Put(3, "Pearl", 9);
    EXPECT_EQ(Special_Condition(3), 0);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_TEN_PEARLS], 0);
    Put(96, "Pearl", 1);
    Special_Condition(3);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_TEN_PEARLS], 1);
    Put(4, "Crux of Terra");
    Sys.Quest[7] = -2;
    EXPECT_EQ(Special_Condition(5), 1);
    Sys.Quest[QUEST_FLAG_CRUX_BLOCKED] = 1;
    EXPECT_EQ(Special_Condition(5), 0);
    // The map puzzles without their records at the fixed tiles change nothing.
    for (int32_t n : {2, 4, 6}) EXPECT_EQ(Special_Condition(n), 0);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_CLAM_GATE], 0);
}

// A record at the tile holding the named items of the given weight and quantity.
std::shared_ptr<TTInfo> Record_At(int32_t tile, const std::vector<std::tuple<std::string, float, int32_t>>& items) {
    auto rec = std::make_shared<TTInfo>();
    rec->Tile = tile;
    for (size_t i = 0; i < items.size(); ++i) {
        rec->Item[i]->Description = std::get<0>(items[i]);
        rec->Item[i]->Weight = std::get<1>(items[i]);
        rec->Item[i]->Quantity = std::get<2>(items[i]);
    }
    Ext_Tile_List.AddLast(rec);
    return rec;
}

TEST_F(StoryEvents, PressurePlateOpensAtFivePounds) {
    struct Case {
        float weight;
        int32_t quantity;
        bool opens;
    };
    for (const Case c : {Case{5.0f, 1, true}, Case{2.5f, 2, true}, Case{4.9f, 1, false}, Case{6.0f, 1, false}}) {
        Ext_Tile_List.Clear();
        Map_Tile[2906].Obj = 30;
        Map_Tile[2906].Barrier = 1;
        const auto chest = Record_At(3106, {{"Stone", c.weight, c.quantity}});
        chest->Script = "cond_special 2";
        EXPECT_EQ(Special_Condition(2), 0);
        EXPECT_EQ(Map_Tile[2906].Obj == 0, c.opens) << c.weight << " x " << c.quantity;
        EXPECT_EQ(chest->Script.empty(), c.opens);
        EXPECT_EQ(Map_Tile[3106].Base_Decal, c.opens ? 39 : 0);
        Map_Tile[3106].Base_Decal = 0;
    }
}

TEST_F(StoryEvents, GemClamsCloseOneByOneThenOpenTheGate) {
    const int32_t clams[] = {5777, 5578, 5379};
    const char* gems[] = {"Large Ruby", "Large Emerald", "Large Diamond"};
    std::shared_ptr<TTInfo> records[3];
    for (int i = 0; i < 3; ++i) {
        Map_Tile[size_t(clams[i])].Tile_Code = 1;
        records[i] = Record_At(clams[i], {});
    }
    Map_Tile[5182].Barrier = 1;
    records[0]->Item[0]->Description = gems[0];
    Special_Condition(4);
    EXPECT_EQ(Map_Tile[5777].Obj, 139);
    EXPECT_EQ(Map_Tile[5777].Tile_Code, 10);
    EXPECT_EQ(Map_Tile[5578].Tile_Code, 1);
    EXPECT_EQ(Map_Tile[5182].Barrier, 1) << "the gate stays shut";
    records[1]->Item[3]->Description = gems[1];
    records[2]->Item[7]->Description = gems[2];
    Special_Condition(4);
    EXPECT_EQ(Map_Tile[5182].Barrier, 0);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_CLAM_GATE], 1);
    EXPECT_TRUE(Log_Has_Line("After the last gemstone was placed in the clam, the nearby metal gate slides open!"));
}

}  // namespace
