// Tests that read the built sample world: its data folders, with the working folder (and the
// "mods" folder) in a test's own folder, and the folders of before put back afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "core/program_state.h"
#include "core/system.h"

class SampleWorldFolders {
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
    // The folders as they were when this was made.
    void Restore() const {
        MAPpath = saved_[0];
        GFXpath = saved_[1];
        SNDpath = saved_[2];
        MODpath = saved_[3];
        DATpath = saved_[4];
    }

private:
    std::string saved_[5] = {MAPpath, GFXpath, SNDpath, MODpath, DATpath};
};
