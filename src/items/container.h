// The container window: the items of an opened chest, barrel, body or clam.
#pragma once

#include <cstdint>
#include <memory>

// The container window's Item_Pointer when no slot of it is under the pointer.
inline constexpr int32_t CONTAINER_NO_SLOT = 99;

class TContainer {
public:
    int32_t x = 0;  // top left of the window on screen
    int32_t y = 0;
    int32_t WIDE = 0;  // the window's size
    int32_t HIGH = 0;
    // The slot of the window under the pointer, CONTAINER_NO_SLOT for none; its item's tooltip
    // is shown.
    int32_t Item_Pointer = CONTAINER_NO_SLOT;

    // Closes the window: GUI_Container becomes null. Returns 0.
    int32_t Close();
};

// The open container window; null while none is open.
extern std::shared_ptr<TContainer> GUI_Container;

// No open container window.
void Reset_Container_Globals();
