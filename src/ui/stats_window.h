// The character statistics window: the hero's name, class, level and portrait, the eight
// attributes, the known skills in a list of nine rows that scrolls, the four resistances and the
// combat values, each number coloured by how it stands against its base value, a bonus or the
// condition of the worn equipment. Read-only but for the skill list's scrolling. The game opens
// and closes it (game/stats_window_open.h): where it stands depends on the item windows beside
// it, which lie above this layer, so the game passes their state in.
#pragma once

#include <cstdint>
#include <memory>

namespace plat {
class Image;
}

// The window's top-left corner by the character windows open beside it.
struct TStatsPlace {
    int32_t x = 0;
    int32_t y = 0;
};
// (15, 20) alone, (450, 20) beside the inventory window, (330, 20) beside the equipment window,
// (730, 40) beside both.
TStatsPlace Stats_Window_Place(bool inventory_open, bool equipment_open);

// The skill list shows this many rows at once.
inline constexpr int32_t STATS_SKILL_ROWS = 9;
// The window opens with a white outline grown from its centre over this many frames.
inline constexpr int32_t STATS_POP_UP_FRAMES = 10;

class TStats {
public:
    std::shared_ptr<plat::Image> Stats_Window;  // "stats_window.png"
    int32_t Skills_Scroll = 0;                  // the known skill on the list's first row
    int32_t Total_Known_Skills = 0;             // skills with a net value above 0, at the last frame
    int32_t x = 0;                              // top left of the window on screen
    int32_t y = 0;
    float WIDTH = 0;  // the picture's size minus 1 (0 without a picture)
    float HEIGHT = 0;
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // the opening outline
    float XStep = 0, YStep = 0;            // its growth per frame on each side
    int32_t PopUpLoop = 0;                 // outline frames drawn, 10 when open
    std::shared_ptr<plat::Image> Player_Port;

    // Loads the picture and the hero's portrait and places the window at `place` with its outline
    // a point at its centre. The portrait is "port<n>.png" for a stock portrait; for a custom one
    // (-1) "mypic.png" of the program's folder when it exists and is 64 x 64, else "port1.png" for
    // a man and "port7.png" for a woman. A missing picture draws nothing; no message is given.
    void Open(TStatsPlace place);

    // One frame: while opening, a frame of the outline only; once open, the glide toward `target`
    // (40 % of the way, truncated, so from the left or above it stops a pixel or two short), the
    // picture, the texts and numbers, the skill list with its scroll thumb, and then the scroll
    // input of the frame (the arrows' clicks and the wheel over the list), shown from the next
    // frame on. Reads the hero and the pointer. Returns 0.
    int32_t Draw_Window(TStatsPlace target);
};

// The open statistics window; null while it is closed.
extern std::shared_ptr<TStats> GUI_Stats;

// The statistics window closed.
void Reset_Stats_Window_Globals();
