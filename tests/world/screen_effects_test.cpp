// The screen effects: what each kind makes, the draws it takes from the one generator, and the
// frame pass that ages, moves, draws and removes the particles.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/random.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "world/map_cells.h"
#include "world/screen_effects.h"

namespace {

// What the drawer was handed on one pass.
struct TDrawn {
    const TScreenFX* p;
    int32_t r, g, b;
};
std::vector<TDrawn> drawn;
void Record(const TScreenFX& p, int32_t r, int32_t g, int32_t b) {
    drawn.push_back({&p, r, g, b});
}

class ScreenEffects : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Set_Screen_FX_Drawer(&Record);
        drawn.clear();
    }
    void TearDown() override { Reset_Game_State(); }

    static std::vector<std::shared_ptr<TScreenFX>> Particles() {
        std::vector<std::shared_ptr<TScreenFX>> out;
        for (const auto& p : TScreenFX::List) out.push_back(p);
        return out;
    }
    static std::shared_ptr<TScreenFX> Add(int32_t birth, int32_t death) {
        auto p = std::make_shared<TScreenFX>();
        p->Bitmap = 6;
        p->Birth = birth;
        p->Death = death;
        TScreenFX::List.AddLast(p);
        return p;
    }
    // The generator's state after `reals` real numbers from `seed`.
    static int32_t State_After(int32_t seed, int32_t reals) {
        SeedRnd(seed);
        for (int32_t i = 0; i < reals; ++i) RndReal();
        return RndSeed();
    }
};

TEST_F(ScreenEffects, EachKindMakesItsParticlesFromItsImagesAndDraws) {
    const struct {
        int32_t kind, count, reals;
        std::set<int32_t> images;
    } kinds[] = {
        {0, 0, 0, {}},
        {1, 1, 0, {1}},
        {2, 50, 50 * 6, {7, 8}},
        {3, 1, 0, {15}},
        {4, 50, 50 * 7, {7, 9}},
        {5, 2, 0, {6, 7}},
        {6, 2, 0, {6, 18}},
        {7, 50, 50 * 6, {8, 4}},
        {8, 1, 4, {6}},
        {10, 30, 30 * 4, {10}},
        {11, 50, 50 * 5, {6}},
        {12, 52, 50 * 5, {8, 6, 7}},
        {13, 1, 0, {19}},
        {15, 3, 3 * 3, {21, 22}},
        {16, 1, 3, {5}},
        {17, 50, 50 * 6, {7, 9}},
        {18, 40, 40 * 6, {4, 6}},
        {19, 50, 20 * 4 + 30 * 3, {4, 6}},
        {20, 10, 10 * 4, {6}},
        {21, 100, 100 * 4, {6}},
        {22, 0, 0, {}},
    };
    for (const auto& k : kinds) {
        TScreenFX::List.Clear();
        TScreenFX::Create(k.kind, 300, 200, 0);
        EXPECT_EQ(TScreenFX::List.Count(), k.count) << k.kind;
        std::set<int32_t> images;
        for (const auto& p : Particles()) {
            images.insert(p->Bitmap);
            EXPECT_GT(p->Death, 0) << k.kind;
            EXPECT_GE(p->Death, p->Birth) << k.kind;
        }
        // Random picks may leave out one of two images only by chance; 50 never do.
        if (k.count != 3) {
            EXPECT_EQ(images, k.images) << k.kind;
        }
        SeedRnd(77);
        TScreenFX::Create(k.kind, 300, 200, 0);
        EXPECT_EQ(RndSeed(), State_After(77, k.reals)) << k.kind;
    }
}

// The mouse glow shows at the mouse whatever point is asked. The world reads no input: the game
// passes the mouse in (connected by the one reset), and without it the glow shows at the point.
TEST_F(ScreenEffects, MouseGlowShowsWhereTheGameSaysTheMouseIs) {
    const auto glow_at = [] {
        TScreenFX::List.Clear();
        TScreenFX::Create(SCREEN_FX_MOUSE_GLOW, 300, 200, 0);
        const auto p = TScreenFX::List.First();
        return p ? std::pair{p->X, p->Y} : std::pair{-1.0f, -1.0f};
    };
    Set_Screen_FX_Mouse([](int32_t& x, int32_t& y) {
        x = 7;
        y = 9;
    });
    EXPECT_EQ(glow_at(), (std::pair{7.0f, 9.0f}));
    Set_Screen_FX_Mouse(nullptr);
    EXPECT_EQ(glow_at(), (std::pair{300.0f, 200.0f}));
}

TEST_F(ScreenEffects, ButtonSparklesStaggerAndShrinkToNothing) {
    for (const int32_t kind : {SCREEN_FX_QUEST_STARTED, SCREEN_FX_QUEST_COMPLETED, SCREEN_FX_JOURNAL_RISE}) {
        TScreenFX::List.Clear();
        TScreenFX::Create(kind, 0, 0, 0);
        for (const auto& p : Particles()) {
            EXPECT_GE(p->X, 204.0f);
            EXPECT_LE(p->X, 236.0f);
            EXPECT_GE(p->Y, 562.0f);
            EXPECT_LE(p->Y, 597.0f);
            EXPECT_GE(p->Birth, 1);
            EXPECT_GE(p->Death - p->Birth, 41);
            EXPECT_EQ(p->Scale_Tick, -0.4f / float(p->Death - p->Birth));
        }
        EXPECT_EQ(TScreenFX::List.First()->Gravity, kind == SCREEN_FX_QUEST_STARTED     ? 0.05f
                                                    : kind == SCREEN_FX_QUEST_COMPLETED ? -0.05f
                                                                                        : -0.04f);
    }
    // The choice burst: particle i first shows on a pass from 2 to i + 1; the star pair at once.
    TScreenFX::List.Clear();
    TScreenFX::Create(SCREEN_FX_CHOICE_BURST, 512, 690, 0);
    const auto all = Particles();
    for (int32_t i = 1; i <= 50; ++i) EXPECT_LE(all[size_t(i - 1)]->Birth, i);
    EXPECT_EQ(all[0]->Birth, 1);
    EXPECT_EQ(all[50]->Birth, 0);
    EXPECT_EQ(all[50]->Scale, 3.0f);
    EXPECT_EQ(all[51]->Scale_Tick, -0.04f);
}

TEST_F(ScreenEffects, ItemIconsFlyFromTheContainerAndTumbleOffTheScreen) {
    auto item = std::make_shared<TItem>();
    item->Item_Category = IC_WEAPON;
    item->Icon = 12;
    item->Quantity = 5;
    item->Description = "Arrows";
    Selected_Ext_Tile = std::make_shared<TTInfo>();
    Selected_Ext_Tile->Item[3] = item;
    const struct {
        int32_t x, y;
        float xs, ys;
    } flights[] = {{52, 283, 20, 0}, {350, 283, 0, 0}, {352, 0, 0, 18}, {400, 300, -3, -1}};
    for (const auto& f : flights) {
        TScreenFX::List.Clear();
        TScreenFX::Create(SCREEN_FX_TAKEN_ITEM, f.x, f.y, 3);
        ASSERT_EQ(TScreenFX::List.Count(), 1);
        const auto p = TScreenFX::List.First();
        EXPECT_EQ(p->Xspeed, f.xs) << f.x;
        EXPECT_EQ(p->Yspeed, f.ys) << f.y;
        EXPECT_EQ(p->Bitmap, -12);
        EXPECT_EQ(p->IconSheet, 1);
        EXPECT_EQ(p->Death, 15);
    }
    // An empty slot or no opened object: nothing flies.
    TScreenFX::List.Clear();
    TScreenFX::Create(SCREEN_FX_TAKEN_ITEM, 52, 283, 4);
    Selected_Ext_Tile.reset();
    TScreenFX::Create(SCREEN_FX_TAKEN_ITEM, 52, 283, 3);
    EXPECT_TRUE(TScreenFX::List.IsEmpty());

    // A stack of 5 thrown away: one icon per piece, a pass apart; the magic overlay by the
    // bonuses (53 in the first slot is no random bonus); the held item gone.
    const struct {
        std::array<int32_t, 3> bonus;
        int32_t flag;
    } overlays[] = {{{0, 0, 0}, 0}, {{53, 0, 0}, 0}, {{7, 0, 0}, 1}, {{53, 4, 0}, 2}, {{1, 0, 9}, 3}};
    for (const auto& o : overlays) {
        TScreenFX::List.Clear();
        item->Bonus = o.bonus;
        Held_Item = item;
        TScreenFX::Create(SCREEN_FX_DISCARD, 100, 100, 0);
        EXPECT_EQ(Held_Item, nullptr);
        const auto icons = Particles();
        ASSERT_EQ(icons.size(), 5u);
        for (int32_t i = 1; i <= 5; ++i) {
            EXPECT_EQ(icons[size_t(i - 1)]->Birth, i);
            EXPECT_EQ(icons[size_t(i - 1)]->Death, i + 160);
            EXPECT_EQ(icons[size_t(i - 1)]->Flag, o.flag);
        }
    }
    item->Quantity = 0;
    Held_Item = item;
    TScreenFX::List.Clear();
    TScreenFX::Create(SCREEN_FX_DISCARD, 100, 100, 0);
    EXPECT_TRUE(TScreenFX::List.IsEmpty());
    EXPECT_EQ(Held_Item, nullptr);
}

TEST_F(ScreenEffects, FramePassHidesMovesDrawsAndRemovesOnTime) {
    const auto late = Add(70, 120);
    const auto stillborn = Add(10, 10);
    const auto once = Add(0, 0);
    std::vector<int32_t> late_passes, once_passes, stillborn_passes;
    for (int32_t pass = 1; pass <= 125; ++pass) {
        drawn.clear();
        TScreenFX::Draw();
        for (const auto& d : drawn) {
            if (d.p == late.get()) late_passes.push_back(pass);
            if (d.p == once.get()) once_passes.push_back(pass);
            if (d.p == stillborn.get()) stillborn_passes.push_back(pass);
        }
        if (pass == 10) {
            EXPECT_FALSE(TScreenFX::List.Contains(stillborn));
        }
    }
    ASSERT_EQ(late_passes.size(), 50u);
    EXPECT_EQ(late_passes.front(), 71);
    EXPECT_EQ(late_passes.back(), 120);
    EXPECT_EQ(once_passes, std::vector<int32_t>{1});
    EXPECT_TRUE(stillborn_passes.empty());
    EXPECT_TRUE(TScreenFX::List.IsEmpty());
}

TEST_F(ScreenEffects, FramePassMotionFadeAndRandomColour) {
    auto p = Add(0, 100);
    p->Xspeed = 1;
    p->Yspeed = -2;
    p->Gravity = 0.5f;
    p->Scale = 0.5f;
    p->Scale_Tick = -0.25f;
    p->Alpha = 2;
    p->Alpha_Tick = -0.05f;
    p->cR = -1;
    SeedRnd(5);
    TScreenFX::Draw();
    EXPECT_EQ(p->Yspeed, -1.5f);
    EXPECT_EQ(p->X, 1.0f);
    EXPECT_EQ(p->Y, -1.5f);
    ASSERT_EQ(drawn.size(), 1u);
    // A new colour each pass: blue, then green, then red.
    SeedRnd(5);
    const int32_t b = Rand(1, 255), g = Rand(1, 255), r = Rand(1, 255);
    EXPECT_EQ(drawn[0].r, r);
    EXPECT_EQ(drawn[0].g, g);
    EXPECT_EQ(drawn[0].b, b);
    // The scale reaching 0 on the second pass: drawn at it, then removed.
    TScreenFX::Draw();
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_LE(p->Scale, 0.0f);
    EXPECT_TRUE(TScreenFX::List.IsEmpty());
    // The fixed tint passes through as it is.
    auto q = Add(0, 5);
    q->cB = 100;
    drawn.clear();
    TScreenFX::Draw();
    EXPECT_EQ(drawn.at(0).r, 255);
    EXPECT_EQ(drawn.at(0).b, 100);
}

}  // namespace
