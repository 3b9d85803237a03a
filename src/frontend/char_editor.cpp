#include "frontend/char_editor.h"

std::shared_ptr<TCharEd> CharEd;

int32_t TCharEd::Draw() {
    return 0;
}

void Reset_Char_Editor_Globals() {
    CharEd.reset();
}
