#include "save/tmp_cache.h"

#include <string>

#include "core/fatal.h"
#include "core/system.h"
#include "platform/files.h"
#include "platform/timers.h"

int32_t Clear_TMP_Cache() {
    const std::string& base = Sys.SavePath;
    // An empty saved-games folder would make "tmp" a name relative to wherever the program runs.
    if (base.empty() || base.back() != '/' || plat::FileType(base) != plat::FILETYPE_DIR)
        Fatal("ERROR 101: couldn't initialize cache directory.");
    const std::string tmp = base + "tmp";
    if (!plat::DeleteDir(tmp, true)) Fatal("ERROR 101: couldn't initialize cache directory.");
    plat::Delay(100);
    if (!plat::CreateDir(tmp)) Fatal("ERROR 102: couldn't initialize cache directory.");
    plat::Delay(100);
    return 0;
}
