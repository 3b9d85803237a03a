/*
 * Draws the right-hand panel. The parchment goes down first. A GUI mode bit then chooses the
 * quick-travel rows or the automap. Draw_Automap recomputes AutoMapX and AutoMapY each frame from
 * the player's position. Creature markers then read those values, while the player's marker uses
 * its own formula. The draw colour is left as the last step set it.
 */
#include "render/right_panel.h"

#include <string>

#include "core/system.h"
#include "core/travel_points.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/automap.h"
#include "world/zone_files.h"

int32_t AutoMapX = 0;
int32_t AutoMapY = 0;

namespace {

// The name of a destination not yet found.
constexpr const char* UNKNOWN_DESTINATION = "-- ? --";

struct TRgb {
    int32_t r, g, b;
};
// The embossed row: a light edge up and left of the face, a dark edge below and right.
struct TRowColours {
    TRgb light, dark, face;
};
// The face colours: hovered rows are yellow, found rows are blue, and rows not yet found are grey.
constexpr TRowColours ROW_HOVERED = {{255, 255, 255}, {25, 25, 25}, {255, 255, 0}};
constexpr TRowColours ROW_ACTIVE = {{240, 240, 230}, {25, 25, 25}, {71, 103, 152}};
constexpr TRowColours ROW_UNKNOWN = {{240, 240, 230}, {40, 32, 25}, {70, 70, 70}};

void Set(const TRgb& c) {
    plat::SetColor(c.r, c.g, c.b);
}

void Draw_Row(const std::string& text, const TRowColours& colours, int32_t i) {
    // The row is centred at x 865 and stepped 24 pixels per row. For example, row 2 with text 100
    // pixels wide is drawn at x 815, y 90.
    const int32_t h = plat::TextWidth(text) / 2;
    const int32_t x = TRAVEL_ROW_CENTRE_X - h;
    const int32_t y = TRAVEL_ROW_PITCH * i + TRAVEL_ROW_FIRST_Y;
    // The emboss: a light copy one pixel up-left, dark copies at (+1, +1) and (0, +1), then the
    // face on top.
    Set(colours.light);
    plat::DrawText(text, float(x - 1), float(y - 1));
    Set(colours.dark);
    plat::DrawText(text, float(x + 1), float(y + 1));
    plat::DrawText(text, float(x), float(y + 1));
    Set(colours.face);
    plat::DrawText(text, float(x), float(y));
}

// Where a marker of the player (own formula: the truncated half of 1.5 rows made up on odd rows)
// and of a creature lands.
int32_t Player_Mark_X(const TEntity& p) {
    // Player marker: x = 714 + 3 * X (+2 on odd rows), y = 12 + truncated 1.5 * Y (+1 on odd
    // rows). For example, odd row Y 5 gives y 12 + 1 + 7 = 20. The AutoMap offsets are not added
    // here.
    return PANEL_X + 3 * p.X + (p.IsYOdd != 0 ? 2 : 0);
}
int32_t Player_Mark_Y(const TEntity& p) {
    return PANEL_Y + (p.IsYOdd != 0 ? 1 : 0) + int32_t(1.5 * double(p.Y));
}
int32_t Creature_Mark_X(const TEntity& e) {
    // Creature markers use four pixels per column and two per row, plus the current automap
    // offsets.
    return PANEL_X + 4 * e.X + AutoMapX + (e.IsYOdd != 0 ? 2 : 0);
}
int32_t Creature_Mark_Y(const TEntity& e) {
    return PANEL_Y + 2 * e.Y + AutoMapY + (e.IsYOdd != 0 ? 1 : 0);
}

}  // namespace

void Draw_Quick_Travel_List(int32_t focus) {
    plat::SetImageFont(QTFont);
    for (int32_t i = 0; i < QT_COUNT; ++i) {
        // Bit i + 1 of Sys.QuickTravel marks destination i as found. Only a found row can show as
        // hovered.
        const bool active = CheckBit(Sys.QuickTravel, i + 1) != 0;
        const bool hovered = active && focus == FOCUS_TRAVEL_ROW_FIRST + i;
        Draw_Row(active ? QT_Location[size_t(i)] : UNKNOWN_DESTINATION,
                 hovered  ? ROW_HOVERED
                 : active ? ROW_ACTIVE
                          : ROW_UNKNOWN,
                 i);
    }
}

void Draw_Automap() {
    // The offsets are refreshed before any marker is placed. The row halving truncates toward
    // zero, so row 7 gives -3.
    AutoMapX = -Player->X;
    AutoMapY = -(Player->Y / 2);
    if (AutoMap_Image) {
        // The automap picture is drawn at double scale, then the scale is set back to 1.
        plat::SetScale(2.0f, 2.0f);
        plat::DrawImage(AutoMap_Image, float(PANEL_X + AutoMapX), float(PANEL_Y + AutoMapY), 0);
        plat::SetScale(1.0f, 1.0f);
    }
    const int32_t cartography = Player->NET_SKILL[SKILL_CARTOGRAPHY];
    // Cartography below 1 draws no markers. From 1 to 13 only the player's marker is drawn. Above
    // 13, red markers are added for each non-null entity closer than 800.
    if (cartography < CARTOGRAPHY_PLAYER_MARK) return;
    plat::DrawImage(Player_Marker, float(Player_Mark_X(*Player)), float(Player_Mark_Y(*Player)), 0);
    if (cartography <= CARTOGRAPHY_CREATURE_MARKS) return;
    plat::SetColor(255, 0, 0);
    for (const auto& e : Entity_List) {
        if (!e || e->Dist_To_Player >= CREATURE_MARK_DISTANCE) continue;
        plat::DrawImage(Player_Marker, float(Creature_Mark_X(*e)), float(Creature_Mark_Y(*e)), 0);
    }
}

void Draw_Right_Panel(int32_t focus) {
    plat::SetColor(255, 255, 255);
    // The parchment is skipped when it has not been loaded, but the panel content is still drawn.
    if (AutoMap_Back) plat::DrawImage(AutoMap_Back, float(PANEL_X), float(PANEL_Y), 0);
    if (CheckBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST) != 0) {
        Draw_Quick_Travel_List(focus);
    } else {
        Draw_Automap();
    }
}

void Reset_Right_Panel() {
    AutoMapX = 0;
    AutoMapY = 0;
}
