#include "world/zone_files.h"

int32_t Map_Flags = 0;

void Reset_Zone_Header() {
    Map_Flags = 0;
}
