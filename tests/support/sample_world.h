// Tests that read the built sample world: its data folders, with the working folder (and the
// "mods" folder) in a test's own folder, and the folders of before put back afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "core/program_state.h"
#include "core/system.h"

// The data folders and the saved-games folder as they were when this was made, put back when it
// goes (or at Restore): a test that points them elsewhere leaves them as it found them.
class SavedFolders {
public:
    SavedFolders() = default;
    SavedFolders(const SavedFolders&) = delete;
    SavedFolders& operator=(const SavedFolders&) = delete;
    ~SavedFolders() { Restore(); }

    void Restore() const {
        MAPpath = saved_[0];
        GFXpath = saved_[1];
        SNDpath = saved_[2];
        MODpath = saved_[3];
        DATpath = saved_[4];
        MUSpath = saved_[5];
        Sys.SavePath = saved_[6];
    }

private:
    std::string saved_[7] = {MAPpath, GFXpath, SNDpath, MODpath, DATpath, MUSpath, Sys.SavePath};
};

class SampleWorldFolders : public SavedFolders {
public:
    // Points the folders at the sample world and the working folder at `work` (made with its
    // "tmp" folder).
    void Use(const std::filesystem::path& work) {
        std::filesystem::create_directories(work / "tmp");
        Sys.SavePath = work.string() + "/";
        const std::string files = std::string(QUENDRITH_FILES_DIR) + "/";
        MAPpath = files + "maps/";
        GFXpath = files + "gfx/";
        SNDpath = files + "sound/";
        DATpath = files + "data/";
        MODpath = work.string() + "/mods/";
    }
};
