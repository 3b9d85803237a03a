// The launcher's and the title screen's pictures and sounds (title_assets.cpp).
#pragma once

#include <string>

namespace sample {

// "launchscreen.png" (500 x 480, the launcher window), "launchgame_glow.png", the title picture's
// parts, "mainmenu.png" (10 cells of 384 x 48), "title_credits.png" (2 cells of 512 x 554) and
// "credit_fade.png".
void MakeTitlePictures(const std::string& gfx_dir);
// "stone_button.wav", "launch.wav" and the looping "quendrith_title_sound.wav".
void MakeTitleSounds(const std::string& sound_dir);

}  // namespace sample
