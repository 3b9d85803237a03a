// Screen captures and quitting in scripted runs of the real program on the sample world.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/pixmap.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class CaptureRunTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>("quendrith_capture");
        dir_ = folder_->path();
        fs::create_directories(dir_ / "userdata");
    }
    void TearDown() override { folder_.reset(); }

    void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The saved-games folder the game makes in its per-user data folder.
    fs::path Saves() const { return dir_ / "userdata" / "Tarnwick Games" / "Quendrith Saved Games"; }

    // Runs the program headless with the script; returns its exit status (stderr in err_).
    int Run(const std::string& script, const std::string& program = QUENDRITH_BINARY_DIR "/quendrith") {
        Write(dir_ / "s.txt", script);
        const std::string cmd = "cd '" + dir_.string() + "' && env -u DISPLAY -u QUENDRITH_WINDOW XDG_DATA_HOME='" +
                                (dir_ / "userdata").string() + "' QUENDRITH_SCRIPT=s.txt '" + program +
                                "' >out.txt 2>err.txt";
        const int raw = std::system(cmd.c_str());
        err_ = Read("err.txt");
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::unique_ptr<TempFolder> folder_;
    fs::path dir_;
    std::string err_;
};

TEST_F(CaptureRunTest, CloseRequestOnTheTitleScreenEndsAtOnce) {
    EXPECT_EQ(Run("30 quit\n"), 0) << err_;
}

TEST_F(CaptureRunTest, TypedPInEitherCaseSavesNumberedCaptures) {
    ASSERT_EQ(Run("20 type p\n40 type P\n60 quit\n"), 0) << err_;
    for (const char* name : {"oqx_screen0.png", "oqx_screen1.png"}) {
        std::string error;
        const auto shot = plat::LoadPixmapPNG((Saves() / name).string(), &error);
        ASSERT_TRUE(shot) << name << ": " << error;
        EXPECT_EQ(shot->Width(), 1024);
        EXPECT_EQ(shot->Height(), 768);
        // Compressed: the frame's 3 MB of pixels take far less.
        EXPECT_LT(fs::file_size(Saves() / name), 1000000u) << name;
    }
    EXPECT_FALSE(fs::exists(Saves() / "oqx_screen2.png"));
}

TEST_F(CaptureRunTest, GeneralCfgMovesTheCaptureKey) {
    // general.cfg is read beside the program: a copy of it in the test's folder, with the files
    // folder linked in.
    const fs::path app = dir_ / "app";
    fs::create_directories(app);
    fs::copy_file(QUENDRITH_BINARY_DIR "/quendrith", app / "quendrith");
    fs::create_directory_symlink(QUENDRITH_BINARY_DIR "/orvelian-quendrith.app", app / "orvelian-quendrith.app");
    Write(app / "general.cfg", "screencap=k\n");

    ASSERT_EQ(Run("20 type p\n40 type k\n60 quit\n", (app / "quendrith").string()), 0) << err_;
    EXPECT_TRUE(fs::exists(Saves() / "oqx_screen0.png"));
    EXPECT_FALSE(fs::exists(Saves() / "oqx_screen1.png"));  // "p" took none
}

}  // namespace
