// The swirl of sparks, the hero's equipment, a screen flash, the weapon's reach and the hero's
// magic lights drawn over the start zone with the sample world's own pictures. Set QUENDRITH_KEEP_SHOTS to a folder to
// keep the frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_images.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/pixmap.h"
#include "render/equipment_overlays.h"
#include "render/player_figure.h"
#include "render/swirl_sparks.h"
#include "save/player_file.h"
#include "support/sample_scene.h"
#include "ui/pointer.h"
#include "world/screen_effects.h"

namespace {

class EffectsFrame2 : public SampleScene {
protected:
    EffectsFrame2() : SampleScene("effects_frame2", "weeping_mountain") {}
};

TEST_F(EffectsFrame2, TheSwirlStreamsInwardOverTheFrame) {
    // 700 sparks, each step replaced where one arrives or leaves.
    SeedRnd(4);
    StartBlobs();
    ASSERT_EQ(TSparkElement::SparkList.Count(), 700);
    for (int i = 0; i < 30; ++i) {
        Draw_Game_Screen();
        TSparkElement::DrawAll(0, 0, 0);
    }
    const auto swirl = Grab("swirl_sparks.png");
    EXPECT_EQ(TSparkElement::SparkList.Count(), 700);
    for (const auto& s : TSparkElement::SparkList) {
        EXPECT_GE(s->xpos, -10.0f);
        EXPECT_LE(s->xpos, 1024.0f);
    }
    EndBlobs();
    EXPECT_TRUE(TSparkElement::SparkList.IsEmpty());
}

TEST_F(EffectsFrame2, TheHeroInFullArmour) {
    Player->Sex = 1;
    Player->Facing = 4;
    Player->Frame = 10;
    Player->Action = 1;
    Load_Player_Sheet();
    const auto bare = Shot("hero_bare.png");
    const char* worn[][2] = {{"82", "Great Helm"}, {"85", "Plate Cuirass"}, {"89", "Mail Chausses"},
                             {"93", "Sabatons"},   {"86", "Long Sword"},    {"92", "Kite Shield"}};
    for (const auto& w : worn) {
        for (int32_t i = 1; i <= TOTAL_ITEMS; ++i)
            if (Master_Item[i] && Master_Item[i]->Description == w[1])
                PInv->Item[size_t(std::stoi(w[0]))] = Master_Item[i];
    }
    Update_Equipment_Overlays();
    EXPECT_EQ(COL_Helm, OVERLAY_HELM);
    EXPECT_EQ(COL_Torso, 5);
    EXPECT_EQ(COL_Legs, 1);
    EXPECT_EQ(COL_Boots, 1);
    EXPECT_EQ(COL_Weapon, 4);
    EXPECT_EQ(COL_Shield, OVERLAY_SHIELD2);
    const auto armoured = Shot("hero_full_armour.png");
    ASSERT_TRUE(bare && armoured);
    // The figure's cell changes: steel over the tunic, the sword reaching past the body's cell.
    int changed = 0;
    for (int y = PLAYER_FIGURE_Y - 64; y < PLAYER_FIGURE_Y + 32; ++y)
        for (int x = PLAYER_FIGURE_X - 16; x < PLAYER_FIGURE_X + 80; ++x)
            changed += bare->ReadPixel(x, y) != armoured->ReadPixel(x, y);
    EXPECT_GT(changed, 300);
}

// Pixels of `a` and `b` that differ inside the rectangle (x, y, w, h).
int Changed(const plat::Pixmap& a, const plat::Pixmap& b, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) n += a.ReadPixel(i, j) != b.ReadPixel(i, j);
    return n;
}

TEST_F(EffectsFrame2, AScreenFlashOverTheWholeFrame) {
    const auto before = Shot("screen_fx_none.png");
    // A spell learned at the middle of the view, a quest started, a choice made in the lower
    // right: the stars fall, the journal sparkles, the burst spreads.
    SeedRnd(11);
    TScreenFX::Create(SCREEN_FX_STAR_BURST, 352, 280, 0);
    TScreenFX::Create(SCREEN_FX_QUEST_STARTED, 0, 0, 0);
    TScreenFX::Create(SCREEN_FX_CHOICE_BURST, 850, 600, 0);
    for (int i = 0; i < 12; ++i) {
        Draw_Game_Screen();
        TScreenFX::Draw();
    }
    const auto flash = Grab("screen_fx_flash.png");
    ASSERT_TRUE(before && flash);
    EXPECT_GT(Changed(*before, *flash, 272, 200, 160, 160), 400);  // the falling stars
    EXPECT_GT(Changed(*before, *flash, 190, 550, 60, 60), 50);     // over the interface bar
    EXPECT_GT(Changed(*before, *flash, 790, 570, 120, 60), 50);    // beyond the world view
}

TEST_F(EffectsFrame2, TheWeaponsReachGlowsRedWhileShiftIsHeld) {
    auto flask = std::make_shared<TItem>();
    flask->Description = "Flask of Toxic Aura";
    flask->Bonus[0] = BONUS_REACH_3;
    PInv->Item[SLOT_WEAPON] = flask;
    Pointer->Tile = Player->Tile + 400;  // four rows below the hero
    const auto plain = Shot("reach_off.png");
    Sys.ForceAttack = 1;
    const auto reach = Shot("reach_on.png");
    Sys.ForceAttack = 0;
    ASSERT_TRUE(plain && reach);
    // Thirteen ground diamonds around (352, 368), red where they were shaded.
    int red = 0;
    for (int y = 300; y < 400; ++y)
        for (int x = 250; x < 460; ++x) {
            const uint32_t p = reach->ReadPixel(x, y);
            const int r = int(p >> 16 & 255), g = int(p >> 8 & 255);
            red += p != plain->ReadPixel(x, y) && r > g + 60;
        }
    EXPECT_GT(red, 1000);
}

TEST_F(EffectsFrame2, TheGravediggersFlameAndTheGuidingLight) {
    // The hero standing, and the flame's handle as start-up gives it.
    Player->Sex = 1;
    Player->Facing = 5;
    Player->Frame = 0;
    Player->Action = 1;
    Load_Player_Sheet();
    Set_Torch_Flame_Handle();
    const auto dark = Shot("lights_none.png");
    Player->Light |= 1 << LIGHT_GRAVEFLAME;
    const auto flame = Shot("lights_flame.png");
    Player->Light |= 1 << LIGHT_GUIDING_LIGHT;
    const auto both = Shot("lights_flame_and_orb.png");
    ASSERT_TRUE(dark && flame && both);
    EXPECT_GT(Changed(*dark, *flame, 340, 213, 20, 34), 60);   // the flame above the head
    EXPECT_GT(Changed(*flame, *both, 330, 228, 40, 40), 100);  // the orb over it
}

}  // namespace
