// The close of a main-loop pass: the cursor style chosen from what lies under the pointer and the
// inventory window, the glow of the highlighted map object drawn again by its tile code, and the
// glow and cursor of the creature under the pointer, read back from the recorded drawing calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/generation.h"
#include "game/frame_close.h"
#include "items/inventory_window.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "support/world_view.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

class FrameClose : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        Pointer->Angle = 3;
        Pointer->Style = 0;
    }
    // Highlights tile `t` drawn at (x, y) with the given cell fields.
    static TTile& Highlight(int32_t t, int32_t code, int32_t obj, int32_t obj_decal = 0, int32_t base_decal = 0) {
        HL_Tile = t;
        HL_X = 100;
        HL_Y = 200;
        TTile& cell = Map_Tile[size_t(t)];
        cell.Tile_Code = code;
        cell.Obj = obj;
        cell.Obj_Decal = obj_decal;
        cell.Base_Decal = base_decal;
        return cell;
    }
    static std::vector<plat::DrawCall> Glow() {
        plat::StartDrawRecording();
        Draw_Object_Highlight();
        return plat::StopDrawRecording();
    }
};

// The cursor style: the walking arrow only over the world view with the inventory closed.
TEST_F(FrameClose, CursorStyleTable) {
    struct Case {
        int32_t focus, angle, gui, style;
    };
    const Case cases[] = {
        {1, 4, 0, 4},  {1, 8, 0, 8}, {1, 4, 1, 9},  {0, 4, 0, 9}, {12, 4, 0, 9},
        {27, 2, 1, 9}, {7, 5, 1, 9}, {94, 6, 0, 9}, {8, 2, 0, 9},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Frame_Cursor_Style(k.focus, k.angle, k.gui), k.style)
            << "focus " << k.focus << " angle " << k.angle << " gui " << k.gui;
    }
}

// The whole close in a frame: the equipment window alone leaves the arrow over the world view,
// the inventory window forces the normal cursor, and with nothing highlighted the style stands.
TEST_F(FrameClose, CloseSetsTheStyleEveryFrame) {
    Pointer->X = Pointer->Y = -1000;
    Pointer->Style = 15;  // left by a modal screen: never reaches this frame
    Close_Frame(0);
    EXPECT_EQ(HL_Tile, 0);
    EXPECT_EQ(Pointer->Style, 3);
    GUI_Inventory.gui = 1;
    Close_Frame(0);
    EXPECT_EQ(Pointer->Style, 9);
    GUI_Inventory.gui = 0;
    Pointer->Focus = 12;
    Close_Frame(0);
    EXPECT_EQ(Pointer->Style, 9);
}

// The tooltip of the slot under the pointer goes over the finished frame; none for slot 0 or an
// empty slot.
TEST_F(FrameClose, TooltipOfTheSlotUnderThePointer) {
    auto dagger = std::make_shared<TItem>();
    dagger->Description = "Dagger";
    dagger->Rarity = 0;
    PInv->Item[5] = dagger;
    const auto boxes = [](int32_t slot) {
        plat::StartDrawRecording();
        Close_Frame(slot);
        int32_t n = 0;
        for (const auto& c : plat::StopDrawRecording()) {
            n += c.kind == plat::DrawCall::Kind::Rect && c.state.red == 30 && c.state.green == 35 && c.state.blue == 60;
        }
        return n;
    };
    EXPECT_EQ(boxes(0), 0);
    EXPECT_EQ(boxes(6), 0);
    EXPECT_GT(boxes(5), 0);
}

// The pointer on a door in the world view: it glows, the cursor is the normal one, and the close
// hands on alpha blending at alpha 1 in white.
TEST_F(FrameClose, HighlightedDoorGlowsAndTheBlendIsSetBack) {
    const int32_t c = 8, r = 14, t = Tile_At(c, r);
    Map_Tile[size_t(t)].Obj = 256 + 7;
    Map_Tile[size_t(t)].Tile_Code = TC_DOOR;
    Pointer->X = X_At(c, r) + 32;
    Pointer->Y = Y_At(r) - 30;
    plat::StartDrawRecording();
    Close_Frame(0);
    const auto calls = plat::StopDrawRecording();
    ASSERT_EQ(HL_Tile, t);
    EXPECT_EQ(Pointer->Style, 9);
    const auto walls = Draws_Of(calls, Iso_Walls);
    ASSERT_FALSE(walls.empty());
    const auto& glow = walls.back();
    EXPECT_EQ(glow.frame, 7);
    EXPECT_EQ(glow.x, float(HL_X));
    EXPECT_EQ(glow.y, float(HL_Y - 64));
    EXPECT_EQ(glow.state.blend, plat::LIGHTBLEND);
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
    int red = 0, green = 0, blue = 0;
    plat::GetColor(red, green, blue);
    EXPECT_EQ(red + green + blue, 765);
}

// Every row of the glow table: which strip, which frame, where; and the cursor.
TEST_F(FrameClose, GlowTable) {
    struct Draw {
        const std::shared_ptr<plat::Image>* strip;
        int32_t frame, dx, dy;
    };
    struct Case {
        int32_t code, obj, obj_decal, base_decal;
        std::vector<Draw> draws;
        int32_t style;  // 9, or 3 for the walking direction
    };
    const std::vector<Case> cases = {
        {3, 40, 0, 12, {{&Iso_BaseDecal, 11, 0, 0}}, 9},
        {1, 255, 0, 0, {{&Iso_Obj, 254, 0, -32}}, 9},
        {1, 256, 0, 0, {{&Iso_Walls, 0, 0, -64}}, 9},
        {8, 20, 5, 0, {{&Iso_ObjDecal, 4, 0, -64}}, 9},
        {8, 300, 0, 0, {{&Iso_Walls, 44, 0, -64}}, 9},
        {11, 17, 0, 0, {{&Iso_Obj, 16, 0, -32}}, 9},
        {4, 9, 0, 0, {{&Iso_Obj, 8, 0, -32}}, 9},
        {23, 60, 0, 0, {{&Iso_Obj, 59, 0, -32}}, 9},
        {2, 17, 3, 0, {{&Iso_Obj, 16, 0, -32}}, 9},
        {5, 263, 0, 0, {{&Iso_Walls, 7, 0, -64}}, 9},
        {7, 30, 0, 0, {{&Iso_Obj, 29, 0, -32}}, 9},
        {12, 300, 2, 0, {{&Iso_ObjDecal, 1, 0, -64}}, 9},
        {9, 0, 7, 0, {{&Iso_ObjDecal, 6, 0, -64}}, 9},
        {15, 32, 0, 0, {{&Iso_Obj, 31, 0, -32}}, 9},
        {10, 2, 0, 0, {{&Iso_Obj, 1, 0, -32}, {&Iso_Obj, 0, -32, -16}}, 9},
        {10, 3, 0, 0, {{&Iso_Obj, 2, 0, -32}, {&Iso_Obj, 3, 32, -16}}, 9},
        {10, 1, 0, 0, {{&Iso_Obj, 0, 0, -32}}, 9},
        {10, 4, 0, 0, {{&Iso_Obj, 3, 0, -32}}, 9},
        {10, 258, 0, 0, {{&Iso_Walls, 2, 0, -64}}, 9},
        {16, 70, 0, 0, {{&Iso_Obj, 69, 0, -32}}, 9},
        {17, 71, 0, 0, {{&Iso_Obj, 70, 0, -32}}, 9},
        {18, 300, 0, 0, {{&Iso_Walls, 44, 0, -64}}, 9},
        {6, 12, 0, 0, {{&Iso_Obj, 11, 0, -32}}, 9},
        // Codes without a row: the walking direction, nothing drawn.
        {14, 12, 0, 0, {}, 3},
        {19, 12, 0, 0, {}, 3},
        {20, 12, 0, 0, {}, 3},
        {21, 12, 0, 0, {}, 3},
        {24, 12, 0, 0, {}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " obj " << k.obj);
        plat::SetBlend(plat::ALPHABLEND);
        plat::SetColor(10, 20, 30);
        Pointer->Style = 0;
        Highlight(4321, k.code, k.obj, k.obj_decal, k.base_decal);
        const auto calls = Glow();
        ASSERT_EQ(calls.size(), k.draws.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].image, *k.draws[i].strip) << i;
            EXPECT_EQ(calls[i].frame, k.draws[i].frame) << i;
            EXPECT_EQ(calls[i].x, float(100 + k.draws[i].dx)) << i;
            EXPECT_EQ(calls[i].y, float(200 + k.draws[i].dy)) << i;
            EXPECT_EQ(calls[i].state.blend, plat::LIGHTBLEND) << i;
            EXPECT_EQ(calls[i].state.red + calls[i].state.green + calls[i].state.blue, 765) << i;
        }
        EXPECT_EQ(Pointer->Style, k.style);
        // White and light blending afterwards, whether or not anything was drawn.
        EXPECT_EQ(plat::GetBlend(), plat::LIGHTBLEND);
        int red = 0, green = 0, blue = 0;
        plat::GetColor(red, green, blue);
        EXPECT_EQ(red + green + blue, 765);
    }
}

// Numbers that do not fit the strip their code selects draw nothing; the cursor still turns.
TEST_F(FrameClose, FramesOutsideTheirStripDrawNothing) {
    struct Case {
        int32_t code, obj, obj_decal, base_decal;
    };
    const Case cases[] = {
        {5, 100, 0, 0},   // a door that is no wall
        {5, 416, 0, 0},   // past the wall strip
        {2, 300, 0, 0},   // a container beyond the object strip
        {11, 0, 0, 0},    // no object
        {12, 0, 0, 0},    // a sconce without its decal
        {9, 0, 0, 0},     // a usable decal without a decal
        {12, 0, 161, 0},  // past the decal strip
        {3, 0, 0, 0},     // a pile without its floor decal
        {3, 0, 0, 513},   // past the floor decal strip
        {1, -5, 0, 0},    // a negative object
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " obj " << k.obj << " decal " << k.obj_decal);
        Pointer->Style = 0;
        Highlight(4321, k.code, k.obj, k.obj_decal, k.base_decal);
        EXPECT_TRUE(Glow().empty());
        EXPECT_EQ(Pointer->Style, 9);
    }
}

// Nothing highlighted: no draw, and the style, colour and blending stay as they were.
TEST_F(FrameClose, NothingHighlightedChangesNothing) {
    HL_Tile = 0;
    Pointer->Style = 5;
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetColor(10, 20, 30);
    EXPECT_TRUE(Glow().empty());
    EXPECT_EQ(Pointer->Style, 5);
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
    int red = 0, green = 0, blue = 0;
    plat::GetColor(red, green, blue);
    EXPECT_EQ(red, 10);
    EXPECT_EQ(green, 20);
    EXPECT_EQ(blue, 30);
}

// The inventory window open over the world view: a door still gives the normal cursor, a code
// without a row gives the walking direction back.
TEST_F(FrameClose, InventoryOpenHighlightDecidesTheCursor) {
    GUI_Inventory.gui = 1;
    Pointer->Style = Frame_Cursor_Style(1, 3, GUI_Inventory.gui);
    Highlight(4321, 5, 260);
    Glow();
    EXPECT_EQ(Pointer->Style, 9);
    Pointer->Style = Frame_Cursor_Style(1, 3, GUI_Inventory.gui);
    Highlight(4321, 20, 12);
    Glow();
    EXPECT_EQ(Pointer->Style, 3);
}

// The cursor over a creature: talk, the normal cursor over a charmed one, an attack (by bow or
// not) over a hostile or angered one or with Left Shift held; the alignment wins over the charm.
TEST_F(FrameClose, CreatureCursorTable) {
    struct Case {
        int32_t alignment, charm, force, skill, style;
    };
    const Case cases[] = {
        {1, 0, 0, 25, 10}, {1, 3, 0, 25, 9},  {1, -2, 0, 25, 10}, {7, 0, 0, 22, 10},
        {1, 0, 1, 25, 12}, {1, 3, 1, 22, 13}, {0, 0, 0, 0, 12},   {0, 0, 0, 26, 12},
        {0, 5, 0, 22, 13}, {2, 4, 0, 25, 12}, {2, 0, 0, 22, 13},
    };
    for (const Case& k : cases) {
        TEntity e;
        e.Alignment = k.alignment;
        e.Effect[EFFECT_CHARMED] = k.charm;
        EXPECT_EQ(Creature_Cursor_Style(e, k.force, k.skill), k.style)
            << "alignment " << k.alignment << " charm " << k.charm << " shift " << k.force << " skill " << k.skill;
    }
}

// A villager under the pointer in a whole frame close: its cell glows once more in white, light
// blending at half strength where the frame drew it (wide cells half their extra width to the
// left), alpha blending at alpha 1 follows, and the cursor is the talking one; a hostile one with
// a bow in hand takes the bow's attack cursor. Nothing under the pointer draws no glow.
TEST_F(FrameClose, CreatureUnderThePointerGlowsAndSetsItsCursor) {
    Entity_Sprite[5] = Opaque_Strip(96, 80, 32);
    auto e = std::make_shared<TEntity>();
    e->ID = 5;
    e->Tile = Tile_At(6, 12);
    e->Alignment = ALIGNMENT_NEUTRAL;
    e->Facing = 2;
    e->FrameCount = 4;
    e->Frame = 1;
    e->XoFF = 5;
    e->YoFF = 16;
    SetBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED);
    Entity_List.AddLast(e);
    const auto close = [] {
        plat::StartDrawRecording();
        Close_Frame(0);
        return Draws_Of(plat::StopDrawRecording(), Entity_Sprite[5]);
    };
    EXPECT_EQ(close().size(), 1u);  // the figure alone
    EXPECT_EQ(Pointer->Style, 3);

    Pointer->Tile = e->Tile;
    const auto drawn = close();
    ASSERT_EQ(HL_Entity, e);
    ASSERT_EQ(drawn.size(), 2u);
    const auto& glow = drawn[1];
    EXPECT_EQ(glow.frame, 1 + 4);
    EXPECT_EQ(glow.x, float(X_At(6, 12) - 2));
    EXPECT_EQ(glow.y, float(Y_At(12) - 32 - 16));
    EXPECT_EQ(glow.state.blend, plat::LIGHTBLEND);
    EXPECT_EQ(glow.state.alpha, 0.5f);
    EXPECT_EQ(Packed(glow.state.red, glow.state.green, glow.state.blue), Packed(255, 255, 255));
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
    EXPECT_EQ(Pointer->Style, 10);

    e->Alignment = ALIGNMENT_HOSTILE;
    auto bow = std::make_shared<TItem>();
    bow->Skill_Req = SKILL_WEAPON_BOW;
    PInv->Item[SLOT_WEAPON] = bow;
    close();
    EXPECT_EQ(Pointer->Style, 13);
}

// The attack cursors' health bar and count, by cursor style, hit points and the weapon in hand:
// nothing with the talking or normal cursor, the dark frame always with an attack cursor, the red
// bar's width the share of hit points left (unrounded, past the frame when above the maximum),
// and the count of arrows (a bow) or of the thrown weapons themselves above the frame.
TEST_F(FrameClose, TargetHealthBarAndCountTable) {
    struct Case {
        int32_t style, hp, max_hp, skill, quiver, in_hand;
        float bar;          // -1: no red bar
        const char* count;  // "": no count
    };
    const Case cases[] = {
        {10, 9, 9, 25, 0, 1, -1, ""},           {9, 9, 9, 22, 12, 1, -1, ""},      {12, 9, 9, 25, 0, 1, 20.0f, ""},
        {12, 1, 3, 25, 0, 1, 20.0f / 3.0f, ""}, {12, 0, 9, 0, 0, 0, -1, ""},       {12, 12, 6, 25, 0, 1, 40.0f, ""},
        {13, 5, 10, 22, 12, 1, 10.0f, "12"},    {13, 5, 10, 22, 0, 1, 10.0f, "0"}, {12, 4, 8, 26, 30, 7, 10.0f, "7"},
        {12, 3, 0, 25, 0, 1, 20.0f, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("style " + std::to_string(k.style) + " hp " + std::to_string(k.hp) + " skill " +
                     std::to_string(k.skill));
        TEntity e;
        e.Current_HP = k.hp;
        e.MAX_HP = k.max_hp;
        auto weapon = std::make_shared<TItem>();
        weapon->Skill_Req = k.skill;
        weapon->Quantity = k.in_hand;
        auto arrows = std::make_shared<TItem>();
        arrows->Quantity = k.quiver;
        PInv->Item[SLOT_WEAPON] = weapon;
        PInv->Item[SLOT_QUIVER] = arrows;
        plat::StartDrawRecording();
        Draw_Target_Bar(k.style, e, 300, 200);
        const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
        if (k.style <= 11) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        bool frame = false;
        float bar = -1;
        std::string count;
        for (const auto& c : calls) {
            const int32_t colour = Packed(c.state.red, c.state.green, c.state.blue);
            if (c.kind == plat::DrawCall::Kind::Rect && colour == Packed(20, 20, 20) && c.y == 223.0f) {
                frame = c.x == 300.0f && c.w == 22.0f && c.h == 4.0f;
            }
            if (c.kind == plat::DrawCall::Kind::Rect && colour == Packed(255, 0, 0)) {
                EXPECT_EQ(c.x, 301.0f);
                EXPECT_EQ(c.y, 224.0f);
                EXPECT_EQ(c.h, 2.0f);
                bar = c.w;
            }
            if (c.kind == plat::DrawCall::Kind::Text) {
                EXPECT_EQ(c.x, 301.0f);
                EXPECT_EQ(c.y, 212.0f);
                count = c.text;
            }
        }
        EXPECT_TRUE(frame);
        EXPECT_FLOAT_EQ(bar, k.bar);
        EXPECT_EQ(count, k.count);
    }
}

// Left Shift over a highlighted object: the attack cursor (the bow's with a bow in hand) whether
// or not the object can be hurt, and its health bar in its floor cell only while its record has
// hit points left; without the key neither.
TEST_F(FrameClose, ForceAttackMarkOnAnObjectTable) {
    struct Case {
        int32_t force;
        bool record;
        int32_t hp, max_hp, skill, style;
        float bar;  // -1: no bar (nor its frame)
    };
    const Case cases[] = {
        {0, true, 6, 6, 25, 9, -1},  {1, true, 6, 6, 25, 12, 20.0f}, {1, true, 1, 3, 22, 13, 20.0f / 3.0f},
        {1, true, 0, 6, 25, 12, -1}, {1, false, 0, 0, 26, 12, -1},   {1, true, 9, 6, 0, 12, 30.0f},
    };
    const int32_t t = Tile_At(6, 12);
    for (const Case& k : cases) {
        SCOPED_TRACE("force " + std::to_string(k.force) + " hp " + std::to_string(k.hp) + " skill " +
                     std::to_string(k.skill));
        Ext_Tile_List.Clear();
        if (k.record) {
            auto rec = std::make_shared<TTInfo>();
            rec->Tile = t;
            rec->HP = k.hp;
            rec->MAX_HP = k.max_hp;
            Ext_Tile_List.AddLast(rec);
        }
        auto weapon = std::make_shared<TItem>();
        weapon->Skill_Req = k.skill;
        PInv->Item[SLOT_WEAPON] = weapon;
        HL_Tile = t;
        HL_X = 100;
        HL_Y = 200;
        Pointer->Style = 9;
        plat::StartDrawRecording();
        Draw_Force_Attack_Mark(k.force);
        const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
        EXPECT_EQ(Pointer->Style, k.style);
        float bar = -1;
        int frames = 0;
        for (const auto& c : calls) {
            if (c.kind != plat::DrawCall::Kind::Rect) continue;
            if (Packed(c.state.red, c.state.green, c.state.blue) == Packed(20, 20, 20)) {
                ++frames;
                EXPECT_EQ(c.x, 100.0f);
                EXPECT_EQ(c.y, 223.0f);
            } else {
                EXPECT_EQ(c.x, 101.0f);
                EXPECT_EQ(c.y, 224.0f);
                bar = c.w;
            }
        }
        EXPECT_EQ(frames, k.bar < 0 ? 0 : 1);
        EXPECT_FLOAT_EQ(bar, k.bar);
    }
}

// The feat-ready cursor: only an attack cursor with Left Shift held, and only the feat of the
// wielded weapon's skill (Fury Strike for bare hands too); the bow's feat turns 13 into 17.
TEST_F(FrameClose, FeatCursorTable) {
    const int32_t all = 0x7F << 20;
    struct Case {
        int32_t style, force, flag, skill, result;
    };
    const Case cases[] = {
        {12, 0, all, 25, 12},     {12, 1, 1 << 24, 25, 16}, {12, 1, 1 << 20, 25, 12},          {12, 1, 1 << 20, 21, 16},
        {12, 1, 1 << 21, 23, 16}, {12, 1, 1 << 26, 24, 16}, {12, 1, 1 << 22, 0, 16},           {12, 1, 1 << 22, 20, 16},
        {12, 1, 1 << 25, 26, 16}, {13, 1, 1 << 23, 22, 17}, {13, 1, all & ~(1 << 23), 22, 13}, {12, 1, all, 19, 12},
        {10, 1, all, 25, 10},     {9, 1, all, 22, 9},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Feat_Cursor_Style(k.style, k.force, k.flag, k.skill), k.result)
            << "style " << k.style << " shift " << k.force << " flag " << k.flag << " skill " << k.skill;
    }
}

}  // namespace
