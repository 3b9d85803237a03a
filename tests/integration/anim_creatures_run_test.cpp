// The creatures' actions in the sample game, played in the test's own process through the main
// loop's passes: the bandit archer beside the mountain path shoots at the hero (the arrow in
// flight), the wolf beside it recoils from a blow and dies (its recoil and dying frames). The shots
// stay in the test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/random.h"
#include "creatures/damage.h"
#include "creatures/projectiles.h"
#include "game/main_loop.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// Whether a cell of the dirt path (floors 25 to 27) neighbours tile t.
bool Beside_Path(int32_t t) {
    for (int32_t dir = 1; dir <= 8; ++dir) {
        const int32_t n = Adjacent_Tile(t, dir);
        if (n >= 0 && Map_Tile[size_t(n)].Base >= 25 && Map_Tile[size_t(n)].Base <= 27) return true;
    }
    return false;
}

// The sample game for the runs below; the suite AnimRun is shared with the player's runs, so each
// test starts and stops its own game.
class CreaturesRun : public SampleGame {
public:
    CreaturesRun() : SampleGame("anim_creatures_run") {}
    void TestBody() override {}
    void Start() {
        SetUp();
        if (testing::Test::HasFatalFailure()) return;
        Player->Name = "Hero";
        SeedRnd(20261215);
    }
    void Stop() {
        for (const auto& e : Entity_List)
            if (e) e->Target_Entity.reset();
        TearDown();
    }

    void Archer_Arrow_In_Flight();
    void Wolf_Recoils_And_Dies();

protected:
    // The creature of the zone so named that stands farthest west (the path's hunters stand
    // west of the start).
    static std::shared_ptr<TEntity> Westmost(const std::string& name) {
        std::shared_ptr<TEntity> found;
        for (const auto& c : Entity_List)
            if (c && c->Name == name && (!found || c->X < found->X)) found = c;
        return found;
    }
    // The hero placed on tile t, the view round him, as the script command does.
    static void Place_Hero(int32_t t) {
        Parse_Script("move_player(" + std::to_string(t) + ")", t, 0, 0);
        ASSERT_EQ(Player->Tile, t);
    }
    // Main-loop passes, each a presented frame one tick on.
    static void Passes(int n) {
        for (int k = 0; k < n; ++k) Main_Loop_Pass();
    }
    // Passes until `done` holds, at most `limit`; returns the passes run.
    template <typename F>
    static int Passes_Until(F done, int limit) {
        int n = 0;
        while (!done() && n < limit) {
            Main_Loop_Pass();
            ++n;
        }
        return n;
    }
};

// The archer draws and looses at the hero four cells east of it along the row: the arrow leaves at
// the 45th tick and flies 12 pixels a frame; the shot shows it half-way; its arrival strikes.
void CreaturesRun::Archer_Arrow_In_Flight() {
    const auto archer = Westmost("Bandit Archer");
    ASSERT_TRUE(archer);
    EXPECT_TRUE(Beside_Path(archer->Tile)) << archer->Tile;
    int32_t t = archer->Tile;
    for (int i = 0; i < 4; ++i) t = Adjacent_Tile(t, FACING_E);
    ASSERT_EQ(Map_Tile[size_t(t)].ClearToMove(0), MOVE_FREE) << t;
    Place_Hero(t);
    archer->Target_Entity = Player;
    archer->Face(Player->Tile);
    archer->SetAction(ACTION_BOW);
    const int launched = Passes_Until([] { return Projectile_List.Count() > 0; }, 80);
    EXPECT_GE(launched, 44);
    EXPECT_LE(launched, 47);
    EXPECT_EQ(archer->ActionStage, STAGE_PROJECTILE_FLYING);
    EXPECT_EQ(archer->Frame, 13);
    Passes(9);
    ASSERT_EQ(Projectile_List.Count(), 1);
    Shot("anim_archer_arrow.png");

    // The arrival strikes: the roll against the hero is in the log; the archer stands again.
    Passes_Until([&] { return archer->Action == ACTION_IDLE; }, 80);
    EXPECT_EQ(Projectile_List.Count(), 0);
    EXPECT_EQ(archer->ActionStage, 11);
    bool rolled = false;
    for (const std::string& line : Log_Lines()) rolled = rolled || line.rfind("Bandit Archer", 0) == 0;
    EXPECT_TRUE(rolled);
    archer->Target_Entity.reset();
}

// A blow makes the wolf recoil (frame 14) for ten ticks; a killing blow starts its dying, frames
// 14 to 16, and it leaves the zone 24 ticks later with its blood on its cell.
void CreaturesRun::Wolf_Recoils_And_Dies() {
    const auto wolf = Westmost("Wolf");
    ASSERT_TRUE(wolf);
    EXPECT_TRUE(Beside_Path(wolf->Tile)) << wolf->Tile;
    const int32_t beside = Adjacent_Tile(wolf->Tile, FACING_E);
    ASSERT_EQ(Map_Tile[size_t(beside)].ClearToMove(0), MOVE_FREE) << beside;
    Place_Hero(beside);
    Player->Face(wolf->Tile);
    wolf->Face(Player->Tile);
    const int32_t hp = wolf->Current_HP;
    Trauma(*wolf, 2, DAMAGE_SLASH, 1, 0);
    ASSERT_EQ(wolf->Action, ACTION_HIT);
    Passes(3);
    EXPECT_EQ(wolf->Frame, 14);
    Shot("anim_wolf_recoil.png");
    EXPECT_LE(Passes_Until([&] { return wolf->Action == ACTION_IDLE; }, 20), 8);
    EXPECT_EQ(wolf->Current_HP, hp - 2);

    Trauma(*wolf, wolf->Current_HP, DAMAGE_SLASH, 1, 0);
    ASSERT_EQ(wolf->Action, ACTION_DYING);
    Passes(10);
    EXPECT_EQ(wolf->Frame, 15);
    Shot("anim_wolf_dying.png");
    Passes_Until([&] { return !Entity_List.Contains(wolf); }, 30);
    EXPECT_FALSE(Entity_List.Contains(wolf));
    EXPECT_EQ(wolf->Action, ACTION_DEATH);
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(wolf->Tile)].Flag, TFLAG_OCCUPIED));
}

TEST(AnimRun, BanditArcherArrowInFlight) {
    CreaturesRun run;
    run.Start();
    if (!testing::Test::HasFatalFailure()) run.Archer_Arrow_In_Flight();
    run.Stop();
}

TEST(AnimRun, WolfRecoilsAndDies) {
    CreaturesRun run;
    run.Start();
    if (!testing::Test::HasFatalFailure()) run.Wolf_Recoils_And_Dies();
    run.Stop();
}

}  // namespace
