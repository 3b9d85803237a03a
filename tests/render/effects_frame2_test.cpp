// The swirl of sparks and the hero's equipment drawn over the start zone with the
// sample world's own pictures. Set QUENDRITH_KEEP_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/random.h"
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

}  // namespace
