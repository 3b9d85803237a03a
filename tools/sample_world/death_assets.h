// The sample world's death screen: the starfield, the six death texts and the death music.
#pragma once

#include <string>

namespace sample {

// gfx/: "starfield.png" (1024 x 768, stars on black) and "deathtext1.png" to "deathtext6.png"
// (600 x 160, the words on transparency, one per axiom); music/: "death.wav", a slow lament.
void MakeDeathAssets(const std::string& gfx_dir, const std::string& music_dir);

}  // namespace sample
