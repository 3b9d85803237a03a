// Screen captures and quitting in scripted runs of the real program on the sample world.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/pixmap.h"
#include "support/new_game_route.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class CaptureRunTest : public ProgramRun {};

TEST_F(CaptureRunTest, CloseRequestOnTheTitleScreenEndsAtOnce) {
    EXPECT_EQ(Run(Launch_Click() + "30 quit\n"), 0) << err_;
}

TEST_F(CaptureRunTest, TypedPInEitherCaseSavesNumberedCaptures) {
    ASSERT_EQ(Run(Launch_Click() + "20 type p\n40 type P\n60 quit\n"), 0) << err_;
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

    ASSERT_EQ(Run(Launch_Click() + "20 type p\n40 type k\n60 quit\n", (app / "quendrith").string()), 0) << err_;
    EXPECT_TRUE(fs::exists(Saves() / "oqx_screen0.png"));
    EXPECT_FALSE(fs::exists(Saves() / "oqx_screen1.png"));  // "p" took none
}

}  // namespace
