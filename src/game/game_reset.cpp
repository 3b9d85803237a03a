#include "game/game_reset.h"

#include "core/config_file.h"
#include "core/effect_texts.h"
#include "core/message_log.h"
#include "core/quest_texts.h"
#include "core/random.h"
#include "core/recipes.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "core/travel_points.h"
#include "core/work_probe.h"
#include "creatures/generation.h"
#include "creatures/projectiles.h"
#include "frontend/char_editor.h"
#include "frontend/front_music.h"
#include "frontend/title.h"
#include "game/death_sequence.h"
#include "game/developer_keys.h"
#include "game/disarm_view.h"
#include "game/interface_layer.h"
#include "game/interface_wiring.h"
#include "game/main_loop.h"
#include "game/obj_action.h"
#include "game/startup.h"
#include "game/zone_loading.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "items/merchant.h"
#include "items/paperdoll.h"
#include "items/trade_mode.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/master_items.h"
#include "model/spell.h"
#include "platform/files.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/player_figure.h"
#include "render/right_panel.h"
#include "render/startup_assets.h"
#include "render/swirl_sparks.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "save/load_dialog.h"
#include "script/conversation_window.h"
#include "script/narrative.h"
#include "script/screen_fade.h"
#include "script/story_events.h"
#include "script/story_scene.h"
#include "script/text_entry.h"
#include "sound/sound_cache.h"
#include "sound/sound_engine.h"
#include "sound/startup_sounds.h"
#include "turn/disarm.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/pointer_sounds.h"
#include "ui/range_selector.h"
#include "ui/stats_window.h"
#include "world/automap.h"
#include "world/blast.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/screen_effects.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// The running game.
void Reset_Running_Game() {
    // The creatures and whatever holds them.
    Reset_Game_Screen_Globals();
    Reset_Right_Panel();
    Reset_Player_Figure_Globals();
    Reset_Shake_And_Flare();
    Reset_Entity_Globals();
    Reset_Effect_Lists();
    Reset_Swirl_Sparks();
    // The creatures' decoded sheets belong to the data, not to the game: they go to the keeping,
    // so that the next game's zones of the same kinds take them instead of decoding them again.
    Release_Entity_Sheets(0, ENTITY_SPRITE_COUNT);
    // The player's things.
    Reset_Inventory_Globals();
    Reset_Inventory_Window();
    Reset_Container_Globals();
    Reset_Merchant_Globals();
    Reset_Trade_Globals();
    Reset_Paperdoll_Globals();
    Reset_Stats_Window_Globals();
    Reset_Spell_Book_Globals();
    Reset_Mixer_Globals();
    Reset_Char_Editor_Globals();
    Reset_Story_Scene_Globals();
    Reset_Story_Event_Globals();
    Reset_Conversation_Globals();
    Reset_Text_Entry_Globals();
    Reset_Narrative_Globals();
    Reset_Screen_Fade();
    // The zone.
    Reset_Map_Cells();
    Reset_Zone_Header();
    Reset_Zone_Loading_Globals();
    Reset_Automap();
    Reset_Map_Handle();
    Reset_Weather();
    // The record of play.
    Reset_Message_Log_Globals();
    Reset_Sound_Cache();
    Reset_In_Game();
}

// What the start-up made, loaded and set.
void Reset_Startup_State() {
    // What the start-up made.
    Reset_Pointer_Globals();
    Reset_Message_Box_Globals();
    Reset_Range_Selector_Globals();
    Reset_Message_Panel_Globals();
    Reset_Interface_Layer_Globals();
    Reset_System_Globals();
    Reset_Sound_Engine_Globals();
    // What it loaded.
    Reset_Spell_Globals();
    Reset_Spell_Book_Page();
    Clear_Master_Items();
    Reset_Skill_Names();
    Reset_Quest_Texts();
    Reset_Effect_Texts();
    Reset_Recipe_Descriptions();
    Reset_Trap_Lock_Texts();
    Reset_QuickTravel_Points();
    Reset_Game_Images();
    Reset_Startup_Assets();
    Reset_Effect_Pictures();
    Reset_Automap_Pixmap();
    Reset_Entity_Sprites();
    Reset_Startup_Sounds();
    Reset_Pointer_Sounds();
    Forget_Kept_Entity_Sheets();
    Reset_Geometry();
    Reset_Screen_Effects();
    Forget_Projectile_Pictures();
    // What it set.
    Reset_Config_Globals();
    Reset_Front_Music_Globals();
    Reset_Startup_Globals();
    Reset_QX_Consts();
    Reset_TW_Framework();
    Reset_Blast_Probe();
    Reset_Work_Probe();
    Reset_Load_Dialog_Hooks();
    plat::SetFileFaultHook(nullptr);
    plat::SetPresentWatch({}, {});
    plat::SetScriptedRenderer("software");
    Reset_Disarm_Answer();
    Reset_Disarm_View();
    Reset_Object_Use();
    Reset_Main_Loop_Calls();
    Reset_Developer_Console();
    Reset_Death_Title();
    Reset_Random();
}

}  // namespace

void Reset_Game(TResetScope scope) {
    Reset_Running_Game();
    if (scope == TResetScope::Program) Reset_Startup_State();
    // No reset drops the interface's hooks; connecting them here too makes a program reset in
    // tests behave as a started program, whatever ran before.
    Connect_Interface();
}
