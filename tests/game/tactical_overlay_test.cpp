// The tactical overlay drawn while Tab is held: the pointer's map position and distance, the ten
// quick-spell slots under their header, the tile reticle and the creature markers, in that order
// and in their drawing settings; and the walk lock released by either Alt key.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "creatures/generation.h"
#include "game/tactical_overlay.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "support/font_screen.h"
#include "support/game_state.h"
#include "support/world_state.h"
#include "ui/pointer.h"
#include "world/geometry.h"

namespace {

std::shared_ptr<plat::Image> Solid_Strip(int w, int h, int count) {
    plat::Pixmap pixmap(w * count, h);
    pixmap.Fill(0xFFFFFFFFu);
    return plat::LoadAnimImage(pixmap, w, h, 0, count);
}

class TacticalOverlay : public FontScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FontScreen::SetUp());
        Load_Mouse_Map();
        TactReticle = Solid_Strip(64, 32, 1);
        Test_Player("Aldis", 5050, 20);
        Pointer = std::make_shared<TPointer>();
        Pointer->X = 130;
        Pointer->Y = 70;
        Pointer->Tile = 5150;
        Pointer->Style = 3;
        Sys.CntlKey = plat::KEY_TAB;
    }
    static std::vector<plat::DrawCall> Drawn() {
        plat::StartDrawRecording();
        Draw_Tactical_Overlay();
        return plat::StopDrawRecording();
    }
    // A creature of kind `id` (a sheet of 4 cells of 64 x 64 per facing) last drawn at (px, py).
    static std::shared_ptr<TEntity> Creature(int32_t id, int32_t px, int32_t py) {
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        e->Pixel_X = px;
        e->Pixel_Y = py;
        e->FrameCount = 4;
        e->Facing = 2;
        e->Frame = 1;
        Entity_Sprite[size_t(id)] = Solid_Strip(64, 64, 32);
        Entity_List.AddLast(e);
        return e;
    }
};

TEST_F(TacticalOverlay, ReadoutInFeetAndInches) {
    struct Case {
        int32_t tile;
        const char* text;
    };
    const Case cases[] = {
        {5050, "Area Coordinates: X=50  Y=50   Distance: 0ft  0in"},
        {5150, "Area Coordinates: X=50  Y=51   Distance: 5ft  0in"},
        {4950, "Area Coordinates: X=50  Y=49   Distance: 5ft  0in"},
        {5051, "Area Coordinates: X=51  Y=50   Distance: 7ft  0in"},
        {5250, "Area Coordinates: X=50  Y=52   Distance: 7ft  0in"},
        {5251, "Area Coordinates: X=51  Y=52   Distance: 10ft  0in"},
        // The product rounded once: three diagonal steps are 15 feet, not 14 feet 11.
        {5351, "Area Coordinates: X=51  Y=53   Distance: 15ft  0in"},
        {5350, "Area Coordinates: X=50  Y=53   Distance: 11ft  2in"},
        // Truncated, not rounded.
        {5252, "Area Coordinates: X=52  Y=52   Distance: 15ft  9in"},
        {19999, "Area Coordinates: X=99  Y=199   Distance: 632ft  5in"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tactical_Readout_Text(c.tile, 5050), c.text);
    // Symmetric.
    EXPECT_EQ(Tactical_Readout_Text(5050, 5150).substr(31), Tactical_Readout_Text(5150, 5050).substr(31));
}

TEST_F(TacticalOverlay, QuickSpellSlotTexts) {
    Player->Readied_Spell[0] = "Heal";  // the spell book's own: never listed
    Player->Readied_Spell[1] = "Bless";
    Player->Readied_Spell_Level[1] = 2;
    Player->Readied_Spell[10] = "Spark";
    Player->Readied_Spell_Level[10] = 0;  // shown as stored
    EXPECT_EQ(Quick_Spell_Slot_Text(1), "Bless, L-2");
    EXPECT_EQ(Quick_Spell_Slot_Text(2), "Not set");
    EXPECT_EQ(Quick_Spell_Slot_Text(10), "Spark, L-0");
    EXPECT_EQ(Quick_Spell_Slot_Text(0), "Not set");
}

TEST_F(TacticalOverlay, ReticleCornerByTheMouseMap) {
    // The corner by the code read at the positive remainders; the divisions truncate toward 0.
    auto expected = [](int32_t x0, int32_t y0, int32_t code) {
        switch (code) {
        case MOUSEMAP_TOP_LEFT: return TReticleCorner{x0 - 32, y0 - 16};
        case MOUSEMAP_TOP_RIGHT: return TReticleCorner{x0 + 32, y0 - 16};
        case MOUSEMAP_BOTTOM_RIGHT: return TReticleCorner{x0 + 32, y0 + 16};
        case MOUSEMAP_BOTTOM_LEFT: return TReticleCorner{x0 - 32, y0 + 16};
        default: return TReticleCorner{x0, y0};
        }
    };
    struct Case {
        int32_t x, y, x0, y0, mx, my;
    };
    const Case cases[] = {
        {130, 70, 128, 64, 2, 6}, {160, 80, 128, 64, 32, 16},   {1, 1, 0, 0, 1, 1},     {63, 31, 0, 0, 63, 31},
        {-10, 5, 0, 0, 10, 5},    {750, 600, 704, 576, 46, 24}, {5, -40, 0, -32, 5, 8},
    };
    for (const Case& c : cases) {
        const TReticleCorner want = expected(c.x0, c.y0, Mouse_Map_Code(c.mx, c.my));
        const TReticleCorner got = Reticle_Corner(c.x, c.y);
        EXPECT_EQ(got.x, want.x) << c.x << "," << c.y;
        EXPECT_EQ(got.y, want.y) << c.x << "," << c.y;
    }
    // The sample mouse map has its four corners where the picture says.
    EXPECT_EQ(Mouse_Map_Code(1, 1), MOUSEMAP_TOP_LEFT);
    EXPECT_EQ(Mouse_Map_Code(62, 1), MOUSEMAP_TOP_RIGHT);
    EXPECT_EQ(Mouse_Map_Code(62, 30), MOUSEMAP_BOTTOM_RIGHT);
    EXPECT_EQ(Mouse_Map_Code(1, 30), MOUSEMAP_BOTTOM_LEFT);
    EXPECT_EQ(Mouse_Map_Code(32, 16), 0);
}

TEST_F(TacticalOverlay, NothingWithoutTab) {
    for (int32_t key : {0, int32_t(plat::KEY_LEFT_CONTROL), int32_t(plat::KEY_F1), int32_t(plat::KEY_F4)}) {
        Sys.CntlKey = key;
        EXPECT_TRUE(Drawn().empty()) << key;
        EXPECT_EQ(Pointer->Style, 3);
    }
}

TEST_F(TacticalOverlay, PlainCursorOnlyWithNothingHighlighted) {
    Drawn();
    EXPECT_EQ(Pointer->Style, POINTER_STYLE_NORMAL);
    Pointer->Style = POINTER_STYLE_MELEE;
    HL_Entity = std::make_shared<TEntity>();
    Drawn();
    EXPECT_EQ(Pointer->Style, POINTER_STYLE_MELEE);
    HL_Entity.reset();
    HL_Tile = 4242;
    Pointer->Style = 4;
    Drawn();
    EXPECT_EQ(Pointer->Style, 4);
}

TEST_F(TacticalOverlay, PiecesInOrderAndTheSettingsLeft) {
    Player->Readied_Spell[3] = "Bless";
    Player->Readied_Spell_Level[3] = 2;
    const auto calls = Drawn();
    ASSERT_FALSE(calls.empty());
    // The readout: black shadow one pixel right and down, then white.
    ASSERT_EQ(calls[0].kind, plat::DrawCall::Kind::Text);
    EXPECT_EQ(calls[0].text, "Area Coordinates: X=50  Y=51   Distance: 5ft  0in");
    EXPECT_EQ(calls[0].x, 10.0f);
    EXPECT_EQ(calls[0].y, 521.0f);
    EXPECT_EQ(calls[0].state.red + calls[0].state.green + calls[0].state.blue, 0);
    EXPECT_EQ(calls[1].x, 9.0f);
    EXPECT_EQ(calls[1].y, 520.0f);
    EXPECT_EQ(calls[1].state.font, GameFont);
    // Ten rows of four texts each: key and slot shadows, then key and slot.
    for (int32_t i = 1; i <= 10; ++i) {
        const size_t at = 2 + 4 * size_t(i - 1);
        const std::string key = std::to_string(i % 10);
        const std::string slot = i == 3 ? "Bless, L-2" : "Not set";
        EXPECT_EQ(calls[at].text, key);
        EXPECT_EQ(calls[at].x, 11.0f);
        EXPECT_EQ(calls[at].y, float(19 * i + 35));
        EXPECT_EQ(calls[at].state.red, 5);
        EXPECT_EQ(calls[at + 1].text, slot);
        EXPECT_EQ(calls[at + 1].x, 31.0f);
        EXPECT_EQ(calls[at + 2].text, key);
        EXPECT_EQ(calls[at + 2].y, float(19 * i + 34));
        EXPECT_EQ(calls[at + 2].state.green, 230);
        EXPECT_EQ(calls[at + 3].text, slot);
        EXPECT_EQ(calls[at + 3].x, 30.0f);
        EXPECT_EQ(calls[at + 3].state.green, i == 3 ? 230 : 210) << i;
        EXPECT_EQ(calls[at + 3].state.font, GameFont);
    }
    // The reticle at the pointer's box corner, light blended at half strength.
    const plat::DrawCall& reticle = calls[42];
    ASSERT_EQ(reticle.kind, plat::DrawCall::Kind::Image);
    EXPECT_EQ(reticle.image, TactReticle);
    EXPECT_EQ(reticle.x, float(Reticle_Corner(130, 70).x));
    EXPECT_EQ(reticle.state.blend, plat::LIGHTBLEND);
    EXPECT_FLOAT_EQ(reticle.state.alpha, 0.5f);
    // The header over everything, then its underline as wide as the header.
    const plat::DrawCall& header = calls[43];
    EXPECT_EQ(header.text, "PRESET SPELLS:");
    EXPECT_EQ(header.x, 10.0f);
    EXPECT_EQ(header.y, 32.0f);
    EXPECT_EQ(header.state.blend, plat::ALPHABLEND);
    EXPECT_EQ(header.state.alpha, 1.0f);
    EXPECT_EQ(header.state.red, 225);
    const plat::DrawCall& line = calls[44];
    ASSERT_EQ(line.kind, plat::DrawCall::Kind::Line);
    EXPECT_EQ(line.y, 49.0f);
    EXPECT_EQ(line.w - line.x, float(plat::TextWidth("PRESET SPELLS:")));
    EXPECT_EQ(calls.size(), 45u);
    // Left: GameFont, (225, 60, 60), alpha blending at alpha 1.
    int r = 0, g = 0, b = 0;
    plat::GetColor(r, g, b);
    EXPECT_EQ(r, 225);
    EXPECT_EQ(g, 60);
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
    EXPECT_EQ(plat::GetImageFont(), GameFont);
}

TEST_F(TacticalOverlay, CreatureMarkersWithinTheirBounds) {
    // Corners x = Pixel_X - XoFF / 2 and y = Pixel_Y - 32 - YoFF, strictly inside 0 < x < 570
    // and 0 < y < 448.
    Creature(3, 569, 479);  // corner (569, 447): drawn
    Creature(4, 570, 100);  // x 570: none
    Creature(5, 100, 480);  // y 448: none
    Creature(6, 0, 0);      // never drawn yet: none
    Creature(7, 0, 100);    // x 0: none
    auto wide = Creature(8, 200, 200);
    wide->XoFF = 33;  // x = 200 - 16
    wide->YoFF = 10;
    std::vector<plat::DrawCall> markers;
    for (const auto& c : Drawn())
        if (c.kind == plat::DrawCall::Kind::Image && c.image != TactReticle) markers.push_back(c);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].image, Entity_Sprite[3]);
    EXPECT_EQ(markers[0].x, 569.0f);
    EXPECT_EQ(markers[0].y, 447.0f);
    EXPECT_EQ(markers[0].frame, 1 + 1 * 4);  // Frame + (Facing - 1) x FrameCount
    EXPECT_EQ(markers[1].x, 184.0f);
    EXPECT_EQ(markers[1].y, 158.0f);
    EXPECT_EQ(markers[1].state.blend, plat::LIGHTBLEND);
    EXPECT_FLOAT_EQ(markers[1].state.alpha, 0.5f);
}

TEST_F(TacticalOverlay, EitherAltReleasesTheWalkLock) {
    for (int32_t key : {164, 165}) {
        Sys.ConstWalk = 1;
        Release_Walk_Lock();
        EXPECT_EQ(Sys.ConstWalk, 1);  // no Alt held
        plat::FeedKey(key, true);
        Release_Walk_Lock();
        EXPECT_EQ(Sys.ConstWalk, 0) << key;
        // Held on, it releases the lock again in every pass.
        Sys.ConstWalk = 1;
        Release_Walk_Lock();
        EXPECT_EQ(Sys.ConstWalk, 0) << key;
        plat::FeedKey(key, false);
    }
}

}  // namespace
