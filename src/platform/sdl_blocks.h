// SDL's memory functions in a sanitized build.
#pragma once

namespace plat {

// In a build with AddressSanitizer, gives SDL memory functions that keep a few large freed blocks
// for its next large allocations (see sdl_blocks.cpp for why); elsewhere does nothing. Safe to
// call more than once, and after SDL has allocated: every block still goes back through free.
void KeepLargeSdlBlocks();

}  // namespace plat
