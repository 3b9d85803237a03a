#include "save/tmp_cache.h"

#include <string>

#include "core/config_file.h"
#include "core/fatal.h"
#include "core/system.h"
#include "platform/files.h"
#include "platform/timers.h"
#include "save/save_slots.h"

namespace {

// What the saved-games mark says, for a player who finds it.
constexpr const char* kOwnMarkText = "The saved games of Orvelian Quendrith; the game empties \"tmp\" here.\r\n";

}  // namespace

int32_t Clear_TMP_Cache() {
    const std::string& base = Sys.SavePath;
    // An empty saved-games folder would make "tmp" a name relative to wherever the program runs.
    if (base.empty() || base.back() != '/' || plat::FileType(base) != plat::FILETYPE_DIR)
        Fatal("ERROR 101: couldn't initialize cache directory.",
              "The saved-games folder \"" + base + "\" is not a folder");
    const std::string tmp = base + "tmp";
    const std::string mark = base + SAVE_FOLDER_MARK;
    // The game's own default folder is always its own; any other is the game's once marked, or
    // while its "tmp" is still empty (the game has just made it).
    const bool ours = plat::FileType(mark) == plat::FILETYPE_FILE || base == Default_Save_Path() ||
                      plat::FileType(tmp) == plat::FILETYPE_NONE || Empty_Folder(tmp);
    if (!ours)
        Fatal("ERROR 101: couldn't initialize cache directory.\n" + tmp +
              " holds files the game did not make; choose another saved-games folder "
              "(\"savedgamepath=\" in general.cfg).");
    std::string why;
    if (!plat::DeleteDir(tmp, true, &why))
        Fatal("ERROR 101: couldn't initialize cache directory.", "Cannot empty the folder " + tmp + ": " + why);
    plat::Delay(100);
    if (!plat::CreateDir(tmp, false, &why))
        Fatal("ERROR 102: couldn't initialize cache directory.", "Cannot make the folder " + tmp + ": " + why);
    // Written whole or not at all: an empty mark would tell nothing of whose folder this is. A
    // mark that cannot be written only means the next start asks again.
    if (plat::FileType(mark) == plat::FILETYPE_NONE) plat::WriteFileWhole(mark, kOwnMarkText);
    plat::Delay(100);
    return 0;
}
