// The game's own pointer: its position, its cursor style and the cursor images.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace plat {
class Image;
}

// Cursor styles: 0 none, 1 to 8 the walk arrows (north, then clockwise), 9 the normal cursor,
// 15 the message-box cursor while an item is held; 17 the highest.
inline constexpr int32_t POINTER_STYLES = 18;

// Values of TPointer::Focus besides the inventory's slot numbers.
inline constexpr int32_t FOCUS_WORLD = 1;       // the world view
inline constexpr int32_t FOCUS_SPELL_BOOK = 4;
inline constexpr int32_t FOCUS_INVENTORY = 7;   // the inventory grid

class TPointer {
public:
    int32_t X = 0;      // pointer position in pixels, set each frame
    int32_t Y = 0;
    int32_t Style = 0;  // cursor style, 0 to 17
    // The cursor image of each style, its handle at the hot spot; null where none is loaded.
    std::array<std::shared_ptr<plat::Image>, POINTER_STYLES> GFX{};
    int32_t Tile = 0;   // tile index under the pointer
    int32_t Angle = 0;  // direction 1 to 8, clockwise from north
    // What the pointer is over: FOCUS_*, or over an equipment or belt slot that slot's number
    // (81 to 103).
    int32_t Focus = 0;

    // Makes a new pointer and stores it in Pointer, replacing any earlier one. Returns 0. The
    // cursor images come with the pointer's own code; until then no style draws anything.
    static int32_t Create();
    // Discards the pending mouse button presses. Returns 0.
    int32_t ClearMouse();
};

// The one pointer; null until the start-up makes it with TPointer::Create.
extern std::shared_ptr<TPointer> Pointer;

// Drops the pointer.
void Reset_Pointer_Globals();
