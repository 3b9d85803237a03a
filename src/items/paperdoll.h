// The equipment window: the worn items on a figure, and the places of its slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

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
    {42, 37, 81},   {108, 37, 82},  {178, 63, 83},  {42, 103, 84},  {108, 133, 85},
    {26, 205, 86},  {108, 192, 87}, {193, 205, 88}, {108, 251, 89}, {25, 271, 90},
    {193, 271, 91}, {193, 336, 92}, {108, 387, 93},
}};

// The open equipment window. Its drawing and handling come with the window itself; the pointer
// reads its place and size.
class TPaperdoll {
public:
    float x = 0;  // top left of the window on screen
    float y = 0;
    float WIDE = 0;  // the window's size
    float HIGH = 0;

    // Opens a new equipment window into GUI_Paperdoll (replacing any open one; callers test
    // GUI_Paperdoll first): at (15, 20), at (440, 35) while the inventory window is open, at
    // (100, 85) while the trade screen is open; then "SFX_OpenWin". Returns 0.
    static int32_t Create();
    // "SFX_CloseWin", then GUI_Paperdoll null. Returns 0.
    static int32_t Close();
};

// The open equipment window; null while it is closed.
extern std::shared_ptr<TPaperdoll> GUI_Paperdoll;

// The equipment window closed.
void Reset_Paperdoll_Globals();
