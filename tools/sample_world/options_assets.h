// The options menu's pictures and the zones' music (options_assets.cpp).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zones.h"

namespace sample {

// A melody of (MIDI note, beats) over a bass changing every bar, played on the harp of the title
// music at `beat` seconds a beat and encoded as OGG Vorbis with the title (music.cpp).
std::string EncodeHarpOgg(const std::vector<std::pair<int, double>>& melody, const std::vector<int>& bass, double beat,
                          const char* title);

// gfx/: "option_menu.png" (420 x 400: a title above row 35, where the options page's rating
// line stands, the page's dark band from row 60 to 280, the button column of 260 pixels in the middle from row 78) and
// "optionstext.png" (260 x 480, ten frames of 260 x 48 one under the other: the five buttons "GAME OPTIONS", "SAVE
// GAME", "LOAD GAME", "EXIT TO MENU" and "RETURN" plain, then the same five lit).
void MakeOptionsMenuPictures(const std::string& gfx_dir);

// music/: the zones' tracks, short harp loops in OGG Vorbis: "mountain_morning.ogg" and
// "mountain_road.ogg" (the start zone's), "rockhammer_square.ogg" (the village's own; the village
// shares "mountain_road.ogg").
void MakeZoneMusic(const std::string& music_dir);

// The zone with its music lines: "weeping_mountain" plays "mountain_road.ogg" then
// "mountain_morning.ogg", "5050" "rockhammer_square.ogg" then "mountain_road.ogg", so the road's
// tune started on the mountain plays on into the village; every other zone is silent.
SampleZone With_Zone_Music(SampleZone zone);

}  // namespace sample
