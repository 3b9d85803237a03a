// The game's fonts for the fuzzers that lay text out: the embedded fonts registered and loaded
// once, as the start-up does, so widths are the game's own.
#pragma once

#include "platform/embedded_fonts.h"
#include "render/startup_assets.h"

namespace fuzz_fonts {

inline void Load_Once() {
    static const bool loaded = [] {
        plat::RegisterEmbeddedFonts();
        Load_Startup_Fonts("english");
        return true;
    }();
    (void)loaded;
}

}  // namespace fuzz_fonts
