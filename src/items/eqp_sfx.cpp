#include "items/eqp_sfx.h"

// The sounds by category, skill and material come with the item sounds; until then the handling
// is silent.
int32_t EQP_SFX(const TItem&) { return 0; }
