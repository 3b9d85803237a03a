/*
 * Opening and closing the inventory set its gui flag and play the window sound.
 */
#include "core/sound_requests.h"
#include "items/inventory.h"

int32_t TInventory::Open() {
    gui = 1;
    SFX("SFX_Openwin");
    return 0;
}

int32_t TInventory::Close() {
    gui = 0;
    SFX("SFX_Closewin");
    return 0;
}
