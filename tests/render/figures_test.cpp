// Creatures in the object pass (shadow, reticle, picking and its tie-breaks, the hostile-in-view
// flag) and the player's figure (view cell, shade, see-through effects, layers by facing).
#include <gtest/gtest.h>

#include "items/item.h"
#include "resources/qx_consts.h"
#include "world_fixture.h"

namespace {

class Figures : public WorldView {
protected:
    // A creature of kind `id` with a plain 64 x 64 sheet of 8 x 4 cells on view cell (c, r).
    std::shared_ptr<TEntity> Creature(int32_t id, int32_t c, int32_t r, int32_t alignment) {
        if (!Entity_Sprite[size_t(id)]) Entity_Sprite[size_t(id)] = Opaque_Strip(64, 64, 32);
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        e->Tile = Tile_At(c, r);
        e->Alignment = alignment;
        e->Facing = 2;
        e->FrameCount = 4;
        e->Directions = 8;
        e->Frame = 1;
        SetBit(Map_Tile[size_t(e->Tile)].Flag, 7);
        Entity_List.AddLast(e);
        return e;
    }
};

TEST_F(Figures, CreatureWithShadowSpriteAndReticle) {
    auto e = Creature(5, 6, 12, 0);
    e->Ent_Slide_X = 0.75f;
    Pointer->X = X_At(6, 12) + 30;
    Pointer->Y = Y_At(12) - 10;
    const auto calls = Frame();
    const auto sprite = Draws_Of(calls, Entity_Sprite[5]);
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(sprite[0].frame, 1 + 4);
    EXPECT_EQ(sprite[0].x, X_At(6, 12) + 0.75f);
    EXPECT_EQ(sprite[0].y, Y_At(12) - 32);
    const auto shadow = Draws_Of(calls, Iso_BaseDecal);
    ASSERT_GE(shadow.size(), 1u);
    EXPECT_EQ(shadow.back().frame, 22);
    EXPECT_EQ(shadow.back().x, X_At(6, 12) + 0.75f);
    const auto reticle = Draws_Of(calls, Reticle);
    ASSERT_EQ(reticle.size(), 1u);
    EXPECT_EQ(Packed(reticle[0].state.red, reticle[0].state.green, reticle[0].state.blue), Packed(255, 90, 130));
    EXPECT_EQ(HL_Entity, e);
    EXPECT_EQ(Sys.EntityNearPlayer, 1);
    EXPECT_EQ(e->Pixel_X, X_At(6, 12));
    // Wide cells: shadow 6, the sprite half the extra width to the left.
    e->XoFF = 32;
    e->YoFF = 16;
    Entity_Sprite[5] = Opaque_Strip(96, 80, 32);
    const auto wide = Frame();
    EXPECT_EQ(Draws_Of(wide, Iso_BaseDecal).back().frame, 6);
    EXPECT_EQ(Draws_Of(wide, Entity_Sprite[5])[0].x, X_At(6, 12) + 0.75f - 16);
    EXPECT_EQ(Draws_Of(wide, Entity_Sprite[5])[0].y, Y_At(12) - 48);
}

TEST_F(Figures, PickTieBreaksAndTheInventoryWindow) {
    auto neutral = Creature(5, 6, 12, 1);
    auto hostile = Creature(6, 6, 14, 0);
    // Both sprites cover the pointer: the upper one wins.
    Pointer->X = X_At(6, 12) + 30;
    Pointer->Y = Y_At(12) + 20;
    auto calls = Frame();
    EXPECT_EQ(HL_Entity, neutral);
    const auto reticle = Draws_Of(calls, Reticle);
    ASSERT_EQ(reticle.size(), 1u);
    EXPECT_EQ(reticle[0].state.blue, 255);
    EXPECT_EQ(Sys.EntityNearPlayer, 1);  // the hostile one, though not under the pointer
    // The tile test picks a creature before a lower one whose sprite covers the pointer.
    Pointer->X = -500;
    Pointer->Tile = neutral->Tile;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Entity, neutral);
    // With the inventory open nothing is marked or taken.
    PInv->gui = 1;
    EXPECT_TRUE(Draws_Of(Frame(), Reticle).empty());
    EXPECT_EQ(HL_Entity, nullptr);
    // Only neutral creatures in view: no hostile flag.
    PInv->gui = 0;
    Entity_List.Remove(hostile);
    ClearBit(Map_Tile[size_t(hostile->Tile)].Flag, 7);
    Draw_Game_Screen();
    EXPECT_EQ(Sys.EntityNearPlayer, 0);
}

TEST_F(Figures, CreatureWithoutItsCellIsNotDrawnButPicksByTile) {
    auto e = Creature(5, 6, 12, 0);
    e->Facing = 9;  // beyond the sheet
    Pointer->Tile = e->Tile;
    auto calls = Frame();
    EXPECT_TRUE(Draws_Of(calls, Entity_Sprite[5]).empty());
    EXPECT_EQ(HL_Entity, e);
    Entity_Sprite[5].reset();
    e->Facing = 2;
    calls = Frame();
    EXPECT_EQ(HL_Entity, e);
}

TEST_F(Figures, ObjectGivesWayToACreatureAtTheEnd) {
    auto e = Creature(5, 6, 12, 0);
    Map_Tile[size_t(e->Tile)].Obj = 10;
    Map_Tile[size_t(e->Tile)].Tile_Code = 2;
    Pointer->X = X_At(6, 12) + 30;
    Pointer->Y = Y_At(12) - 10;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Entity, e);
    EXPECT_EQ(HL_Tile, 0);
}

TEST(PlayerViewCell, StepsMoveTheCellAtTheirSlides) {
    const struct {
        int32_t dir, slide, column, row;
    } rows[] = {
        {0, 0, 8, 18},  {5, -16, 8, 18}, {5, -17, 8, 20}, {1, 31, 8, 18}, {1, 1, 8, 18},
        {8, 6, 8, 18},  {8, 7, 7, 18},   {2, 6, 8, 18},   {2, 7, 7, 18},  {3, 0, 8, 18},
    };
    for (const auto& r : rows) {
        const TViewCell cell = Player_View_Cell(r.dir, r.slide);
        EXPECT_EQ(cell.column, r.column) << r.dir << " " << r.slide;
        EXPECT_EQ(cell.row, r.row) << r.dir << " " << r.slide;
    }
}

class PlayerFigure : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        Player_GFX = Opaque_Strip(64, 64, 216);
        OL_CLOAK = Opaque_Strip(64, 64, 216);
        OL_Shield = Opaque_Strip(64, 64, 160);
        OL_Weapon = Opaque_Strip(96, 96, 160);
        OL_Helm = Opaque_Strip(64, 32, 216);
        Weapon_Frames = 20;
        auto cloak = std::make_shared<TItem>();
        cloak->Description = "Cloak";
        PInv->Item[CLOAK_SLOT] = cloak;
        COL_Shield = 4;
        COL_Weapon = 4;
        COL_Helm = 2;
        Sys.Map_Coloration = Packed(40, 50, 60);
    }
    // The layers drawn, in order, by name.
    std::string Layers() {
        std::string out;
        for (const auto& c : Frame()) {
            if (c.kind != plat::DrawCall::Kind::Image) continue;
            if (c.image == Player_GFX) out += "body ";
            if (c.image == OL_CLOAK) out += "cloak ";
            if (c.image == OL_Shield) out += "shield ";
            if (c.image == OL_Weapon) out += "weapon ";
            if (c.image == OL_Helm) out += "helm ";
        }
        return out;
    }
};

TEST_F(PlayerFigure, LayerOrderByFacing) {
    const struct {
        int32_t facing;
        const char* want;
    } rows[] = {
        {5, "body cloak shield weapon helm "}, {7, "body weapon cloak shield helm "},
        {2, "body shield cloak weapon helm "},
    };
    for (const auto& r : rows) {
        Player->Facing = r.facing;
        EXPECT_EQ(Layers(), r.want) << r.facing;
    }
    Player->Action = ACTION_CAST;
    EXPECT_EQ(Layers(), "body cloak helm ");
    Player->Action = ACTION_CAMPING;
    EXPECT_EQ(Layers(), "");
}

TEST_F(PlayerFigure, ShieldBoundsByFacing) {
    const struct {
        int32_t facing, frame, action;
        bool drawn;
    } rows[] = {
        {2, 22, 1, true},  {2, 23, 1, false}, {7, 19, 1, true}, {7, 20, 1, false},
        {7, 5, ACTION_DEATH, false}, {2, 5, ACTION_DEATH, true}, {5, 5, ACTION_BOW, false}, {8, 19, 1, true},
    };
    for (const auto& r : rows) {
        Player->Facing = r.facing;
        Player->Frame = r.frame;
        Player->Action = r.action;
        const auto calls = Frame();
        const auto shield = Draws_Of(calls, OL_Shield);
        EXPECT_EQ(shield.size(), r.drawn ? 1u : 0u) << r.facing << " " << r.frame << " " << r.action;
        if (r.drawn && !shield.empty()) {
            EXPECT_EQ(shield[0].frame, r.frame + (r.facing - 1) * 20);
        }
    }
}

TEST_F(PlayerFigure, ShadeAlphaAndTheTorchInWhite) {
    Player->Facing = 5;
    Player->Effect[EFFECT_INVISIBLE] = 2;
    COL_Shield = 1;  // a burning torch
    const auto calls = Frame();
    const auto body = Draws_Of(calls, Player_GFX);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].x, 321);
    EXPECT_EQ(body[0].y, 287);
    EXPECT_EQ(Packed(body[0].state.red, body[0].state.green, body[0].state.blue), Packed(40, 50, 60));
    EXPECT_NEAR(body[0].state.alpha, 0.3f, 1e-6f);
    const auto torch = Draws_Of(calls, OL_Shield);
    ASSERT_EQ(torch.size(), 1u);
    EXPECT_EQ(torch[0].state.red, 255);
    EXPECT_EQ(Draws_Of(calls, OL_Weapon)[0].state.red, 40);
    Player->Effect[EFFECT_CHAMELEON] = 2;
    EXPECT_NEAR(Draws_Of(Frame(), Player_GFX)[0].state.alpha, 0.6f, 1e-6f);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
    // A weapon cell beyond its sheet is not drawn.
    Player->Facing = 8;
    Player->Frame = 21;
    EXPECT_TRUE(Draws_Of(Frame(), OL_Weapon).empty());
}

}  // namespace
