// Makes the sample world: make_sample_world <files folder> <sample source folder>.
// Creates the folders of the files folder, draws the pictures, synthesises the sounds and the
// music, copies the hand-written data and writes the zones. Any failure is printed and gives exit
// status 1, which fails the build.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "camp_lock_assets.h"
#include "death_assets.h"
#include "ending_assets.h"
#include "hazard_assets.h"
#include "magic_assets.h"
#include "newgame_assets.h"
#include "options_assets.h"
#include "pictures_core.h"
#include "pictures_windows.h"
#include "sample_world.h"
#include "save_dialogs.h"
#include "story_assets.h"
#include "talk_assets.h"
#include "title_assets.h"
#include "walk_assets.h"
#include "zones.h"

// Exit status 2 marks a wrong call, 1 any failure while generating, and 0 success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <files folder> <sample folder>\n", argv[0]);
        return 2;
    }
    std::string files = argv[1];
    const std::string source = argv[2];
    // Every output path below is built by plain concatenation such as files + "gfx/", so the
    // folder needs a trailing slash. An empty argument stays empty, and the folders then land
    // under the current directory.
    if (!files.empty() && files.back() != '/') files += '/';
    try {
        // All folders are made before any maker runs, because the makers write files inside them.
        // The error_code overload reports a failure without throwing, and the is_directory check
        // also rejects a path that already exists as an ordinary file.
        for (const char* folder : sample::kFolders) {
            std::error_code ec;
            std::filesystem::create_directories(files + folder, ec);
            if (ec || !std::filesystem::is_directory(files + folder))
                throw sample::SampleError(files + folder + ": cannot create the folder" +
                                          (ec ? " (" + ec.message() + ")" : std::string()));
        }
        // Each maker writes into one or more of the folders just created. An exception from any of
        // them skips all the later ones.
        sample::MakePictures(files + "gfx/");
        sample::MakeCorePictures(files + "gfx/");
        sample::MakeInterfacePictures(files + "gfx/");
        sample::MakePointerPictures(files + "gfx/");
        sample::MakeItemWindowPictures(files + "gfx/");
        sample::MakeSounds(files + "sound/");
        sample::MakeStartupSounds(files + "sound/", files + "music/");
        sample::MakeHazardPictures(files + "gfx/");
        sample::MakeHazardSounds(files + "sound/");
        sample::MakeCampLockPictures(files + "gfx/");
        sample::MakeCampLockSounds(files + "sound/");
        sample::MakeWalkSounds(files + "sound/");
        sample::MakePlayerPictures(files + "gfx/");
        sample::MakePlayerSounds(files + "sound/");
        sample::MakeCreaturePictures(files + "gfx/");
        sample::MakeCreatureSounds(files + "sound/");
        sample::MakeEffectSounds(files + "sound/");
        sample::MakeScriptSounds(files + "sound/");
        sample::MakeTalkPictures(files + "gfx/");
        sample::MakeTalkSounds(files + "sound/");
        sample::MakeStoryPictures(files + "gfx/");
        sample::MakeStorySounds(files + "sound/");
        sample::MakeStorySceneAssets(files + "gfx/", files + "sound/");
        sample::MakeMusic(files + "music/");
        sample::MakeMagicPictures(files + "gfx/");
        sample::MakeMagicSounds(files + "sound/");
        // The source folder gets "/data" appended without checking for its own trailing slash; a
        // doubled slash still resolves on a POSIX path.
        sample::CopyData(source + "/data", files + "data/");
        sample::MakeZones(files + "maps/");
        sample::MakeZoneAssets(files + "gfx/", files + "sound/");
        sample::MakeSaveDialogPictures(files + "gfx/");
        sample::MakeTradeAssets(files + "gfx/", files + "sound/");
        sample::MakeTitlePictures(files + "gfx/");
        sample::MakeTitleSounds(files + "sound/");
        sample::MakeOptionsMenuPictures(files + "gfx/");
        sample::MakeZoneMusic(files + "music/");
        sample::MakeDeathAssets(files + "gfx/", files + "music/");
        sample::MakeNewGameAssets(files + "gfx/", files + "sound/", files + "music/");
        // This must run after CopyData. It points DATpath at the data folder before loading the
        // item table, then writes each premade hero's player file into that same folder.
        sample::MakePremadeHeroes(source + "/premade/", files + "data/");
        sample::MakeIntroAndScorePictures(files + "gfx/");
        sample::MakeEndingSounds(files + "sound/");
        sample::MakeEndingMusic(files + "music/");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_world: %s\n", e.what());
        return 1;
    }
    return 0;
}
