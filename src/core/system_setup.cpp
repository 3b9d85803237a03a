// The system set-up: timers, saved-games folder, view bounds, options, key bindings, the player's
// "general.cfg", the saved-games folders and the random seed.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/config_file.h"
#include "core/fatal.h"
#include "core/random.h"
#include "core/system.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "platform/timers.h"
#include "resources/tw_framework.h"

std::string Language;

void Reset_Config_Globals() {
    Language.clear();
}

namespace {

// One key binding of "general.cfg". Character-code keys hold the typed character compared with
// Sys.KeyPress; walking keys hold a key code tested with the key-down query.
struct KeyBinding {
    int32_t TSystem::*field;
    const char* key;
    int32_t standard;
    bool walking;
};

// In the order the file's keys are applied to a line.
constexpr KeyBinding KEY_BINDINGS[] = {
    {&TSystem::Key_Inventory, "inventory=", 105, false},
    {&TSystem::Key_Stats, "stats=", 115, false},
    {&TSystem::Key_Equip, "equip=", 101, false},
    {&TSystem::Key_SpellBook, "spellbook=", 109, false},
    {&TSystem::Key_QuestJournal, "questjournal=", 113, false},
    {&TSystem::Key_Camp, "camp=", 99, false},
    {&TSystem::Key_Torch, "torch=", 116, false},
    {&TSystem::Key_WalkLock, "walklock=", 119, false},
    {&TSystem::Key_OpenAll, "openall=", 120, false},
    {&TSystem::Key_ScreenCap, "screencap=", 112, false},
    {&TSystem::Key_Alchemy, "alchemy=", 97, false},
    {&TSystem::Key_CombatMode, "combatmode=", 13, false},
    {&TSystem::Key_GetAll, "getall=", 103, false},
    {&TSystem::Key_PassTurn, "passturn=", 32, false},
    {&TSystem::Key_Layout1, "selectlayout1=", 107, false},
    {&TSystem::Key_Layout2, "selectlayout2=", 108, false},
    {&TSystem::Key_Gamestats, "gamestats=", 122, false},
    {&TSystem::Key_WalkN, "walk_n=", 104, true},
    {&TSystem::Key_WalkE, "walk_e=", 102, true},
    {&TSystem::Key_WalkS, "walk_s=", 98, true},
    {&TSystem::Key_WalkW, "walk_w=", 100, true},
    {&TSystem::Key_WalkNE, "walk_ne=", 105, true},
    {&TSystem::Key_WalkSE, "walk_se=", 99, true},
    {&TSystem::Key_WalkSW, "walk_sw=", 97, true},
    {&TSystem::Key_WalkNW, "walk_nw=", 103, true},
};

constexpr const char* OPTION_CAPTIONS[SYS_NUMBER_OF_OPTIONS + 1] = {
    "",
    "[Volume] Sound Effects",
    "[Volume] Music",
    "[Volume] Atmosphere",
    "[Volume] Footsteps",
    "Combat music during battles?",
    "Graphics Detail Level",
    "Tactical Grid always on?",
    "Show Compass Directions",
    "Show Day/Night Phase",
    "Brightness Booster",
    "Show message if Challenge failed?",
};
constexpr int32_t OPTION_DEFAULTS[SYS_NUMBER_OF_OPTIONS + 1] = {0, 80, 30, 70, 30, 1, 0, 0, 0, 1, 0, 0};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// Whether the key stands in the (lower-case) line. "stats=" is also the end of "gamestats=", and
// only counts where it stands on its own.
bool Names_Key(const std::string& lower, std::string_view key) {
    if (key != "stats=") return lower.find(key) != std::string::npos;
    for (size_t at = lower.find(key); at != std::string::npos; at = lower.find(key, at + 1))
        if (at < 4 || lower.compare(at - 4, 4, "game") != 0) return true;
    return false;
}

// `text` with every occurrence of the key in `lower` (the same line in lower case, byte for byte)
// cut out, scanning from left to right.
std::string Remove_Key(const std::string& text, const std::string& lower, std::string_view key) {
    std::string out;
    size_t from = 0;
    for (size_t at = lower.find(key); at != std::string::npos; at = lower.find(key, from)) {
        out.append(text, from, at - from);
        from = at + key.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

// The binding a character-code key takes from its value (the text after the line's first "=").
int32_t Character_Code(const std::string& value) {
    if (value == "space") return 32;
    if (value == "enter") return 13;
    if (value == "tab") return 9;
    if (value.empty()) return -1;  // off: no typed key is -1
    return int32_t(static_cast<unsigned char>(value[0]));
}

// The home folder as the system names it, made canonical; empty when unknown.
std::string Home_Folder() {
    const std::string home = plat::HomeDir();
    return home.empty() ? std::string() : plat::CanonicalPath(home);
}

bool Folder_Opens(const std::string& path) {
    return plat::FileType(path) == plat::FILETYPE_DIR;
}

}  // namespace

std::string Default_Save_Path() {
    std::string path = plat::UserDataDir();
    if (path.empty() || path.back() != '/') path += '/';
    path += "Tarnwick Games/Quendrith Saved Games/";
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

void Set_Default_Options(TSystem& sys) {
    for (int32_t n = 1; n <= SYS_NUMBER_OF_OPTIONS; ++n) sys.OptionText[n] = OPTION_CAPTIONS[n];
    for (int32_t n = 1; n <= SYS_NUMBER_OF_OPTIONS; ++n) sys.GameOption[n] = OPTION_DEFAULTS[n];
}

void Set_Default_Keys(TSystem& sys) {
    for (const KeyBinding& b : KEY_BINDINGS) sys.*b.field = b.standard;
}

std::string Save_Folder_Refusal(const plat::FolderAccess& access) {
    if (!access.owned_by_user) return "belongs to another user";
    if (access.others_may_write) return "can be written by every user";
    if (access.group_may_write && !access.group_is_private) return "can be written by the members of its group";
    return {};
}

std::string Config_Save_Folder(const std::string& value, std::string* note) {
    auto refuse = [&](const std::string& why) {
        if (note) *note = why;
        return std::string();
    };
    if (note) note->clear();
    // "default" in any case keeps the default folder, as every other value is read lower-case.
    if (Lower(value) == "default") return {};
    if (value.empty()) return refuse("names no folder");
    // The shell's short form of the home folder means nothing to the game.
    if (value[0] == '~') return refuse("starts with \"~\", which only a shell understands (write the full path)");
    const int32_t type = plat::FileType(value);
    if (type == plat::FILETYPE_NONE) return refuse("names no folder that exists");
    if (type == plat::FILETYPE_FILE) return refuse("is a file, not a folder");
    const std::string folder = plat::CanonicalPath(plat::ResolvePath(value));
    if (folder.empty() || plat::FileType(folder) != plat::FILETYPE_DIR) return refuse("cannot be examined");
    // The game empties folders below the saved-games folder; never let that be the whole disk
    // or the player's home.
    if (folder == "/" || folder == Home_Folder()) return refuse("is the root or home folder itself");
    // Nor a folder that others could change under the game's feet.
    plat::FolderAccess access;
    std::string why;
    if (!plat::GetFolderAccess(folder, access, &why)) return refuse("cannot be examined: " + why);
    if (const std::string refusal = Save_Folder_Refusal(access); !refusal.empty()) return refuse(refusal);
    std::string path = folder;
    if (path.back() != '/') path += '/';
    // Its "tmp" is emptied at every start: only when the game made it (Clear_TMP_Cache).
    bool listed = false;
    const int32_t tmp_type = plat::FileType(path + "tmp");
    if (plat::FileType(path + SAVE_FOLDER_MARK) != plat::FILETYPE_FILE &&
        (tmp_type == plat::FILETYPE_FILE ||
         (tmp_type == plat::FILETYPE_DIR && (!plat::ReadDir(path + "tmp", &listed).empty() || !listed))))
        return refuse("holds a \"tmp\" the game did not make");
    if (value[0] != '/' && note) *note = "is relative: taken from the program's folder";
    return path;
}

void Apply_Config_Line(TSystem& sys, const std::string& line) {
    if (!line.empty() && line[0] == '/') return;
    const std::string lower = Lower(line);

    const size_t equals = lower.find('=');
    for (const KeyBinding& b : KEY_BINDINGS) {
        if (!Names_Key(lower, b.key)) continue;
        if (b.walking)
            sys.*b.field = GetKeyCode(Remove_Key(lower, lower, b.key));
        else
            sys.*b.field = Character_Code(lower.substr(equals + 1));
    }

    if (lower.find("language=") != std::string::npos) Language = Remove_Key(lower, lower, "language=");

    if (lower.find("savedgamepath=") != std::string::npos) {
        // The folder keeps the case it was written in: file systems here tell the two apart.
        const std::string value = Remove_Key(line, lower, "savedgamepath=");
        std::string note;
        const std::string folder = Config_Save_Folder(value, &note);
        if (!folder.empty()) sys.SavePath = folder;
        if (!note.empty())
            std::fprintf(stderr, "general.cfg: savedgamepath \"%s\" %s; using %s\n", value.c_str(), note.c_str(),
                         sys.SavePath.c_str());
    }
}

bool Read_General_Config(TSystem& sys, const std::string& path) {
    // Named in full in every message: the file is looked for beside the program, which is not
    // where the player may think.
    const std::string absolute = plat::AbsolutePath(plat::ResolvePath(path));
    const std::string shown = absolute.empty() ? path : absolute;
    // Optional: a missing file leaves every setting at its default, silently.
    if (plat::FileType(path) == plat::FILETYPE_NONE) return false;
    std::string why;
    std::unique_ptr<plat::Stream> file = plat::ReadFile(path, plat::DataKind::Config, &why);
    if (!file) {
        std::fprintf(stderr, "Cannot read the settings file %s: %s; using the default settings\n", shown.c_str(),
                     why.c_str());
        return false;
    }
    std::fprintf(stderr, "Settings read from %s\n", shown.c_str());
    Read_General_Config(sys, *file);
    if (!file->Close())
        std::fprintf(stderr, "Cannot read the settings file %s to its end; the rest keeps its defaults\n",
                     shown.c_str());
    return true;
}

void Read_General_Config(TSystem& sys, plat::Stream& in) {
    while (!in.Eof()) Apply_Config_Line(sys, in.ReadLine());
}

void Make_Save_Folders(const std::string& save_path) {
    std::string why;
    auto detail = [&](const std::string& folder) { return "Cannot make the folder " + folder + ": " + why; };
    const std::string error_003 = "Error 003: Unable to create Saved Games directory in " + save_path;
    if (!Folder_Opens(save_path) && !plat::CreateDir(save_path, true, &why)) Fatal(error_003, detail(save_path));
    // The default folder, too, must be the player's alone, as a configured one is: the game
    // deletes and replaces folders in it that others could otherwise redirect or read.
    plat::FolderAccess access;
    if (!plat::GetFolderAccess(save_path, access, &why))
        Fatal(error_003, "Cannot examine the folder " + save_path + ": " + why);
    if (const std::string refusal = Save_Folder_Refusal(access); !refusal.empty())
        Fatal(error_003, "The folder " + save_path + " " + refusal +
                             ": the game does not use it (make it yours alone, for example chmod 700, "
                             "or choose another with \"savedgamepath=\" in general.cfg)");

    for (int32_t n = 1; n <= 20; ++n) {
        const std::string slot = save_path + "slot" + std::to_string(n);
        // Something else under a slot's name is the player's, not the game's: that slot alone
        // stays unusable (the slot lists show it so) and the others serve.
        if (plat::TakenByNonFolder(slot)) {
            std::fprintf(stderr, "Saved-game slot %d cannot be used: %s is not a folder\n", n, slot.c_str());
            continue;
        }
        if (!Folder_Opens(slot) && !plat::CreateDir(slot, true, &why))
            Fatal("Error 002: Unable to create Saved Games SLOT" + std::to_string(n) + " directory.", detail(slot));
    }

    const std::string tmp = save_path + "tmp";
    if (!Folder_Opens(tmp) && !plat::CreateDir(tmp)) {
        plat::Delay(300);
        if (!plat::CreateDir(tmp, false, &why))
            Fatal("Error 001: Cannot Create TMP directory in " + save_path, detail(tmp));
    }
}

int32_t TSystem::Init_System() {
    _60hz = std::make_shared<plat::Timer>(60.0);
    _10hz = std::make_shared<plat::Timer>(10.0);

    SavePath = Default_Save_Path();

    // The bounds of "Graphics Detail Level" High.
    RendXmin = -1;
    RendXmax = 16;
    RendYmin = -4;
    RendYmax = 44;

    Set_Default_Options(*this);
    Set_Default_Keys(*this);

    // Optional: without it every default stands.
    Read_General_Config(*this);

    Make_Save_Folders(SavePath);

    SeedRnd(plat::MilliSecs());
    return 0;
}
