// The real program and its settings: "general.cfg" is read beside the program, not in the folder
// the player starts from; a settings file or saved-games folder that cannot be used gets one line
// on standard error and the run goes on with the default; a missing files folder is named.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "support/new_game_route.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A copy of the program in "bin/" with the build's files folder beside it, started from the
// test's folder with its own per-user data folder and home.
class SettingsRunTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>("quendrith_settings");
        dir_ = folder_->path();
        fs::create_directories(dir_ / "bin");
        fs::copy_file(QUENDRITH_BINARY_DIR "/quendrith", Bin() / "quendrith");
        fs::create_directory_symlink(QUENDRITH_BINARY_DIR "/orvelian-quendrith.app", Bin() / "orvelian-quendrith.app");
        Write(dir_ / "s.txt", Launch_Click() + "10 quit\n");
    }
    void TearDown() override { folder_.reset(); }

    fs::path Bin() const { return dir_ / "bin"; }
    std::string Saves() const { return (dir_ / "userdata").string() + "/Tarnwick Games/Quendrith Saved Games/"; }

    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    RunResult Run() {
        const std::string cmd = "cd '" + dir_.string() + "' && env -u DISPLAY -u QUENDRITH_WINDOW XDG_DATA_HOME='" +
                                dir_.string() + "/userdata' HOME='" + dir_.string() +
                                "/home' QUENDRITH_SCRIPT=s.txt '" + (Bin() / "quendrith").string() +
                                "' >out.txt 2>err.txt";
        const int raw = std::system(cmd.c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(dir_ / "err.txt", std::ios::binary);
        r.err.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }

    std::unique_ptr<TempFolder> folder_;
    fs::path dir_;
};

TEST_F(SettingsRunTest, TheFileBesideTheProgramIsReadAndNamed) {
    fs::create_directories(dir_ / "mine");
    fs::create_directories(dir_ / "elsewhere");
    Write(Bin() / "general.cfg", "savedgamepath=" + (dir_ / "mine").string() + "\n");
    // The folder the player starts from is not where the file is looked for.
    Write(dir_ / "general.cfg", "savedgamepath=" + (dir_ / "elsewhere").string() + "\n");
    const RunResult r = Run();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Settings read from " + (Bin() / "general.cfg").string() + "\n"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_directory(dir_ / "mine" / "slot20"));
    EXPECT_TRUE(fs::exists(dir_ / "mine" / ".quendrith-saves"));
    EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
}

TEST_F(SettingsRunTest, AFolderOthersMayWriteToGetsNothingAndTheDefaultIsUsed) {
    const fs::path open = dir_ / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all | fs::perms::sticky_bit);  // as "/tmp"
    Write(Bin() / "general.cfg", "savedgamepath=" + open.string() + "\n");
    const RunResult r = Run();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("general.cfg: savedgamepath \"" + open.string() + "\" can be written by every user; using " +
                         Saves() + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(fs::is_empty(open));
    EXPECT_TRUE(fs::is_directory(Saves() + "slot1"));
    EXPECT_TRUE(fs::is_directory(Saves() + "tmp"));
}

TEST_F(SettingsRunTest, ASettingsFileThatCannotBeReadIsNamedAndTheDefaultsStand) {
    const std::string cfg = (Bin() / "general.cfg").string();
    fs::create_directories(cfg);
    RunResult r = Run();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(
        r.err.find("Cannot read the settings file " + cfg + ": a folder, not a file; using the default settings\n"),
        std::string::npos)
        << r.err;
    EXPECT_TRUE(fs::is_directory(Saves() + "slot1"));

    // A device that never ends is refused, not read for ever.
    fs::remove(cfg);
    fs::create_symlink("/dev/zero", cfg);
    r = Run();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Cannot read the settings file " + cfg +
                         ": not a regular file (a device, a pipe or a socket); using the default settings\n"),
              std::string::npos)
        << r.err;
}

TEST_F(SettingsRunTest, ADamagedTableEndsTheStartNamingFileAndLine) {
    // A files folder of links to the build's, with a data folder of its own.
    const fs::path built = QUENDRITH_BINARY_DIR "/orvelian-quendrith.app/Contents/Files";
    const fs::path files = Bin() / "orvelian-quendrith.app" / "Contents" / "Files";
    fs::remove(Bin() / "orvelian-quendrith.app");
    fs::create_directories(files);
    for (const char* folder : {"gfx", "sound", "music", "maps"})
        fs::create_directory_symlink(built / folder, files / folder);
    fs::copy(built / "data", files / "data", fs::copy_options::recursive);
    const std::string items = (files / "data" / "general_items.csv").string();
    const std::string quests = (files / "data" / "quests.txt").string();
    const std::string spells = (files / "data" / "spells.csv").string();
    const auto contents = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string good_items = contents(items);
    const std::string good_quests = contents(quests);
    const std::string good_spells = contents(spells);

    struct Case {
        std::string file;
        std::string bytes;
        std::string notice;
    };
    const Case cases[] = {
        {items, "1,0,Dagger\n1,0,Bad\x01name\n",
         "The item table \"" + items + "\" is damaged at line 2: it holds the byte \\x01, which is not text.\n"},
        {items, "1,0,Dagger,1.0,0,0,0,0,0,99999999999\n",
         "The item table \"" + items +
             "\" cannot be used at line 1: field 10 (Value) \"99999999999\" is too large a number.\n"},
        {quests, "quest_num = 1\nquest_exp = 4294967296\n",
         "Damaged quest texts \"" + quests + "\", line 2: the number \"4294967296\" is too large.\n"},
        {spells, "Name\nSpark,1,1\nBl\x01ss,2,1\n",
         "The spell table \"" + spells + "\" is damaged at line 3: it holds the byte \\x01, which is not text.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(items, good_items);
        Write(quests, good_quests);
        Write(spells, good_spells);
        Write(c.file, c.bytes);
        const RunResult r = Run();
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.notice), std::string::npos) << r.err;
    }

    // Without its spell table the start ends too, naming the file.
    Write(quests, good_quests);
    fs::remove(spells);
    const RunResult r = Run();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("The spell table \"" + spells + "\" could not be opened: "), std::string::npos) << r.err;
}

// An empty interface click, a core sound, stops the start in one line that says so and why; the
// launcher that loads it first neither goes on without it nor tells it twice.
TEST_F(SettingsRunTest, AnEmptyCoreSoundStopsTheStartInOneLine) {
    const fs::path built = QUENDRITH_BINARY_DIR "/orvelian-quendrith.app/Contents/Files";
    const fs::path files = Bin() / "orvelian-quendrith.app" / "Contents" / "Files";
    fs::remove(Bin() / "orvelian-quendrith.app");
    fs::create_directories(files / "sound");
    for (const char* folder : {"gfx", "music", "maps", "data"})
        fs::create_directory_symlink(built / folder, files / folder);
    for (const auto& entry : fs::directory_iterator(built / "sound"))
        fs::create_symlink(entry.path(), files / "sound" / entry.path().filename());
    const fs::path click = files / "sound" / "mouseclick.wav";
    fs::remove(click);
    Write(click, "");
    const RunResult r = Run();
    EXPECT_EQ(r.status, 1);
    size_t lines = 0;
    std::string told;
    for (size_t at = 0, end; at < r.err.size(); at = end + 1) {
        end = r.err.find('\n', at);
        if (end == std::string::npos) end = r.err.size();
        const std::string line = r.err.substr(at, end - at);
        if (line.find("mouseclick.wav") == std::string::npos) continue;
        ++lines;
        told = line;
    }
    EXPECT_EQ(lines, 1u) << r.err;
    EXPECT_EQ(told.rfind("Missing core sound \"mouseclick.wav\", the game stops: " + click.string() + ": ", 0), 0u)
        << r.err;
}

TEST_F(SettingsRunTest, AMissingFilesFolderIsNamed) {
    fs::remove(Bin() / "orvelian-quendrith.app");
    const RunResult r = Run();
    EXPECT_EQ(r.status, 1);
    const std::string files = Bin().string() + "/orvelian-quendrith.app/Contents/Files/";
    EXPECT_NE(r.err.find("[MacOS] ERROR 003: Missing core files.\nThe graphics folder " + files +
                         "gfx/ does not exist: the game's files belong in " + files + "\n"),
              std::string::npos)
        << r.err;
}

TEST_F(SettingsRunTest, ASavedGamesFolderThatCannotBeMadeNamesTheFolderAndTheReason) {
    // The per-user data folder is a file: nothing can be made below it.
    Write(dir_ / "userdata", "");
    const RunResult r = Run();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.err.find("Error 003: Unable to create Saved Games directory in " + Saves() + "\nCannot make the folder " +
                   Saves() + ": " + (dir_ / "userdata").string() + " is in the way (not a folder)\n"),
        std::string::npos)
        << r.err;
}

}  // namespace
