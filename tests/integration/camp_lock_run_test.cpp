// Throwing, a camp and a combination lock on the sample coast ("4950"), played in the test's own
// process with scripted input and shots: Corwen's counter in the guild hall and his wares, a
// throwing knife and a flask of incinerator fuel thrown at a wolf through the main loop; the camp
// refused beside the graveyard, pitched in the clearing by the road (the question, the rest with
// its hourglass, the camp struck), then the guild's strongbox opened by turning its four wheels to
// the combination its ledger gives. The shots stay in the test's folder, copied for a reviewer when
// QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "creatures/attack_start.h"
#include "creatures/derived_values.h"
#include "creatures/generation.h"
#include "game/main_loop.h"
#include "game/obj_action.h"
#include "game/player_camp.h"
#include "items/container.h"
#include "items/forging.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/sample_creatures.h"
#include "support/sample_game.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

// The sample game of this run, set up and torn down by hand: the run shares its suite with other
// scripted runs written as plain tests.
class CampLockGame : public SampleGame {
public:
    CampLockGame() : SampleGame("camp_lock_run") {}
    using SampleGame::Keep;
    using SampleGame::SetUp;
    using SampleGame::Shot;
    using SampleGame::TearDown;
    using SampleGame::work_;
    void TestBody() override {}
    static void Run(const TFrameScript& lines, const fs::path& dir) { Script(lines, dir); }
    static void Stop() { End_Script(); }
    static bool Reach(int32_t tile) { return Stand_In_Reach(tile, OBJECT_USE_DISTANCE); }
};

// A cell near (x, y) where the player may stand with a free, dry cell to its right.
int32_t Camp_Spot(int32_t x, int32_t y) {
    for (int32_t r = 0; r < 6; ++r)
        for (int32_t dy = -r; dy <= r; ++dy)
            for (int32_t dx = -r; dx <= r; ++dx) {
                const int32_t t = Cell(x + dx, y + dy);
                const TTile &a = Map_Tile[size_t(t)], &b = Map_Tile[size_t(t + 1)];
                if (a.Barrier == 0 && a.Obj == 0 && a.Tile_Code == 0 && b.Barrier == 0 && b.Obj == 0 && a.Base > 0 &&
                    a.Base < 110 && b.Base > 0 && b.Base < 110 && a.Flag == 0 && b.Flag == 0)
                    return t;
            }
    return 0;
}

void Go_To(int32_t tile) {
    Parse_Script("port_to " + std::to_string(tile), 0, 0, 1);
}

bool Open(int32_t t) {
    if (!Valid_Tile(t)) return false;
    const TTile& c = Map_Tile[size_t(t)];
    return c.Base > 0 && c.Base < 110 && c.Barrier == BARRIER_OPEN && c.Obj == 0 && c.Tile_Code == 0 &&
           CheckBit(c.Flag, TFLAG_OCCUPIED) == 0;
}

// The hero ported onto an open cell `columns` columns west of `target`, in sight of it.
bool Stand_West_Of(int32_t target, int32_t columns) {
    const int32_t from = target - columns;
    if (from / 100 != target / 100) return false;
    if (Player->Tile != from) {
        if (!Open(from)) return false;
        Go_To(from);
    }
    return Player->Tile == from && LineOfSight(from, target, 0) == 0;
}

// Passes of the main loop until the hero's throw is over; `in_flight` runs once while it flies,
// `struck` once on the pass that struck.
void Throw_Plays_Out(const std::function<void()>& in_flight, const std::function<void()>& struck) {
    bool flew = false, hit = false;
    for (int32_t k = 0; k < 400 && Player->Action == ACTION_RANGED; ++k) {
        Main_Loop_Pass();
        if (!flew && Player->ActionStage == 9 && !Projectile_List.IsEmpty()) {
            in_flight();
            flew = true;
        }
        if (!hit && Player->ActionStage == 11) {
            struck();
            hit = true;
        }
    }
}

}  // namespace

TEST(ThrowRun, CampsAndOpensTheCombinationLock) {
    CampLockGame game;
    game.SetUp();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const fs::path dir = game.work_.path();
    Player->Name = "Hero";
    SeedRnd(20261215);
    Parse_Script("map_port 4950 " + std::to_string(Cell(76, 80)), 0, 0, 1);
    ASSERT_EQ(Map_Filename, "4950");

    // Beside the graveyard the dead walk within sight: no camp.
    const int32_t grave_spot = Camp_Spot(45, 148);
    ASSERT_NE(grave_spot, 0);
    Go_To(grave_spot);
    ASSERT_EQ(Player->Tile, grave_spot);
    Message_List.Clear();
    Player_Camp();
    EXPECT_EQ(Log_Text(),
              "You think for a moment that this is a good area to make camp and tend to your wounds, but you are "
              "suddenly overcome with a sense of uneasiness. You conclude that resting in this area is not a good "
              "idea.");
    game.Shot("camp_refused.png");

    // The clearing by the road: the question answered "Rest", an hour or so of rest, Escape.
    const int32_t camp = Cell(76, 79);
    Go_To(camp);
    ASSERT_EQ(Player->Tile, camp);
    Player->Current_HP = Player->MAX_HP / 2;
    const int32_t turns = Sys.TGTurns;
    Message_List.Clear();
    CampLockGame::Run({{3, "shot camp_question.png"},
                       {4, "type r"},
                       {40, "shot camp_resting.png"},
                       {80, "keydown 27"},
                       {84, "keyup 27"}},
                      dir);
    Player_Camp();
    CampLockGame::Stop();
    game.Keep("camp_question.png");
    game.Keep("camp_resting.png");
    EXPECT_TRUE(fs::exists(dir / "camp_question.png"));
    EXPECT_TRUE(fs::exists(dir / "camp_resting.png"));
    EXPECT_TRUE(Log_Has_Line("You make a campsite."));
    EXPECT_EQ(Last_Line().rfind("You have rested for 1 hours, ", 0), 0u) << Last_Line();
    EXPECT_GT(Sys.TGTurns - turns, 60);
    EXPECT_GT(Player->Current_HP, Player->MAX_HP / 2) << "the rest's upkeep healed";
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Map_Tile[size_t(camp)].Obj, 0) << "the camp is struck";
    EXPECT_EQ(Map_Tile[size_t(camp + 1)].Obj, 0);
    game.Shot("camp_struck.png");

    // The strongbox by the lectern: its ledger read, then its wheels turned to nine, one, two,
    // nine (below the first, above the second, twice above the third, below the fourth).
    const auto box = TTInfo::Get(Cell(38, 53));
    ASSERT_TRUE(box);
    ASSERT_EQ(box->Lock, LOCK_COMBINATION);
    Message_List.Clear();
    HL_Tile = Cell(40, 50);
    ASSERT_TRUE(CampLockGame::Reach(HL_Tile));
    Obj_Action();
    EXPECT_TRUE(Log_Has_Line("Pencilled in the ledger's margin: \"Strongbox: nine, one, two, nine. - S.\""));
    CampLockGame::Run({{1, "move 116 152"},
                       {3, "buttondown 1"},
                       {4, "buttonup 1"},
                       {6, "move 154 69"},
                       {8, "buttondown 1"},
                       {9, "buttonup 1"},
                       {11, "move 192 69"},
                       {13, "buttondown 1"},
                       {14, "buttonup 1"},
                       {16, "move 230 152"},
                       {18, "buttondown 1"},
                       {19, "buttonup 1"},
                       {22, "shot combo_turning.png"},
                       {38, "move 192 69"},
                       {40, "buttondown 1"},
                       {41, "buttonup 1"},
                       {50, "shot combo_last_turn.png"},
                       {300, "keydown 27"}},
                      dir);
    ASSERT_TRUE(CampLockGame::Reach(box->Tile));
    HL_Tile = box->Tile;
    Obj_Action();
    CampLockGame::Stop();
    game.Keep("combo_turning.png");
    game.Keep("combo_last_turn.png");
    EXPECT_TRUE(fs::exists(dir / "combo_turning.png"));
    EXPECT_TRUE(fs::exists(dir / "combo_last_turn.png"));
    EXPECT_EQ(box->Lock, 0);
    EXPECT_TRUE(Log_Has_Line("You've set the combination to the correct sequence, releasing the lock!"));
    EXPECT_TRUE(GUI_Container) << "the same use opens the strongbox";
    game.Shot("combo_open.png");
    game.TearDown();
}

// Corwen's counter in the guild hall sells the thrown wares; then on the open grass east of the
// hall the hero throws a knife at a wolf (it flies, strikes, one knife is used) and, from four
// columns off, a flask of incinerator fuel at it: five fire bursts and five blasts, the wolf badly
// hurt, the hero out of the blasts' reach.
TEST(ThrowRun, HeroThrowsAKnifeAndAFlaskOfFuelAtAWolf) {
    CampLockGame game;
    game.SetUp();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const fs::path dir = game.work_.path();
    Player->Name = "Hero";
    SeedRnd(20261216);
    Parse_Script("map_port 4950 " + std::to_string(Cell(76, 80)), 0, 0, 1);
    ASSERT_EQ(Map_Filename, "4950");

    // The quartermaster's counter, clear of the strongbox's cell.
    const int32_t counter = Cell(40, 57);
    const auto rec = TTInfo::Get(counter);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->Script, "init_trade (Corwen)");
    ASSERT_EQ(TTInfo::Get(Cell(38, 53))->Lock, LOCK_COMBINATION);
    ASSERT_TRUE(CampLockGame::Reach(counter));
    HL_Tile = counter;
    CampLockGame::Run({{30, "shot throw_corwen_trade.png"}, {40, "keydown 27"}, {42, "keyup 27"}}, dir);
    Obj_Action();
    CampLockGame::Stop();
    game.Keep("throw_corwen_trade.png");
    EXPECT_TRUE(fs::exists(dir / "throw_corwen_trade.png"));

    // A wolf on the grass by the road, the hero four columns west of it with five knives.
    int32_t wolf_tile = -1;
    for (int32_t t = Cell(72, 78); t < Cell(72, 100) && wolf_tile < 0; ++t)
        if (t % 100 >= 72 && t % 100 <= 85 && Open(t) && Stand_West_Of(t, 4)) wolf_tile = t;
    ASSERT_GE(wolf_tile, 0);
    auto wolf = Generate_Entity(kWolf, wolf_tile);
    ASSERT_TRUE(wolf);
    wolf->Current_HP = wolf->MAX_HP = 200;  // it lives through both throws
    Entity_List.AddLast(wolf);
    auto knives = Forge_Specific("Throwing Knife", 0, 0);
    ASSERT_TRUE(knives);
    knives->Quantity = 5;
    PInv->Item[SLOT_WEAPON] = knives;
    Update_Stats(*Player);
    ASSERT_GE(Player->Range, 260);
    game.Shot("throw_knife_aim.png");

    Message_List.Clear();
    Attack_INIT(*Player, wolf, false);
    ASSERT_EQ(Player->Action, ACTION_RANGED);
    Throw_Plays_Out([&] { game.Shot("throw_knife_flight.png"); }, [&] { game.Shot("throw_knife_struck.png"); });
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(PInv->Item[SLOT_WEAPON]->Quantity, 4);
    EXPECT_NE(Log_Text().find("Wolf"), std::string::npos) << Log_Text();

    // The wolf has come on; the hero steps back four columns west of it with two flasks.
    for (int32_t k = 0; k < 200 && Sys.STAGE != 1; ++k) Main_Loop_Pass();
    ASSERT_NE(wolf->Action, ACTION_DYING);
    bool placed = false;
    for (int32_t columns = 4; columns <= 7 && !placed; ++columns) placed = Stand_West_Of(wolf->Tile, columns);
    ASSERT_TRUE(placed) << "wolf on " << wolf->Tile << ", hero on " << Player->Tile;
    auto fuel = Forge_Specific("Flask of Incinerator Fuel", 0, 0);
    ASSERT_TRUE(fuel);
    ASSERT_EQ(fuel->Description, "Flask of Incinerator Fuel");
    fuel->Quantity = 2;
    PInv->Item[SLOT_WEAPON] = fuel;
    Update_Stats(*Player);
    const int32_t hero_hp = Player->Current_HP;
    const int32_t wolf_hp = wolf->Current_HP;
    const int32_t aimed = wolf->Tile;
    Message_List.Clear();
    Attack_INIT(*Player, wolf, false);
    ASSERT_EQ(Player->Action, ACTION_RANGED);
    Throw_Plays_Out([&] { game.Shot("throw_fuel_flight.png"); },
                    [&] {
                        EXPECT_GE(wolf_hp - wolf->Current_HP, 45) << "the centre blast and the others, less its hide";
                        EXPECT_EQ(Player->Current_HP, hero_hp) << "the hero stood out of reach";
                        EXPECT_TRUE(CheckBit(Map_Tile[size_t(aimed)].Flag, TFLAG_BURNING));
                        game.Shot("throw_fuel_blast.png");
                    });
    EXPECT_EQ(PInv->Item[SLOT_WEAPON]->Quantity, 1);
    for (int32_t k = 0; k < 20; ++k) Main_Loop_Pass();
    game.Shot("throw_fuel_after.png");
    game.TearDown();
}
