// The swirl of the viewing glass: its sparks.
#pragma once

#include <cstdint>

// Ends the viewing glass's swirl by emptying its spark list; ViewingGlassFX is left to the
// caller. Returns 0.
//
// For now the swirl has no sparks to empty: the call does nothing.
int32_t EndBlobs();
