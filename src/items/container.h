// The container window: the items of an opened chest, barrel, body or clam.
#pragma once

#include <cstdint>
#include <memory>

class TContainer {
public:
    // Closes the window: GUI_Container becomes null. Returns 0.
    int32_t Close();
};

// The open container window; null while none is open.
extern std::shared_ptr<TContainer> GUI_Container;

// No open container window.
void Reset_Container_Globals();
