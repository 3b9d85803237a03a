// The sample world generator's parts. Each Make* function writes its files into a folder of the
// files folder and throws SampleError, naming what failed, on any failure. Everything is made
// from fixed numbers only, so every run writes the same bytes.
#pragma once

#include <stdexcept>
#include <string>

namespace sample {

class SampleError : public std::runtime_error {
public:
    explicit SampleError(const std::string& what) : std::runtime_error(what) {}
};

// The folders of the files folder, each ending in "/".
inline constexpr const char* kFolders[] = {"gfx/", "sound/", "music/", "data/", "maps/"};

// Writes bytes to a file, replacing it; throws when any write or the close fails.
void WriteWholeFile(const std::string& path, const std::string& bytes);

// gfx/: the mouse map and the pictures.
void MakePictures(const std::string& gfx_dir);
// gfx/: the pointer's cursors and the message box's window and buttons.
void MakePointerPictures(const std::string& gfx_dir);
// sound/: the synthesised sound effects (WAV).
void MakeSounds(const std::string& sound_dir);
// gfx/: the interface's start-up pictures (frame, marks, icon parts), the effect pictures and the
// cloak overlay.
void MakeInterfacePictures(const std::string& gfx_dir);
// sound/ and music/: the footsteps, interface, heartbeat sounds and the combat music loop (WAV).
void MakeStartupSounds(const std::string& sound_dir, const std::string& music_dir);
// music/: the music loops (OGG Vorbis).
void MakeMusic(const std::string& music_dir);
// gfx/ and sound/: what a zone load opens beside the zone files (fog and cloud layers, the
// local ambient sounds).
void MakeZoneAssets(const std::string& gfx_dir, const std::string& sound_dir);
// gfx/: the hero's figure sheets (both sexes) and the stock portraits.
void MakePlayerPictures(const std::string& gfx_dir);
// sound/: the sounds of blows by kind of damage, the hero's cries and the level-up.
void MakePlayerSounds(const std::string& sound_dir);
// sound/: the sounds of the script keywords (quests, refusals, the healer, drops, kegs).
void MakeScriptSounds(const std::string& sound_dir);
// gfx/: the creatures' figure sheets, "ent_<kind>.png".
void MakeCreaturePictures(const std::string& gfx_dir);
// sound/: the creatures' idle, attack, hurt and dying sounds and the heavy steps.
void MakeCreatureSounds(const std::string& sound_dir);
// sound/: the named one-shot effects of doors, containers, locks, breakage, coins, misses and
// spells.
void MakeEffectSounds(const std::string& sound_dir);
// gfx/, sound/ and data/: the trade screen's, the slider's and the statistics screen's pictures
// and sounds, the merchants' table and the challenges' texts.
void MakeTradeAssets(const std::string& gfx_dir, const std::string& sound_dir);
// data/: a copy of every file of the hand-written sample data folder.
void CopyData(const std::string& source_dir, const std::string& data_dir);

}  // namespace sample
