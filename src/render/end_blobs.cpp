#include "render/end_blobs.h"

// The swirl's sparks come with the scripted scenes; until then there is nothing to end.
int32_t EndBlobs() {
    return 0;
}
