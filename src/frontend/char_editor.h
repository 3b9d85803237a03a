// The character editor: a new character, or spending a level-up.
#pragma once

#include <cstdint>
#include <memory>

// The open character editor. Its pages, fields and frame loop come with the editor itself.
class TCharEd {
public:
    // Opens the editor: mode 1 (any value but 0) for a new character, 0 for a level-up. Replaces
    // CharEd. Returns 0. For now no editor opens: CharEd stays null.
    static int32_t NewCharEd(int32_t mode);
    // Closes the open editor: CharEd becomes null. Returns 0.
    static int32_t Destroy();
    // Draws the whole editor screen over what is there, without clearing or presenting it.
    // Returns 0. Nothing is drawn until the editor's pages exist.
    int32_t Draw();
    // One frame of the editor's input. Returns 0. For now it closes the editor.
    int32_t Update();
};

// The open character editor; null while it is closed.
extern std::shared_ptr<TCharEd> CharEd;

// Closes the editor.
void Reset_Char_Editor_Globals();
