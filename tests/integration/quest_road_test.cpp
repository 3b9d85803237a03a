// The main road's quest played through on the sample world in the test's own process: Old Tobin
// in Rockhammer gives "Tobin's Locket" in a conversation opened and answered by clicks in the
// game's main loop; in the woods the bandit who carries the foreman's key is fought down and his
// dropped key taken; in the old mine the lever lifts the portcullis before the inner chamber, and
// the foreman's strongbox opens with the key and gives up the locket; back in Rockhammer the locket
// is handed in by clicks, the quest completes and the reward is paid. A shot at every step; the
// shots stay in the test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/attack.h"
#include "creatures/damage.h"
#include "game/main_loop.h"
#include "game/obj_action.h"
#include "items/container.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "script/portcullis.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "support/world_state.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kQuest = 7;
constexpr int32_t kOldTobin = 105;

std::shared_ptr<TEntity> Creature_With(int32_t id, const std::string& script_part = "") {
    for (const auto& e : Entity_List)
        if (e && e->ID == id && e->Script.find(script_part) != std::string::npos) return e;
    return nullptr;
}

bool Listed(const std::shared_ptr<TEntity>& e) {
    for (const auto& x : Entity_List)
        if (x == e) return true;
    return false;
}

class QuestRoad : public SampleGame {
protected:
    QuestRoad() : SampleGame("quest_road") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Player->Name = "Hero";
        Player->Current_Level = 30;
        SeedRnd(20261215);
    }
    // The player on a free cell straight below, beside or behind the tile, where the hero's figure
    // leaves the partner's cell clear for the pointer (a cell diagonally in front is covered).
    static bool Stand_Beside(int32_t tile) {
        for (const int32_t step : {200, 1, -1, -200}) {
            const int32_t to = tile + step;
            if (!Valid_Tile(to) || Map_Tile[size_t(to)].Barrier != BARRIER_OPEN) continue;
            if (CheckBit(Map_Tile[size_t(to)].Flag, TFLAG_OCCUPIED)) continue;
            Parse_Script("port_to " + std::to_string(to), 0, 0, 1);
            if (Player->Tile == to && LineOfSight(to, tile, 0) == 0) return true;
        }
        return false;
    }
    // A conversation with Old Tobin opened by a click on him in the main loop: the first page's
    // first row picked, then the next page's first row ("Farewell."), then the end page's button;
    // each page shot as `<prefix>_<page>.png`. Passes run until `done` holds or 30 have run.
    void Talk_To_Tobin(const std::string& prefix, const std::function<bool()>& done) {
        const auto tobin = Creature_With(kOldTobin);
        ASSERT_TRUE(tobin);
        ASSERT_TRUE(Stand_Beside(tobin->Tile));
        Shot(prefix + "_beside.png");
        const int32_t x = GetXPixelFromTile(tobin->Tile) + 32;
        const int32_t y = GetYPixelFromTile(tobin->Tile) + 16;
        Script({{1, "move " + std::to_string(x) + " " + std::to_string(y)},
                {4, "buttondown 1"},
                {5, "buttonup 1"},
                {40, "shot " + prefix + "_first_page.png"},
                {41, "move 300 370"},
                {42, "buttondown 1"},
                {43, "buttonup 1"},
                {60, "shot " + prefix + "_second_page.png"},
                {61, "buttondown 1"},
                {62, "buttonup 1"},
                {80, "shot " + prefix + "_end_page.png"},
                {81, "move 465 525"},
                {82, "buttondown 1"},
                {83, "buttonup 1"}},
               work_.path());
        for (int32_t pass = 0; pass < 30 && !done(); ++pass) Main_Loop_Pass();
        End_Script();
        for (const char* page : {"_first_page.png", "_second_page.png", "_end_page.png"}) {
            Keep(prefix + page);
            EXPECT_TRUE(fs::exists(work_.path() / (prefix + page))) << prefix + page;
        }
    }
};

TEST_F(QuestRoad, TobinsLocketFromAcceptanceToHandIn) {
    // Rockhammer: the quest taken from Old Tobin.
    Parse_Script("map_port 5050 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5050");
    Talk_To_Tobin("quest_tobin", [] { return Sys.Quest[kQuest] != 0; });
    ASSERT_EQ(Sys.Quest[kQuest], 1) << Last_Line();
    EXPECT_TRUE(Log_Has_Line("The quest Tobin's Locket has been added To your journal."));

    // The woods: the bandit with the key fought down; his key taken from where it fell.
    Parse_Script("map_port 5049 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5049");
    const auto bandit = Creature_With(52, "Foreman's Key");
    ASSERT_TRUE(bandit);
    ASSERT_TRUE(Stand_In_Reach(bandit->Tile, 100));
    Shot("quest_bandit_before.png");
    Message_List.Clear();
    for (int32_t blow = 0; blow < 200 && bandit->Action != ACTION_DYING && Listed(bandit); ++blow)
        AI_Attack(Player, bandit, DAMAGE_SLASH);
    ASSERT_TRUE(bandit->Action == ACTION_DYING || !Listed(bandit)) << Last_Line();
    // The dying creature's end: its death script drops the key.
    if (Listed(bandit)) Death(*bandit);
    const auto dropped = Described_Object("a dropped item.");
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->Item[0]->Description, "Foreman's Key");
    ASSERT_TRUE(Stand_In_Reach(dropped->Tile, OBJECT_USE_DISTANCE));
    Shot("quest_bandit_fallen.png");
    Use(dropped->Tile);
    Take_All();
    ASSERT_NE(std::find(PInv->Keys.begin(), PInv->Keys.end(), "Foreman's Key"), PInv->Keys.end());

    // The old mine: the portcullis down before the chamber, lifted by the lever.
    Parse_Script("map_port old_mine 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "old_mine");
    const auto lever = Described_Object("a rusted winch lever.");
    const auto box = Described_Object("the foreman's strongbox.");
    ASSERT_TRUE(lever && box);
    int32_t gate = -1;
    for (int32_t t = 0; t < MAP_TILES && gate < 0; ++t)
        if (Map_Tile[size_t(t)].Obj_Decal == PORTCULLIS_A_DOWN) gate = t;
    ASSERT_GE(gate, 0);
    EXPECT_NE(Map_Tile[size_t(gate)].Barrier, BARRIER_OPEN);
    ASSERT_TRUE(Stand_In_Reach(lever->Tile, OBJECT_USE_DISTANCE));
    Shot("quest_mine_gate_down.png");
    Use(lever->Tile);
    EXPECT_EQ(Map_Tile[size_t(gate)].Obj_Decal, PORTCULLIS_A_UP);
    EXPECT_EQ(Map_Tile[size_t(gate)].Barrier, BARRIER_OPEN);
    Shot("quest_mine_gate_up.png");

    // The strongbox opens with the foreman's key; the locket taken.
    ASSERT_TRUE(Stand_In_Reach(box->Tile, OBJECT_USE_DISTANCE));
    Message_List.Clear();
    Use(box->Tile);
    EXPECT_TRUE(Log_Has_Line("The Foreman's Key released the lock!")) << Last_Line();
    EXPECT_EQ(box->Lock, 0);
    if (!GUI_Container) Use(box->Tile);
    ASSERT_TRUE(GUI_Container);
    Pointer->Focus = 0;
    Shot("quest_strongbox_open.png");
    Take_All();
    EXPECT_GT(PInv->Locate_Item("Tobin's Locket"), 0);

    // Back in Rockhammer: the locket handed in; the quest completes and pays.
    Parse_Script("map_port 5050 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5050");
    Message_List.Clear();
    const int32_t gold_before = PInv->Gold;
    Talk_To_Tobin("quest_handin", [] { return Sys.Quest[kQuest] == 9; });
    EXPECT_EQ(Sys.Quest[kQuest], 9) << Last_Line();
    EXPECT_TRUE(Log_Has_Line("[Quest Complete] : 'Tobin's Locket'"));
    EXPECT_EQ(PInv->Locate_Item("Tobin's Locket"), 0);
    EXPECT_GT(PInv->Locate_Item("Healing Elixir II"), 0);
    // The purse goes straight into the hero's gold, not onto the floor.
    EXPECT_EQ(PInv->Gold, gold_before + 150);
    EXPECT_FALSE(Described_Object("a dropped item."));
    Shot("quest_handin_done.png");
}

}  // namespace
