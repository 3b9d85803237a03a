#include "items/container.h"

std::shared_ptr<TContainer> GUI_Container;

int32_t TContainer::Close() {
    GUI_Container.reset();
    return 0;
}

void Reset_Container_Globals() {
    GUI_Container.reset();
}
