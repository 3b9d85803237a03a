// The pictures and sounds of the story texts, the village's services and the ruin's mechanisms.
#pragma once

#include <string>

namespace sample {

// gfx/: "note_sheet.png" 420 x 560, a pale paper sheet; "ruin_map.png" 360 x 280, the ruin's old
// map that a script shows.
void MakeStoryPictures(const std::string& gfx_dir);
// sound/: "sfx_narration.wav", "2_pagesound.wav" and "sfx_lever.wav" (the other sounds of these
// keywords come with the sound effects of sounds_effects.cpp).
void MakeStorySounds(const std::string& sound_dir);

}  // namespace sample
