#include "frontend/char_editor.h"

std::shared_ptr<TCharEd> CharEd;

void Reset_Char_Editor_Globals() {
    CharEd.reset();
}
