// The recorded play-throughs of the sample world's adventure, replayed on the real program: each
// play-through's input recorded from its route.txt, itself made from route.src (its
// recording.txt), played again with the route's checkpoints, each a state dump and a shot. Every
// checkpoint's dump must hold the lines of its expected dump (its expected/): where the hero is,
// how he fares, what he carries, the quests and the clocks. Nothing may be written on standard
// error and no log line may name a file that could not be found. The first play-through
// (tests/playthrough) walks the road of the first quests; the second (tests/playthrough_premade) starts
// with the intro and goes where the first does not. A play-through's "env" file holds NAME=value
// settings its program runs with, one a line (the second's plays the intro).
//
// The checkpoints are pinned: each sets the game's generator back to the state it had when the
// route was made (route.src's "checkpoint <name> <state>"; tools/playthrough/pin.sh writes the
// states), so a change that alters the random draws of one stretch of the adventure leaves the
// stretches after its next checkpoint to play as before, and the route needs mending only there.
//
// A change that alters the game on purpose remakes the recording and the expected dumps with
// tools/playthrough/remake.sh (this test run with QUENDRITH_PLAYTHROUGH_REMAKE=1); they are never
// edited by hand. The shots stay in the test's folder, copied for a reviewer when
// QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/playthrough_folder.h"
#include "support/program_run.h"

namespace fs = std::filesystem;

namespace {

using playthrough::Compared_Lines;
using playthrough::Lines;
using playthrough::Read_File;
using playthrough::Replay_Script;
using playthrough::TCheckpoint;

// Words of a line that tells of a file the game looked for and could not read.
const char* const kMissingFileWords[] = {"missing",        "not found",   "cannot be loaded",
                                         "cannot be read", "Cannot load", "could not be found"};

bool Names_Missing_File(const std::string& line) {
    for (const char* word : kMissingFileWords)
        if (line.find(word) != std::string::npos) return true;
    return false;
}

class PlayThrough : public ProgramRun {
protected:
    explicit PlayThrough(const std::string& folder = "playthrough")
        : ProgramRun("quendrith_" + folder), folder_(fs::path(QUENDRITH_SOURCE_DIR) / "tests" / folder) {
        // The play-through's own settings of the program's environment.
        for (const std::string& setting : playthrough::Settings(folder_)) env_ += " " + setting;
    }

    // Plays the route itself while recording; the recording and the compared lines of each
    // checkpoint's dump replace the checked-in ones.
    void Remake(const std::string& route, const std::vector<TCheckpoint>& checkpoints) {
        extra_env_ = "QUENDRITH_RECORD=recording.txt" + env_;
        ASSERT_EQ(Run(route), 0) << err_;
        const fs::path expected = folder_ / "expected";
        fs::remove_all(expected);
        fs::create_directories(expected);
        fs::copy_file(dir_ / "recording.txt", folder_ / "recording.txt", fs::copy_options::overwrite_existing);
        for (const TCheckpoint& c : checkpoints) {
            if (c.command == "dump")
                Write(expected / c.file, Compared_Lines(Read(c.file)));
            else if (c.command == "shot")
                Shot(c.file);
        }
    }

    // Replays the recording to every checkpoint (or remakes it, with QUENDRITH_PLAYTHROUGH_REMAKE=1).
    void Replay() {
        const std::string route = Read_File(folder_ / "route.txt");
        const auto checkpoints = playthrough::Checkpoints(route);
        ASSERT_FALSE(checkpoints.empty()) << "no checkpoint in route.txt";
        const char* remake = std::getenv("QUENDRITH_PLAYTHROUGH_REMAKE");
        if (remake && std::string(remake) == "1") {
            Remake(route, checkpoints);
            return;
        }

        // The recording with the route's checkpoints put back in.
        const std::string recording = Read_File(folder_ / "recording.txt");
        ASSERT_EQ(recording.rfind("# Quendrith recorded run", 0), 0u) << "recording.txt is not a recording";
        extra_env_ = env_;
        ASSERT_EQ(Run(Replay_Script(recording, checkpoints)), 0) << err_;

        // The one line a clean run writes there: which settings file beside the program it read.
        const std::string settings_notice = "Settings read from " QUENDRITH_BINARY_DIR "/general.cfg";
        for (const std::string& line : Lines(err_))
            if (line != settings_notice) ADD_FAILURE() << "standard error: " << line;
        for (const TCheckpoint& c : checkpoints) {
            SCOPED_TRACE(c.line);
            if (c.command == "seed") continue;
            if (c.command == "shot") {
                EXPECT_TRUE(fs::exists(dir_ / c.file));
                if (fs::exists(dir_ / c.file)) Shot(c.file);
                continue;
            }
            const std::string dump = Read(c.file);
            EXPECT_EQ(Compared_Lines(dump), Read_File(folder_ / "expected" / c.file));
            for (const std::string& line : Lines(dump)) {
                if (line.rfind("log ", 0) == 0) {
                    EXPECT_FALSE(Names_Missing_File(line)) << line;
                }
            }
        }
    }

    fs::path folder_;  // the play-through's files
    std::string env_;  // its settings, each after a blank
};

TEST_F(PlayThrough, TheRecordedAdventureReplaysToEveryCheckpoint) {
    Replay();
}

class PlayThroughPremade : public PlayThrough {
protected:
    PlayThroughPremade() : PlayThrough("playthrough_premade") {}
};

TEST_F(PlayThroughPremade, TheSecondAdventureReplaysToEveryCheckpoint) {
    Replay();
}

}  // namespace
