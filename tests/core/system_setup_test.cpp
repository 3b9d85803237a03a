#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/fatal.h"
#include "core/random.h"
#include "core/system.h"
#include "platform/files.h"
#include "platform/timers.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Every test runs in a temporary working folder (where "general.cfg" is looked for) with its own
// per-user data folder and home folder, on the virtual clock.
class SystemSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::UseVirtualClock(5000);
        Reset_System_Globals();
        Reset_Config_Globals();
        Reset_Random();
        ASSERT_TRUE(fs::create_directories(folder_ / "work"));
        ASSERT_TRUE(fs::create_directories(folder_ / "data"));
        ASSERT_TRUE(fs::create_directories(folder_ / "home"));
        before_ = fs::current_path();
        fs::current_path(folder_ / "work");
        xdg_.emplace("XDG_DATA_HOME", (folder_ / "data").string());
        home_.emplace("HOME", (folder_ / "home").string());
        plat::ForgetPathIndex();
    }
    void TearDown() override {
        fs::current_path(before_);
        xdg_.reset();
        home_.reset();
        Reset_System_Globals();
        Reset_Config_Globals();
        Reset_Random();
        plat::ForgetPathIndex();
        plat::UseRealClock();
    }

    std::string DefaultSavePath() const {
        return (folder_ / "data").string() + "/Tarnwick Games/Quendrith Saved Games/";
    }
    // The system object as Init_System leaves it before reading the file.
    static TSystem WithDefaults() {
        TSystem sys;
        Set_Default_Options(sys);
        Set_Default_Keys(sys);
        sys.SavePath = "/default/";
        return sys;
    }

    TempFolder folder_{"system_setup"};
    fs::path before_;
    std::optional<ScopedEnv> xdg_;
    std::optional<ScopedEnv> home_;
};

struct KeyField {
    int32_t TSystem::*field;
    const char* key;
    int32_t standard;
};

const std::vector<KeyField> CHARACTER_KEYS = {
    {&TSystem::Key_Inventory, "inventory=", 105},
    {&TSystem::Key_Stats, "stats=", 115},
    {&TSystem::Key_Equip, "equip=", 101},
    {&TSystem::Key_SpellBook, "spellbook=", 109},
    {&TSystem::Key_QuestJournal, "questjournal=", 113},
    {&TSystem::Key_Camp, "camp=", 99},
    {&TSystem::Key_Torch, "torch=", 116},
    {&TSystem::Key_WalkLock, "walklock=", 119},
    {&TSystem::Key_OpenAll, "openall=", 120},
    {&TSystem::Key_ScreenCap, "screencap=", 112},
    {&TSystem::Key_Alchemy, "alchemy=", 97},
    {&TSystem::Key_CombatMode, "combatmode=", 13},
    {&TSystem::Key_GetAll, "getall=", 103},
    {&TSystem::Key_PassTurn, "passturn=", 32},
    {&TSystem::Key_Layout1, "selectlayout1=", 107},
    {&TSystem::Key_Layout2, "selectlayout2=", 108},
    {&TSystem::Key_Gamestats, "gamestats=", 122},
};
const std::vector<KeyField> WALKING_KEYS = {
    {&TSystem::Key_WalkN, "walk_n=", 104},   {&TSystem::Key_WalkE, "walk_e=", 102},
    {&TSystem::Key_WalkS, "walk_s=", 98},    {&TSystem::Key_WalkW, "walk_w=", 100},
    {&TSystem::Key_WalkNE, "walk_ne=", 105}, {&TSystem::Key_WalkSE, "walk_se=", 99},
    {&TSystem::Key_WalkSW, "walk_sw=", 97},  {&TSystem::Key_WalkNW, "walk_nw=", 103},
};

// All 25 bindings, in the file's order.
std::vector<KeyField> AllKeys() {
    std::vector<KeyField> all = CHARACTER_KEYS;
    all.insert(all.end(), WALKING_KEYS.begin(), WALKING_KEYS.end());
    return all;
}

TEST_F(SystemSetupTest, WithoutAFileEveryDefaultStandsAndTheFoldersAreMade) {
    plat::Delay(1234);
    EXPECT_EQ(Sys.Init_System(), 0);

    ASSERT_TRUE(Sys._60hz);
    ASSERT_TRUE(Sys._10hz);
    EXPECT_EQ(Sys._60hz->Hz(), 60.0);
    EXPECT_EQ(Sys._10hz->Hz(), 10.0);
    EXPECT_EQ(RndSeed(), 6234);  // the millisecond clock

    EXPECT_EQ(Sys.SavePath, DefaultSavePath());
    EXPECT_EQ(Sys.RendXmin, -1);
    EXPECT_EQ(Sys.RendXmax, 16);
    EXPECT_EQ(Sys.RendYmin, -4);
    EXPECT_EQ(Sys.RendYmax, 44);

    const char* captions[] = {"",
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
                              "Show message if Challenge failed?"};
    const int32_t defaults[] = {0, 80, 30, 70, 30, 1, 0, 0, 0, 1, 0, 0};
    for (int32_t n = 0; n <= 11; ++n) {
        EXPECT_EQ(Sys.OptionText[n], captions[n]) << n;
        EXPECT_EQ(Sys.GameOption[n], defaults[n]) << n;
    }
    for (const KeyField& k : AllKeys()) EXPECT_EQ(Sys.*k.field, k.standard) << k.key;
    EXPECT_EQ(Language, "");

    EXPECT_TRUE(fs::is_directory(Sys.SavePath));
    for (int n = 1; n <= 20; ++n) EXPECT_TRUE(fs::is_directory(Sys.SavePath + "slot" + std::to_string(n))) << n;
    EXPECT_TRUE(fs::is_directory(Sys.SavePath + "tmp"));
    // Nothing else is made there.
    EXPECT_EQ(std::distance(fs::directory_iterator(Sys.SavePath), fs::directory_iterator()), 21);
}

TEST_F(SystemSetupTest, EveryKeyOfTheFileSetsItsBindingAndNoOther) {
    const std::vector<KeyField> all = AllKeys();
    for (const KeyField& k : all) {
        TSystem sys = WithDefaults();
        const bool walking = std::string(k.key).rfind("walk_", 0) == 0;
        // "x" is 120 as a character; "f5" is key code 116.
        Apply_Config_Line(sys, std::string(k.key) + (walking ? "f5" : "x"));
        EXPECT_EQ(sys.*k.field, walking ? 116 : 120) << k.key;
        for (const KeyField& other : all) {
            if (other.field == k.field) continue;
            EXPECT_EQ(sys.*other.field, other.standard) << k.key << " changed " << other.key;
        }
    }
}

struct LineCase {
    const char* line;
    int32_t TSystem::*field;
    int32_t expected;
};

TEST_F(SystemSetupTest, LinesOfTheFile) {
    const LineCase cases[] = {
        // Case does not matter, for keys and values alike.
        {"inventory=I", &TSystem::Key_Inventory, 105},
        {"INVENTORY=i", &TSystem::Key_Inventory, 105},
        // The three words, in any case; any other value counts by its first character.
        {"passturn=Space", &TSystem::Key_PassTurn, 32},
        {"passturn=spacebar", &TSystem::Key_PassTurn, 115},
        {"combatmode=ENTER", &TSystem::Key_CombatMode, 13},
        {"camp=tab", &TSystem::Key_Camp, 9},
        {"camp=tabs", &TSystem::Key_Camp, 116},
        {"getall=7", &TSystem::Key_GetAll, 55},
        // Blanks are not trimmed: one after "=" binds Space.
        {"alchemy= b", &TSystem::Key_Alchemy, 32},
        {"passturn= space", &TSystem::Key_PassTurn, 32},
        // An empty value turns the key off.
        {"torch=", &TSystem::Key_Torch, -1},
        // The key may stand anywhere in the line; the value follows the first "=".
        {"my equip=q", &TSystem::Key_Equip, 113},
        {"a=b equip=q", &TSystem::Key_Equip, 98},
        // "stats=" inside "gamestats=" is not the statistics key.
        {"gamestats=y", &TSystem::Key_Stats, 115},
        {"gamestats=y", &TSystem::Key_Gamestats, 121},
        {"stats=b", &TSystem::Key_Stats, 98},
        {"stats=b", &TSystem::Key_Gamestats, 122},
        // Walking keys: the line less the key's text, through the key-name table.
        {"walk_n=keypad9", &TSystem::Key_WalkN, 105},
        {"WALK_N=KEYPAD0", &TSystem::Key_WalkN, 96},
        {"walk_e=arrowright", &TSystem::Key_WalkE, 39},
        {"walk_s=arrowdown", &TSystem::Key_WalkS, 40},
        {"walk_w=ArrowLeft", &TSystem::Key_WalkW, 37},
        {"walk_n=arrowup", &TSystem::Key_WalkN, 38},
        {"walk_ne=esc", &TSystem::Key_WalkNE, 27},
        {"walk_se=tab", &TSystem::Key_WalkSE, 9},
        {"walk_sw=space", &TSystem::Key_WalkSW, 32},
        {"walk_nw=f1", &TSystem::Key_WalkNW, 112},
        {"walk_nw=f12", &TSystem::Key_WalkNW, 123},
        {"walk_n=a", &TSystem::Key_WalkN, 65},
        {"walk_n=Z", &TSystem::Key_WalkN, 90},
        {"walk_n=keypad8walk_n=", &TSystem::Key_WalkN, 104},
        // Names outside the table, blanks included, turn that direction off.
        {"walk_n=numpad8", &TSystem::Key_WalkN, 0},
        {"walk_n= keypad8", &TSystem::Key_WalkN, 0},
        {"walk_n=", &TSystem::Key_WalkN, 0},
        {"walk_n=f13", &TSystem::Key_WalkN, 0},
        // "walk_ne=" is not "walk_n=".
        {"walk_ne=keypad1", &TSystem::Key_WalkN, 104},
        // Comments begin with "/" as the very first character; nothing else is skipped.
        {"/inventory=z", &TSystem::Key_Inventory, 105},
        {"// inventory=z", &TSystem::Key_Inventory, 105},
        {" /inventory=z", &TSystem::Key_Inventory, 122},
        // Lines naming no key change nothing.
        {"", &TSystem::Key_Inventory, 105},
        {"   ", &TSystem::Key_Inventory, 105},
        {"inventory z", &TSystem::Key_Inventory, 105},
        {"inventory :z", &TSystem::Key_Inventory, 105},
        {"=", &TSystem::Key_Inventory, 105},
        {"\xff\xfe\x01=\x80", &TSystem::Key_Inventory, 105},
        // A byte above 127 binds its own code.
        {"inventory=\xe9", &TSystem::Key_Inventory, 233},
    };
    for (const LineCase& c : cases) {
        TSystem sys = WithDefaults();
        Reset_Config_Globals();
        Apply_Config_Line(sys, c.line);
        EXPECT_EQ(sys.*c.field, c.expected) << '"' << c.line << '"';
        EXPECT_EQ(sys.SavePath, "/default/") << c.line;
        EXPECT_EQ(Language, "") << c.line;
    }
}

TEST_F(SystemSetupTest, LanguageIsTheLineLessItsKeyInLowerCase) {
    TSystem sys = WithDefaults();
    Apply_Config_Line(sys, "Language=English");
    EXPECT_EQ(Language, "english");
    Apply_Config_Line(sys, "language=Deutsch ");
    EXPECT_EQ(Language, "deutsch ");
    Apply_Config_Line(sys, "/language=francais");
    EXPECT_EQ(Language, "deutsch ");
}

TEST_F(SystemSetupTest, TheFileIsReadLineByLineAndLaterLinesWin) {
    // CR LF and LF line ends, comments, blank lines, a last line without its end.
    WriteText("general.cfg",
              "// My keys\r\n"
              "inventory=j\r\n"
              "\r\n"
              "Inventory=K\n"
              "/screencap=o\n"
              "screencap=o\r"
              "\n"
              "walk_n=keypad5\n"
              "LANGUAGE=english\n"
              "torch=");
    TSystem sys = WithDefaults();
    ASSERT_TRUE(Read_General_Config(sys));
    EXPECT_EQ(sys.Key_Inventory, 107);
    EXPECT_EQ(sys.Key_ScreenCap, 111);
    EXPECT_EQ(sys.Key_WalkN, 101);
    EXPECT_EQ(sys.Key_Torch, -1);
    EXPECT_EQ(sys.Key_Stats, 115);
    EXPECT_EQ(Language, "english");

    TSystem untouched = WithDefaults();
    EXPECT_FALSE(Read_General_Config(untouched, "missing.cfg"));
    EXPECT_EQ(untouched.Key_Inventory, 105);
}

TEST_F(SystemSetupTest, SavedGamePathTakesAnExistingFolderInItsSafeForm) {
    const fs::path real = fs::canonical(folder_.path());
    fs::create_directories(real / "My Saves" / "Deep");

    struct PathCase {
        std::string line;
        std::string expected;  // "" keeps the default
    };
    const PathCase cases[] = {
        // Absolute, with or without the closing "/"; the case of the name is kept.
        {"savedgamepath=" + (real / "My Saves").string() + "/", (real / "My Saves").string() + "/"},
        {"SavedGamePath=" + (real / "My Saves").string(), (real / "My Saves").string() + "/"},
        // Relative to the working folder, with "." and "..".
        {"savedgamepath=../My Saves/./Deep", (real / "My Saves" / "Deep").string() + "/"},
        // Written in another case: found all the same, named as it is on disk.
        {"savedgamepath=../MY SAVES/deep/", (real / "My Saves" / "Deep").string() + "/"},
        {"savedgamepath=default", ""},
        {"savedgamepath=DEFAULT", ""},
        {"savedgamepath=Default", ""},
        {"savedgamepath=", ""},
        {"savedgamepath=" + (real / "nowhere").string() + "/", ""},
        {"savedgamepath= " + (real / "My Saves").string(), ""},
        // A file is not a folder.
        {"savedgamepath=" + (real / "work" / "general.cfg").string(), ""},
        // The root and the home folder itself are refused, however written.
        {"savedgamepath=/", ""},
        {"savedgamepath=" + (real / "work").string() + "/../../../../../../../../../..", ""},
        {"savedgamepath=" + (real / "home").string(), ""},
        {"savedgamepath=" + (real / "home").string() + "/./", ""},
        {"savedgamepath=../home", ""},
    };
    WriteText("general.cfg", "x\n");
    // A folder named like the keyword must not be taken for it in any case.
    fs::create_directories(fs::current_path() / "Default");
    for (const PathCase& c : cases) {
        TSystem sys = WithDefaults();
        Apply_Config_Line(sys, c.line);
        EXPECT_EQ(sys.SavePath, c.expected.empty() ? "/default/" : c.expected) << c.line;
    }

    // A folder below the home folder is fine.
    fs::create_directories(real / "home" / "games");
    TSystem sys = WithDefaults();
    Apply_Config_Line(sys, "savedgamepath=" + (real / "home" / "games").string());
    EXPECT_EQ(sys.SavePath, (real / "home" / "games").string() + "/");
}

TEST_F(SystemSetupTest, SavedGamePathThatIsRefusedSaysWhyOnOneLine) {
    const fs::path real = fs::canonical(folder_.path());
    fs::create_directories(real / "open");
    fs::permissions(real / "open", fs::perms::all);  // every user may write, as in "/tmp"
    fs::create_directories(real / "shared");
    fs::permissions(real / "shared", fs::perms::all | fs::perms::sticky_bit);
    // Another user's folder: made for this test when it runs with the power to, else a folder of
    // the system.
    std::string foreign = "/usr";
    if (::geteuid() == 0) {
        fs::create_directories(real / "theirs");
        ASSERT_EQ(::chown((real / "theirs").c_str(), 65534, 65534), 0);
        foreign = (real / "theirs").string();
    }
    fs::create_directories(real / "used" / "tmp");
    WriteText(real / "used" / "tmp" / "letter.txt", "mine");
    fs::create_directories(real / "tmpfile");
    WriteText(real / "tmpfile" / "tmp", "");
    WriteText(real / "afile", "");

    struct RefusedCase {
        std::string value;
        const char* reason;
    };
    const RefusedCase cases[] = {
        {"", "names no folder"},
        {"~/saves", "starts with \"~\", which only a shell understands (write the full path)"},
        {"~", "starts with \"~\", which only a shell understands (write the full path)"},
        {(real / "nowhere").string(), "names no folder that exists"},
        {"../nowhere", "names no folder that exists"},
        {(real / "afile").string(), "is a file, not a folder"},
        {"/", "is the root or home folder itself"},
        {(real / "home").string(), "is the root or home folder itself"},
        {(real / "open").string(), "can be written by every user"},
        {(real / "shared").string() + "/", "can be written by every user"},
        {foreign, "belongs to another user"},
        {(real / "used").string(), "holds a \"tmp\" the game did not make"},
        {(real / "tmpfile").string(), "holds a \"tmp\" the game did not make"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.value);
        TSystem sys = WithDefaults();
        testing::internal::CaptureStderr();
        Apply_Config_Line(sys, "savedgamepath=" + c.value);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(sys.SavePath, "/default/");
        EXPECT_EQ(err, "general.cfg: savedgamepath \"" + c.value + "\" " + c.reason + "; using /default/\n");
    }

    // A relative folder is taken, and the line says from where.
    fs::create_directories(real / "mine");
    TSystem sys = WithDefaults();
    testing::internal::CaptureStderr();
    Apply_Config_Line(sys, "savedgamepath=../mine");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "general.cfg: savedgamepath \"../mine\" is relative: taken from the program's folder; using " +
                  (real / "mine").string() + "/\n");
    EXPECT_EQ(sys.SavePath, (real / "mine").string() + "/");

    // The game's mark makes a folder with a full "tmp" its own; "default" is said without a word.
    WriteText(real / "used" / SAVE_FOLDER_MARK, "");
    for (const std::string& value : {(real / "used").string(), std::string("Default")}) {
        TSystem quiet = WithDefaults();
        testing::internal::CaptureStderr();
        Apply_Config_Line(quiet, "savedgamepath=" + value);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << value;
    }
}

TEST_F(SystemSetupTest, OnlyThePlayersOwnFolderMayHoldTheSavedGames) {
    struct AccessCase {
        plat::FolderAccess access;
        const char* refusal;
    };
    // owned, every user writes, its group writes, the group is the player's own
    const AccessCase cases[] = {
        {{true, false, false, false}, ""},
        {{true, false, true, true}, ""},
        {{true, false, false, true}, ""},
        {{true, false, true, false}, "can be written by the members of its group"},
        {{true, true, false, true}, "can be written by every user"},
        {{true, true, true, true}, "can be written by every user"},
        {{false, false, false, true}, "belongs to another user"},
        {{false, true, true, false}, "belongs to another user"},
    };
    for (const AccessCase& c : cases)
        EXPECT_EQ(Save_Folder_Refusal(c.access), c.refusal) << c.access.owned_by_user << c.access.others_may_write
                                                            << c.access.group_may_write << c.access.group_is_private;

    // The query on real folders.
    const fs::path real = fs::canonical(folder_.path());
    fs::create_directories(real / "open");
    fs::permissions(real / "open", fs::perms::owner_all | fs::perms::others_all);
    plat::FolderAccess access;
    ASSERT_TRUE(plat::GetFolderAccess((real / "open").string(), access));
    EXPECT_TRUE(access.owned_by_user);
    EXPECT_TRUE(access.others_may_write);
    EXPECT_FALSE(access.group_may_write);
    fs::permissions(real / "open", fs::perms::owner_all | fs::perms::group_write);
    ASSERT_TRUE(plat::GetFolderAccess((real / "open").string(), access));
    EXPECT_FALSE(access.others_may_write);
    EXPECT_TRUE(access.group_may_write);
    std::string why;
    EXPECT_FALSE(plat::GetFolderAccess((real / "nowhere").string(), access, &why));
    EXPECT_FALSE(why.empty());
    WriteText(real / "afile", "");
    EXPECT_FALSE(plat::GetFolderAccess((real / "afile").string(), access, &why));
    EXPECT_EQ(why, "not a folder");
    if (::geteuid() == 0) {
        // A group that is not the player's.
        ASSERT_EQ(::chown((real / "open").c_str(), 0, 65534), 0);
        ASSERT_TRUE(plat::GetFolderAccess((real / "open").string(), access));
        EXPECT_FALSE(access.group_is_private);
        ASSERT_EQ(::chown((real / "open").c_str(), 65534, 65534), 0);
        ASSERT_TRUE(plat::GetFolderAccess((real / "open").string(), access));
        EXPECT_FALSE(access.owned_by_user);
    }
}

TEST_F(SystemSetupTest, TheSettingsFileReadIsNamedAndOneThatCannotBeReadIsReported) {
    const std::string here = fs::current_path().string();
    WriteText("general.cfg", "screencap=o\n");
    TSystem sys = WithDefaults();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Read_General_Config(sys));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Settings read from " + here + "/general.cfg\n");
    EXPECT_EQ(sys.Key_ScreenCap, 111);

    // None at all: silence, as the file is optional.
    fs::remove("general.cfg");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Read_General_Config(sys));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    struct Unreadable {
        std::string path;  // as given; shown in full
        std::string shown;
        const char* reason;
    };
    fs::create_directories("folder.cfg");
    ASSERT_EQ(::mkfifo("pipe.cfg", 0600), 0);  // opening it must not wait for a writer
    WriteText("huge.cfg", std::string((1u << 20) + 1, '\n'));
    const Unreadable cases[] = {
        {"folder.cfg", here + "/folder.cfg", "a folder, not a file"},
        {"pipe.cfg", here + "/pipe.cfg", "not a regular file (a device, a pipe or a socket)"},
        {"/dev/zero", "/dev/zero", "not a regular file (a device, a pipe or a socket)"},
        {"huge.cfg", here + "/huge.cfg", "larger than 1048576 bytes, the limit for a settings file"},
    };
    for (const Unreadable& c : cases) {
        TSystem untouched = WithDefaults();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Read_General_Config(untouched, c.path));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Cannot read the settings file " + c.shown + ": " + c.reason + "; using the default settings\n");
        EXPECT_EQ(untouched.Key_ScreenCap, 112);
    }
}

TEST_F(SystemSetupTest, InitSystemUsesTheFileOfTheWorkingFolder) {
    const fs::path saves = fs::canonical(folder_.path()) / "saves";
    fs::create_directories(saves);
    WriteText("general.cfg", "screencap=o\nsavedgamepath=" + saves.string() + "\nlanguage=english\n");
    Sys.Init_System();
    EXPECT_EQ(Sys.Key_ScreenCap, 111);
    EXPECT_EQ(Language, "english");
    EXPECT_EQ(Sys.SavePath, saves.string() + "/");
    for (int n = 1; n <= 20; ++n) EXPECT_TRUE(fs::is_directory(saves / ("slot" + std::to_string(n)))) << n;
    EXPECT_TRUE(fs::is_directory(saves / "tmp"));
    // The default folder is not made when another is used.
    EXPECT_FALSE(fs::exists(folder_ / "data" / "Tarnwick Games"));
}

TEST_F(SystemSetupTest, RefusedFoldersFallBackToTheDefault) {
    for (const std::string& value : {std::string("/"), (folder_ / "home").string()}) {
        WriteText("general.cfg", "savedgamepath=" + value + "\n");
        Reset_System_Globals();
        Sys.Init_System();
        EXPECT_EQ(Sys.SavePath, DefaultSavePath()) << value;
        EXPECT_TRUE(fs::is_directory(DefaultSavePath() + "slot20"));
        EXPECT_TRUE(fs::is_directory(DefaultSavePath() + "tmp"));
        // Nothing was made in the refused folder ("/tmp" is there anyway).
        EXPECT_FALSE(fs::exists(fs::path(value) / "slot1")) << value;
    }

    // A folder every user may write to gets nothing at all, not even the slots.
    const fs::path open = folder_ / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all | fs::perms::sticky_bit);
    WriteText("general.cfg", "savedgamepath=" + open.string() + "\n");
    Reset_System_Globals();
    testing::internal::CaptureStderr();
    Sys.Init_System();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("savedgamepath \"" + open.string() + "\" can be written by every user; using " +
                       DefaultSavePath() + "\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(Sys.SavePath, DefaultSavePath());
    EXPECT_TRUE(fs::is_empty(open));
}

// The saved-games folders are the player's alone, whatever the umask; and the default folder is
// held to the same rule as a configured one: one that others may write to is refused before
// anything is made in it.
TEST_F(SystemSetupTest, SaveFoldersAreThePlayersAloneTheDefaultOneChecked) {
    const mode_t umask_before = ::umask(0);
    Sys.Init_System();
    ::umask(umask_before);
    const std::string save = DefaultSavePath();
    auto mode = [](const std::string& path) { return fs::status(path).permissions() & fs::perms::all; };
    for (const std::string& folder :
         {save, save + "slot1", save + "slot20", save + "tmp", (folder_ / "data" / "Tarnwick Games").string()})
        EXPECT_EQ(mode(folder), fs::perms::owner_all) << folder;

    struct Case {
        fs::perms perms;
        const char* refusal;
    } cases[] = {
        {fs::perms::all, "can be written by every user"},
        {fs::perms::all | fs::perms::sticky_bit, "can be written by every user"},  // as /tmp
    };
    for (const Case& c : cases) {
        fs::remove_all(save);
        fs::create_directories(save);
        fs::permissions(save, c.perms);
        Reset_System_Globals();
        try {
            Sys.Init_System();
            ADD_FAILURE() << "no error for a folder others may write to";
        } catch (const TFatalError& e) {
            EXPECT_EQ(std::string(e.what()), "Error 003: Unable to create Saved Games directory in " + save);
            EXPECT_EQ(e.Detail().rfind("The folder " + save + " " + c.refusal + ": the game does not use it", 0), 0u)
                << e.Detail();
        }
        EXPECT_TRUE(fs::is_empty(save));
    }
}

TEST_F(SystemSetupTest, ExistingFoldersAreLeftAsTheyAre) {
    const std::string save = (folder_ / "saves").string() + "/";
    for (int n = 1; n <= 20; ++n)
        if (n != 7) fs::create_directories(save + "slot" + std::to_string(n));
    fs::create_directories(save + "tmp");
    WriteText(save + "slot3/char", "hero");
    WriteText(save + "tmp/zone.map", "zone");

    Make_Save_Folders(save);
    EXPECT_TRUE(fs::is_directory(save + "slot7"));
    EXPECT_TRUE(fs::is_empty(save + "slot7"));
    EXPECT_TRUE(fs::exists(save + "slot3/char"));
    EXPECT_TRUE(fs::exists(save + "tmp/zone.map"));

    // Missing folders above the saved-games folder are made too.
    const std::string deep = (folder_ / "a" / "b" / "c").string() + "/";
    Make_Save_Folders(deep);
    EXPECT_TRUE(fs::is_directory(deep + "slot1"));
    EXPECT_TRUE(fs::is_directory(deep + "tmp"));
}

// A file, or a symbolic link that leads nowhere, under one slot's name leaves that slot alone and
// unusable, said on standard error, and the start goes on with the other nineteen.
TEST_F(SystemSetupTest, ASlotThatIsNotAFolderLeavesTheOthersUsable) {
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a dangling link" : "a file");
        const std::string save = (folder_ / (link ? "linked" : "saves")).string() + "/";
        fs::create_directories(save);
        if (link)
            fs::create_symlink(folder_ / "nowhere", save + "slot7");
        else
            WriteText(save + "slot7", "the player's");
        testing::internal::CaptureStderr();
        Make_Save_Folders(save);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "Saved-game slot 7 cannot be used: " + save + "slot7 is not a folder\n");
        if (link) {
            EXPECT_TRUE(fs::is_symlink(save + "slot7"));
            EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
        } else {
            EXPECT_EQ(ReadFileBytes(save + "slot7"), "the player's");
        }
        for (int n = 1; n <= 20; ++n) {
            if (n != 7) {
                EXPECT_TRUE(fs::is_directory(save + "slot" + std::to_string(n))) << n;
            }
        }
        EXPECT_TRUE(fs::is_directory(save + "tmp"));
    }
}

TEST_F(SystemSetupTest, FoldersThatCannotBeMadeAreFatal) {
    // A file in the way of each folder in turn.
    WriteText(folder_ / "blocked", "");
    const std::string under_file = (folder_ / "blocked").string() + "/saves/";
    try {
        Make_Save_Folders(under_file);
        FAIL() << "no error for the saved-games folder";
    } catch (const TFatalError& e) {
        EXPECT_EQ(std::string(e.what()), "Error 003: Unable to create Saved Games directory in " + under_file);
        EXPECT_EQ(e.Detail(), "Cannot make the folder " + under_file + ": " + (folder_ / "blocked").string() +
                                  " is in the way (not a folder)");
    }

    // A saved-games folder whose path leaves no room for a slot's name: the system refuses the
    // first slot's path as too long.
    {
        std::string deep = (folder_ / "long").string();
        constexpr size_t kPathLimit = 4095;  // the longest path the system takes
        const size_t want = kPathLimit - std::string("/slot1").size() + 1;
        while (deep.size() < want) {
            const size_t left = want - deep.size();
            deep += "/" + std::string(left > 202 ? 200 : left - 1, 'd');
        }
        ASSERT_EQ(deep.size(), want);
        fs::create_directories(deep);
        const std::string long_save = deep + "/";
        try {
            Make_Save_Folders(long_save);
            FAIL() << "no error for slot 1";
        } catch (const TFatalError& e) {
            EXPECT_EQ(std::string(e.what()), "Error 002: Unable to create Saved Games SLOT1 directory.");
            EXPECT_EQ(e.Detail().rfind("Cannot make the folder " + long_save + "slot1: ", 0), 0u) << e.Detail();
        }
    }

    const std::string save = (folder_ / "saves").string() + "/";
    fs::create_directories(save);
    WriteText(save + "tmp", "");
    const int32_t before = plat::MilliSecs();
    try {
        Make_Save_Folders(save);
        FAIL() << "no error for tmp";
    } catch (const TFatalError& e) {
        EXPECT_EQ(std::string(e.what()), "Error 001: Cannot Create TMP directory in " + save);
        EXPECT_EQ(e.Detail(), "Cannot make the folder " + save + "tmp: " + save + "tmp is in the way (not a folder)");
    }
    EXPECT_EQ(plat::MilliSecs() - before, 300);  // the second try came after a pause

    // Through Init_System: a per-user data folder that is a file.
    WriteText(folder_ / "data-file", "");
    ScopedEnv xdg("XDG_DATA_HOME", (folder_ / "data-file").string());
    EXPECT_THROW(Sys.Init_System(), TFatalError);
}

}  // namespace
