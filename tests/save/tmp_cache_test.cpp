// The working folder "tmp" below the saved-games folder: emptied only when it is the game's.
#include "save/tmp_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/system.h"
#include "support/fatal_of.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(TmpCache, EmptiesOnlyTmpBelowTheSavedGamesFolder) {
    TempFolder folder("tmp_cache");
    const fs::path save = folder.path() / "saves";
    fs::create_directories(save / "tmp" / "deep");
    fs::create_directories(save / "slot1");
    std::ofstream(save / "tmp" / "deep" / "zone.map") << "x";
    std::ofstream(save / "slot1" / "savename") << "x";
    std::ofstream(save / ".quendrith-saves") << "x";  // a folder the game has used
    Reset_System_Globals();
    Sys.SavePath = save.string() + "/";
    EXPECT_EQ(Clear_TMP_Cache(), 0);
    EXPECT_TRUE(fs::is_directory(save / "tmp"));
    EXPECT_TRUE(fs::is_empty(save / "tmp"));
    EXPECT_TRUE(fs::exists(save / "slot1" / "savename"));

    // Without a saved-games folder nothing is touched: "tmp" would be relative to anywhere.
    for (const std::string& bad : {std::string(), save.string(), (folder.path() / "none").string() + "/"}) {
        Sys.SavePath = bad;
        EXPECT_NE(FatalOf([] { Clear_TMP_Cache(); }).find("ERROR 101"), std::string::npos) << bad;
    }
    EXPECT_TRUE(fs::exists(save / "slot1" / "savename"));
    Reset_System_Globals();
}

TEST(TmpCache, EmptiesOnlyAWorkingFolderThatIsTheGames) {
    TempFolder folder("tmp_cache_own");
    Reset_System_Globals();
    // A folder of the player's chosen as the saved-games folder, with a "tmp" of their own.
    const fs::path mine = folder.path() / "documents";
    fs::create_directories(mine / "tmp");
    std::ofstream(mine / "tmp" / "letter.txt") << "dear";
    Sys.SavePath = mine.string() + "/";
    const std::string fatal = FatalOf([] { Clear_TMP_Cache(); });
    EXPECT_NE(fatal.find("ERROR 101"), std::string::npos);
    EXPECT_NE(fatal.find("holds files the game did not make"), std::string::npos) << fatal;
    EXPECT_TRUE(fs::exists(mine / "tmp" / "letter.txt"));

    // An empty working folder (the game has just made it) is the game's: the saved-games folder
    // is marked as the game's from then on.
    const fs::path saves = folder.path() / "saves";
    fs::create_directories(saves / "tmp");
    Sys.SavePath = saves.string() + "/";
    EXPECT_EQ(Clear_TMP_Cache(), 0);
    EXPECT_TRUE(fs::is_empty(saves / "tmp"));
    EXPECT_TRUE(fs::exists(saves / ".quendrith-saves"));

    // Once marked, whatever the game left in its working folder goes.
    std::ofstream(saves / "tmp" / "player.dat") << "x";
    EXPECT_EQ(Clear_TMP_Cache(), 0);
    EXPECT_TRUE(fs::is_empty(saves / "tmp"));
    Reset_System_Globals();
}

}  // namespace
