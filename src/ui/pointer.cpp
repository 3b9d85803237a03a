/*
 * Reads the mouse and control keys once a frame into the shared TPointer and works out what lies
 * under it. UpdatePointer polls the keys, position, wheel and buttons first. It then sets the
 * focus code from fixed screen rectangles and lets the window hook have the last word. Create
 * fills Pointer and loads its cursor images.
 */
#include "ui/pointer.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/program_state.h"
#include "core/system.h"
#include "platform/image.h"
#include "platform/input.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"

std::shared_ptr<TPointer> Pointer;
int32_t ViewingGlassFX = 0;

namespace {

TWindowFocus g_window_focus = nullptr;

// The cursor images by style: the file and the hot spot (-1: the image's centre).
struct TCursorFile {
    const char* file;
    int32_t hot_x, hot_y;
};
// Index 0 is the style without a cursor, so Create starts at 1; a hot spot of -1 centres the
// handle.
constexpr TCursorFile CURSOR_FILES[POINTER_STYLES] = {
    {nullptr, 0, 0},          {"arr0.png", -1, -1},     {"arr1.png", -1, -1},          {"arr2.png", -1, -1},
    {"arr3.png", -1, -1},     {"arr4.png", -1, -1},     {"arr5.png", -1, -1},          {"arr6.png", -1, -1},
    {"arr7.png", -1, -1},     {"arr9.png", 10, 5},      {"arr10.png", 0, 19},          {"arr11.png", 6, 5},
    {"arr12.png", 0, 0},      {"arr13.png", 0, 0},      {"pointer_reticle.png", 0, 0}, {"arr14.png", 9, 8},
    {"sf_arrow12.png", 3, 3}, {"sf_arrow13.png", 3, 3},
};

// The player's place on screen, around which the walking direction turns.
constexpr int32_t PLAYER_SCREEN_X = 351;
constexpr int32_t PLAYER_SCREEN_Y = 303;

// Screen areas (every bound strict).
constexpr int32_t WORLD_RIGHT = 704;
constexpr int32_t WORLD_BOTTOM = 560;
constexpr int32_t BAR_RIGHT = 714;
constexpr int32_t BAR_BOTTOM = 605;
constexpr int32_t BAR_BUTTON_W = 45;
constexpr int32_t BAR_LEFT_OFFSET = 17;
constexpr int32_t LOG_TOP = 620;
constexpr int32_t PANEL_LEFT = 714;
constexpr int32_t PANEL_RIGHT = 1014;
constexpr int32_t AUTOMAP_TOP = 12;
constexpr int32_t AUTOMAP_BOTTOM = 312;
constexpr int32_t TRAVEL_ROW_TOP = 38;  // the first row starts below this
constexpr int32_t TRAVEL_ROW_H = 24;
constexpr int32_t TRAVEL_ROWS = 11;
constexpr int32_t STATUS_LEFT = 736, STATUS_RIGHT = 992, STATUS_TOP = 337, STATUS_BOTTOM = 402;
constexpr int32_t STATUS_ICON = 32;
constexpr int32_t STATUS_PER_ROW = 8;
constexpr int32_t BELT_COLUMNS[5] = {716, 777, 838, 899, 960};
constexpr int32_t BELT_ROWS[2] = {636, 698};
constexpr int32_t BELT_BOX = 50;

bool Held(int code) {
    return plat::KeyDown(code);
}

// 0 becomes 1, 1 becomes 2, 2 stays.
void Advance(int32_t& state) {
    // The pressed test comes first, so one call moves 0 only to 1; swapped, a fresh press would
    // jump straight to 2 and never read as pressed.
    if (state == BUTTON_PRESSED) state = BUTTON_HELD;
    if (state == BUTTON_UP) state = BUTTON_PRESSED;
}

}  // namespace

int32_t TPointer::Create() {
    Pointer = std::make_shared<TPointer>();
    for (int32_t i = 1; i < POINTER_STYLES; ++i) {
        const TCursorFile& c = CURSOR_FILES[i];
        auto image = plat::LoadImage(GFXpath + c.file);
        if (!image) continue;
        if (c.hot_x < 0)
            plat::MidHandleImage(image);
        else
            plat::SetImageHandle(image, float(c.hot_x), float(c.hot_y));
        Pointer->GFX[size_t(i)] = std::move(image);
    }
    return 0;
}

int32_t TPointer::ClearMouse() {
    plat::FlushMouse();
    M1 = M2 = M3 = 0;
    // The flush restarts the wheel position at 0; without this the next poll would report a
    // wheel step nobody made.
    LastWheel = 0;
    return 0;
}

void TPointer::Poll_Buttons() {
    Sys.CntlKey = 0;
    Sys.ForceAttack = 0;
    // Later tests overwrite earlier ones, so of several held keys the last wins: any of F1 to F4
    // over left Control, and Control over Tab.
    if (Held(plat::KEY_TAB)) Sys.CntlKey = plat::KEY_TAB;
    if (Held(plat::KEY_LEFT_CONTROL)) Sys.CntlKey = plat::KEY_LEFT_CONTROL;
    if (Held(plat::KEY_LEFT_SHIFT)) Sys.ForceAttack = 1;
    for (int32_t f = plat::KEY_F1; f <= plat::KEY_F4; ++f)
        if (Held(f)) Sys.CntlKey = f;

    X = plat::MouseX();
    Y = plat::MouseY();
    Z = plat::MouseZ();
    Wheel = 0;
    // Only the direction of change counts: several notches between polls still read as one step.
    if (Z < LastWheel) Wheel = -1;
    if (Z > LastWheel) Wheel = 1;
    LastWheel = Z;

    // With left Control held, the right button is not read and the left one advances M2, leaving
    // M1 as it was; a release of the left button clears both.
    const bool control = Sys.CntlKey == plat::KEY_LEFT_CONTROL;
    if (!control) {
        if (plat::MouseDown(plat::MOUSE_RIGHT))
            Advance(M2);
        else
            M2 = BUTTON_UP;
    }
    if (plat::MouseDown(plat::MOUSE_LEFT)) {
        Advance(control ? M2 : M1);
    } else {
        M1 = BUTTON_UP;
        if (control) M2 = BUTTON_UP;
    }
    if (plat::MouseDown(plat::MOUSE_MIDDLE))
        Advance(M3);
    else
        M3 = BUTTON_UP;
}

// Turns the offset from the player's screen place into 0 to 360 degrees, with 90 straight up since
// screen y grows down, then picks a direction from unequal arcs. Example: (351, 200) gives -90
// degrees, v = 90, north (1); (500, 303) gives v = 180, east (3).
int32_t Pointer_Angle(int32_t x, int32_t y) {
    const double degrees =
        std::atan2(double(y - PLAYER_SCREEN_Y), double(x - PLAYER_SCREEN_X)) * 180.0 / std::numbers::pi;
    const auto v = int32_t(180.0 + degrees);
    if (v < 12) return 7;
    if (v < 50) return 8;
    if (v < 129) return 1;
    if (v < 167) return 2;
    if (v < 191) return 3;
    if (v < 230) return 4;
    if (v < 310) return 5;
    if (v < 348) return 6;
    return 7;
}

void TPointer::Right_Panel() {
    // Over the automap the focus is the map unless the travel list covers it; then the last row
    // whose top the pointer is below wins. Example: Y = 100 passes the tops 38, 62 and 86, giving
    // 32; a Y of 38 or less sets no row.
    if (AUTOMAP_TOP < Y && Y < AUTOMAP_BOTTOM) {
        if (CheckBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST) == 0) {
            Focus = FOCUS_AUTOMAP;
        } else {
            for (int32_t k = 0; k < TRAVEL_ROWS; ++k)
                if (Y > TRAVEL_ROW_TOP + TRAVEL_ROW_H * k) Focus = FOCUS_TRAVEL_FIRST + k;
        }
    }
    // Ten belt boxes of 50 pixels, five to a row, numbered from 94 row by row.
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t col = 0; col < 5; ++col)
            if (BELT_COLUMNS[col] < X && X < BELT_COLUMNS[col] + BELT_BOX && BELT_ROWS[row] < Y &&
                Y < BELT_ROWS[row] + BELT_BOX)
                Focus = FOCUS_BELT_FIRST + 5 * row + col;
    // Icons of 32 pixels counted from x 737 and y 338, eight to a row. Example: (800, 380) gives
    // column 1, row 1, focus 52.
    if (STATUS_LEFT < X && X < STATUS_RIGHT && STATUS_TOP < Y && Y < STATUS_BOTTOM)
        Focus = FOCUS_STATUS_FIRST + (X - (STATUS_LEFT + 1)) / STATUS_ICON +
                STATUS_PER_ROW * ((Y - (STATUS_TOP + 1)) / STATUS_ICON);
}

void TPointer::Compute_Focus() {
    // The whole screen counts as the world view, but Angle and Tile keep their last values.
    if (ViewingGlassFX != 0) {
        Focus = FOCUS_WORLD;
        return;
    }
    Focus = FOCUS_NONE;
    // The game-statistics screen leaves the focus at none and skips the window hook.
    if (CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_STATS) != 0) return;
    // Areas are tested in order and a later match overwrites an earlier one; the window hook runs
    // last, so windows beat every area.
    if (X < WORLD_RIGHT && Y < WORLD_BOTTOM) {
        Focus = FOCUS_WORLD;
        Angle = Pointer_Angle(X, Y);
        Tile = GetTileFromPixel(X, Y);
    }
    if (Y > LOG_TOP && X < WORLD_RIGHT) Focus = FOCUS_LOG;
    if (689 < X && X < 710) {
        if (608 < Y && Y < 639) Focus = FOCUS_LOG_UP;
        if (735 < Y && Y < 765) Focus = FOCUS_LOG_DOWN;
    }
    // Buttons are 45 pixels wide from x 17. Example: x 100 gives (100 - 17) / 45 = 1, focus 13.
    if (X < BAR_RIGHT && WORLD_BOTTOM < Y && Y < BAR_BOTTOM)
        Focus = FOCUS_BAR_FIRST + (X - BAR_LEFT_OFFSET) / BAR_BUTTON_W;
    if (PANEL_LEFT < X && X < PANEL_RIGHT) Right_Panel();
    if (g_window_focus) g_window_focus(*this);
}

int32_t TPointer::UpdatePointer() {
    Poll_Buttons();
    Compute_Focus();
    return 0;
}

void Set_Pointer_Window_Focus(TWindowFocus windows) {
    g_window_focus = windows;
}

void Reset_Pointer_Globals() {
    Pointer.reset();
}

void Reset_Viewing_Glass() {
    ViewingGlassFX = 0;
}
