#include "script/display_tip.h"

// The tips come with their texts; until then nothing is shown.
int32_t Display_Tip() {
    return 0;
}
