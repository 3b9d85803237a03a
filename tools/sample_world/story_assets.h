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
// The story scenes' pictures and sounds: Karamiklan's greeting ("kam_back.png", "kam_rpaw.png",
// "kam_lpaw.png", "kam_head.png", "kam_eyes.png", "kam_greet.wav", "lpaw_coins.wav",
// "rpaw_coins.wav") and "3_magblip.wav", "posi_bell.wav", "thunder5.wav", "golem_die.wav";
// story_scene_assets.cpp.
void MakeStorySceneAssets(const std::string& gfx_dir, const std::string& sound_dir);

}  // namespace sample
