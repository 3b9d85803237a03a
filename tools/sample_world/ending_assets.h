// The intro's and the final score screen's pictures (ending_assets.cpp).
#pragma once

#include <string>

namespace sample {

// The intro: "window_frame.png", "tarnwick_games.png", "title_logo_intro.png", "concept1.png" to
// "concept3.png" and "intro_credits.png"; the final score screen: "final_score.png" and
// "tw_certified.png"; the end sequence: "end_sequence1.png" to "end_sequence14.png"; the
// epilogue: "epi_1.png" to "epi_3.png", its captions, "pak.png" and "end_starfield.png".
void MakeIntroAndScorePictures(const std::string& gfx_dir);
// The end sequence's "bigport.wav" and "sfx_energize.wav".
void MakeEndingSounds(const std::string& sound_dir);
// The epilogue's "orvelian_ending.ogg" and "orvelian_harp.ogg".
void MakeEndingMusic(const std::string& music_dir);

}  // namespace sample
