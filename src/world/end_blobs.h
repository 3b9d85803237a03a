// The end of the viewing glass's swirl of sparks.
#pragma once

#include <cstdint>

// Empties the swirl's sparks (TSparkElement::SparkList); stops no sound. Returns 0.
int32_t EndBlobs();
