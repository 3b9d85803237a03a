// The right panel: its parchment in every frame, the quick-travel list (names, "-- ? --", the
// hovered row, the embossed layers centred on x 865) and the automap with the player's marker and
// the red marks of creatures near by, by the player's Cartography.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/system.h"
#include "core/travel_points.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "render/right_panel.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/world_view.h"
#include "world/automap.h"

namespace {

class RightPanel : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        AutoMap_Back = Opaque_Strip(300, 300, 1);
        Player_Marker = Opaque_Strip(3, 3, 1);
        AutoMap_Image = Opaque_Strip(200, 200, 1);
        plat::RegisterEmbeddedFonts();
        Load_Startup_Fonts("english");
        Init_QuickTravel_Points();
    }
    static std::vector<plat::DrawCall> Panel(int32_t focus = 0) {
        plat::StartDrawRecording();
        Draw_Right_Panel(focus);
        return plat::StopDrawRecording();
    }
    static int32_t Colour(const plat::DrawCall& d) { return Packed(d.state.red, d.state.green, d.state.blue); }
    static void Place(TEntity& e, int32_t x, int32_t y) { e.Set_Position(x, y); }
};

// Eleven rows, four layers each: a found destination by name, the others "-- ? --"; the hovered
// found row is yellow with a white edge; an unfound row is never hovered.
TEST_F(RightPanel, QuickTravelList) {
    SetBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
    Sys.QuickTravel = (1 << 1) | (1 << 3) | 1;             // bit 0 adds no row
    const auto calls = Panel(FOCUS_TRAVEL_ROW_FIRST + 2);  // over row 2: found
    ASSERT_EQ(calls.size(), 1u + 11u * 4u);
    EXPECT_EQ(calls[0].image, AutoMap_Back);
    EXPECT_EQ(calls[0].x, 714.0f);
    auto row = [&](int32_t i, int32_t layer) { return calls[size_t(1 + 4 * i + layer)]; };
    EXPECT_EQ(row(0, 3).text, QT_Location[0]);
    EXPECT_EQ(Colour(row(0, 3)), Packed(71, 103, 152));
    EXPECT_EQ(Colour(row(0, 0)), Packed(240, 240, 230));
    EXPECT_EQ(row(1, 3).text, "-- ? --");
    EXPECT_EQ(Colour(row(1, 3)), Packed(70, 70, 70));
    EXPECT_EQ(Colour(row(1, 1)), Packed(40, 32, 25));
    EXPECT_EQ(Colour(row(2, 3)), Packed(255, 255, 0));
    EXPECT_EQ(Colour(row(2, 0)), Packed(255, 255, 255));
    EXPECT_EQ(Colour(row(2, 2)), Packed(25, 25, 25));
    // The layers about the face at (865 - w div 2, 24 i + 42).
    plat::SetImageFont(QTFont);
    const float fx = float(865 - plat::TextWidth(QT_Location[2]) / 2);
    EXPECT_EQ(row(2, 3).x, fx);
    EXPECT_EQ(row(2, 3).y, 90.0f);
    EXPECT_EQ(row(2, 0).x, fx - 1);
    EXPECT_EQ(row(2, 0).y, 89.0f);
    EXPECT_EQ(row(2, 1).x, fx + 1);
    EXPECT_EQ(row(2, 2).x, fx);
    EXPECT_EQ(row(2, 2).y, 91.0f);
    EXPECT_EQ(row(10, 3).y, 282.0f);
    // Over an unfound row: nothing is hovered.
    EXPECT_EQ(Colour(Panel(FOCUS_TRAVEL_ROW_FIRST + 1)[size_t(1 + 4 + 3)]), Packed(70, 70, 70));
}

// The worked placements: the picture at (714 - X, 12 - Y div 2) drawn twice its size, the player's
// marker on the top-left pixel of the player's own block.
TEST_F(RightPanel, AutomapAndPlayerMarker) {
    Player->NET_SKILL[SKILL_CARTOGRAPHY] = 1;
    struct Case {
        int32_t x, y;
        float map_x, map_y, mark_x, mark_y;
    };
    const Case cases[] = {
        {0, 0, 714, 12, 714, 12},      {7, 3, 707, 11, 737, 17},   {50, 100, 664, -38, 864, 162},
        {50, 101, 664, -38, 866, 164}, {99, 0, 615, 12, 1011, 12}, {99, 199, 615, -87, 1013, 311},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
        Place(*Player, k.x, k.y);
        const auto calls = Panel();
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[1].image, AutoMap_Image);
        EXPECT_EQ(calls[1].x, k.map_x);
        EXPECT_EQ(calls[1].y, k.map_y);
        EXPECT_EQ(calls[1].state.scale_x, 2.0f);
        EXPECT_EQ(calls[2].x, k.mark_x);
        EXPECT_EQ(calls[2].y, k.mark_y);
        EXPECT_EQ(calls[2].state.scale_x, 1.0f);
        EXPECT_EQ(Colour(calls[2]), Packed(255, 255, 255));
    }
    // The list in its place: no picture, no marker, the offsets kept.
    SetBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
    Place(*Player, 10, 10);
    Panel();
    EXPECT_EQ(AutoMapX, -99);
}

// Cartography 0: the picture alone; up to 13 the player's marker; from 14 red marks for creatures
// stored nearer than 800, drawn after the player's; no picture before a zone: markers still.
TEST_F(RightPanel, CreatureMarksByCartography) {
    Place(*Player, 50, 100);
    auto near = std::make_shared<TEntity>();
    Place(*near, 52, 101);
    near->Dist_To_Player = 799;
    auto far = std::make_shared<TEntity>();
    Place(*far, 52, 100);
    far->Dist_To_Player = 800;
    Entity_List.AddLast(near);
    Entity_List.AddLast(far);
    for (const int32_t skill : {0, 13, 14}) {
        SCOPED_TRACE(skill);
        Player->NET_SKILL[SKILL_CARTOGRAPHY] = skill;
        const auto calls = Panel();
        const size_t markers = Draws_Of(calls, Player_Marker).size();
        EXPECT_EQ(markers, skill == 0 ? 0u : skill == 13 ? 1u : 2u);
        if (skill == 14) {
            EXPECT_EQ(calls.back().x, 874.0f);
            EXPECT_EQ(calls.back().y, 165.0f);
            EXPECT_EQ(Colour(calls.back()), Packed(255, 0, 0));
        }
    }
    AutoMap_Image.reset();
    const auto calls = Panel();
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].state.scale_x, 1.0f);
}

}  // namespace
