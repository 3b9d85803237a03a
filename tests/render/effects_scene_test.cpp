// Map effects, the swirl of sparks, the hero's equipment, a screen flash, the weapon's reach and
// the hero's magic lights drawn over the start zone with the sample world's own pictures. Set
// QUENDRITH_KEEP_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/checks.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/pixmap.h"
#include "render/equipment_overlays.h"
#include "render/game_images.h"
#include "render/player_figure.h"
#include "render/swirl_sparks.h"
#include "save/player_file.h"
#include "support/sample_scene.h"
#include "ui/pointer.h"
#include "world/effects.h"
#include "world/screen_effects.h"

namespace {

bool Viewer(TEffectViewer& v) {
    if (!Player) return false;
    v.X = Player->Tile % 100;
    v.Y = Player->Tile / 100;
    return true;
}

int Brightness(uint32_t c) {
    return int((c >> 16) & 255) + int((c >> 8) & 255) + int(c & 255);
}

class EffectsScene : public SampleScene {
protected:
    EffectsScene() : SampleScene("effects_scene", "weeping_mountain") {}
    void SetUp() override {
        SampleScene::SetUp();
        Set_Effect_Viewer_Source(&Viewer);
        SeedRnd(9);
    }
    void TearDown() override {
        Set_Effect_Viewer_Source(nullptr);
        SampleScene::TearDown();
    }
    // The tile two rows below the player's and its screen point (the top of its diamond).
    int32_t Near_Tile() const { return Player->Tile + 200; }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Draw_Game_Screen();
    }
    // How many pixels of the box (x, y, w, h) are brighter in `after` than in `before` by more
    // than 90 (red, green and blue summed): what an added glow makes, not a shift of the light.
    static int Brightened(const plat::Pixmap& before, const plat::Pixmap& after, int x, int y, int w, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                n += Brightness(after.ReadPixel(i, j)) > Brightness(before.ReadPixel(i, j)) + 90;
        return n;
    }
    // Where the near tile is drawn: the player's figure point, 32 pixels lower.
    static int Near_X() { return PLAYER_FIGURE_X + 32; }
    static int Near_Y() { return PLAYER_FIGURE_Y + 32; }
};

TEST_F(EffectsScene, ABlastSwellsAndFadesOverItsTile) {
    const auto before = Shot("blast_before.png");
    Add_Effect("Blast", Near_Tile(), 0);
    Add_Effect("Firering", Near_Tile(), 0);
    Frames(3);
    const auto during = Shot("blast.png");
    ASSERT_TRUE(before && during);
    EXPECT_GT(Brightened(*before, *during, Near_X() - 40, Near_Y() - 40, 80, 80), 400);
    // Gone when their lives are over, and the tile's mark with them.
    Frames(45);
    EXPECT_EQ(FX_List.Count(), 0);
    Draw_Game_Screen();
    EXPECT_EQ(CheckBit(Map_Tile[size_t(Near_Tile())].Flag, TFLAG_PARTICLES), 0);
}

TEST_F(EffectsScene, ASparkShowerRisesAndFallsBack) {
    const auto before = Shot("shower_before.png");
    Add_Effect("Secret Shower", Near_Tile(), 1);
    Add_Effect("Shower", Near_Tile(), 7);
    Frames(25);
    const auto during = Shot("spark_shower.png");
    ASSERT_TRUE(before && during);
    // The fountain stands above the tile, up to about 100 pixels high.
    EXPECT_GT(Brightened(*before, *during, Near_X() - 40, Near_Y() - 110, 80, 110), 30);
    Frames(150);
    EXPECT_EQ(FX_List.Count(), 0);
}

TEST_F(EffectsScene, SmokeAndSteamDriftAndTheSwirlStreamsInward) {
    Add_Effect("Vaporize", Near_Tile(), 0);
    Add_Effect("Floor Steam", Near_Tile() + 2, 0);
    Add_Effect("Blast Sparks", Near_Tile() - 2, 0);
    Frames(40);
    const auto smoke = Shot("smoke.png");
    ASSERT_TRUE(smoke);
    EXPECT_GT(FX_List.Count(), 0);  // the grey puffs live 400 frames

    // The swirl over a drawn frame: 700 sparks, each step replaced where one arrives or leaves.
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

TEST_F(EffectsScene, TheHeroInFullArmour) {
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

TEST_F(EffectsScene, AScreenFlashOverTheWholeFrame) {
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

TEST_F(EffectsScene, TheWeaponsReachGlowsRedWhileShiftIsHeld) {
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

TEST_F(EffectsScene, TheGravediggersFlameAndTheGuidingLight) {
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
