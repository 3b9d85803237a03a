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

std::string Config_Save_Folder(const std::string& value) {
    // "default" in any case keeps the default folder, as every other value is read lower-case.
    if (value.empty() || Lower(value) == "default" || !Folder_Opens(value)) return {};
    const std::string folder = plat::CanonicalPath(plat::ResolvePath(value));
    if (folder.empty() || plat::FileType(folder) != plat::FILETYPE_DIR) return {};
    // The game empties folders below the saved-games folder; never let that be the whole disk
    // or the player's home.
    if (folder == "/" || folder == Home_Folder()) {
        std::fprintf(stderr,
                     "Refused saved-games folder \"%s\" in general.cfg (the root or home folder "
                     "itself); using the default folder\n",
                     value.c_str());
        return {};
    }
    std::string path = folder;
    if (path.back() != '/') path += '/';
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

    if (lower.find("language=") != std::string::npos)
        Language = Remove_Key(lower, lower, "language=");

    if (lower.find("savedgamepath=") != std::string::npos) {
        // The folder keeps the case it was written in: file systems here tell the two apart.
        const std::string folder = Config_Save_Folder(Remove_Key(line, lower, "savedgamepath="));
        if (!folder.empty()) sys.SavePath = folder;
    }
}

bool Read_General_Config(TSystem& sys, const std::string& path) {
    std::unique_ptr<plat::Stream> file = plat::ReadFile(path);
    if (!file) return false;
    Read_General_Config(sys, *file);
    file->Close();
    return true;
}

void Read_General_Config(TSystem& sys, plat::Stream& in) {
    while (!in.Eof()) Apply_Config_Line(sys, in.ReadLine());
}

void Make_Save_Folders(const std::string& save_path) {
    if (!Folder_Opens(save_path) && !plat::CreateDir(save_path, true))
        Fatal("Error 003: Unable to create Saved Games directory in " + save_path);

    for (int32_t n = 1; n <= 20; ++n) {
        const std::string slot = save_path + "slot" + std::to_string(n);
        if (!Folder_Opens(slot) && !plat::CreateDir(slot, true))
            Fatal("Error 002: Unable to create Saved Games SLOT" + std::to_string(n) + " directory.");
    }

    const std::string tmp = save_path + "tmp";
    if (!Folder_Opens(tmp) && !plat::CreateDir(tmp)) {
        plat::Delay(300);
        if (!plat::CreateDir(tmp)) Fatal("Error 001: Cannot Create TMP directory in " + save_path);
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
