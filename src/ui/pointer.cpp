#include "ui/pointer.h"

std::shared_ptr<TPointer> Pointer;

int32_t TPointer::Create() {
    Pointer = std::make_shared<TPointer>();
    return 0;
}

void Reset_Pointer_Globals() {
    Pointer.reset();
}
