#include "game/startup.h"

#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/effect_texts.h"
#include "core/fatal.h"
#include "core/message_log.h"
#include "core/notes.h"
#include "core/quest_texts.h"
#include "core/recipes.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "core/travel_points.h"
#include "core/work_probe.h"
#include "creatures/generation.h"
#include "frontend/intro.h"
#include "frontend/launcher.h"
#include "frontend/title.h"
#include "game/interface_wiring.h"
#include "game/main_loop.h"
#include "game/new_game.h"
#include "model/entity.h"
#include "model/master_items.h"
#include "model/spell.h"
#include "platform/audio.h"
#include "platform/embedded_fonts.h"
#include "platform/files.h"
#include "platform/input.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "render/swirl_sparks.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "save/save_slots.h"
#include "save/tmp_cache.h"
#include "sound/sound_cache.h"
#include "sound/sound_engine.h"
#include "sound/startup_sounds.h"
#include "ui/pointer.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/screen_effects.h"
#include "world/zone_files.h"

namespace {

int32_t g_body_entered = 0;

const char* const kFilesFolder = "/orvelian-quendrith.app/Contents/Files/";

// The combat music and the looping heartbeat, with the heartbeat cued on its own paused channel.
void Load_Sound_Engine_Loops() {
    Sound.Combat_Music = Load_Core_Sound(MUSpath, "battle_loop.wav", true);
    Sound.Heartbeat = Load_Core_Sound(SNDpath, "heart.wav", true);
    Sound.Heartbeat_Channel = plat::CueSound(Sound.Heartbeat);
}

}  // namespace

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
    if (plat::FileType(GFXpath) == plat::FILETYPE_NONE)
        Fatal("[MacOS] ERROR 003: Missing core files.",
              "The graphics folder " + GFXpath + " does not exist: the game's files belong in " + files);

    Ext_Tile_List.Clear();
    Entity_List.Clear();
    Fire_List.Clear();
    Message_List.Clear();
    // The interface's hooks into the layers above it, before anything writes to the log.
    Connect_Interface();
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

namespace {

// The sheets of the creatures a new game finds in its first zone, read now and kept, so that
// zone's first load takes them ready-made. Nothing when the zone or its creature file cannot be
// read: the zone's own load reports that.
void Keep_Start_Zone_Sheets() {
    const TZone_Location where = Find_Zone(START_ZONE);
    std::vector<TZone_Creature> creatures;
    std::string error;
    if (!where.Found || !Read_Zone_Creature_File(where.Creature_File, where.Layout, creatures, error)) return;
    std::vector<int32_t> ids;
    for (const TZone_Creature& c : creatures) ids.push_back(c.ID);
    Keep_Entity_Sheets(ids);
}

}  // namespace

void Settle_Save_Folders() {
    // A save or load the last run was cut in is finished or undone before anything reads a slot.
    Recover_Save_Slots();
    Clear_TMP_Cache();
}

void Startup_Second_Stage() {
    Load_Startup_Images();
    // The flame hangs from the point where sconces and torches hold it.
    Set_Torch_Flame_Handle();

    Sys = TSystem();
    Sys.Init_System();
    // The game font follows the language that the configuration file has just set.
    Load_Startup_Fonts(Language);

    Sound = TSoundEngine();
    {
        const TWorkSpanScope span(TWorkSpan::Launcher, "");
        Launcher(Sys.SavePath);
    }
    // Under the silent driver the sound engine's per-frame upkeep has nothing to do.
    if (plat::AudioDriver() == "Null") Sys.KillSound = 1;
    // The game draws its own pointer from here on.
    plat::HidePointer();

    Reset_Spell_Globals();
    Load_Quest_Texts(Language, Application_Folder(plat::ExecutablePath()));
    std::vector<std::string> spell_notes;
    TSpell::Initialize(&spell_notes);
    Write_Notes(spell_notes);

    Selected_Ext_Tile = std::make_shared<TTInfo>();
    New_Map_Tiles();
    Tile_Shake.fill(0);
    Load_Startup_Sounds();
    Load_Sound_Engine_Loops();
    MenuFlare.fill(0.0f);

    TPointer::Create();
    Settle_Save_Folders();
    // What the first game frame draws, made ready in the game's window.
    Prepare_Game_Screen_Drawing();
    Keep_Start_Zone_Sheets();

    if (SkipIntro == 0) Intro();
    {
        const TWorkSpanScope span(TWorkSpan::TitleMenu, "");
        Main_Menu();
    }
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

void Reset_Startup_Globals() {
    g_body_entered = 0;
}
