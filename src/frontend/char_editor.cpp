#include "frontend/char_editor.h"

std::shared_ptr<TCharEd> CharEd;

int32_t TCharEd::NewCharEd(int32_t /*mode*/) { return 0; }

int32_t TCharEd::Destroy() {
    CharEd.reset();
    return 0;
}

int32_t TCharEd::Draw() {
    return 0;
}

int32_t TCharEd::Update() { return Destroy(); }

void Reset_Char_Editor_Globals() {
    CharEd.reset();
}
