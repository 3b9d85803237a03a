// The spark, debris, steam, splash, blast, ring, flare, sparkle and shower effects of the
// spawner: what each name makes, how many numbers it draws, and the worked cases of the variants.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "platform/timers.h"
#include "render/tile_effects.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "world/effects.h"

namespace {

std::vector<std::string> Steps;
int32_t Record_Step(const std::string& name, int32_t) {
    Steps.push_back(name);
    return 0;
}

class MapEffects : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", P, 20);
        Player->X = P % 100;
        Player->Y = P / 100;
        Steps.clear();
        TSoundRequestPlayers players;
        players.advanced_sfx = &Record_Step;
        Set_Sound_Request_Players(players);
    }
    void TearDown() override {
        Set_Sound_Request_Players(TSoundRequestPlayers());
        Reset_Game_State();
    }

    static std::vector<std::shared_ptr<Tfx>> Make(const std::string& name, int32_t variant) {
        FX_List.Clear();
        Add_Effect(name, P, variant);
        std::vector<std::shared_ptr<Tfx>> out;
        for (const auto& fx : FX_List) out.push_back(fx);
        return out;
    }
    // How many random numbers (Rnd or Rand, each one real) the effect draws.
    static int32_t Draws(const std::string& name, int32_t variant) {
        SeedRnd(77);
        Make(name, variant);
        const int32_t after = RndSeed();
        SeedRnd(77);
        int32_t n = 0;
        while (RndSeed() != after && n < 10000) {
            RndReal();
            ++n;
        }
        return n;
    }
    // `n` drawn frames of the tile: every particle of it steps, is drawn and may end.
    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) Draw_Tile_Effects(P, 0, 0);
    }
    static double Sin(double d) { return std::sin(d * std::numbers::pi / 180.0); }
    static double Cos(double d) { return std::cos(d * std::numbers::pi / 180.0); }

    static constexpr int32_t P = 100 * 60 + 40;
};

// Made, moved and ended: each name's particles on the tile, the numbers it draws, its first
// picture, and the drawn frames of the tile its particles live through: all of them still there
// after `lasts` frames with something of them changed (place, size, fading or turn), none left
// after `gone_by`. The lives come from the births, deaths, fades and shrinking of each name.
TEST_F(MapEffects, EveryNameIsMadeMovedAndEnded) {
    struct Case {
        const char* name;
        int32_t variant, count, draws, first_bitmap;
        bool all_glow;
        int32_t lasts, gone_by;
    };
    const Case cases[] = {
        {"Power", 0, 30, 60, 4, true, 22, 34},
        {"Sparks", 2, 20, 80, 4, true, 47, 67},
        {"Swirl", 0, 1, 0, 29, true, 101, 102},
        {"Vaporize", 0, 38, 168, 8, false, 12, 335},
        {"Blast Sparks", 0, 30, 120, 4, true, 12, 62},
        {"Frost", 0, 15, 75, 13, false, 67, 87},
        {"Big Wood Chips", 0, 12, 60, 12, false, 52, 72},
        {"Wood Chips", 0, 5, 25, 12, false, 37, 57},
        {"Dirt", 0, 30, 122, 1, false, 12, 32},
        {"Floor Steam", 0, 20, 60, 2, false, 36, 52},
        {"Wellsplash", 0, 20, 80, 1, false, 17, 32},
        {"Footsplash", 0, 30, 121, 1, false, 13, 30},
        {"Footsplash", 1, 30, 151, 1, false, 13, 30},
        {"Footsplash", 2, 30, 121, 1, true, 13, 30},
        {"Blast", 0, 1, 0, 4, true, 13, 14},
        {"Fireball", 0, 1, 0, 4, true, 15, 17},
        {"Firering", 0, 1, 0, 16, true, 15, 17},
        {"Bubble", 0, 1, 0, 10, true, 15, 17},
        {"Compress", 0, 1, 0, 10, true, 15, 17},
        {"Sonic", 3, 1, 0, 10, true, 20, 23},
        {"Sonic", 0, 1, 0, 10, true, 0, 1},
        {"Divine Light", 0, 1, 0, 5, true, 39, 41},
        {"Port", 3, 20, 100, -1, true, 25, 77},
        {"FreezeDamage", 0, 8, 32, 13, true, 33, 56},
        {"FireDamage", 0, 8, 24, 4, true, 20, 38},
        {"Stunned", 0, 30, 90, 6, true, 25, 157},
        {"Flare", 2, 2, 0, 7, true, 27, 44},
        {"Trap Blast", 0, 1, 0, 23, true, 6, 8},
        {"Flare Burst", 4, 1, 0, 9, true, 23, 24},
        {"Sparkles", 1, 20, 140, 6, true, 26, 77},
        {"Sparkles", 6, 20, 160, -1, true, 26, 77},
        {"Sparkles", 0, 20, 140, 0, true, 26, 77},
        {"Secret Shower", 1, 40, 320, -1, true, 102, 142},
        {"Secret Shower", 2, 40, 320, -1, true, 38, 71},
        {"Secret Shower", 9, 40, 240, 0, true, 102, 142},
        {"Shower", 3, 20, 160, 8, true, 43, 112},
        {"Shower", 7, 20, 180, -1, true, 43, 112},
    };
    for (const Case& c : cases) {
        Message_List.Clear();
        const auto fx = Make(c.name, c.variant);
        ASSERT_EQ(int32_t(fx.size()), c.count) << c.name << " " << c.variant;
        EXPECT_TRUE(Message_List.IsEmpty()) << c.name;
        if (c.first_bitmap >= 0) {
            EXPECT_EQ(fx[0]->Bitmap, c.first_bitmap) << c.name;
        }
        std::vector<Tfx> made;
        for (const auto& p : fx) {
            EXPECT_EQ(p->Tile, P) << c.name;
            if (c.all_glow) {
                EXPECT_EQ(p->Glow, 1) << c.name;
            }
            made.push_back(*p);
        }
        Frames(c.lasts);
        EXPECT_EQ(FX_List.Count(), c.count) << c.name << " " << c.variant << " after " << c.lasts;
        bool moved = false;
        for (size_t i = 0; i < fx.size() && c.lasts > 0; ++i) {
            const Tfx& m = made[i];
            const Tfx& p = *fx[i];
            moved |= p.FX_OriginX != m.FX_OriginX || p.FX_OriginY != m.FX_OriginY || p.Scale != m.Scale ||
                     p.alpha != m.alpha || p.Rotation != m.Rotation;
        }
        EXPECT_EQ(moved, c.lasts > 0) << c.name << " " << c.variant;
        Frames(c.gone_by - c.lasts);
        EXPECT_EQ(FX_List.Count(), 0) << c.name << " " << c.variant << " after " << c.gone_by;
        EXPECT_EQ(Draws(c.name, c.variant), c.draws) << c.name << " " << c.variant;
    }
}

TEST_F(MapEffects, SparksFollowTheDrawsInTheirOrder) {
    SeedRnd(5);
    std::vector<double> d;
    for (int i = 0; i < 20; ++i)
        for (int k = 0; k < 4; ++k) d.push_back(k == 3 ? Rand(1, 20) : RndReal());
    SeedRnd(5);
    const auto fx = Make("Sparks", 0);
    for (size_t i = 0; i < 20; ++i) {
        const float a = float(360 * d[i * 4]);
        const float s = float(0.2 + 0.4 * d[i * 4 + 1]);
        EXPECT_EQ(fx[i]->Scale, float(0.05 + 0.1 * d[i * 4 + 2]));
        EXPECT_EQ(fx[i]->Xspeed, float(Cos(a) * double(s)));
        EXPECT_EQ(fx[i]->Yspeed, float(Sin(a) * double(s) - 0.5));
        EXPECT_EQ(fx[i]->Death, int32_t(d[i * 4 + 3]) + 45);
        EXPECT_EQ(fx[i]->Gravity, 0.02f);
    }
}

TEST_F(MapEffects, SplashesDirtSteamAndChips) {
    // A swamp splash mixes both colours; the step sound follows the drops.
    SeedRnd(3);
    auto fx = Make("Footsplash", SPLASH_MUD);
    bool green = false, brown = false;
    for (const auto& p : fx) {
        green |= p->cR == 44 && p->cG == 50 && p->cB == 7;
        brown |= p->cR == 103 && p->cG == 69 && p->cB == 16;
        EXPECT_EQ(p->FX_OriginY, 14.0f);
    }
    EXPECT_TRUE(green && brown);
    for (const int32_t variant : {0, 3, -1, 2}) Make("Footsplash", variant);
    ASSERT_EQ(Steps.size(), 5u);
    EXPECT_EQ(Steps[0].substr(0, 8), "step_mud");
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(Steps[i].substr(0, 10), "Step_Water") << i;
    EXPECT_EQ(Steps[4].substr(0, 8), "step_mud");
    // A splash out of the player's sight makes nothing and plays nothing.
    FX_List.Clear();
    Add_Effect("Footsplash", P + 9, 0);
    EXPECT_EQ(FX_List.Count(), 0);
    EXPECT_EQ(Steps.size(), 5u);

    fx = Make("Dirt", 0);
    for (const auto& p : fx) {
        EXPECT_EQ(p->FX_OriginX, fx[0]->FX_OriginX);
        EXPECT_EQ(p->FX_OriginY, fx[0]->FX_OriginY);
        EXPECT_EQ(p->cR * 1000 + p->cG, 40020);
    }
    for (const auto& p : Make("Floor Steam", 0)) {
        EXPECT_EQ(p->Xspeed, 0.0f);
        EXPECT_EQ(p->Yspeed, -2.0f);
        EXPECT_TRUE(p->Birth >= 1 && p->Birth <= 30);
    }
    for (int n = 0; n < 20; ++n) {
        for (const auto& p : Make("Wood Chips", 0)) EXPECT_TRUE(p->Scale > 0.4f && p->Scale <= 1.0f);
        for (const auto& p : Make("Big Wood Chips", 0)) EXPECT_TRUE(p->Scale >= 0.7f && p->Scale < 1.3f);
    }
    fx = Make("Vaporize", 0);
    EXPECT_EQ(fx[29]->Bitmap, 8);
    EXPECT_EQ(fx[30]->Bitmap, 2);
    EXPECT_EQ(fx[30]->Death, 400);
    EXPECT_TRUE(fx[30]->cR == fx[30]->cB && fx[30]->cR >= 151 && fx[30]->cR <= 200);
}

TEST_F(MapEffects, VariantsOfTheFlaresNimbusesAndShowers) {
    auto fx = Make("Sonic", 6);
    EXPECT_EQ(fx[0]->Death, 30);
    EXPECT_EQ(fx[0]->Alpha_Tick, float(-1.0 / 30.0));
    fx = Make("Sonic", 7);
    EXPECT_EQ(fx[0]->Death, 0);
    EXPECT_LT(fx[0]->alpha + fx[0]->Alpha_Tick, 0.0f);  // gone after its first frame

    // Map changes ask for a flare with variant 0: a one-pixel star at 1.3 and the ring.
    fx = Make("Flare", 0);
    EXPECT_EQ(fx[0]->Bitmap, 0);
    EXPECT_EQ(fx[0]->Scale, 1.3f);
    EXPECT_EQ(fx[1]->Bitmap, 14);
    EXPECT_EQ(fx[1]->alpha, 1.1f);
    for (int32_t v = 1; v <= 4; ++v) EXPECT_EQ(Make("Flare Burst", v)[0]->Bitmap, 5 + v);
    EXPECT_EQ(Make("Flare Burst", 5)[0]->Bitmap, 0);
    for (const auto& p : Make("Shower", 5)) EXPECT_TRUE(p->Bitmap == 7 || p->Bitmap == 8);
    for (const auto& p : Make("Sparkles", 7)) EXPECT_TRUE(p->Bitmap >= 6 && p->Bitmap <= 8);

    // The fountain's life counts the particle, not its birth; stars shrink away before it ends.
    fx = Make("Secret Shower", 2);
    for (size_t i = 0; i < fx.size(); ++i) {
        EXPECT_EQ(fx[i]->Death, int32_t(i) + 101);
        EXPECT_LT(fx[i]->Scale + fx[i]->Scale_Tick * float(fx[i]->Death), 0.0f);
        EXPECT_TRUE(fx[i]->Sparkle == 0 || fx[i]->Sparkle == 1);
    }
    for (const auto& p : Make("Secret Shower", 0)) {
        EXPECT_EQ(p->Scale, 1.0f);
        EXPECT_EQ(p->Scale_Tick, 0.0f);
    }
    // The shower's life: its birth, then 41 to 60 more.
    for (const auto& p : Make("Shower", 1)) EXPECT_TRUE(p->Death - p->Birth >= 41 && p->Death - p->Birth <= 60);
    fx = Make("FreezeDamage", 0);
    for (size_t i = 0; i < fx.size(); ++i) EXPECT_EQ(fx[i]->Death, 3 * int32_t(i + 1) + 30);
}

}  // namespace
