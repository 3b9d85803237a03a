// The ground layer (shade, trapped red, lava glow, swamp and water), the object pass (blast
// rings, tile shake, the sprites by object code) and the picking of map objects and decals.
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "core/system.h"
#include "game/zone_loading.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/input.h"
#include "support/world_view.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

TEST(GroundAnimation, LavaPulsesByMapRowAndTick) {
    const struct {
        int32_t tick, row;
        int32_t r, g;
    } rows[] = {
        {0, 3, 188, 60},  {0, 2, 228, 100}, {90, 3, 228, 100}, {90, 2, 188, 60},  {45, 3, 216, 88},
        {45, 2, 216, 88}, {10, 3, 194, 66}, {10, 2, 227, 99},  {180, 3, 188, 60}, {270, 2, 188, 60},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Lava_Colour(r.tick, r.row), Packed(r.r, r.g, r.g)) << r.tick << " row " << r.row;
    }
}

TEST(GroundAnimation, SwampRunsDownwardHalfACycleApartByColumnParity) {
    const int32_t odd[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const int32_t even[] = {4, 3, 2, 1, 0, 9, 8, 7, 6, 5};
    for (int32_t tick = 0; tick < 40; ++tick) {
        EXPECT_EQ(Swamp_Anim_Cell(tick, 351), odd[(tick % 20) / 2]) << tick;
        EXPECT_EQ(Swamp_Anim_Cell(tick, 350), even[(tick % 20) / 2]) << tick;
    }
}

TEST_F(WorldView, GroundTakesShadeTrappedRedAndLavaGlow) {
    const int32_t t = Tile_At(4, 10), trap = Tile_At(5, 10), lava = Tile_At(6, 10);
    Sys.Map_Coloration = Packed(32, 64, 96);
    Map_Tile[t].Base = 5;
    Map_Tile[trap].Base = 5;
    Map_Tile[trap].Flag = 48;  // bits 4 and 5
    Map_Tile[lava].Base = 109;
    SetBit(Map_Tile[lava].Flag, 5);
    const auto floors = Draws_Of(Frame(), Iso_Base);
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_EQ(floors[0].frame, 4);
    EXPECT_EQ(floors[0].x, X_At(4, 10));
    EXPECT_EQ(floors[0].y, Y_At(10));
    EXPECT_EQ(Packed(floors[0].state.red, floors[0].state.green, floors[0].state.blue), Packed(32, 64, 96));
    EXPECT_EQ(Packed(floors[1].state.red, floors[1].state.green, floors[1].state.blue), Packed(32, 0, 0));
    // Tick 0 of the 60 Hz timer: lava of an even map row at its brightest.
    ASSERT_EQ(((Global_Map_HandleY + 10) & 1), 0);
    EXPECT_EQ(Packed(floors[2].state.red, floors[2].state.green, floors[2].state.blue), Packed(228, 100, 100));
    EXPECT_EQ(floors[2].frame, 108);
}

TEST_F(WorldView, GroundInTheWeaponsReachTurnsRedWhileAnAttackIsForced) {
    Sys.Map_Coloration = Packed(32, 64, 96);
    for (auto& cell : Map_Tile) cell.Base = 5;
    const int32_t p = Tile_At(8, 20);
    Pointer->Tile = p;
    const int32_t lava = p + 1;  // ring 2
    Map_Tile[lava].Base = 109;
    auto weapon = std::make_shared<TItem>();
    weapon->Description = "Flask of Toxic Aura";
    PInv->Item[SLOT_WEAPON] = weapon;
    // The tiles drawn in the reach colour.
    const auto reached = [] {
        std::set<int32_t> out;
        for (const auto& c : Draws_Of(Frame(), Iso_Base)) {
            if (Packed(c.state.red, c.state.green, c.state.blue) != Packed(255, 100, 100)) continue;
            out.insert(int32_t(c.x) * 1000 + int32_t(c.y));
        }
        return out;
    };
    const struct {
        int32_t force, bonus;
        size_t tiles;
    } rows[] = {{0, 56, 0}, {1, 0, 0}, {1, 53, 0}, {1, 54, 5}, {1, 55, 8}, {1, 56, 12}, {1, 57, 8}};
    for (const auto& r : rows) {
        Sys.ForceAttack = r.force;
        weapon->Bonus[0] = r.bonus;
        EXPECT_EQ(reached().size(), r.tiles) << r.force << " " << r.bonus;  // the lava glows instead
    }
    // The pointed tile and its up-left neighbour (row 52 even: p - 101).
    Sys.ForceAttack = 1;
    weapon->Bonus[0] = 54;
    const auto five = reached();
    EXPECT_TRUE(five.count(X_At(8, 20) * 1000 + Y_At(20)));
    EXPECT_TRUE(five.count(X_At(7, 19) * 1000 + Y_At(19)));
}

TEST_F(WorldView, SwampOverlayWaterAndGroundsBeyondTheStrip) {
    Map_Tile[Tile_At(4, 10)].Base = 110;
    Map_Tile[Tile_At(5, 10)].Base = 111;
    Map_Tile[Tile_At(6, 10)].Base = 200;  // no ground cell: only the water over it
    Map_Tile[Tile_At(4, 10)].Flag = 32;
    const auto calls = Frame();
    const auto floors = Draws_Of(calls, Iso_Base);
    const auto swamp = Draws_Of(calls, Swamp_Anim);
    const auto water = Draws_Of(calls, Water_Anim);
    ASSERT_EQ(floors.size(), 2u);
    EXPECT_EQ(floors[0].frame, 109);
    EXPECT_EQ(floors[1].frame, 110);
    ASSERT_EQ(swamp.size(), 1u);
    EXPECT_EQ(swamp[0].x, X_At(4, 10));
    EXPECT_EQ(swamp[0].state.green, 0);  // the overlay keeps the trapped red of its ground
    EXPECT_EQ(water.size(), 2u);
}

TEST_F(WorldView, BlastRingDraws26TimesThenEnds) {
    const int32_t t = Tile_At(6, 12);
    SetBit(Map_Tile[t].Flag, 14);
    Map_Tile[t].Blast_Ring = 0.2f;
    int32_t draws = 0;
    for (int32_t visit = 1; visit <= 27; ++visit) {
        const auto rings = Draws_Of(Frame(), blast_fx);
        if (visit == 10) {
            ASSERT_EQ(rings.size(), 1u);
            EXPECT_NEAR(rings[0].state.scale_x, 0.5f, 1e-5f);
            EXPECT_EQ(rings[0].state.red, 127);
            EXPECT_EQ(rings[0].state.blend, plat::LIGHTBLEND);
            EXPECT_EQ(rings[0].x, X_At(6, 12) + 32);
        }
        draws += static_cast<int32_t>(rings.size());
    }
    EXPECT_EQ(draws, 26);
    EXPECT_EQ(CheckBit(Map_Tile[t].Flag, 14), 0);
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
}

TEST_F(WorldView, BlastRingsFromOtherStartingScales) {
    const struct {
        float start;
        int32_t draws, first_grey, last_grey;
    } rows[] = {
        {0.0f, 33, 247, 2},  // a cell read back from its zone file keeps the bit but not the scale
        {0.98f, 0, -1, -1},
        {0.2f, 26, 196, 5},
    };
    const int32_t t = Tile_At(6, 12);
    for (const auto& r : rows) {
        SetBit(Map_Tile[t].Flag, 14);
        Map_Tile[t].Blast_Ring = r.start;
        std::vector<plat::DrawCall> drawn;
        for (int32_t visit = 1; visit <= 40; ++visit) {
            for (const auto& c : Draws_Of(Frame(), blast_fx)) drawn.push_back(c);
        }
        ASSERT_EQ(static_cast<int32_t>(drawn.size()), r.draws) << r.start;
        EXPECT_EQ(CheckBit(Map_Tile[t].Flag, 14), 0) << r.start;
        if (drawn.empty()) continue;
        EXPECT_EQ(drawn.front().state.red, r.first_grey) << r.start;
        EXPECT_EQ(drawn.back().state.red, r.last_grey) << r.start;
    }
}

TEST_F(WorldView, SpritesByObjectCode) {
    SpGFX[1] = Opaque_Strip(80, 100, 1);
    SpGFX[4] = Opaque_Strip(64, 64, 1);
    const struct {
        int32_t code;
        int32_t obj, wall, tree, sp1, sp4;  // cells drawn, -1 none
    } rows[] = {
        {250, 249, -1, -1, -1, -1}, {251, 250, -1, 3, -1, -1},  {255, 254, -1, 2, -1, -1},
        {256, -1, 0, -1, -1, -1},   {415, -1, 159, -1, -1, -1}, {416, -1, -1, -1, -1, -1},
        {999, -1, -1, -1, -1, -1},  {1000, -1, -1, -1, 0, -1},  {1003, -1, -1, -1, -1, 0},
        {1001, -1, -1, -1, -1, -1}, {1004, -1, -1, -1, -1, -1}, {-5, -1, -1, -1, -1, -1},  // 1001: not loaded
    };
    const int32_t t = Tile_At(6, 12);
    for (const auto& r : rows) {
        Map_Tile[t].Obj = r.code;
        const auto calls = Frame();
        const auto check = [&](const std::shared_ptr<plat::Image>& image, int32_t cell, int32_t dx, int32_t dy) {
            const auto d = Draws_Of(calls, image);
            if (cell < 0) {
                EXPECT_TRUE(d.empty()) << r.code;
                return;
            }
            ASSERT_EQ(d.size(), 1u) << r.code;
            EXPECT_EQ(d[0].frame, cell) << r.code;
            EXPECT_EQ(d[0].x, X_At(6, 12) + dx) << r.code;
            EXPECT_EQ(d[0].y, Y_At(12) + dy) << r.code;
        };
        check(Iso_Obj, r.obj, 0, -32);
        check(Iso_Walls, r.wall, 0, -64);
        check(Iso_Trees, r.tree, -16, -128);
        check(SpGFX[1], r.sp1, 0, -32);
        check(SpGFX[4], r.sp4, 0, -32);
        // An unloaded special image makes no drawing call at all.
        for (const auto& d : Draws_Of(calls, nullptr)) {
            EXPECT_NE(d.y, Y_At(12) - 32) << r.code;
        }
    }
}

TEST_F(WorldView, GridByTheOptionOrTheTabKey) {
    Iso_Grid = Opaque_Strip(64, 32, 1);
    Map_Tile[Tile_At(4, 10)].Base = 1;
    Map_Tile[Tile_At(5, 10)].Base = 1;
    const struct {
        int32_t option, key;
        size_t grids;
    } rows[] = {
        {0, 0, 0}, {1, 0, 2}, {0, plat::KEY_TAB, 2}, {1, plat::KEY_TAB, 2}, {0, plat::KEY_LEFT_CONTROL, 0},
    };
    for (const auto& r : rows) {
        Sys.GameOption[7] = r.option;
        Sys.CntlKey = r.key;
        const auto grids = Draws_Of(Frame(), Iso_Grid);
        EXPECT_EQ(grids.size(), r.grids) << r.option << " " << r.key;
        if (!grids.empty()) {
            EXPECT_EQ(grids[0].x, X_At(4, 10));
        }
    }
}

TEST_F(WorldView, ObjectGateShakeAndTrappedObjectColour) {
    Sys.Map_Coloration = Packed(200, 180, 160);
    const int32_t t = Tile_At(6, 12);
    Map_Tile[t].Obj = 10;
    Map_Tile[t].Flag = 32;
    auto objects = Draws_Of(Frame(), Iso_Obj);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].x, X_At(6, 12));
    EXPECT_EQ(Packed(objects[0].state.red, objects[0].state.green, objects[0].state.blue), Packed(200, 0, 0));
    Tile_Shake[0] = t;
    objects = Draws_Of(Frame(), Iso_Obj);
    EXPECT_EQ(objects[0].x, X_At(6, 12) + 1);
    // Nothing shakes: an object on tile 0 stays where it is.
    Tile_Shake[0] = 0;
    Global_Map_HandleX = 0;
    Global_Map_HandleY = 0;
    Map_Tile[0].Obj = 10;
    objects = Draws_Of(Frame(), Iso_Obj);
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(objects[0].x, X_At(0, 0));
    // A hidden object is not drawn; cells outside the zone draw no object.
    SetBit(Map_Tile[0].Flag, 2);
    EXPECT_TRUE(Draws_Of(Frame(), Iso_Obj).empty());
}

// The pointer placed on a pixel of view cell (c, r)'s object frame, above its floor diamond.
void Point_At(int32_t c, int32_t r, int32_t dy) {
    Pointer->X = WorldView::X_At(c, r) + 32;
    Pointer->Y = WorldView::Y_At(r) + dy;
}

TEST_F(WorldView, PickPrecedence) {
    const int32_t a = Tile_At(6, 12), b = Tile_At(6, 14), d = Tile_At(5, 13);
    // Two objects under the pointer: the later cell wins.
    Map_Tile[a].Obj = 10;
    Map_Tile[a].Tile_Code = 2;
    Map_Tile[b].Obj = 300;
    Map_Tile[b].Tile_Code = 5;
    Point_At(6, 14, -8);  // inside both: a's object reaches y+32 of row 12 = row 14's y
    Pointer->Y = Y_At(14) - 2;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, b);
    EXPECT_EQ(HL_X, X_At(6, 14));
    EXPECT_EQ(HL_Y, Y_At(14));
    // A container of code 4 keeps the pick against a later wall.
    Map_Tile[a].Tile_Code = 4;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, a);
    // Codes 0, 13, 22 and above 24 are never picked through their object.
    for (int32_t code : {0, 13, 22, 25, 40}) {
        Map_Tile[a].Tile_Code = code;
        Map_Tile[b].Tile_Code = code;
        Draw_Game_Screen();
        EXPECT_EQ(HL_Tile, 0) << code;
    }
    // A code-9 decal is picked only while nothing is picked; a later object takes it over.
    Map_Tile[a] = TTile{};
    Map_Tile[b] = TTile{};
    Map_Tile[d].Obj_Decal = 3;
    Map_Tile[d].Tile_Code = 9;
    Point_At(5, 13, -40);
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, d);
    // A floor remains' decal (code 3) picked in the floor pass keeps the code-9 decal out.
    const int32_t rem = Tile_At(5, 11);
    Map_Tile[rem].Base = 1;
    Map_Tile[rem].Base_Decal = 5;
    Map_Tile[rem].Tile_Code = 3;
    Pointer->X = X_At(5, 11) + 10;
    Pointer->Y = Y_At(11) + 10;
    ASSERT_GE(Pointer->Y, Y_At(13) - 64);  // inside the decal of (5, 13) as well
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, rem);
    // Decals above the sheet draw and pick nothing.
    Map_Tile[rem] = TTile{};
    Map_Tile[d].Obj_Decal = 161;
    EXPECT_TRUE(Draws_Of(Frame(), Iso_ObjDecal).empty());
    EXPECT_EQ(HL_Tile, 0);
    // Away from the world view nothing stays picked.
    Map_Tile[d].Obj_Decal = 3;
    Pointer->Focus = 0;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, 0);
}

TEST_F(WorldView, PicksIgnoreTheViewportAndFollowTheShake) {
    // At "Low" the object at view cell (3, 4) lies outside the viewport, yet it is picked.
    Sys.GameOption[6] = 1;
    const int32_t t = Tile_At(3, 4);
    Map_Tile[t].Obj = 10;
    Map_Tile[t].Tile_Code = 2;
    Pointer->X = X_At(3, 4) + 30;
    Pointer->Y = Y_At(4) - 14;
    ASSERT_LT(Pointer->X, 96);
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, t);
    EXPECT_EQ(HL_X, X_At(3, 4));
    // On the shaking tile the pick records the nudged x.
    Tile_Shake[0] = t;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, t);
    EXPECT_EQ(HL_X, X_At(3, 4) + 1);
    EXPECT_EQ(HL_Y, Y_At(4));
}

}  // namespace
