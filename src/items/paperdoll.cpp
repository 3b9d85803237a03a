#include "items/paperdoll.h"

std::shared_ptr<TPaperdoll> GUI_Paperdoll;

void Reset_Paperdoll_Globals() {
    GUI_Paperdoll.reset();
}
