// The named effect spawner: its window, the tile mark, unknown names and the recipes' particles
// and draws.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/system.h"
#include "model/item.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// Each test gets a player named Hero at tile P, an inventory with a fresh item in every slot, and
// Player_Viewer registered as the spawner's view source. TearDown unregisters the viewer before
// resetting, so no callback outlives the player.
class Effects : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", P, 20);
        // Column and row come from P, so the viewer reports column 40, row 60.
        Player->X = P % 100;
        Player->Y = P / 100;
        Test_Inventory();
        // Gives every slot an item, so Player_Viewer can read the weapon slot without a null
        // check.
        for (auto& item : PInv->Item) item = std::make_shared<TItem>();
        Set_Effect_Viewer_Source(&Player_Viewer);
    }
    void TearDown() override {
        Set_Effect_Viewer_Source(nullptr);
        Reset_Game_State();
    }

    // The spawner's view of the player, as the game gives it: his column and row, and whether
    // his weapon slot holds a bow.
    static bool Player_Viewer(TEffectViewer& viewer) {
        // The flag is true only when the weapon slot's item requires the bow skill.
        viewer = {Player->X, Player->Y, PInv->Item[SLOT_WEAPON]->Skill_Req == SKILL_WEAPON_BOW};
        return true;
    }

    // Copies FX_List in list order, so tests can index particles by creation order.
    static std::vector<std::shared_ptr<Tfx>> Particles() {
        std::vector<std::shared_ptr<Tfx>> out;
        for (const auto& fx : FX_List) out.push_back(fx);
        return out;
    }
    static bool Marked(int32_t tile) { return CheckBit(Map_Tile[size_t(tile)].Flag, TFLAG_PARTICLES) != 0; }
    // Angles are in degrees; these convert them to radians for the checks.
    static double Sin(double d) { return std::sin(d * std::numbers::pi / 180.0); }
    static double Cos(double d) { return std::cos(d * std::numbers::pi / 180.0); }

    // Tile 6040.
    static constexpr int32_t P = 100 * 60 + 40;  // the player's tile: column 40, row 60
};

// The window reaches 8 columns and 17 rows from the player on each side, both ends included.
// Outside it Trapkill makes none of its 3 particles and leaves the tile unmarked; Add_Effect
// returns 0 either way.
TEST_F(Effects, WindowIsInclusiveAndTestedBeforeTheMark) {
    struct Case {
        int32_t dx, dy;
        bool in;
    };
    for (const Case c : {Case{8, 0, true}, Case{-8, 0, true}, Case{0, 17, true}, Case{0, -17, true}, Case{8, 17, true},
                         Case{9, 0, false}, Case{-9, 0, false}, Case{0, 18, false}, Case{0, -18, false}}) {
        FX_List.Clear();
        const int32_t tile = P + c.dy * 100 + c.dx;
        EXPECT_EQ(Add_Effect("Trapkill", tile, 0), 0);
        EXPECT_EQ(FX_List.Count(), c.in ? 3 : 0) << c.dx << "," << c.dy;
        EXPECT_EQ(Marked(tile), c.in) << c.dx << "," << c.dy;
    }
}

// Name matching is exact: wrong case or a stray space makes the name unknown. An unknown name
// inside the window logs "<name> effect not recognized!!" in colour 2, marks the tile and spawns
// nothing. Nine columns east is outside the window, so nothing is logged or marked there.
TEST_F(Effects, UnknownNamesAreLoggedOnlyInsideTheWindow) {
    for (const std::string name : {"chest open", "Chest Open ", " Blood", "Nothing"}) {
        Message_List.Clear();
        EXPECT_EQ(Add_Effect(name, P + 1, 6), 0);
        EXPECT_EQ(Last_Line(), name + " effect not recognized!!");
        EXPECT_EQ(Last_Line_Green(), 100);  // colour 2
        EXPECT_TRUE(Marked(P + 1));
    }
    EXPECT_EQ(FX_List.Count(), 0);
    Message_List.Clear();
    Add_Effect("Nothing", P + 9, 0);
    EXPECT_TRUE(Message_List.IsEmpty());
    EXPECT_FALSE(Marked(P + 9));
}

// Tile -2 and row 200 both lie within 8 columns and 17 rows of the player, yet neither spawns a
// particle nor logs anything.
TEST_F(Effects, TilesOffTheMapAreRefusedEvenInsideTheWindow) {
    Player->X = 5;
    Player->Y = 0;
    Add_Effect("Trapkill", -2, 0);  // column -2, row 0: inside the window
    Player->X = 50;
    Player->Y = 199;
    Add_Effect("Trapkill", 20050, 0);  // row 200
    EXPECT_EQ(FX_List.Count(), 0);
    EXPECT_TRUE(Message_List.IsEmpty());
}

// Replays the seeded draws. Each spark uses five in order: Rand(1, 5) minus 3 for origin x,
// Rnd(-2, -1) for Yspeed, Rnd(-2, 2) for Xspeed, Rand(1, 3) for Birth and Rnd(-5, 5) for rotation.
// Variant 6 makes six sparks with Death 101 to 106; variant 0 makes none but still marks the tile.
TEST_F(Effects, ChestOpenSparksDieByCreationOrderAndFollowTheDraws) {
    SeedRnd(11);
    std::vector<double> draws;
    for (int i = 0; i < 6; ++i) {
        draws.push_back(Rand(1, 5));
        draws.push_back(Rnd(-2, -1));
        draws.push_back(Rnd(-2, 2));
        draws.push_back(Rand(1, 3));
        draws.push_back(Rnd(-5, 5));
    }
    SeedRnd(11);
    Add_Effect("Chest Open", P, 6);
    const auto fx = Particles();
    ASSERT_EQ(fx.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(fx[i]->Death, int32_t(101 + i));
        EXPECT_EQ(fx[i]->Bitmap, 20);
        EXPECT_EQ(fx[i]->Glow, 1);
        EXPECT_EQ(fx[i]->FX_OriginX, float(draws[i * 5] - 3));
        EXPECT_EQ(fx[i]->FX_OriginY, -8.0f);
        EXPECT_EQ(fx[i]->Yspeed, float(draws[i * 5 + 1]));
        EXPECT_EQ(fx[i]->Xspeed, float(draws[i * 5 + 2]));
        EXPECT_EQ(fx[i]->Birth, int32_t(draws[i * 5 + 3]));
        EXPECT_EQ(fx[i]->Rotation_Tick, float(draws[i * 5 + 4]));
        EXPECT_EQ(fx[i]->Scale_Tick, -0.02f);
        EXPECT_EQ(fx[i]->Gravity, 0.12f);
    }
    FX_List.Clear();
    Add_Effect("Chest Open", P, 0);
    EXPECT_EQ(FX_List.Count(), 0);
    EXPECT_TRUE(Marked(P));
}

// Ticks advance one per presented frame. The first number, at tick 100, starts at once; the next,
// 5 ticks later, is delayed 13 so the two start 18 ticks apart. The third, 30 ticks later, starts
// at once, and a fourth in the same tick waits the full 18. LastFloatie ends at 135, the tick of
// the last two calls.
TEST_F(Effects, FloatieHoldsBackNumbersCloserThanEighteenTicks) {
    plat::UseVirtualClock(0);
    Sys._60hz = std::make_shared<plat::Timer>(60.0);
    for (int i = 0; i < 100; ++i) plat::OnFramePresented();
    Add_Effect("Floatie", P, 47);
    for (int i = 0; i < 5; ++i) plat::OnFramePresented();
    Add_Effect("Floatie", P, 0);
    for (int i = 0; i < 30; ++i) plat::OnFramePresented();
    Add_Effect("Floatie", P, 125);
    Add_Effect("Floatie", P, 3);  // the same tick
    const auto fx = Particles();
    ASSERT_EQ(fx.size(), 4u);
    EXPECT_EQ(fx[0]->Birth, 0);
    EXPECT_EQ(fx[1]->Birth, 13);
    EXPECT_EQ(fx[2]->Birth, 0);
    EXPECT_EQ(fx[3]->Birth, 18);
    EXPECT_EQ(fx[0]->text, "47");
    EXPECT_EQ(fx[1]->text, "0");
    EXPECT_EQ(fx[2]->text, "125");
    EXPECT_EQ(fx[0]->FX_OriginY, -5.0f);
    EXPECT_EQ(fx[0]->Yspeed, -0.5f);
    EXPECT_EQ(fx[0]->Death, 90);
    EXPECT_EQ(Sys.LastFloatie, 135);
    // Puts the real clock back so later tests do not run on virtual time.
    plat::UseRealClock();
}

// The 45-pixel-wide picture gives origin x -22. Indices 31 and -1 spawn nothing, so only one
// particle exists.
TEST_F(Effects, AttackMessageCentresItsPictureAndRefusesOtherIndices) {
    FX_Bitmap[26] = plat::LoadImage(plat::Pixmap(45, 20));
    Add_Effect("Attack Message", P, 26);
    Add_Effect("Attack Message", P, 31);
    Add_Effect("Attack Message", P, -1);
    const auto fx = Particles();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0]->Bitmap, 26);
    EXPECT_EQ(fx[0]->FX_OriginX, -22.0f);
    EXPECT_EQ(fx[0]->FX_OriginY, 22.0f);
    EXPECT_EQ(fx[0]->Death, 90);
    EXPECT_EQ(fx[0]->Alpha_Tick, -0.01f);
}

// With detail option 0, set 7 gives 8 or 15 particles with red from 201 to 255 and a fixed green
// and blue. With detail 1 the same calls spawn nothing but still mark the tile.
TEST_F(Effects, SmokeColourSetsAndTheDetailLevel) {
    struct Case {
        const char* name;
        int32_t set, high_count;
        int32_t g_b;
    };
    for (const Case c :
         {Case{"Small Smoke", 7, 8, 200}, Case{"Colored Mist", 7, 8, 150}, Case{"Colored Smoke", 7, 15, 150}}) {
        FX_List.Clear();
        Sys.GameOption[OPTION_DETAIL] = 0;
        Add_Effect(c.name, P, c.set);
        const auto fx = Particles();
        ASSERT_EQ(int32_t(fx.size()), c.high_count) << c.name;
        for (const auto& p : fx) {
            EXPECT_GE(p->cR, 201);
            EXPECT_LE(p->cR, 255);
            EXPECT_EQ(p->cG, c.g_b) << c.name;
            EXPECT_EQ(p->cB, c.g_b) << c.name;
        }
        FX_List.Clear();
        // Clears the mark first, so the Marked check sees this call's mark.
        Map_Tile[P].Flag = 0;
        Sys.GameOption[OPTION_DETAIL] = 1;
        Add_Effect(c.name, P, c.set);
        EXPECT_EQ(FX_List.Count(), 0) << c.name;
        EXPECT_TRUE(Marked(P));
    }
    // Sets 4 and 5 draw one grey; an unknown set leaves white.
    Sys.GameOption[OPTION_DETAIL] = 0;
    FX_List.Clear();
    Add_Effect("Colored Smoke", P, 4);
    Add_Effect("Colored Smoke", P, 9);
    const auto fx = Particles();
    // The two calls make 15 particles each, so fx[29] is the last particle of set 9, which stays
    // white (255 * 3 = 765).
    EXPECT_TRUE(fx[0]->cR == fx[0]->cG && fx[0]->cG == fx[0]->cB && fx[0]->cR >= 161 && fx[0]->cR <= 220);
    EXPECT_EQ(fx[29]->cR + fx[29]->cG + fx[29]->cB, 765);
}

// Detail 1 drops 5 of the 25 particles; the 20 left all use bitmap 3, red of at least 150 and
// Death from 26 to 75.
TEST_F(Effects, GibsLeaveOutTheirSmokeAtLowDetail) {
    Add_Effect("Gibs", P, 1);
    EXPECT_EQ(FX_List.Count(), 25);
    FX_List.Clear();
    Sys.GameOption[OPTION_DETAIL] = 1;
    Add_Effect("Gibs", P, 1);
    EXPECT_EQ(FX_List.Count(), 20);
    for (const auto& p : FX_List) {
        EXPECT_EQ(p->Bitmap, 3);
        EXPECT_GE(p->cR, 150);
        EXPECT_GE(p->Death, 26);
        EXPECT_LE(p->Death, 75);
    }
}

// Replays the seeded draws: angle 180 + Rnd(0, 180) and speed come first, then birth, scale, turn,
// death and red for the first particle.
TEST_F(Effects, BloodSharesOneDirectionDrawnFirst) {
    SeedRnd(5);
    const float a = float(180 + Rnd(0, 180));
    const float s = float(0.05 + Rnd(0, 0.5));
    const int32_t birth = Rand(1, 12);
    const float scale = float(Rnd(0.5, 1.25));
    const float turn = float(Rnd(-2, 2));
    const int32_t death = Rand(30, 60);
    const int32_t red = Rand(70, 150);
    SeedRnd(5);
    Add_Effect("Blood", P, 1);
    const auto fx = Particles();
    ASSERT_EQ(fx.size(), 30u);
    EXPECT_EQ(fx[0]->Birth, birth);
    EXPECT_EQ(fx[0]->Scale, scale);
    EXPECT_EQ(fx[0]->Rotation_Tick, turn);
    EXPECT_EQ(fx[0]->Xspeed, float(double(s) * Cos(a)));
    EXPECT_EQ(fx[0]->Yspeed, float(double(s) * Sin(a)));
    EXPECT_EQ(fx[0]->Death, death);
    EXPECT_EQ(fx[0]->cR, red);
    EXPECT_EQ(fx[0]->Gravity, 0.02f);
    for (const auto& p : fx) {
        // One direction for all: the speed vectors are parallel.
        EXPECT_NEAR(double(p->Xspeed) * Sin(a) - double(p->Yspeed) * Cos(a), 0.0, 1e-6);
        EXPECT_LE(p->Yspeed, 0.0f);  // 180 to 360 degrees: upwards on screen
    }
}

// Birth is the wave index: 9 particles start at tick 0, then 10 per tick, with the remainder in
// the last wave. Only Electric, with bitmap 8, sparkles.
TEST_F(Effects, StarBurstsStartInWavesOfTen) {
    struct Case {
        const char* name;
        int32_t count, bitmap, death;
        std::vector<int32_t> waves;
    };
    for (const Case& c : {Case{"Electric", 40, 8, 50, {9, 10, 10, 10, 1}}, Case{"Enchanted", 30, 7, 40, {9, 10, 10, 1}},
                          Case{"Feat", 30, 6, 40, {9, 10, 10, 1}}}) {
        FX_List.Clear();
        Add_Effect(c.name, P, 0);
        ASSERT_EQ(FX_List.Count(), c.count) << c.name;
        std::vector<int32_t> waves(c.waves.size(), 0);
        for (const auto& p : FX_List) {
            ++waves.at(size_t(p->Birth));
            EXPECT_EQ(p->Bitmap, c.bitmap);
            EXPECT_EQ(p->Death, c.death);
            EXPECT_EQ(p->Glow, 1);
            EXPECT_EQ(p->Sparkle, c.bitmap == 8 ? 1 : 0);
        }
        EXPECT_EQ(waves, c.waves) << c.name;
    }
}

// Variant 0 picks bitmap 24 only with a bow in the weapon slot. Variant 6 gives 25 and variant 7
// gives 24, while variant 5 gives 0 even with a bow. The spin is a whole number from 7 to 10 in
// either direction.
TEST_F(Effects, DeflectedProjectileTakesItsPictureFromTheVariant) {
    struct Case {
        int32_t variant, weapon_skill, bitmap;
    };
    for (const Case c : {Case{0, SKILL_WEAPON_BOW, 24}, Case{0, 0, 0}, Case{0, SKILL_WEAPON_SWORD, 0}, Case{6, 0, 25},
                         Case{7, 0, 24}, Case{5, SKILL_WEAPON_BOW, 0}}) {
        FX_List.Clear();
        PInv->Item[SLOT_WEAPON]->Skill_Req = c.weapon_skill;
        Add_Effect("Deflected Projectile", P, c.variant);
        ASSERT_EQ(FX_List.Count(), 1);
        const auto p = FX_List.First();
        EXPECT_EQ(p->Bitmap, c.bitmap) << c.variant << "/" << c.weapon_skill;
        EXPECT_EQ(std::fabs(p->Rotation_Tick) >= 7 && std::fabs(p->Rotation_Tick) <= 10, true);
        EXPECT_EQ(p->Rotation_Tick, std::trunc(p->Rotation_Tick));
        EXPECT_EQ(p->Death, 100);
    }
}

// Checks each recipe's particle count and that every particle is tied to tile P.
TEST_F(Effects, EveryRecipeMakesItsCount) {
    struct Case {
        const char* name;
        int32_t variant, count;
    };
    for (const Case c :
         {Case{"Spirit Rise", 1, 15}, Case{"Draw Water", 0, 3}, Case{"Trapkill", 0, 3}, Case{"FireFly", 0, 1},
          Case{"Becon", 0, 30}, Case{"MagSparks", 0, 30}, Case{"Colored Mist", 8, 8}}) {
        FX_List.Clear();
        Add_Effect(c.name, P, c.variant);
        EXPECT_EQ(FX_List.Count(), c.count) << c.name;
        for (const auto& p : FX_List) EXPECT_EQ(p->Tile, P);
    }
    FX_List.Clear();
    Add_Effect("Draw Water", P, 0);
    const auto fx = Particles();
    EXPECT_EQ(fx[2]->Birth, 40);
    EXPECT_EQ(fx[2]->Death, 100);
    // Packs the colour as decimal digit groups: 150, 210, 255.
    EXPECT_EQ(fx[2]->cR * 1000000 + fx[2]->cG * 1000 + fx[2]->cB, 150210255);
}

}  // namespace
