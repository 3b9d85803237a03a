// The player's swing and bow shot played by the animation pass on the sample game, in the test's
// own process: a new game in "weeping_mountain", the hero out in the yard with a wolf of the sample
// table beside him. Each frame is the main loop's: the animation pass, then the game's frame close.
// The shots stay in the test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a
// folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/derived_values.h"
#include "creatures/generation.h"
#include "creatures/projectiles.h"
#include "game/frame_close.h"
#include "game/player_actions.h"
#include "game/player_bash.h"
#include "game/player_hand.h"
#include "items/forging.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/map_cell.h"
#include "support/sample_creatures.h"
#include "support/sample_game.h"
#include "turn/animation.h"
#include "turn/bash_strike.h"
#include "turn/player_hand.h"
#include "ui/pointer.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// The hero in the yard south of the home, the wolf on the grass east of him, the bow's mark
// four columns further.
constexpr int32_t kHeroTile = Cell(60, 127);
constexpr int32_t kWolfTile = Cell(61, 127);
constexpr int32_t kFarWolfTile = Cell(64, 127);
// The hero's figure on screen: its fixed point, and the box around it the checks compare.
constexpr int32_t kFigureLeft = 300, kFigureTop = 230, kFigureWidth = 90, kFigureHeight = 70;

class MeleeRun : public SampleGame {
public:
    MeleeRun() : SampleGame("anim_melee") {}
    void TestBody() override {}
    void Start() {
        SetUp();
        if (testing::Test::HasFatalFailure()) return;
        Set_Player_Hand_Hooks(Player_Hand_Hooks());
        Set_Bash_Strike(&Player_Bash);
        Player->Name = "Hero";
        Player->GROSS_HP = Player->MAX_HP = Player->Current_HP = 500;
        Move_Hero(kHeroTile);
        Pointer->X = 620;
        Pointer->Y = 520;
        Pointer->Focus = FOCUS_WORLD;
        SeedRnd(20261215);
    }
    void Stop() {
        for (const auto& e : Entity_List)
            if (e) e->Target_Entity.reset();
        if (Player) Player->Target_Entity.reset();
        Set_Player_Hand_Hooks(TPlayerHandHooks());
        Set_Bash_Strike(nullptr);
        TearDown();
    }

    static void Move_Hero(int32_t t) {
        ClearBit(Map_Tile[size_t(Player->Tile)].Flag, TFLAG_OCCUPIED);
        Player->Set_Tile(t);
        Player->UpdateZones();
        Global_Map_HandleX = Player->X - 8;
        Global_Map_HandleY = Player->Y - 18;
        SetBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED);
    }
    static std::shared_ptr<TEntity> Wolf(int32_t t) {
        auto c = Generate_Entity(kWolf, t);
        if (c) {
            c->GROSS_HP = c->MAX_HP = c->Current_HP = 200;  // it stands through the blows
            Entity_List.AddLast(c);
        }
        return c;
    }
    static void Hold(const std::string& name) {
        PInv->Item[SLOT_WEAPON] = Forge_Specific(name, Sys.Rules, 0);
        Overlay_Update();
        Update_Stats(*Player);
    }
    // One pass of the main loop as far as the player's actions go: the animation pass, then the
    // frame's close and its present. The shot, when named, is of that frame.
    void Pass(const std::string& shot = "") {
        Animation_Controller(0);  // the left button up
        if (!shot.empty()) {
            Shot(shot);
        } else {
            Close_Frame(0);
            plat::Flip(false);
        }
    }
    // The sum of the colour values in the box around the hero's figure of the frame last drawn.
    static int64_t Figure_Sum(const plat::Pixmap& p) {
        int64_t sum = 0;
        for (int32_t y = kFigureTop; y < kFigureTop + kFigureHeight; ++y)
            for (int32_t x = kFigureLeft; x < kFigureLeft + kFigureWidth; ++x) sum += p.ReadPixel(x, y) & 0xFFFFFF;
        return sum;
    }
    std::shared_ptr<plat::Pixmap> Load(const std::string& name) const {
        return plat::LoadPixmapPNG((work_.path() / name).string());
    }
    static bool Log_Has(const std::string& part) {
        for (const auto& line : Message_List)
            if (line->TextLine.find(part) != std::string::npos) return true;
        return false;
    }
};

// The hero swings a sword at the wolf beside him: the standing figure, the swing's images frame by
// frame (the shot at the blow), the wolf struck, and the hero idle again with the round spent.
TEST(AnimRun, HeroSwingsAtTheWolf) {
    MeleeRun run;
    run.Start();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    auto wolf = MeleeRun::Wolf(kWolfTile);
    ASSERT_TRUE(wolf);
    MeleeRun::Hold("Short Sword");
    Player->Face(kWolfTile);
    wolf->Face(kHeroTile);
    run.Pass("swing_before.png");
    ASSERT_EQ(Player->Action, ACTION_IDLE);

    Sys.STAGE = 1;
    Player_Attack(wolf);
    ASSERT_EQ(Player->Action, ACTION_MELEE);
    bool shot = false;
    for (int32_t frame = 0; frame < 80 && Player->Action == ACTION_MELEE; ++frame) {
        const bool blow = !shot && Player->ActionStage == 3;
        if (blow) shot = true;
        run.Pass(blow ? "swing_blow.png" : "");
    }
    EXPECT_TRUE(shot);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Player->ActionLastTurn, ACTION_MELEE);
    EXPECT_EQ(Sys.STAGE, 2);  // the round handed the turn to the creatures
    EXPECT_TRUE(MeleeRun::Log_Has("Wolf")) << "no line of the blow";

    // The blow's frame shows another figure than the hero at rest.
    auto before = run.Load("swing_before.png");
    auto blow = run.Load("swing_blow.png");
    ASSERT_TRUE(before && blow);
    EXPECT_NE(MeleeRun::Figure_Sum(*before), MeleeRun::Figure_Sum(*blow));
    run.Stop();
}

// The hero looses an arrow at a wolf four columns off: the bow drawn, the arrow in flight (shot),
// its arrival, one arrow spent and the hero idle again.
TEST(AnimRun, HeroShootsTheWolf) {
    MeleeRun run;
    run.Start();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    auto wolf = MeleeRun::Wolf(kFarWolfTile);
    ASSERT_TRUE(wolf);
    MeleeRun::Hold("Short Bow");
    PInv->Item[SLOT_QUIVER] = Forge_Specific("Arrow", Sys.Rules, 0);
    PInv->Item[SLOT_QUIVER]->Quantity = 10;
    Player->Face(kFarWolfTile);
    Sys.STAGE = 1;
    Player_Attack(wolf);
    ASSERT_EQ(Player->Action, ACTION_BOW);
    bool in_flight = false;
    for (int32_t frame = 0; frame < 120 && Player->Action == ACTION_BOW; ++frame) {
        const bool flying =
            !in_flight && Player->ActionStage == STAGE_PROJECTILE_FLYING && Projectile_List.Count() == 1;
        if (flying) in_flight = true;
        run.Pass(flying ? "bow_arrow.png" : "");
    }
    EXPECT_TRUE(in_flight);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(PInv->Item[SLOT_QUIVER]->Quantity, 9);
    EXPECT_TRUE(Projectile_List.IsEmpty());
    EXPECT_EQ(Sys.STAGE, 2);
    run.Stop();
}

// The hero points the Plasma Wand at the wolf: the bolt in flight (shot), the sparks on the wolf's
// tile at its arrival (shot), one charge spent and the hero idle again.
TEST(AnimRun, HeroZapsTheWolfWithThePlasmaWand) {
    MeleeRun run;
    run.Start();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    auto wolf = MeleeRun::Wolf(kFarWolfTile);
    ASSERT_TRUE(wolf);
    MeleeRun::Hold("Plasma Wand");
    ASSERT_EQ(PInv->Item[SLOT_WEAPON]->Item_Category, IC_WAND);
    PInv->Item[SLOT_WEAPON]->CondCurrent = 5;
    Player->Face(kFarWolfTile);
    Sys.STAGE = 1;
    Player_Attack(wolf);
    ASSERT_EQ(Player->Action, ACTION_WAND);
    bool in_flight = false, struck = false;
    for (int32_t frame = 0; frame < 120 && Player->Action == ACTION_WAND; ++frame) {
        const bool flying =
            !in_flight && Player->ActionStage == STAGE_PROJECTILE_FLYING && Projectile_List.Count() == 1;
        const bool sparks = !struck && Player->ActionStage == 11;
        in_flight = in_flight || flying;
        struck = struck || sparks;
        run.Pass(flying ? "wand_bolt.png" : sparks ? "wand_sparks.png" : "");
    }
    EXPECT_TRUE(in_flight);
    EXPECT_TRUE(struck);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(PInv->Item[SLOT_WEAPON]->CondCurrent, 4);
    EXPECT_LT(wolf->Current_HP, wolf->MAX_HP);  // plasma never misses
    EXPECT_TRUE(MeleeRun::Log_Has("plasma damage"));
    run.Stop();
}

}  // namespace
