// The hero's recoil in the sample game, played through the main loop in the test's own process:
// a blow on the idle hero in the start zone, the two recoil pictures shot as they show, and the
// hero standing again after 21 ticks without a round spent. The shots stay in the test's folder,
// copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "game/main_loop.h"
#include "model/entity.h"
#include "platform/pixmap.h"
#include "resources/qx_consts.h"
#include "support/sample_game.h"
#include "turn/animation_steps.h"

namespace {

// The sample game, its set-up and shots for a plain test of the shared AnimRun suite.
class AnimCastGame : public SampleGame {
public:
    AnimCastGame() : SampleGame("anim_cast_run") {}
    void TestBody() override {}
    using SampleGame::SetUp;
    using SampleGame::Shot;
    using SampleGame::TearDown;
    std::filesystem::path Folder() const { return work_.path(); }
};

int32_t Elapsed() {
    return Anim_Ticks_Now() - Player->Event_Point;
}

// Main loop passes until the hero's action has run `ticks` ticks.
void Passes_Until(int32_t ticks) {
    for (int guard = 0; guard < 100 && Elapsed() < ticks; ++guard) Main_Loop_Pass();
}

TEST(AnimRun, HeroRecoil) {
    AnimCastGame game;
    game.SetUp();
    if (::testing::Test::HasFatalFailure()) return game.TearDown();
    SeedRnd(20261215);
    ASSERT_EQ(Player->Action, ACTION_IDLE);
    const int32_t stage = Sys.STAGE;
    const int32_t rounds = Sys.RoundCount;

    Trauma(*Player, 2, DAMAGE_BLUDGEON, 0, 0);
    EXPECT_EQ(Player->Action, ACTION_HIT);
    Passes_Until(3);
    EXPECT_EQ(Player->Frame, 18);
    game.Shot("hero_recoil_1.png");
    Passes_Until(12);
    EXPECT_EQ(Player->Frame, 19);
    game.Shot("hero_recoil_2.png");
    Passes_Until(21);
    Main_Loop_Pass();
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Sys.STAGE, stage);
    EXPECT_EQ(Sys.RoundCount, rounds);

    // The two recoil pictures differ where the hero stands.
    auto first = plat::LoadPixmapPNG((game.Folder() / "hero_recoil_1.png").string());
    auto second = plat::LoadPixmapPNG((game.Folder() / "hero_recoil_2.png").string());
    ASSERT_TRUE(first && second);
    int32_t differ = 0;
    for (int y = 240; y < 300; ++y)
        for (int x = 330; x < 380; ++x) differ += first->ReadPixel(x, y) != second->ReadPixel(x, y);
    EXPECT_GT(differ, 20);
    game.TearDown();
}

}  // namespace
