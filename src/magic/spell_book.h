// The spell book window.
#pragma once

#include <cstdint>
#include <memory>

// The open spell book window. Its drawing and handling come with the window itself; the pointer
// reads its place and size.
class TSpell_Selector {
public:
    int32_t x = 0;  // top left of the window on screen
    int32_t y = 0;
    int32_t WIDE = 0;  // the window's size
    int32_t HIGH = 0;
};

// The open spell book window; null while it is closed.
extern std::shared_ptr<TSpell_Selector> GUI_Spell;

// The spell book closed.
void Reset_Spell_Book_Globals();
