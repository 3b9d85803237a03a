// The first stage of the program body: the application folder, the data folders and the test of
// the graphics folder, and the lists it sets up.
#include "game/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/effect_texts.h"
#include "core/fatal.h"
#include "core/message_log.h"
#include "core/recipes.h"
#include "core/skill_names.h"
#include "core/trap_lock_texts.h"
#include "core/travel_points.h"
#include "model/master_items.h"
#include "render/game_images.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(Startup, ApplicationFolderIsCutAtTheBundleThenAtTheLastSlash) {
    const struct {
        const char* exe;
        const char* folder;
    } cases[] = {
        {"/home/ann/games/quendrith", "/home/ann/games"},
        {"/Applications/Orvelian Quendrith.app/Contents/MacOS/game", "/Applications"},
        {"/opt/my games/q/build/quendrith", "/opt/my games/q/build"},
        {"/quendrith", ""},
        {"quendrith", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Application_Folder(c.exe), c.folder) << c.exe;
}

class FirstStage : public testing::Test {
protected:
    void SetUp() override { VersionString = "1.021"; }
    // An application folder (with a blank in its name) whose files folder is the sample world.
    std::string AppWithSampleWorld() {
        const fs::path app = folder_ / "my games";
        fs::create_directories(app / "orvelian-quendrith.app/Contents");
        fs::create_directory_symlink(QUENDRITH_FILES_DIR, app / "orvelian-quendrith.app/Contents/Files");
        return app.string();
    }
    TempFolder folder_{"startup"};
    SavedFolders folders_;
};

TEST_F(FirstStage, SetsTheDataFoldersAndTheVersion) {
    const std::string app = AppWithSampleWorld();
    Message_List.AddLast(std::make_shared<TTextLine>());
    Startup_First_Stage(app);
    const std::string files = app + "/orvelian-quendrith.app/Contents/Files/";
    EXPECT_EQ(GFXpath, files + "gfx/");
    EXPECT_EQ(SNDpath, files + "sound/");
    EXPECT_EQ(MUSpath, files + "music/");
    EXPECT_EQ(DATpath, files + "data/");
    EXPECT_EQ(MAPpath, files + "maps/");
    EXPECT_EQ(MODpath, "mods/");
    EXPECT_EQ(VersionString, "1.021 [TW]");
    EXPECT_TRUE(Message_List.IsEmpty());

    // The fixed tables are built.
    EXPECT_FALSE(QT_Location[0].empty());
    EXPECT_FALSE(EFFECT_DESCRIPTION[1].empty());
    EXPECT_FALSE(Skill_Name[1].empty());
    EXPECT_FALSE(Trap_Name[1].empty());
    EXPECT_FALSE(Lock_Name[1].empty());
    EXPECT_FALSE(Recipe_Description[1].empty());
    // The master item table is read from the sample world.
    EXPECT_GT(TOTAL_ITEMS, 100);
    ASSERT_TRUE(Master_Item[1]);
    // And the first images.
    EXPECT_TRUE(Iso_Base && Iso_Obj && menu_bar_hilite);
}

TEST_F(FirstStage, AMissingGraphicsFolderIsFatal) {
    const fs::path app = folder_ / "app";
    const fs::path files = app / "orvelian-quendrith.app/Contents/Files";
    fs::create_directories(files / "data");
    EXPECT_THROW(
        {
            try {
                Startup_First_Stage(app.string());
            } catch (const TFatalError& e) {
                EXPECT_STREQ(e.what(), "[MacOS] ERROR 003: Missing core files.");
                throw;
            }
        },
        TFatalError);

    // A plain file where the folder should be does not pass either.
    std::ofstream(files / "gfx") << "not a folder";
    EXPECT_THROW(Startup_First_Stage(app.string()), TFatalError);
}

}  // namespace
