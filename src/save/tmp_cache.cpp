#include "save/tmp_cache.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/fatal.h"
#include "core/system.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "platform/timers.h"

namespace {

// Left in a saved-games folder once the game has made its working folder there. The folder is
// chosen in general.cfg and may be any folder of the player's: "tmp" inside it is emptied only
// when it is known to be the game's.
constexpr const char* kOwnMark = ".quendrith-saves";

bool Zone_File_Name(const std::string& name) {
    for (const char* ext : {".map", ".ent", ".fir", ".opq", ".part"}) {
        const std::string e(ext);
        if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0)
            return true;
    }
    return false;
}

// True when everything below `folder` is a folder or a file of the game's zones: a working
// folder left by a run of the game before the saved-games folder carried the mark.
bool Holds_Only_Zone_Files(const std::string& folder) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        if (!it->is_regular_file(ec) || !Zone_File_Name(it->path().filename().string())) return false;
    }
    return !ec;
}

}  // namespace

int32_t Clear_TMP_Cache() {
    const std::string& base = Sys.SavePath;
    // An empty saved-games folder would make "tmp" a name relative to wherever the program runs.
    if (base.empty() || base.back() != '/' || plat::FileType(base) != plat::FILETYPE_DIR)
        Fatal("ERROR 101: couldn't initialize cache directory.");
    const std::string tmp = base + "tmp";
    const std::string mark = base + kOwnMark;
    const bool ours = plat::FileType(mark) == plat::FILETYPE_FILE ||
                      plat::FileType(tmp) == plat::FILETYPE_NONE || Holds_Only_Zone_Files(tmp);
    if (!ours)
        Fatal("ERROR 101: couldn't initialize cache directory.\n" + tmp +
              " holds files the game did not make; choose another saved-games folder "
              "(\"savedgamepath=\" in general.cfg).");
    if (!plat::DeleteDir(tmp, true)) Fatal("ERROR 101: couldn't initialize cache directory.");
    plat::Delay(100);
    if (!plat::CreateDir(tmp)) Fatal("ERROR 102: couldn't initialize cache directory.");
    if (plat::FileType(mark) == plat::FILETYPE_NONE) {
        if (auto s = plat::WriteFile(mark)) {
            s->WriteLine("The saved games of Orvelian Quendrith; the game empties \"tmp\" here.");
            s->Close();
        }
    }
    plat::Delay(100);
    return 0;
}
