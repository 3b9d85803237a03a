#include "frontend/char_editor.h"

#include "creatures/entity.h"

std::shared_ptr<TCharEd> CharEd;

// Until the editor's pages exist a new character is a blank hero, which the new game's set-up
// makes the sample hero; no editor opens.
int32_t TCharEd::NewCharEd(int32_t mode) {
    if (mode != 0) Player = std::make_shared<TEntity>();
    return 0;
}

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
