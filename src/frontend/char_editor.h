// The character editor: a new character, or spending a level-up.
#pragma once

#include <memory>

// The open character editor. Its pages, fields and frame loop come with the editor itself.
class TCharEd {};

// The open character editor; null while it is closed.
extern std::shared_ptr<TCharEd> CharEd;

// Closes the editor.
void Reset_Char_Editor_Globals();
