// The real program driven by scripted runs (on the title screen): screenshots, dumps, quitting, a stuck run, a bad
// script, a recorded run and a missing files folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "platform/run_script.h"
#include "support/new_game_route.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class ScriptedRunTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>("quendrith_run");
        dir_ = folder_->path();
    }
    void TearDown() override { folder_.reset(); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Runs the program in the test's folder with no display, with the given environment; the
    // saved-games folder lies in the test's folder too.
    RunResult Run(const std::string& env, const std::string& program = QUENDRITH_BINARY_DIR "/quendrith") {
        const std::string cmd = "cd '" + dir_.string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QUENDRITH_WINDOW XDG_DATA_HOME='" +
                                dir_.string() + "/userdata' " + env + " '" + program + "' >out.txt 2>err.txt";
        const int raw = std::system(cmd.c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.err = Read("err.txt");
        return r;
    }

    std::unique_ptr<TempFolder> folder_;
    fs::path dir_;
};

TEST_F(ScriptedRunTest, ShotDumpAndQuitEndCleanly) {
    Write("s.txt", "# the launcher, then the title screen\n" + Launch_Click() +
                       "10 move 300 400\n60 shot a.png\n61 seed 4242\n61 dump d.txt\n62 quit\n");
    const RunResult r = Run("QUENDRITH_SCRIPT=s.txt");
    ASSERT_EQ(r.status, 0) << r.err;

    std::string error;
    auto shot = plat::LoadPixmapPNG((dir_ / "a.png").string(), &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->Width(), 1024);
    EXPECT_EQ(shot->Height(), 768);
    // Something was drawn: not every pixel is the background.
    bool varied = false;
    const uint32_t first = shot->ReadPixel(0, 0);
    for (int y = 0; y < 768 && !varied; y += 7)
        for (int x = 0; x < 1024 && !varied; x += 7) varied = shot->ReadPixel(x, y) != first;
    EXPECT_TRUE(varied);

    const std::string dump = Read("d.txt");
    EXPECT_NE(dump.find("frame 61\n"), std::string::npos) << dump;
    // The virtual clock: 60 frames a second from 100000 ms, plus the launcher's pauses (5 ms after
    // each of its two frames, 300 ms after the launch click) and the two waits of 100 ms while
    // start-up empties the working folder.
    EXPECT_NE(dump.find("clock 101510\n"), std::string::npos) << dump;
    // The game's own lines: still on the title screen.
    for (const char* line : {"\nscreen title\n", "\nzone -\n", "\nplayer -\n", "\ngame_clock ", "\nstage "})
        EXPECT_NE(dump.find(line), std::string::npos) << line << " in\n" << dump;
    // The seed of the same frame, put before the dump, set the generator the dump reads.
    EXPECT_NE(dump.find("\nrnd 4242\n"), std::string::npos) << dump;
}

// A normal run without a display ends at once, saying why and how to run without one, whether
// the video system cannot start (the driver forced to one that does not exist) or SDL would fall
// back on its own to a driver that shows nothing.
TEST_F(ScriptedRunTest, NoDisplayEndsAtOnceWithAClearMessage) {
    for (const char* env : {"SDL_VIDEODRIVER=none", "SDL_VIDEODRIVER="}) {
        // "timeout" only guards the test against a machine where a window would open after all.
        const RunResult r = Run(std::string(env) + " timeout 120");
        EXPECT_EQ(r.status, 1) << env << ": " << r.err;
        // The launcher opens the first window: the message begins with it, as the README says.
        EXPECT_NE(r.err.find("The launcher window cannot open: no display: "), std::string::npos)
            << env << ": " << r.err;
        EXPECT_NE(r.err.find("QUENDRITH_SCRIPT"), std::string::npos) << env << ": " << r.err;
    }
}

// A shot or dump that cannot be written ends the run at once with status 4 and the reason; no
// file, whole or partial, is left under the name.
TEST_F(ScriptedRunTest, OutputThatCannotBeWrittenEndsTheRunWithStatus4) {
    fs::create_directory(dir_ / "taken");
    struct Case {
        const char* line;
        const char* name;
        const char* said;
    };
    const Case cases[] = {
        {"30 shot missing/a.png", "missing/a.png", "could not write the screenshot"},
        {"30 dump missing/d.txt", "missing/d.txt", "could not write the dump"},
        {"30 shot taken", "taken", "could not write the screenshot"},
    };
    for (const Case& c : cases) {
        // The script would run on: the failed output stops it.
        Write("s.txt", std::string(c.line) + "\n31 dump after.txt\n32 quit\n");
        const RunResult r = Run("QUENDRITH_SCRIPT=s.txt");
        EXPECT_EQ(r.status, 4) << c.line << ": " << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.line << ": " << r.err;
        EXPECT_NE(r.err.find((dir_ / c.name).string()), std::string::npos) << c.line << ": " << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "after.txt")) << c.line;
        EXPECT_FALSE(fs::exists(dir_ / (std::string(c.name) + ".part"))) << c.line;
    }
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
}

TEST_F(ScriptedRunTest, AScriptMayStartWithAByteOrderMark) {
    Write("s.txt",
          "\xEF\xBB\xBF"
          "10 dump d.txt\n11 quit\n");
    const RunResult r = Run("QUENDRITH_SCRIPT=s.txt");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(Read("d.txt").find("frame 10\n"), std::string::npos);
}

// The record file is refused when it is the script or a file that is not a recording, and both
// stay as they were; an earlier recording is replaced, only when the run ends.
TEST_F(ScriptedRunTest, RecordFileIsNeverTheScriptNorAnotherFile) {
    const std::string script = "3 move 200 150\n12 quit\n";
    const std::string notes = "my notes\n3 move 1 1\n";
    const std::string earlier = "# Quendrith recorded run\n0 move 5 5\n";
    fs::create_directory(dir_ / "folder");
    struct Case {
        const char* record;
        int status;
        const char* said;
    };
    const Case cases[] = {
        {"s.txt", 1, "it is the script being played"},
        {"./sub/../s.txt", 1, "it is the script being played"},
        {"link.txt", 1, "it is the script being played"},
        {"notes.txt", 1, "is not a recording"},
        {"folder", 1, "it is not a file"},
        {"earlier.txt", 0, ""},
        {"new.txt", 0, ""},
    };
    fs::create_directory(dir_ / "sub");
    for (const Case& c : cases) {
        Write("s.txt", script);
        Write("notes.txt", notes);
        Write("earlier.txt", earlier);
        fs::remove(dir_ / "link.txt");
        fs::create_symlink("s.txt", dir_ / "link.txt");
        const RunResult r = Run(std::string("QUENDRITH_SCRIPT=s.txt QUENDRITH_RECORD=") + c.record);
        EXPECT_EQ(r.status, c.status) << c.record << ": " << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.record << ": " << r.err;
        EXPECT_EQ(Read("s.txt"), script) << c.record;
        EXPECT_EQ(Read("notes.txt"), notes) << c.record;
        EXPECT_FALSE(fs::exists(dir_ / (std::string(c.record) + ".part"))) << c.record;
        if (c.status == 0) {
            const std::string rec = Read(c.record);
            EXPECT_EQ(rec.rfind("# Quendrith recorded run\n", 0), 0u) << rec;
            EXPECT_NE(rec.find("3 move 200 150\n"), std::string::npos) << rec;
            EXPECT_EQ(rec.find("0 move 5 5"), std::string::npos) << rec;
        }
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
}

// A start that fails before its first frame (here: no display) recorded nothing: an earlier
// recording stays as it was and no new file is left behind.
TEST_F(ScriptedRunTest, AFailedStartLeavesTheEarlierRecording) {
    const std::string earlier = "# Quendrith recorded run\n0 move 5 5\n";
    for (const char* record : {"earlier.txt", "new.txt"}) {
        Write("earlier.txt", earlier);
        const RunResult r = Run(std::string("SDL_VIDEODRIVER=none QUENDRITH_RECORD=") + record + " timeout 120");
        EXPECT_EQ(r.status, 1) << record << ": " << r.err;
        EXPECT_EQ(Read("earlier.txt"), earlier) << record;
        EXPECT_FALSE(fs::exists(dir_ / "new.txt")) << record;
        EXPECT_FALSE(fs::exists(dir_ / (std::string(record) + ".part"))) << record;
    }
}

// The part files of a recording, a shot and a dump are made afresh: a link or a file already
// under such a name is never written through (it stays, and the run stops naming it). No shot or
// dump may replace the script being played, through a link or not.
TEST_F(ScriptedRunTest, OutputNeverGoesThroughAnotherFile) {
    const std::string notes = "my notes\n";
    struct Case {
        const char* env;
        const char* script;
        const char* leftover;  // a link to notes.txt under this name ("" none)
        int status;
        const char* said;
    };
    const Case cases[] = {
        {"QUENDRITH_RECORD=rec.txt", "12 quit\n", "rec.txt.part", 1, "rec.txt.part is already there"},
        {"", "10 dump d.txt\n12 quit\n", "d.txt.part", 4, "d.txt.part is already there"},
        {"", "10 shot a.png\n12 quit\n", "a.png.part", 4, "a.png.part is already there"},
        {"", "10 dump s.txt\n12 quit\n", "", 1, "line 1: \"s.txt\" is the script being played"},
        {"", "10 move 1 1\n11 shot link.txt\n12 quit\n", "", 1, "line 2: \"link.txt\" is the script being played"},
    };
    for (const Case& c : cases) {
        for (const char* name : {"rec.txt.part", "d.txt.part", "a.png.part", "link.txt"}) fs::remove(dir_ / name);
        Write("s.txt", c.script);
        Write("notes.txt", notes);
        fs::create_symlink("s.txt", dir_ / "link.txt");
        if (*c.leftover) fs::create_symlink("notes.txt", dir_ / c.leftover);
        const RunResult r = Run(std::string("QUENDRITH_SCRIPT=s.txt ") + c.env);
        EXPECT_EQ(r.status, c.status) << c.script << ": " << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.script << ": " << r.err;
        EXPECT_EQ(Read("s.txt"), c.script);
        EXPECT_EQ(Read("notes.txt"), notes) << c.script;
        if (*c.leftover) {
            EXPECT_TRUE(fs::is_symlink(dir_ / c.leftover)) << c.script;
        }
        EXPECT_FALSE(fs::exists(dir_ / "rec.txt")) << c.script;
    }
}

// A file-size limit makes a write fail like a full disk, reported, instead of ending the program
// with a signal and no word.
TEST_F(ScriptedRunTest, AFileSizeLimitIsAWriteThatFails) {
    Write("limited.sh", "#!/bin/sh\nulimit -f 1\nexec '" QUENDRITH_BINARY_DIR "/quendrith'\n");
    fs::permissions(dir_ / "limited.sh", fs::perms::owner_all);
    Write("s.txt", "30 shot a.png\n31 quit\n");
    const RunResult r = Run("QUENDRITH_SCRIPT=s.txt", (dir_ / "limited.sh").string());
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("could not write the screenshot"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "a.png"));
    EXPECT_FALSE(fs::exists(dir_ / "a.png.part"));
}

TEST_F(ScriptedRunTest, RunsRepeatToTheBit) {
    Write("s.txt", "5 move 100 100\n20 buttondown 1\n21 buttonup 1\n30 shot a.png\n31 quit\n");
    ASSERT_EQ(Run("QUENDRITH_SCRIPT=s.txt").status, 0);
    const std::string once = Read("a.png");
    ASSERT_EQ(Run("QUENDRITH_SCRIPT=s.txt").status, 0);
    EXPECT_FALSE(once.empty());
    EXPECT_EQ(Read("a.png"), once);
}

TEST_F(ScriptedRunTest, AStuckRunEndsWithAMessage) {
    // The script ends without quitting; the program must not hang.
    Write("s.txt", "0 move 1 1\n");
    const RunResult r = Run("QUENDRITH_SCRIPT=s.txt");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("still running 60 seconds later"), std::string::npos) << r.err;
}

TEST_F(ScriptedRunTest, BadOrMissingScriptIsAClearError) {
    Write("bad.txt", "0 move 1 1\n5 jump 3\n");
    RunResult r = Run("QUENDRITH_SCRIPT=bad.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;

    r = Run("QUENDRITH_SCRIPT=nothing.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("nothing.txt"), std::string::npos) << r.err;
}

TEST_F(ScriptedRunTest, RecordedInputReplaysAsTheSameScript) {
    const std::string input =
        "3 move 200 150\n4 keydown 65\n6 keyup 65\n7 type hello world\\b\n8 buttondown 2\n"
        "9 buttonup 2\n10 wheel -2\n12 quit\n";
    Write("s.txt", input);
    const RunResult r = Run("QUENDRITH_SCRIPT=s.txt QUENDRITH_RECORD=rec.txt");
    ASSERT_EQ(r.status, 0) << r.err;

    std::vector<plat::RunEvent> want, got;
    std::string error;
    ASSERT_TRUE(plat::ParseRunScript(input, want, error)) << error;
    ASSERT_TRUE(plat::ParseRunScript(Read("rec.txt"), got, error)) << error;
    // Typed text is recorded a character at a time; join it back for the comparison.
    std::vector<plat::RunEvent> joined;
    for (const auto& e : got) {
        if (e.kind == plat::RunCommand::Type && !joined.empty() && joined.back().kind == plat::RunCommand::Type &&
            joined.back().frame == e.frame)
            joined.back().text += e.text;
        else
            joined.push_back(e);
    }
    ASSERT_EQ(joined.size(), want.size()) << Read("rec.txt");
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(plat::SameRunEvent(joined[i], want[i])) << plat::FormatRunEvent(joined[i]);
}

TEST_F(ScriptedRunTest, MissingFilesFolderStopsWithTheNotice) {
    // The program beside no files folder.
    fs::copy_file(QUENDRITH_BINARY_DIR "/quendrith", dir_ / "quendrith");
    Write("s.txt", "10 quit\n");
    const RunResult r = Run("QUENDRITH_SCRIPT=s.txt", (dir_ / "quendrith").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("[MacOS] ERROR 003: Missing core files."), std::string::npos) << r.err;
}

}  // namespace
