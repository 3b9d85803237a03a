#include "core/startup.h"

#include "core/effect_texts.h"
#include "core/fatal.h"
#include "core/game_images.h"
#include "core/master_items.h"
#include "core/recipes.h"
#include "core/skill_names.h"
#include "core/trap_lock_texts.h"
#include "core/travel_points.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "frontend/launcher.h"
#include "frontend/title.h"
#include "platform/embedded_fonts.h"
#include "platform/files.h"
#include "render/effects.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "sound/sound_cache.h"
#include "turn/main_loop.h"
#include "ui/message_log.h"
#include "world/map_cells.h"

std::string VersionString = "1.021";
std::string GFXpath = "gfx/";
std::string SNDpath = "sound/";
std::string MUSpath = "music/";
std::string DATpath = "data/";
std::string MAPpath = "maps/";
std::string MODpath = "mods/";

namespace {

int32_t g_body_entered = 0;

const char* const kFilesFolder = "/orvelian-quendrith.app/Contents/Files/";

}  // namespace

std::string Application_Folder(const std::string& executable_path) {
    std::string path = executable_path;
    const size_t bundle = path.find(".app/Contents/MacOS/");
    if (bundle != std::string::npos) path.resize(bundle);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void Startup_First_Stage(const std::string& app_folder) {
    // The fonts stay where they lie inside the program; only their names are registered.
    plat::RegisterEmbeddedFonts();

    // The shared modules start before anything uses them.
    Init_QX_Consts();
    Init_TW_Framework();

    // The effect lists of the swirl sparks and the screen effects start empty.
    TSparkElement::SparkList.Clear();
    TScreenFX::List.Clear();

    VersionString += " [TW]";

    const std::string files = app_folder + kFilesFolder;
    GFXpath = files + "gfx/";
    SNDpath = files + "sound/";
    MUSpath = files + "music/";
    DATpath = files + "data/";
    MAPpath = files + "maps/";

    // Only the graphics folder is tested: nothing can be shown without it. The game's own
    // answer was to end with status 0; a start that fails must not report success.
    if (plat::FileType(GFXpath) == plat::FILETYPE_NONE) Fatal("[MacOS] ERROR 003: Missing core files.");

    Ext_Tile_List.Clear();
    Entity_List.Clear();
    Fire_List.Clear();
    Message_List.Clear();
    FX_List.Clear();
    Projectile_List.Clear();
    smoke_list.Clear();
    SoundCacheMap.clear();

    // The fixed tables through which the game names destinations, effects, conditions, skills,
    // diseases, traps, locks and recipes.
    Init_QuickTravel_Points();
    Init_Effect_Texts();
    Init_Skill_Names();
    Init_Trap_Lock_Texts();
    Init_Recipe_Descriptions();

    // The wear rates and the equipment slots are fixed data; the item catalogue is read.
    Load_Master_Items();

    Load_First_Image_Set();
}

void Startup_Second_Stage() {
    // The flame hangs from the point where sconces and torches hold it.
    Set_Torch_Flame_Handle();
    Sys = TSystem();
    Sys.Init_System();
    Launcher(Sys.SavePath);
    Intro();
    Main_Menu();
    MainLoop();
}

int32_t Program_Body() {
    if (g_body_entered) return 0;
    g_body_entered = 1;
    const std::string app = Application_Folder(plat::ExecutablePath());
    // Relative names the game uses later ("mods/", "general.cfg") are found beside the program.
    plat::SetWorkingDir(app);
    Startup_First_Stage(app);
    Startup_Second_Stage();
    return 0;
}
