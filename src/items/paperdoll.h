// The equipment window: the worn items on a figure, and the places of its slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace plat {
class Image;
}

// One equipment slot's box (50 pixels square): its offset from the equipment window's corner
// and the inventory slot it shows.
struct TEquipSlot {
    int32_t x;
    int32_t y;
    int32_t slot;
};

// Side of an equipment slot's box, in pixels.
inline constexpr int32_t EQUIP_SLOT_BOX = 50;

// The 13 equipment slots in their fixed order (quiver, helm, cloak, amulet, torso, weapon, belt,
// gauntlets, legs, two rings, shield, boots). The equipment window and the trade screen place
// their slots from it, and the pointer tests its boxes.
inline constexpr std::array<TEquipSlot, 13> EQUIPMENT_SLOTS = {{
    {42, 37, 81},
    {108, 37, 82},
    {178, 63, 83},
    {42, 103, 84},
    {108, 133, 85},
    {26, 205, 86},
    {108, 192, 87},
    {193, 205, 88},
    {108, 251, 89},
    {25, 271, 90},
    {193, 271, 91},
    {193, 336, 92},
    {108, 387, 93},
}};

// The two layout buttons at the equipment window's foot: columns of each, the rows of both
// (offsets from the window's corner).
inline constexpr int32_t LAYOUT_BUTTON_1_LEFT = 9;
inline constexpr int32_t LAYOUT_BUTTON_1_RIGHT = 92;
inline constexpr int32_t LAYOUT_BUTTON_2_LEFT = 174;
inline constexpr int32_t LAYOUT_BUTTON_2_RIGHT = 257;
inline constexpr int32_t LAYOUT_BUTTON_TOP = 445;
inline constexpr int32_t LAYOUT_BUTTON_BOTTOM = 488;

// The equipment window's pictures in the graphics folder.
inline constexpr const char* PAPERDOLL_FILE = "paperdoll.png";
inline constexpr const char* WARNING_FRAME_FILE = "warning_frame.png";

// Where the equipment window rests: alone, beside the open inventory window, and where it opens
// during a trade.
inline constexpr float PAPERDOLL_X = 15, PAPERDOLL_Y = 20;
inline constexpr float PAPERDOLL_BESIDE_X = 440, PAPERDOLL_BESIDE_Y = 35;
inline constexpr float PAPERDOLL_TRADE_X = 100, PAPERDOLL_TRADE_Y = 85;

// The equipment window, a figure with the 13 equipment slots. It only draws: the pointer reports
// its boxes and buttons as focus codes and the main loop moves the items.
class TPaperdoll {
public:
    std::shared_ptr<plat::Image> GFX;   // the figure, top-left handle
    std::shared_ptr<plat::Image> Warn;  // the frame round a worn item the player lacks the skill for
    float WIDE = 0;                     // the picture's size less one pixel
    float HIGH = 0;
    float x = 0;  // top left of the window on screen; glides to its resting place
    float y = 0;
    float X1 = 0, X2 = 0;  // the zoom-open outline, its growth per frame and the frames drawn
    float Y1 = 0, Y2 = 0;
    float XStep = 0, YStep = 0;
    int32_t PopUpLoop = 0;

    // Opens the window in GUI_Paperdoll (dropping one there before): its pictures, its place
    // ((15, 20); beside the inventory window (440, 35); during a trade (100, 85)), the outline
    // from the picture's centre and the opening sound. Returns 0.
    static int32_t Create();
    // Closes GUI_Paperdoll with the closing sound; it becomes null. Returns 0.
    static int32_t Close();
    // One frame: ten frames of growing outline, then the window glides 0.3 of the way to its
    // resting place each frame and shows the picture, the frames of the slots that take the held
    // item, the worn items with their warning frames and condition bars, the shield slot's veil
    // and the highlighted layout button. Returns 0.
    int32_t Draw_Window();

    // Moves the window one step towards its resting place (see Create and Draw_Window).
    void Glide();
};

// The width in pixels (0 to 49) of the red part of a worn item's condition bar: 50 times the
// condition's share, taken in single precision and cut down; never negative.
int32_t Condition_Bar_Width(int32_t current, int32_t maximum);

// The open equipment window; null while it is closed.
extern std::shared_ptr<TPaperdoll> GUI_Paperdoll;

// The equipment window closed.
void Reset_Paperdoll_Globals();
