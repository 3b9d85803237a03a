// Runs the real program headless in a test's own folder with a script (the scripted runs of the
// integration tests): its exit status, standard error and the files it writes there.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/pixmap.h"
#include "support/temp_folder.h"

// A run of a program: its exit status (-1 when it did not end by itself) and its standard error.
struct RunResult {
    int status = -1;
    std::string err;
};

class ProgramRun : public testing::Test {
protected:
    explicit ProgramRun(std::string folder = "quendrith_capture") : folder_name_(std::move(folder)) {}
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>(folder_name_);
        dir_ = folder_->path();
        std::filesystem::create_directories(dir_ / "userdata");
    }
    void TearDown() override { folder_.reset(); }

    void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The "key value" lines of a state dump the run wrote (a key written twice keeps its last value).
    std::map<std::string, std::string> Dump(const std::string& name) {
        std::map<std::string, std::string> out;
        std::istringstream in(Read(name));
        std::string line;
        while (std::getline(in, line)) {
            const auto blank = line.find(' ');
            if (blank != std::string::npos) out[line.substr(0, blank)] = line.substr(blank + 1);
        }
        return out;
    }
    // A screenshot the run wrote, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
    std::shared_ptr<plat::Pixmap> Shot(const std::string& name) {
        const char* keep = std::getenv("QUENDRITH_KEEP_SHOTS");
        if (keep && *keep)
            std::filesystem::copy_file(dir_ / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return plat::LoadPixmapPNG((dir_ / name).string());
    }
    // The red, green and blue of one pixel of a shot.
    static void Channels(const plat::Pixmap& p, int x, int y, int& r, int& g, int& b) {
        const uint32_t c = p.ReadPixel(x, y);
        r = (c >> 16) & 255;
        g = (c >> 8) & 255;
        b = c & 255;
    }

    // The saved-games folder the game makes in its per-user data folder.
    std::filesystem::path Saves() const { return dir_ / "userdata" / "Tarnwick Games" / "Quendrith Saved Games"; }

    // Runs the program headless with the script; returns its exit status (stderr in err_).
    int Run(const std::string& script, const std::string& program = QUENDRITH_BINARY_DIR "/quendrith") {
        Write(dir_ / "s.txt", script);
        const std::string cmd = "cd '" + dir_.string() + "' && env -u DISPLAY -u QUENDRITH_WINDOW XDG_DATA_HOME='" +
                                (dir_ / "userdata").string() + "' QUENDRITH_SCRIPT=s.txt " + extra_env_ + " '" +
                                program + "' >out.txt 2>err.txt";
        const int raw = std::system(cmd.c_str());
        err_ = Read("err.txt");
        if (!allow_missing_sounds_) {
            EXPECT_EQ(Missing_Sound_Lines(err_), "") << "the run played sounds the sample world lacks";
        }
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // The lines of standard error that tell of a sound that could not be loaded.
    static std::string Missing_Sound_Lines(const std::string& err) {
        std::istringstream in(err);
        std::string line, found;
        while (std::getline(in, line))
            if (line.rfind("missing sound: ", 0) == 0) found += line + "\n";
        return found;
    }

    std::string folder_name_;
    std::unique_ptr<TempFolder> folder_;
    std::filesystem::path dir_;
    std::string err_;
    // A run may play sounds its world lacks only when a test says so (every run of the sample
    // world must find every sound it plays).
    bool allow_missing_sounds_ = false;
    // More "NAME=value" settings of the program's environment, blank-separated (none by default).
    std::string extra_env_;
};
