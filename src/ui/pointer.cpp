#include "ui/pointer.h"

#include "platform/input.h"

std::shared_ptr<TPointer> Pointer;

int32_t TPointer::Create() {
    Pointer = std::make_shared<TPointer>();
    return 0;
}

int32_t TPointer::ClearMouse() {
    plat::FlushMouse();
    return 0;
}

void Reset_Pointer_Globals() {
    Pointer.reset();
}
