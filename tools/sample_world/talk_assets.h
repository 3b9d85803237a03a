// The conversation window's pictures and sounds, and the townsfolk of Rockhammer who talk.
#pragma once

#include <string>

#include "zones.h"

namespace sample {

// gfx/: "text_window_back.png" 460 x 490, "text_window_frame.png" 460 x 490 (open inside),
// "response_marker.png" two 10 x 17 frames (at rest, under the pointer), "text_nameplate.png"
// 220 x 30, "port_frame.png" 76 x 76 (a 64 x 64 portrait 6 pixels in) and "npc_portraits.png"
// 60 faces of 64 x 64, ten to a row. ("buttons.png" comes with the message box.)
void MakeTalkPictures(const std::string& gfx_dir);
// sound/: "2_dramatic_cue.wav" and the townsfolk's idle voices "talk_*_idle.wav".
void MakeTalkSounds(const std::string& sound_dir);
// "5050" with the five townsfolk who have dialogue files (ids 100 to 104: the elder, the healer,
// the merchant, the teacher and the innkeeper) on free cells round the square.
SampleZone WithTownsfolk(SampleZone zone);

}  // namespace sample
