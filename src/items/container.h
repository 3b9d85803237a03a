// The container window: the eight item slots of an opened chest, rock, remains, clam or pile of
// dropped items (Selected_Ext_Tile), moved to and from the player's possessions and the pointer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace plat {
class Image;
}

// The container window's Item_Pointer when no slot of it is under the pointer.
inline constexpr int32_t CONTAINER_NO_SLOT = 99;

// The window's pictures by kind (1 to 4); the object use opens every container with kind 1.
inline constexpr int32_t CONTAINER_CHEST = 1;
inline constexpr int32_t CONTAINER_ROCK = 2;
inline constexpr int32_t CONTAINER_REMAINS = 3;
inline constexpr int32_t CONTAINER_CLAM = 4;
inline constexpr int32_t CONTAINER_KINDS = 4;
// Files of the kinds 1 to 4 (entry 0 unused).
extern const char* const Container_Picture_File[CONTAINER_KINDS + 1];

// Where the window always opens, and its slot grid: two rows of four 50-pixel cells whose corner
// lies this far inside the window.
inline constexpr int32_t CONTAINER_X = 440;
inline constexpr int32_t CONTAINER_Y = 44;
inline constexpr int32_t CONTAINER_GRID_DX = 26;
inline constexpr int32_t CONTAINER_GRID_DY = 16;
inline constexpr int32_t CONTAINER_COLUMNS = 4;
inline constexpr int32_t CONTAINER_SLOTS = 8;
// The close box and the take-all button: the strip this wide along the window's right edge, the
// close box above row 19, the button between rows 19 and 39.
inline constexpr int32_t CONTAINER_BUTTON_STRIP = 19;
inline constexpr int32_t CONTAINER_TAKE_ALL_BOTTOM = 39;

// Values of TTInfo::XT_FLAG the window acts on.
inline constexpr int32_t XT_PILE = 1;  // a pile of dropped items: gone from the map once emptied
inline constexpr int32_t XT_CLAM = 2;  // a clam: snaps shut at a reaching hand

// Modes of TContainer::Xfer_Item.
inline constexpr int32_t XFER_TO_INVENTORY = 1;
inline constexpr int32_t XFER_TO_POINTER = 2;

class TContainer : public std::enable_shared_from_this<TContainer> {
public:
    std::shared_ptr<plat::Image> Container_Window;  // the picture
    int32_t x = 0;                                  // top left of the window on screen
    int32_t y = 0;
    int32_t WIDE = 0;  // the picture's size less one pixel
    int32_t HIGH = 0;
    int32_t SLOTx = 0;  // top left of the slot grid
    int32_t SLOTy = 0;
    // Where a taken item's flying icon starts: the centre of slot 0 to 7, 4 pixels left of its
    // icon (entry 8 unused).
    std::array<int32_t, 9> Sx{};
    std::array<int32_t, 9> Sy{};
    // The slot of the window under the pointer, CONTAINER_NO_SLOT for none; its item's tooltip
    // is shown.
    int32_t Item_Pointer = CONTAINER_NO_SLOT;

    // Opens the window on Selected_Ext_Tile with the picture of `kind` (1 to 4; another kind has
    // no picture) at (440, 44), dropping a window open before without closing it, and has the
    // contents of a never-opened object generated (slot 0 holds a bare name). Returns 0.
    static int32_t Create(int32_t kind);
    // The clam of Selected_Ext_Tile snaps at the player's hand (a speed check or 4 to 8 points of
    // bludgeoning) and closes on the map. The window stays open. Returns 0.
    static int32_t ClamSlam();
    // Closes the window with its sound: GUI_Container becomes null, and an emptied pile of dropped
    // items vanishes from the map. Returns 0.
    static int32_t Close();
    // Moves the item of `slot` (0 to 7) out: XFER_TO_INVENTORY into the player's possessions (a key
    // onto the ring, gold into the purse, a torch onto the torch count, anything else into the
    // pack; with no room it stays), any other mode onto the pointer. Taking from an owned
    // container is a crime unless the object's script grants a permit. Returns 0.
    int32_t Xfer_Item(int32_t mode, int32_t slot);
    // Draws the window, the icons of its items and the tooltip of the slot under the pointer.
    // Returns 0.
    int32_t Draw_Container();
    // The window's input for one frame, called by the main loop while the window is open: the
    // take-all key, the close box, the take-all button, and a left press on a slot (take, or put
    // the held item). The window may close itself here; it stays valid until this returns.
    // Returns 0.
    int32_t Do_Functions();

private:
    void Take_All();
    void Put_Held_Item(int32_t s);
    void Take_With_Empty_Hand(int32_t s);
    void Finish();
    void Crime_Check();
    // The slot (0 to 7) of the grid under (px, py), CONTAINER_NO_SLOT outside it.
    int32_t Slot_At(int32_t px, int32_t py) const;
};

// The open container window; null while none is open.
extern std::shared_ptr<TContainer> GUI_Container;

// No open container window.
void Reset_Container_Globals();
