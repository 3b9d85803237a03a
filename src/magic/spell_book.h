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

    // Opens a new spell book into GUI_Spell (replacing any open one), centred on (400, 300),
    // with its two instruction lines (colour 7) and "SFX_Magic". Returns 0.
    static int32_t Create();
    // GUI_Spell null and pending mouse presses discarded; no sound. Returns 0.
    static int32_t Close();
};

// The open spell book window; null while it is closed.
extern std::shared_ptr<TSpell_Selector> GUI_Spell;

// The spell book closed.
void Reset_Spell_Book_Globals();
