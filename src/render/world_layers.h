// The layers drawn over the whole world view once its cells are drawn: the falling rain or snow
// with the lightning of a storm, the zone's drifting cloud picture and fog, the black fades past
// the zone's edges, the day dial and the compass. Each is one step of the frame, in that order,
// drawn inside the world viewport.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"

class TWeather;

// Where the zone's edges fall on the screen in this frame; all 0 at the start of every frame.
struct TMapEdges {
    int32_t Map_Edge_X = 0;       // screen x of the side edge line
    int32_t Map_Edge_X_Kind = 0;  // MAP_EDGE_NONE, MAP_EDGE_LEFT or MAP_EDGE_RIGHT
    int32_t Map_Edge_Y = 0;       // screen y of the top or bottom edge line
    int32_t Map_Edge_Y_Kind = 0;  // MAP_EDGE_NONE, MAP_EDGE_TOP or MAP_EDGE_BOTTOM
};
inline constexpr int32_t MAP_EDGE_NONE = 0;
inline constexpr int32_t MAP_EDGE_LEFT = 1;
inline constexpr int32_t MAP_EDGE_RIGHT = 2;
inline constexpr int32_t MAP_EDGE_TOP = 1;
inline constexpr int32_t MAP_EDGE_BOTTOM = 2;

// The zone's columns and rows at which its edges are noted: its left and right edge columns, its
// top row (faded between the two cell passes) and its bottom row.
inline constexpr int32_t EDGE_LEFT_COLUMN = 1;
inline constexpr int32_t EDGE_RIGHT_COLUMN = 99;
inline constexpr int32_t EDGE_TOP_ROW = 4;
inline constexpr int32_t EDGE_BOTTOM_ROW = 197;
// An edge fade: the edge line at this alpha, each line further out this much darker (single
// precision), so 40 lines go from almost clear to solid black.
inline constexpr float EDGE_FADE_STEP = 0.025f;

// Notes the side edge (the zone's column 1 or 99) or the bottom edge (row 197) if the cell at
// view column c and row r, drawn at (x, y), lies on one; `odd_origin` is the parity of the view
// origin row. The side edge line lies at the x of column 1 in the zone's even rows and of column
// 99 in its odd rows, whichever the parity. Draws nothing.
void Note_Map_Edge(TMapEdges& edges, int32_t c, int32_t r, int32_t x, int32_t y, bool odd_origin);
// The top edge's fade: from its line up to the top of the view, drawn between the two cell passes
// so that only the ground darkens. Nothing unless the top edge is noted.
void Draw_Upper_Edge_Fade(const TMapEdges& edges);
// The side and bottom fades from their lines out to the view's bounds (bottom over side). Sets
// the colour black in any case, and the alpha back to 1 after each fade that runs.
void Draw_Map_Edge_Fades(const TMapEdges& edges);

// One frame of the weather over the world view, outdoors only: the day dial's cloud cover fades
// in during an event and out without one (0.001 a frame), an element is made while the fall lacks
// any, a thunderstorm's lightning runs, and every raindrop or snowflake is drawn and moved.
// Leaves rotation 0 and scale 1; the colour is rain's or the last flake's. Returns 0.
int32_t Draw_Weather_Elements(TWeather& weather);

// The zone's cloud picture over the view, in the day's light a little bluer, drifting right and
// down (faster while the player camps) and starting again above and left of the view once far
// enough out. Nothing without a picture. Leaves the tint as the colour.
void Draw_Cloud_Layer(const std::shared_ptr<plat::Image>& cloud_map);
// The zone's fog over the view (zone flag 5): 5 x 5 copies of the picture on a 300-pixel grid,
// drifting right, at the fog's opacity, which falls by night and rises by day. Leaves alpha 1.
void Draw_Fog_Layer(const std::shared_ptr<plat::Image>& fog_map);
// The sun-and-moon disc turned by the hour behind the dial at the top of the view, with the
// weather's cloud cover over it; outdoors and with its option on. Leaves white, alpha 1,
// rotation 0.
void Draw_Day_Dial();
// The eight direction markers around the view, with their option on.
void Draw_Compass();

// The options (Sys.GameOption) "Show Compass Directions" (off by default) and "Show Day/Night
// Phase" (on): 0 hides the compass or the dial.
inline constexpr int32_t OPTION_COMPASS = 8;
inline constexpr int32_t OPTION_DAY_DIAL = 9;

// Cloud drift per frame, the extra while camping, and the bounds past which the picture starts
// again; the tint added to the day's light.
inline constexpr float CLOUD_DRIFT_X = 0.15f;
inline constexpr float CLOUD_DRIFT_Y = 0.07f;
inline constexpr float CLOUD_CAMP_DRIFT_X = 1.0f;
inline constexpr float CLOUD_CAMP_DRIFT_Y = 0.5f;
inline constexpr float CLOUD_RESTART_X = 2000.0f;
inline constexpr float CLOUD_RESTART_Y = 1800.0f;
inline constexpr int32_t CLOUD_TINT_GREEN = 10;
inline constexpr int32_t CLOUD_TINT_BLUE = 15;
// Fog drift and bounds, its 5 x 5 grid on a 300-pixel pitch, the minutes of the day in which it
// fades out (above the first, below the second) and its fade step.
inline constexpr float FOG_DRIFT = 0.3f;
inline constexpr float FOG_BOUND = 300.0f;
inline constexpr int32_t FOG_PITCH = 300;
inline constexpr int32_t FOG_GRID_FIRST = -1;
inline constexpr int32_t FOG_GRID_LAST = 3;
inline constexpr int32_t FOG_NIGHT_FROM = 699;
inline constexpr int32_t FOG_NIGHT_UNTIL = 1400;
inline constexpr float FOG_FADE_STEP = 0.001f;
// The day dial's cloud cover fades by this much per frame.
inline constexpr float CLOUD_COVER_STEP = 0.001f;
