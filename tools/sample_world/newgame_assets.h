// The new game's road: the character editor's pictures and sounds and its music, the game-rules
// screen, the prologue's pictures, music and cue, and the five premade heroes.
#pragma once

#include <string>

#include "synth.h"

namespace sample {

// The samples as an OGG Vorbis file (music.cpp).
std::string EncodeMusicOgg(const Samples& samples, const char* title);

// gfx/, sound/ and music/: every picture, sound and piece of music of the character editor, the
// rules screen and the prologue; its scribbling sounds "sfx_scribble1.wav" and "sfx_scribble2.wav"
// serve every name entry (the save dialog's too).
void MakeNewGameAssets(const std::string& gfx_dir, const std::string& sound_dir, const std::string& music_dir);

// data/: the premade player files "fighter", "rogue", "magickuser", "healer" and "ranger", written
// by the game's player-file writer from "<name>.txt" in `premade_dir`. Reads the item table of
// `data_dir`, which must already hold it.
void MakePremadeHeroes(const std::string& premade_dir, const std::string& data_dir);

}  // namespace sample
