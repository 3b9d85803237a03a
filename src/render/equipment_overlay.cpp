/*
 * Overlay_Update does nothing yet and always returns 0.
 */
#include "render/equipment_overlay.h"

int32_t Overlay_Update() {
    return 0;
}
