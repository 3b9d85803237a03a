// The character editor: a new character, or spending a level-up.
#pragma once

#include <cstdint>
#include <memory>

// The open character editor. Its pages, fields and frame loop come with the editor itself.
class TCharEd {
public:
    // Draws the whole editor screen over what is there, without clearing or presenting it.
    // Returns 0. Nothing is drawn until the editor's pages exist.
    int32_t Draw();
};

// The open character editor; null while it is closed.
extern std::shared_ptr<TCharEd> CharEd;

// Closes the editor.
void Reset_Char_Editor_Globals();
