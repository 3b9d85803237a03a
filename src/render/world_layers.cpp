#include "render/world_layers.h"

#include <algorithm>

#include "core/system.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// Half a tile: the side edge line's correction on the rows that are shifted by it.
constexpr int32_t HALF_TILE = 32;

// The rain's colour, and the thunderstorm's streak: twice as long, turned down to the left.
constexpr int32_t RAIN_R = 160, RAIN_G = 140, RAIN_B = 130;
constexpr float STORM_STREAK_LENGTH = 2.0f;
constexpr float STORM_STREAK_TURN = 45.0f;
// Snow's colour, and the tint it takes from the ground under each flake.
constexpr int32_t SNOW_R = 230, SNOW_G = 240, SNOW_B = 255;
constexpr int32_t SNOW_TINT_R = 20, SNOW_TINT_G = 20, SNOW_TINT_B = 30;

// The day dial: the disc and its cloud cover centred on the dial's top edge, the dial's corner.
constexpr float DIAL_DISC_X = 353.0f, DIAL_DISC_Y = -2.0f;
constexpr float DIAL_X = 289.0f, DIAL_Y = -2.0f;
// The compass markers, clockwise from the top centre.
struct TPoint {
    float x, y;
};
constexpr TPoint COMPASS_MARKS[] = {{338, -6},  {670, -6}, {673, 260}, {670, 529},
                                    {338, 529}, {-1, 529}, {-1, 260},  {-1, -6}};

// A run of black lines stepping outward from an edge line, each darker by the fade step; the
// alpha goes back to 1 afterwards, even when no line was drawn.
template <typename DrawLine>
void Fade_Lines(int32_t from, int32_t to, int32_t step, DrawLine draw) {
    float a = EDGE_FADE_STEP;
    for (int32_t v = from; step > 0 ? v <= to : v >= to; v += step) {
        plat::SetAlpha(a);
        draw(float(v));
        a += EDGE_FADE_STEP;
    }
    plat::SetAlpha(1.0f);
}

void Horizontal_Fade(int32_t from, int32_t to, int32_t step) {
    Fade_Lines(from, to, step, [](float y) { plat::DrawLine(0.0f, y, float(WORLD_VIEW_W), y, true); });
}

void Vertical_Fade(int32_t from, int32_t to, int32_t step) {
    Fade_Lines(from, to, step, [](float x) { plat::DrawLine(x, 0.0f, x, float(WORLD_VIEW_H), true); });
}

bool Rain_Event(int32_t type) {
    return type == WEATHER_RAIN || type == WEATHER_THUNDERSTORM;
}

// Draws and moves the elements in list order. Returns false when an element left the field with
// nothing falling any more: it is removed and the pass ends there.
template <typename Colour>
bool Element_Pass(TWeather& w, const std::shared_ptr<plat::Image>& image, Colour colour) {
    auto& list = w.ElementList;
    for (size_t i = 0; i < list.size(); ++i) {
        TWeatherElement& e = list[i];
        colour(e);
        plat::DrawImage(image, e.X, e.Y, e.Layer);
        if (w.Move_Element(e) == TElementFate::Gone) {
            list.erase(list.begin() + std::ptrdiff_t(i));
            return false;
        }
    }
    return true;
}

void Rain_Pass(TWeather& w) {
    if (w.EventType == WEATHER_THUNDERSTORM) {
        plat::SetScale(1.0f, STORM_STREAK_LENGTH);
        plat::SetRotation(STORM_STREAK_TURN);
    }
    plat::SetColor(RAIN_R, RAIN_G, RAIN_B);
    Element_Pass(w, Rain, [](const TWeatherElement&) {});
    plat::SetRotation(0.0f);
    plat::SetScale(1.0f, 1.0f);
}

void Snow_Pass(TWeather& w) {
    plat::SetColor(SNOW_R, SNOW_G, SNOW_B);
    Element_Pass(w, Snow, [](const TWeatherElement& e) {
        const int32_t shade = Map_Tile[size_t(GetTileFromPixel(int32_t(e.X), int32_t(e.Y)))].Shader;
        plat::SetColor(std::min(((shade >> 16) & 255) + SNOW_TINT_R, 255),
                       std::min(((shade >> 8) & 255) + SNOW_TINT_G, 255), std::min((shade & 255) + SNOW_TINT_B, 255));
    });
}

}  // namespace

void Note_Map_Edge(TMapEdges& edges, int32_t c, int32_t r, int32_t x, int32_t y, bool odd_origin) {
    const int32_t column = Global_Map_HandleX + c;
    if (column == EDGE_LEFT_COLUMN) {
        edges.Map_Edge_X = odd_origin ? x - HALF_TILE : x;
        edges.Map_Edge_X_Kind = MAP_EDGE_LEFT;
    } else if (column == EDGE_RIGHT_COLUMN) {
        edges.Map_Edge_X = odd_origin ? x : x + HALF_TILE;
        edges.Map_Edge_X_Kind = MAP_EDGE_RIGHT;
    }
    if (Global_Map_HandleY + r == EDGE_BOTTOM_ROW) {
        edges.Map_Edge_Y = y;
        edges.Map_Edge_Y_Kind = MAP_EDGE_BOTTOM;
    }
}

void Draw_Upper_Edge_Fade(const TMapEdges& edges) {
    if (edges.Map_Edge_Y_Kind != MAP_EDGE_TOP) return;
    plat::SetColor(0, 0, 0);
    Horizontal_Fade(edges.Map_Edge_Y, 0, -1);
}

void Draw_Map_Edge_Fades(const TMapEdges& edges) {
    plat::SetColor(0, 0, 0);
    if (edges.Map_Edge_X_Kind == MAP_EDGE_LEFT) Vertical_Fade(edges.Map_Edge_X, 0, -1);
    if (edges.Map_Edge_X_Kind == MAP_EDGE_RIGHT) Vertical_Fade(edges.Map_Edge_X, WORLD_VIEW_W, 1);
    if (edges.Map_Edge_Y_Kind == MAP_EDGE_BOTTOM) Horizontal_Fade(edges.Map_Edge_Y, WORLD_VIEW_H, 1);
}

int32_t Draw_Weather_Elements(TWeather& w) {
    if (!CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS)) return 0;
    if (w.EventType == WEATHER_NONE) {
        if (w.CloudAlpha > 0.0f) w.CloudAlpha -= CLOUD_COVER_STEP;
        return 0;
    }
    if (w.CloudAlpha < 1.0f) w.CloudAlpha += CLOUD_COVER_STEP;
    if (w.IsElementsActive != 0 && int32_t(w.ElementList.size()) < w.num_of_elem) w.Add_Event_Element();
    if (w.EventType == WEATHER_THUNDERSTORM) w.Lightning_Step();
    if (Rain_Event(w.EventType)) Rain_Pass(w);
    if (w.EventType == WEATHER_SNOW || w.EventType == WEATHER_WINTER_STORM) Snow_Pass(w);
    return 0;
}

void Draw_Cloud_Layer(const std::shared_ptr<plat::Image>& cloud_map) {
    // A zone that asks for clouds without a picture to show has none.
    if (!cloud_map) return;
    const int32_t light = Sys.Map_Coloration;
    plat::SetColor((light >> 16) & 255, ((light >> 8) & 255) + CLOUD_TINT_GREEN, (light & 255) + CLOUD_TINT_BLUE);
    plat::DrawImage(cloud_map, Cloud_Offset_X, Cloud_Offset_Y, 0);
    Cloud_Offset_X += CLOUD_DRIFT_X;
    Cloud_Offset_Y += CLOUD_DRIFT_Y;
    if (Player && Player->Action == ACTION_CAMPING) {
        Cloud_Offset_X += CLOUD_CAMP_DRIFT_X;
        Cloud_Offset_Y += CLOUD_CAMP_DRIFT_Y;
    }
    if (Cloud_Offset_X > CLOUD_RESTART_X || Cloud_Offset_Y > CLOUD_RESTART_Y) {
        Cloud_Offset_X = -float(plat::ImageWidth(cloud_map));
        Cloud_Offset_Y = -float(plat::ImageHeight(cloud_map));
    }
}

void Draw_Fog_Layer(const std::shared_ptr<plat::Image>& fog_map) {
    if (!CheckBit(Map_Flags, ZONE_FLAG_FOG)) return;
    if (GFX_Offset_X >= FOG_BOUND) {
        GFX_Offset_X = 0.0f;
    } else {
        GFX_Offset_X += FOG_DRIFT;
    }
    if (GFX_Offset_X < -FOG_BOUND) GFX_Offset_X = 0.0f;
    if (GFX_Offset_Y > FOG_BOUND) GFX_Offset_Y = 0.0f;
    if (GFX_Offset_Y < -FOG_BOUND) GFX_Offset_Y = 0.0f;
    if (Sys.Cycle > FOG_NIGHT_FROM && Sys.Cycle < FOG_NIGHT_UNTIL) {
        if (Sys.FogFade > 0.0f) Sys.FogFade -= FOG_FADE_STEP;
    } else if (Sys.FogFade < 1.0f) {
        Sys.FogFade += FOG_FADE_STEP;
    }
    plat::SetAlpha(Sys.FogFade);
    // A fog zone whose picture did not load shows no fog; its opacity and drift go on.
    if (fog_map) {
        for (int32_t i = FOG_GRID_FIRST; i <= FOG_GRID_LAST; ++i) {
            for (int32_t j = FOG_GRID_FIRST; j <= FOG_GRID_LAST; ++j) {
                plat::DrawImage(fog_map, float(j * FOG_PITCH) + GFX_Offset_X, float(i * FOG_PITCH) + GFX_Offset_Y, 0);
            }
        }
    }
    plat::SetAlpha(1.0f);
}

void Draw_Day_Dial() {
    plat::SetColor(255, 255, 255);
    if (Sys.GameOption[OPTION_DAY_DIAL] == 0 || !CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS)) return;
    plat::SetRotation(Sys.DayPhase);
    plat::DrawImage(SunMoon, DIAL_DISC_X, DIAL_DISC_Y, 0);
    plat::SetAlpha(Weather.CloudAlpha);
    plat::DrawImage(Cloud, DIAL_DISC_X, DIAL_DISC_Y, 0);
    plat::SetRotation(0.0f);
    plat::SetAlpha(1.0f);
    plat::DrawImage(PhaseDial, DIAL_X, DIAL_Y, 0);
}

void Draw_Compass() {
    if (Sys.GameOption[OPTION_COMPASS] == 0) return;
    int32_t frame = 0;
    for (const TPoint& p : COMPASS_MARKS) plat::DrawImage(Compass, p.x, p.y, frame++);
}
