// The final battle on the sample world's creature table: the choice of side and where it sends the
// hero, the first lines with their sides and empty places, the waves on the scene timers, and the
// slaying of each eye, which ends the game only when it is the enemy's.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "model/entity.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "resources/tw_framework.h"
#include "script/epilogue.h"
#include "script/script_hooks.h"
#include "script/story_events.h"
#include "support/game_state.h"
#include "support/sound_probe.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

std::vector<std::string> Ends;

int32_t Rank_Shown() {
    Ends.push_back("rank");
    return 0;
}
int32_t Menu_Reached() {
    Ends.push_back("menu");
    return 0;
}

// Erubor's tiles of the first line and the positions each side leaves empty.
constexpr int32_t ERUBOR_FOURTH = 9552, ERUBOR_NINTH = 9355;
constexpr int32_t MALKUR_FOURTH = 16257, MALKUR_NINTH = 15559;

class FinalBattle : public testing::Test {
protected:
    void SetUp() override {
        plat::UseVirtualClock(0);
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        Reset_Game_State();
        paths_.emplace();
        TPointer::Create();
        Test_Player("Hero", 8050, 40);
        Watch_Story_Events(true);
        Heard.clear();
        Ends.clear();
        TSoundRequestPlayers players;
        players.sfx = &Hear;
        Set_Sound_Request_Players(players);
        TScriptHooks hooks;
        hooks.show_rank = &Rank_Shown;
        hooks.end_to_menu = &Menu_Reached;
        Set_Script_Hooks(hooks);
        Set_MSGBox_Answer([this](const std::string& text, const std::string& b1, const std::string& b2) {
            boxes_.push_back(text + " [" + b1 + "|" + b2 + "]");
            return answer_;
        });
    }
    void TearDown() override {
        Set_MSGBox_Answer(nullptr);
        Set_Script_Hooks(TScriptHooks());
        Set_Sound_Request_Players(TSoundRequestPlayers());
        paths_.reset();
        Reset_Game_State();
        plat::CloseGraphics();
        plat::UseRealClock();
    }
    // Troops on the field, by creature row.
    static std::vector<std::shared_ptr<TEntity>> Troops(int32_t row) {
        std::vector<std::shared_ptr<TEntity>> out;
        for (const auto& e : Entity_List)
            if (e->ID == row) out.push_back(e);
        return out;
    }
    static std::shared_ptr<TEntity> On(int32_t tile) {
        for (const auto& e : Entity_List)
            if (e->Tile == tile) return e;
        return nullptr;
    }
    // Upkeep passes until the wave `id` has run; the number of passes.
    static int32_t Passes_Until(int32_t id) {
        for (int32_t passes = 1; passes <= 1000; ++passes) {
            Run_Scene_Timers();
            const auto& run = Story_Events_Run();
            if (!run.empty() && run.back() == id) return passes;
        }
        return -1;
    }

    std::optional<TSampleWorldPaths> paths_;
    std::vector<std::string> boxes_;
    int32_t answer_ = 1;
};

TEST_F(FinalBattle, TheChoiceSendsTheHeroToHisSideAndFieldsTheFirstLines) {
    struct Case {
        int32_t answer, side, arrival;
        std::set<int32_t> empty;
    };
    const Case cases[] = {{1, 1, 8753, {ERUBOR_FOURTH, ERUBOR_NINTH}},
                          {0, 1, 8753, {ERUBOR_FOURTH, ERUBOR_NINTH}},  // Escape fights for Erubor
                          {2, 2, 16161, {MALKUR_FOURTH, MALKUR_NINTH}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Entity_List.Clear();
        for (TTile& cell : Map_Tile) cell = TTile();
        boxes_.clear();
        answer_ = c.answer;
        EXPECT_EQ(Special_Event(17, 0), 0);
        EXPECT_EQ(Sys.Quest[QUEST_FINAL_SIDE], c.side);
        EXPECT_EQ(Player->Tile, c.arrival);
        ASSERT_EQ(boxes_.size(), 2u);
        EXPECT_EQ(boxes_[0].substr(boxes_[0].size() - 15), "[Erubor|Malkur]");
        EXPECT_NE(boxes_[1].find(c.side == 1 ? "Erubor's first line" : "Malkur's first line"), std::string::npos);
        EXPECT_EQ(Sys.Quest[280], 100);
        EXPECT_EQ(Entity_List.Count(), 22);
        EXPECT_EQ(Troops(137).size(), c.side == 1 ? 10u : 12u);
        EXPECT_EQ(Troops(28).size(), 4u);
        for (int32_t t : c.empty) {
            EXPECT_FALSE(On(t)) << t;
            EXPECT_FALSE(CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_PARTICLES)) << "no flash in the first line";
        }
        // Each army marches on the other; the foe's army is hostile and of the foe's species.
        const auto dwarf = On(9550);
        const auto goblin = On(16154);
        ASSERT_TRUE(dwarf && goblin);
        EXPECT_EQ(dwarf->HomeTile, 13458);
        EXPECT_EQ(dwarf->Facing, 5);
        EXPECT_EQ(goblin->HomeTile, 11454);
        EXPECT_EQ(dwarf->FleeCond, 1) << "no troop flees the field";
        if (c.side == 1) {
            EXPECT_EQ(dwarf->Alignment, ALIGNMENT_NEUTRAL);
            EXPECT_NE(dwarf->Species, 1);
            EXPECT_EQ(goblin->Alignment, ALIGNMENT_HOSTILE);
            EXPECT_EQ(goblin->Species, 1);
        } else {
            EXPECT_EQ(dwarf->Alignment, ALIGNMENT_HOSTILE);
            EXPECT_EQ(dwarf->Species, 1);
            EXPECT_EQ(goblin->Alignment, ALIGNMENT_NEUTRAL);
            EXPECT_EQ(goblin->Species, 50);
        }
    }
}

TEST_F(FinalBattle, TheWavesComeOnTheTimersWithTheirHornsAndLeaveTheHerosSideShort) {
    Special_Event(17, 0);
    Watch_Story_Events(true);
    boxes_.clear();
    EXPECT_EQ(Passes_Until(280), 100);
    // A wave's timer is set inside the pass that counts it down at once.
    EXPECT_EQ(Sys.Quest[281], 99);
    // The first reinforcements of the hero's own side are allies of their own kind; the flash
    // shows on the places left out, which stay free.
    const auto rangers = Troops(113);
    ASSERT_EQ(rangers.size(), 10u);
    EXPECT_EQ(rangers[0]->Alignment, ALIGNMENT_NEUTRAL);
    EXPECT_EQ(rangers[0]->Species, 50);
    for (int32_t t : {ERUBOR_FOURTH, ERUBOR_NINTH}) {
        EXPECT_TRUE(CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_PARTICLES)) << t;
        EXPECT_EQ(Map_Tile[size_t(t)].Barrier, BARRIER_OPEN);
    }
    EXPECT_EQ(Passes_Until(281), 99);
    EXPECT_EQ(Sys.Quest[282], 59);
    EXPECT_EQ(Troops(139)[0]->Species, 30) << "the table's own species after the first wave";
    EXPECT_EQ(Troops(18).size() + Troops(19).size(), 12u);
    EXPECT_EQ(Passes_Until(282), 59);
    EXPECT_EQ(Troops(16).size(), 8u);
    EXPECT_EQ(Troops(137).size(), 10u + 11u) << "one place left out in the second formation";
    EXPECT_FALSE(On(12343));
    EXPECT_EQ(Passes_Until(283), 99);
    EXPECT_EQ(Sys.Quest[283], 0);
    EXPECT_EQ(Sys.Quest[284], 0);
    ASSERT_EQ(Troops(140).size(), 1u);
    ASSERT_EQ(Troops(41).size(), 1u);
    EXPECT_EQ(Troops(140)[0]->Tile, 9554);
    EXPECT_EQ(Troops(41)[0]->Tile, 16158);
    EXPECT_EQ(Entity_List.Count(), 22 + 22 + 22 + 23 + 2);
    EXPECT_EQ(Heard, std::vector<std::string>(4, "rand_warhorn"));
    ASSERT_EQ(boxes_.size(), 4u);
    EXPECT_EQ(boxes_[3].substr(0, 21), "With both sides deple");
    EXPECT_EQ(Story_Events_Run(), (std::vector<int32_t>{280, 281, 282, 283}));
}

TEST_F(FinalBattle, AWaveBeforeAnyChoiceTakesMalkursSide) {
    Sys.Quest[280] = 1;
    Run_Scene_Timers();
    EXPECT_EQ(Troops(113).size(), 12u);
    EXPECT_EQ(Troops(113)[0]->Alignment, ALIGNMENT_HOSTILE);
    EXPECT_EQ(Troops(27).size() + Troops(39).size(), 10u);
    EXPECT_EQ(Troops(39)[0]->Species, 50);
}

// The skeletal wave alternates its two kinds along Malkur's line, so each place of formation A
// shows which kind stands where: places 17 and 18 are (57, 159) and (58, 161).
TEST_F(FinalBattle, TheSkeletalWaveAlternatesItsKindsAlongFormationA) {
    Sys.Quest[QUEST_FINAL_SIDE] = 1;
    Sys.Quest[281] = 1;
    Run_Scene_Timers();
    const std::pair<int32_t, int32_t> places[] = {{16154, 18}, {16355, 19}, {16056, 18}, {16257, 19},
                                                  {15957, 18}, {16158, 19}, {15758, 18}, {15959, 19}};
    for (const auto& [tile, row] : places) {
        const auto troop = On(tile);
        ASSERT_TRUE(troop) << tile;
        EXPECT_EQ(troop->ID, row) << tile;
    }
}

TEST_F(FinalBattle, OnlyTheEnemysEyeEndsTheGameWithTheEpilogueTheScoreAndTheTitle) {
    struct Case {
        int32_t side, event;
        const char* victory;  // nullptr: the eye of the hero's own side, nothing happens
    };
    const Case cases[] = {
        {1, 18, nullptr},
        {2, 19, nullptr},
        {0, 18, nullptr},
        {1, 19, "Malkur's Dimensional has been slain! Erubor's forces are victorious!"},
        {2, 18, "Erubor's Dimensional Eye has been slain! Malkur's forces are victorious!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.event));
        Sys.Quest[QUEST_FINAL_SIDE] = c.side;
        Watch_Story_Events(true);
        boxes_.clear();
        Ends.clear();
        Message_List.Clear();
        // Escape ends the epilogue on its first frame.
        plat::FeedChar(27);
        plat::FeedChar(27);
        EXPECT_EQ(Special_Event(c.event, 0), 0);
        plat::FlushChars();
        if (!c.victory) {
            EXPECT_TRUE(boxes_.empty());
            EXPECT_TRUE(Ends.empty());
            EXPECT_EQ(Story_Events_Run(), std::vector<int32_t>{c.event});
            continue;
        }
        EXPECT_EQ(boxes_, std::vector<std::string>{std::string(c.victory) + " [Hooray!|XXX]"});
        ASSERT_FALSE(Message_List.IsEmpty());
        EXPECT_EQ(Message_List.First()->TextLine, "Loading...");
        EXPECT_EQ(Story_Events_Run(), (std::vector<int32_t>{c.event, 21}));
        EXPECT_EQ(Ends, (std::vector<std::string>{"rank", "menu"}));
    }
}

// The battle relies on its rows: Erubor's troops peaceful and never of the foe's species,
// Malkur's hostile, and each eye's death starting the end of the game for the other side.
TEST_F(FinalBattle, TheSampleArmiesStandAsTheBattleNeedsThem) {
    for (int32_t row : {137, 113, 139, 140}) {
        const auto e = Generate_Entity(row, 5050);
        ASSERT_TRUE(e) << row;
        EXPECT_EQ(e->Alignment, ALIGNMENT_NEUTRAL) << row;
        EXPECT_NE(e->Species, 1) << row;
    }
    for (int32_t row : {27, 28, 39, 18, 19, 16, 40, 41}) {
        const auto e = Generate_Entity(row, 5050);
        ASSERT_TRUE(e) << row;
        EXPECT_EQ(e->Alignment, ALIGNMENT_HOSTILE) << row;
    }
    EXPECT_NE(Generate_Entity(140, 5050)->Script.find("special_event 18"), std::string::npos);
    EXPECT_NE(Generate_Entity(41, 5050)->Script.find("special_event 19"), std::string::npos);
}

}  // namespace
