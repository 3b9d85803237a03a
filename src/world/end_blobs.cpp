/*
 * Ends the spark swirl by clearing the spark list that TSparkElement shares.
 */
#include "world/end_blobs.h"

#include "world/effects.h"

int32_t EndBlobs() {
    TSparkElement::SparkList.Clear();
    return 0;
}
