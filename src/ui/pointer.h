// The game's own pointer: the mouse and a few control keys read once a frame, the screen area
// under the pointer, and the cursor images.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace plat {
class Image;
}

// Cursor styles: 0 none, 1 to 8 the walk arrows (north, then clockwise), 9 the normal cursor,
// 10 talk, 12 melee, 13 ranged, 15 repair (and the message box's cursor while an item is held),
// 16 and 17 a feat ready; 11 and 14 have images but no screen chooses them. 17 the highest.
inline constexpr int32_t POINTER_STYLES = 18;
inline constexpr int32_t POINTER_STYLE_NORMAL = 9;
inline constexpr int32_t POINTER_STYLE_TALK = 10;
inline constexpr int32_t POINTER_STYLE_MELEE = 12;
inline constexpr int32_t POINTER_STYLE_RANGED = 13;
// The attack cursors' forms while the wielded weapon's skill feat is ready.
inline constexpr int32_t POINTER_STYLE_MELEE_FEAT = 16;
inline constexpr int32_t POINTER_STYLE_RANGED_FEAT = 17;

// Button states of M1, M2 and M3.
inline constexpr int32_t BUTTON_UP = 0;
inline constexpr int32_t BUTTON_PRESSED = 1;  // went down on this frame
inline constexpr int32_t BUTTON_HELD = 2;

// Pointer focus codes: what lies under the pointer.
inline constexpr int32_t FOCUS_NONE = 0;
inline constexpr int32_t FOCUS_WORLD = 1;
inline constexpr int32_t FOCUS_LOG_UP = 2;  // the log's scroll buttons
inline constexpr int32_t FOCUS_LOG_DOWN = 3;
inline constexpr int32_t FOCUS_SPELL_BOOK = 4;
inline constexpr int32_t FOCUS_CONTAINER = 5;
inline constexpr int32_t FOCUS_MIXER = 6;
inline constexpr int32_t FOCUS_INVENTORY = 7;
inline constexpr int32_t FOCUS_EQUIPMENT = 8;
inline constexpr int32_t FOCUS_STATS_UP = 9;  // the statistics window's skill-list arrows
inline constexpr int32_t FOCUS_STATS_DOWN = 10;
inline constexpr int32_t FOCUS_STATS = 11;
inline constexpr int32_t FOCUS_BAR_FIRST = 12;        // the fifteen bar buttons, 12 to 26
inline constexpr int32_t FOCUS_BAR_LAYOUT_1 = 20;     // "Swap to Config #1"
inline constexpr int32_t FOCUS_BAR_LAYOUT_2 = 21;     // "Swap to Config #2"
inline constexpr int32_t FOCUS_BAR_COMBAT_MODE = 24;  // "Switch Combat Modes"
inline constexpr int32_t FOCUS_BAR_GAME_STATS = 25;   // "Stats & Challenges"
inline constexpr int32_t FOCUS_LOG = 27;
inline constexpr int32_t FOCUS_AUTOMAP = 29;
inline constexpr int32_t FOCUS_TRAVEL_FIRST = 30;  // quick-travel rows 30 to 40
inline constexpr int32_t FOCUS_LAYOUT_1 = 41;      // the equipment window's layout buttons
inline constexpr int32_t FOCUS_LAYOUT_2 = 42;
inline constexpr int32_t FOCUS_STATUS_FIRST = 43;  // status icons 43 to 58
inline constexpr int32_t FOCUS_SKILL_LIST = 60;
// 81 to 93 the equipment slots and 94 to 103 the belt slots: the inventory slot's number.
inline constexpr int32_t FOCUS_BELT_FIRST = 94;

class TPointer {
public:
    int32_t Tile = 0;  // tile index under the pointer, kept while it is off the world view
    int32_t X = 0;     // pointer position in pixels, read at the last poll
    int32_t Y = 0;
    int32_t M1 = 0;                         // left button: 0 up, 1 pressed on this frame, 2 held
    int32_t M2 = 0;                         // right button; the left one drives it while left Control is held
    int32_t M3 = 0;                         // middle button
    int32_t Wheel = 0;                      // wheel step of the last poll: -1, 0 or +1
    int32_t Z = 0;                          // the platform's wheel position at the last poll
    int32_t LastWheel = 0;                  // the wheel position of the poll before
    int32_t Focus = 0;                      // focus code of what lies under the pointer (FOCUS_...)
    int32_t Angle = 0;                      // walking direction 1 to 8, clockwise from north
    std::array<int32_t, 13> ScatterZone{};  // kept with the record; nothing uses it
    int32_t PixX = 0;                       // likewise
    int32_t PixY = 0;
    // The cursor image of each style, its handle at the hot spot; null where none is loaded.
    std::array<std::shared_ptr<plat::Image>, POINTER_STYLES> GFX{};
    int32_t Style = 0;  // cursor style, 0 to 17

    // Makes a new pointer, stores it in Pointer (replacing any earlier one) and loads the 17
    // cursor images from the graphics folder. A missing image draws nothing. Returns 0.
    static int32_t Create();
    // Discards pending mouse input: the buttons read up until pressed again and no wheel step
    // follows. Returns 0.
    int32_t ClearMouse();
    // Once a frame, before anything reads the pointer: the control keys into Sys.CntlKey (the key
    // code of Tab, left Control or F1 to F4 held, the last of them that is) and held left Shift
    // into Sys.ForceAttack, the position, the wheel step and the button states, then the focus code
    // and, over the world view, the walking direction and the tile. Returns 0.
    int32_t UpdatePointer();

private:
    void Poll_Buttons();
    void Compute_Focus();
    void Right_Panel();
};

// The focus tests of the open windows, which belong to the layers above the interface: called
// by every poll after the screen areas, it may overwrite `Focus` (the windows win over every
// area) and clears the highlighted map tile under some windows. The game's wiring sets it
// (game/interface_wiring.h); unset, no window is tested. It is wiring: no reset drops it.
using TWindowFocus = void (*)(TPointer& pointer);
void Set_Pointer_Window_Focus(TWindowFocus windows);

// The one pointer; null until the start-up makes it with TPointer::Create.
extern std::shared_ptr<TPointer> Pointer;
// 1 while the viewing-glass view of a scripted scene is on screen: no pointer is drawn and the
// whole screen counts as the world view. The scene sets it; the scene, the main loop and the
// player's walking set it back to 0.
extern int32_t ViewingGlassFX;

// The walking direction (1 to 8, clockwise from north) of a pointer at (x, y) around the
// player's place on screen.
int32_t Pointer_Angle(int32_t x, int32_t y);

// Drops the pointer.
void Reset_Pointer_Globals();
// The viewing glass off.
void Reset_Viewing_Glass();
