// Creatures in the object pass (shadow, reticle, picking and its tie-breaks, the hostile-in-view
// flag) and the player's figure (view cell, shade, see-through effects, layers by facing).
#include <gtest/gtest.h>

#include "core/system.h"
#include "creatures/generation.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "model/item.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "support/world_view.h"
#include "ui/pointer.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// Creatures are drawn through a full frame of the world view. Each one Creature adds also sets bit
// 7 of its tile's flag, which the hostile test clears again when it takes that creature away.
class Figures : public WorldView {
protected:
    // A creature of kind `id` with a plain 64 x 64 sheet of 8 x 4 cells on view cell (c, r).
    std::shared_ptr<TEntity> Creature(int32_t id, int32_t c, int32_t r, int32_t alignment) {
        // The sheet is made only when the kind has none, so a sheet a test swapped in stays in
        // place.
        if (!Entity_Sprite[size_t(id)]) Entity_Sprite[size_t(id)] = Opaque_Strip(64, 64, 32);
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        e->Tile = Tile_At(c, r);
        e->Alignment = alignment;
        // Facing 2 with 4 frames and frame 1 gives drawn cell (2 − 1) × 4 + 1 = 5, as the first
        // test expects.
        e->Facing = 2;
        e->FrameCount = 4;
        e->Directions = 8;
        e->Frame = 1;
        SetBit(Map_Tile[size_t(e->Tile)].Flag, 7);
        Entity_List.AddLast(e);
        return e;
    }
};

// Alignment 0 draws the reticle in (255, 90, 130). The slide of 0.75 moves sprite and shadow
// alike, while Pixel_X keeps the tile's x.
TEST_F(Figures, CreatureWithShadowSpriteAndReticle) {
    auto e = Creature(5, 6, 12, 0);
    e->Ent_Slide_X = 0.75f;
    // 30 across and 10 above the tile point lie inside the sprite, which starts 32 above that
    // point and spans 64.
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
    // An 80-high sheet with YoFF 16 lifts the sprite from 32 to 48 above the tile point.
    Entity_Sprite[5] = Opaque_Strip(96, 80, 32);
    const auto wide = Frame();
    EXPECT_EQ(Draws_Of(wide, Iso_BaseDecal).back().frame, 6);
    EXPECT_EQ(Draws_Of(wide, Entity_Sprite[5])[0].x, X_At(6, 12) + 0.75f - 16);
    EXPECT_EQ(Draws_Of(wide, Entity_Sprite[5])[0].y, Y_At(12) - 48);
}

// A virtual clock and a fresh 10 Hz timer make the ticks exact; both are put back at the end so
// later tests run on the real ones.
TEST_F(Figures, ReticleRunsWithTheTenthSecondTimer) {
    plat::UseVirtualClock(0);
    const auto saved = Sys._10hz;
    Sys._10hz = std::make_shared<plat::Timer>(10.0);
    const auto e = Creature(5, 6, 12, 0);
    Pointer->Tile = e->Tile;
    const struct { int32_t delay_ms, cell; } rows[] = {{0, 0}, {5700, 7}, {300, 0}};  // ticks 0, 57, 60
    // The delays add up, and the cells seen, 0, 7 and 0, match the tick count modulo 10.
    for (const auto& r : rows) {
        plat::Delay(r.delay_ms);
        const auto reticle = Draws_Of(Frame(), Reticle);
        ASSERT_EQ(reticle.size(), 1u);
        EXPECT_EQ(reticle[0].frame, r.cell) << Sys._10hz->Ticks();
    }
    Sys._10hz = saved;
    plat::UseRealClock();
}

TEST_F(Figures, PickTieBreaksAndTheInventoryWindow) {
    // The neutral creature stands at row 12 and the hostile one two rows lower; the neutral
    // reticle is told apart by its blue of 255.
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
    GUI_Inventory.gui = 1;
    EXPECT_TRUE(Draws_Of(Frame(), Reticle).empty());
    EXPECT_EQ(HL_Entity, nullptr);
    // Only neutral creatures in view: no hostile flag.
    GUI_Inventory.gui = 0;
    Entity_List.Remove(hostile);
    // The bit 7 that Creature set is cleared along with the removal, so the hostile leaves no mark
    // on its tile.
    ClearBit(Map_Tile[size_t(hostile->Tile)].Flag, 7);
    Draw_Game_Screen();
    EXPECT_EQ(Sys.EntityNearPlayer, 0);
}

TEST_F(Figures, CreatureWithoutItsCellIsNotDrawnButPicksByTile) {
    auto e = Creature(5, 6, 12, 0);
    // With 8 directions and 4 frames, facing 9 asks for cell (9 − 1) × 4 + 1 = 33, past the 32
    // cells.
    e->Facing = 9;  // beyond the sheet
    Pointer->Tile = e->Tile;
    auto calls = Frame();
    EXPECT_TRUE(Draws_Of(calls, Entity_Sprite[5]).empty());
    EXPECT_EQ(HL_Entity, e);
    // Without any sheet, the tile alone still picks it.
    Entity_Sprite[5].reset();
    e->Facing = 2;
    calls = Frame();
    EXPECT_EQ(HL_Entity, e);
}

TEST_F(Figures, ShadowSpriteBlendAndRecordedPositionByCase) {
    // Base 108 gives shadow 22, and 109 or 110 give none; a nonzero XoFF gives shadow 6. The
    // sprite's x fits slide minus XoFF / 2 truncated toward zero: −3 gives +1, 7 with 0.75 gives
    // 0.75 − 3, and the 32 in the first test gave −16.
    const struct {
        int32_t base, xoff, blood, predator;
        float slide_x;
        int32_t shadow;   // shadow cell, -1 none
        float sprite_dx;  // sprite x from the tile's x
        int32_t red, green, blue, blend;
        int32_t pixel_dx;  // recorded Pixel_X from the tile's x
    } rows[] = {
        {108, 0, 0, 0, 0.0f, 22, 0.0f, 40, 50, 60, plat::ALPHABLEND, 0},
        {109, 0, 0, 0, 0.0f, -1, 0.0f, 40, 50, 60, plat::ALPHABLEND, 0},
        {110, 0, 0, 0, 0.0f, -1, 0.0f, 40, 50, 60, plat::ALPHABLEND, 0},
        {1, -3, 0, 0, 0.0f, 6, 1.0f, 40, 50, 60, plat::ALPHABLEND, 0},
        {1, 7, 0, 0, 0.75f, 6, 0.75f - 3, 40, 50, 60, plat::ALPHABLEND, 0},
        {1, 0, 0, 5, 0.0f, 22, 0.0f, 40, 255, 60, plat::ALPHABLEND, 0},
        {1, 0, 4, 5, 0.0f, 22, 0.0f, 255, 255, 255, plat::LIGHTBLEND, 0},
    };
    // The shade is this coloration unless an effect replaces it: predator alone sets green to 255,
    // and predator with blood type 4 draws white in light blend.
    Sys.Map_Coloration = Packed(40, 50, 60);
    auto e = Creature(5, 6, 12, 1);
    for (const auto& r : rows) {
        Map_Tile[size_t(e->Tile)].Base = r.base;
        e->XoFF = r.xoff;
        e->BloodType = r.blood;
        e->Ent_Slide_X = r.slide_x;
        Player->Effect[EFFECT_PREDATOR] = r.predator;
        const auto calls = Frame();
        const auto sprite = Draws_Of(calls, Entity_Sprite[5]);
        ASSERT_EQ(sprite.size(), 1u) << r.base;
        EXPECT_EQ(sprite[0].x, static_cast<float>(X_At(6, 12)) + r.sprite_dx) << r.xoff;
        EXPECT_EQ(Packed(sprite[0].state.red, sprite[0].state.green, sprite[0].state.blue),
                  Packed(r.red, r.green, r.blue))
            << r.blood << " " << r.predator;
        EXPECT_EQ(sprite[0].state.blend, r.blend);
        int32_t shadow = -1;
        for (const auto& c : Draws_Of(calls, Iso_BaseDecal)) {
            // The shadow is taken as the decal drawn at the tile's own y; −1 stays when there is
            // none.
            if (c.y == Y_At(12)) shadow = c.frame;
        }
        EXPECT_EQ(shadow, r.shadow) << r.base << " " << r.xoff;
        EXPECT_EQ(e->Pixel_X, X_At(6, 12) + r.pixel_dx);
        // The blend is back to alpha blend after every frame, whatever the sprite used.
        EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
    }
    // Only the first creature of the list on a tile is drawn; the other keeps its position.
    auto second = std::make_shared<TEntity>(*e);
    second->Pixel_X = 77;
    Entity_List.AddLast(second);
    Frame();
    EXPECT_EQ(second->Pixel_X, 77);
}

// An object on the creature's tile loses the pick to it, which leaves HL_Tile at 0.
TEST_F(Figures, ObjectGivesWayToACreatureAtTheEnd) {
    auto e = Creature(5, 6, 12, 0);
    Map_Tile[size_t(e->Tile)].Obj = 10;
    Map_Tile[size_t(e->Tile)].Tile_Code = 2;
    Pointer->X = X_At(6, 12) + 30;
    Pointer->Y = Y_At(12) - 10;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Entity, e);
    EXPECT_EQ(HL_Tile, 0);
    // The container window open, or the pointer away from the world view: nothing stays picked.
    GUI_Container = std::make_shared<TContainer>();
    Draw_Game_Screen();
    EXPECT_EQ(HL_Entity, nullptr);
    EXPECT_EQ(HL_Tile, 0);
    GUI_Container.reset();
    Pointer->Focus = 12;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Entity, nullptr);
    EXPECT_EQ(HL_Tile, 0);
}

// At rest the view cell is column 8, row 18, and a step moves it only once its slide passes a
// threshold. Direction 5 at −17, but not −16, moves it to row 20. Directions 8 and 2 at 7, but not
// 6, move it to column 7. Direction 1 at 31 and direction 3 at 0 leave it where it is.
TEST(PlayerViewCell, StepsMoveTheCellAtTheirSlides) {
    const struct {
        int32_t dir, slide, column, row;
    } rows[] = {
        {0, 0, 8, 18}, {5, -16, 8, 18}, {5, -17, 8, 20}, {1, 31, 8, 18}, {1, 1, 8, 18},
        {8, 6, 8, 18}, {8, 7, 7, 18},   {2, 6, 8, 18},   {2, 7, 7, 18},  {3, 0, 8, 18},
    };
    for (const auto& r : rows) {
        const TViewCell cell = Player_View_Cell(r.dir, r.slide);
        EXPECT_EQ(cell.column, r.column) << r.dir << " " << r.slide;
        EXPECT_EQ(cell.row, r.row) << r.dir << " " << r.slide;
    }
}

// Every layer has a sheet and a nonzero code, and a cloak is worn, so all five layers can show.
// The body and cloak sheets hold 216 cells, the shield and weapon sheets 160, at 20 frames a
// facing.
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
        // Only image draws count, so rectangles and other calls leave the list alone.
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

// The body comes first and the helm last at every facing. The cloak goes before shield and weapon
// at facing 5, after the weapon at 7, and after the shield at 2. Casting drops shield and weapon,
// and camping draws none of the five.
TEST_F(PlayerFigure, LayerOrderByFacing) {
    const struct {
        int32_t facing;
        const char* want;
    } rows[] = {
        {5, "body cloak shield weapon helm "},
        {7, "body weapon cloak shield helm "},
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

// At facing 2 the shield shows through frame 22, and at 7 and 8 through frame 19. Death hides it
// at 7 but not at 2, and the bow hides it at 5. A drawn cell is frame + (facing − 1) × 20, so
// facing 2, frame 22 is cell 42.
TEST_F(PlayerFigure, ShieldBoundsByFacing) {
    const struct {
        int32_t facing, frame, action;
        bool drawn;
    } rows[] = {
        {2, 22, 1, true},
        {2, 23, 1, false},
        {7, 19, 1, true},
        {7, 20, 1, false},
        {7, 5, ACTION_DEATH, false},
        {2, 5, ACTION_DEATH, true},
        {5, 5, ACTION_BOW, false},
        {8, 19, 1, true},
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

// Invisibility draws the body at alpha 0.3 in the map's shade at (321, 287). A torch code of 1
// draws the shield layer with red 255, while the weapon keeps the shade's red of 40.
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
    // Chameleon together with invisibility gives 0.6, and the alpha is 1 again once the frame
    // ends.
    Player->Effect[EFFECT_CHAMELEON] = 2;
    EXPECT_NEAR(Draws_Of(Frame(), Player_GFX)[0].state.alpha, 0.6f, 1e-6f);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
    // A see-through hero turned to stone: the statue at alpha 0.3 in the shade, camping or not.
    Player->Effect[EFFECT_CHAMELEON] = 0;
    // The statue sits at y 255, 32 above the body, and replaces both body and helm.
    Player_Stoned = Opaque_Strip(64, 64, 1);
    Turned_to_Stone = 1;
    for (int32_t action : {1, ACTION_CAMPING}) {
        Player->Action = action;
        const auto stone_calls = Frame();
        const auto statue = Draws_Of(stone_calls, Player_Stoned);
        ASSERT_EQ(statue.size(), 1u) << action;
        EXPECT_EQ(statue[0].x, 321);
        EXPECT_EQ(statue[0].y, 255);
        EXPECT_NEAR(statue[0].state.alpha, 0.3f, 1e-6f);
        EXPECT_EQ(statue[0].state.green, 50);
        EXPECT_TRUE(Draws_Of(stone_calls, Player_GFX).empty());
        EXPECT_TRUE(Draws_Of(stone_calls, OL_Helm).empty());
    }
    Turned_to_Stone = 0;
    Player->Action = 1;
    // The bow sheet: facing 8, frame 26 is its last cell.
    OL_Weapon = Opaque_Strip(64, 64, 216);
    Weapon_Frames = 27;
    Player->Action = ACTION_BOW;
    Player->Facing = 8;
    Player->Frame = 26;
    const auto bow = Draws_Of(Frame(), OL_Weapon);
    ASSERT_EQ(bow.size(), 1u);
    EXPECT_EQ(bow[0].frame, 215);
    Player->Action = 1;
    OL_Weapon = Opaque_Strip(96, 96, 160);
    Weapon_Frames = 20;
    // A weapon cell beyond its sheet is not drawn.
    Player->Facing = 8;
    Player->Frame = 21;
    EXPECT_TRUE(Draws_Of(Frame(), OL_Weapon).empty());
}

// A ticking world view with a body sheet and a one-cell orb sheet in effect slot 8.
class PlayerLights : public TickingWorldView {
protected:
    void SetUp() override {
        TickingWorldView::SetUp();
        Player_GFX = Opaque_Strip(64, 64, 216);
        FX_Bitmap[8] = Opaque_Strip(16, 16, 1);
        Sys.Map_Coloration = Packed(40, 50, 60);
    }
};

// The torch bit alone draws neither. Graveflame draws the flame and guiding light the orb, and
// both stay while camping and while stoned. The figure is invisible, so the flame's alpha of 1
// shows the see-through alpha was not carried over.
TEST_F(PlayerLights, FlameAndOrbOverTheFigureOnEveryPath) {
    const struct {
        int32_t light, action, stone;
        size_t flames, orbs;
    } rows[] = {
        {0, 1, 0, 0, 0},
        {1 << LIGHT_TORCH, 1, 0, 0, 0},
        {1 << LIGHT_GRAVEFLAME, 1, 0, 1, 0},
        {1 << LIGHT_GUIDING_LIGHT, 1, 0, 0, 1},
        {(1 << LIGHT_GRAVEFLAME) | (1 << LIGHT_GUIDING_LIGHT), 1, 0, 1, 1},
        {(1 << LIGHT_GRAVEFLAME) | (1 << LIGHT_GUIDING_LIGHT), ACTION_CAMPING, 0, 1, 1},
        {(1 << LIGHT_GRAVEFLAME) | (1 << LIGHT_GUIDING_LIGHT), 1, 1, 1, 1},
    };
    Player_Stoned = Opaque_Strip(64, 64, 1);
    Player->Effect[EFFECT_INVISIBLE] = 3;
    for (const auto& r : rows) {
        Player->Light = r.light;
        Player->Action = r.action;
        Turned_to_Stone = r.stone;
        const auto calls = Frame();
        // The interface bar's torch indicator draws the same flame: only the player's is counted.
        std::vector<plat::DrawCall> flames;
        for (const auto& c : Draws_Of(calls, Torch_Flame)) {
            if (c.y == 245) flames.push_back(c);
        }
        const auto orbs = Draws_Of(calls, FX_Bitmap[8]);
        ASSERT_EQ(flames.size(), r.flames) << r.light;
        ASSERT_EQ(orbs.size(), r.orbs) << r.light;
        if (r.flames == 1) {
            EXPECT_EQ(flames[0].x, 350);
            EXPECT_EQ(flames[0].y, 245);
            EXPECT_EQ(flames[0].state.blend, plat::LIGHTBLEND);
            EXPECT_EQ(Packed(flames[0].state.red, flames[0].state.green, flames[0].state.blue), Packed(255, 100, 0));
            EXPECT_EQ(flames[0].state.alpha, 1.0f);  // the see-through figure's alpha ends here
        }
        if (r.orbs == 1) {
            EXPECT_EQ(orbs[0].x, 350);
            EXPECT_EQ(orbs[0].y, 248);
            EXPECT_EQ(orbs[0].state.scale_x, 0.5f);
            EXPECT_EQ(orbs[0].state.blend, plat::LIGHTBLEND);
            EXPECT_EQ(Packed(orbs[0].state.red, orbs[0].state.green, orbs[0].state.blue), Packed(255, 255, 255));
        }
        if (r.flames == 1 && r.orbs == 1) {
            // The orb over the flame.
            const auto first = std::find_if(calls.begin(), calls.end(), [](const plat::DrawCall& c) {
                return (c.image == Torch_Flame && c.y == 245) || c.image == FX_Bitmap[8];
            });
            EXPECT_EQ(first->image, Torch_Flame);
        }
    }
    Turned_to_Stone = 0;
    Player->Action = 1;
    // The flame's cell and the orb's turn follow the 10 Hz tick count.
    Player->Light = (1 << LIGHT_GRAVEFLAME) | (1 << LIGHT_GUIDING_LIGHT);
    // Flame cells 4, 0, 4, 0 at ticks 4, 5, 359, 360 match the tick modulo 5, and the orb's turn
    // in degrees matches the tick modulo 360.
    const struct {
        int32_t tick, cell;
        float degrees;
    } ticks[] = {{4, 4, 4}, {5, 0, 5}, {359, 4, 359}, {360, 0, 0}};
    for (const auto& t : ticks) {
        At_Tick(t.tick);
        const auto calls = Frame();
        for (const auto& c : Draws_Of(calls, Torch_Flame)) {
            if (c.y == 245) {
                EXPECT_EQ(c.frame, t.cell) << t.tick;
            }
        }
        EXPECT_EQ(Draws_Of(calls, FX_Bitmap[8]).at(0).state.rotation, t.degrees) << t.tick;
    }
    // The view shift moves them with the figure; afterwards the state is plain again.
    Sys.RendXOffset = 100;
    plat::StartDrawRecording();
    // Called directly with the shift at 100, it draws exactly two calls, the flame and the orb,
    // each moved from 350 to 450.
    Draw_Player_Lights(Player->Light, 0);
    const auto shifted = plat::StopDrawRecording();
    ASSERT_EQ(shifted.size(), 2u);
    EXPECT_EQ(shifted[0].x, 450);
    EXPECT_EQ(shifted[1].x, 450);
    // Blend, scale, rotation and alpha are all back at their plain values.
    const plat::DrawState after = plat::GetDrawState();
    EXPECT_EQ(after.blend, plat::ALPHABLEND);
    EXPECT_EQ(after.scale_x, 1.0f);
    EXPECT_EQ(after.rotation, 0.0f);
    EXPECT_EQ(after.alpha, 1.0f);
}

}  // namespace
