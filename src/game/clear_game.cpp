#include "game/clear_game.h"

#include <memory>

#include "core/system.h"
#include "frontend/char_editor.h"
#include "frontend/title.h"
#include "game/game_reset.h"
#include "game/stats_window_open.h"
#include "game/stop_sound.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/input.h"
#include "save/header_file.h"
#include "save/tmp_cache.h"
#include "sound/sound_engine.h"
#include "ui/pointer.h"
#include "ui/stats_window.h"
#include "world/zone_files.h"

namespace {

// Each open window closes as its own close does (the mixer first hands its items back); the
// mixer is dropped even when its items could not all go back.
void Close_Windows() {
    if (GUI_Container) TContainer::Close();
    if (GUI_Spell) TSpell_Selector::Close();
    if (GUI_Mixer) TMixer::Close();
    GUI_Mixer.reset();
    if (GUI_Stats) Close_Stats_Window();
    if (GUI_Paperdoll) TPaperdoll::Close();
}

// The game's share of the system record: the clock, the progress, the rules and the tables the
// running game fills. The options, the folders, the timers, Cycle, STAGE, Skip_Turns and the map
// shade stay.
void Clear_System_Game_Fields() {
    Sys.GUI_Mode = 0;
    for (size_t i = 1; i < Sys.Narrative_Exp.size(); ++i) Sys.Narrative_Exp[i] = 0;
    for (size_t i = 1; i < Sys.Quest.size(); ++i) Sys.Quest[i] = 0;
    Sys.NPCHistory.fill(0);
    for (size_t i = 1; i < Sys.Recipe.size(); ++i) Sys.Recipe[i] = 0;
    for (size_t i = 1; i < Sys.Spell.size(); ++i) Sys.Spell[i] = 0;
    Sys.TotalSecs = 0;
    Sys.TGTurns = 0;
    Sys.TGDays = 0;
    Sys.ClickStart = 0;
    Sys.Level_Notify = 0;
    Sys.QuickTravel = 0;
    Sys.OldTileSeed = 0;
    Sys.ConstWalk = 0;
    Sys.Rules = 0;
    Sys.CombatMode = 0;
    Sys.Seed = 0;
    Sys.Challenges = 0;
    for (int32_t i = 1; i <= SAVE_HEADER_LAST_STAT; ++i) Sys.GameStats[static_cast<size_t>(i)] = 0;
}

}  // namespace

int32_t Clear_Game() {
    Close_Windows();
    Sys.GUI_Mode = 0;
    // The inventory's closing sound plays whether or not its window was open.
    if (PInv) Close(GUI_Inventory);
    // The running game through the game's reset; what it would also clear but a clearing keeps (no
    // game started yet, the open editor) is put back.
    const int32_t in_game = InGame;
    auto editor = CharEd;
    Reset_Game(TResetScope::Game);
    InGame = in_game;
    CharEd = editor;
    Clear_System_Game_Fields();
    // The next zone load finds no track under the zone's names and starts its music afresh, and
    // its ambience fades in whatever loop was loaded before.
    Sound.Music_Track_Name[0].clear();
    Sound.Music_Track_Name[1].clear();
    for (std::string& path : Sound.Atmosphere_Soundfile) path.clear();
    Map_RandSound1.clear();
    Map_RandSound2.clear();
    if (Pointer) Pointer->ClearMouse();
    plat::FlushKeys();
    Clear_TMP_Cache();
    return 0;
}

int32_t EndToMenu() {
    Close_Windows();
    if (PInv && GUI_Inventory.gui != 0) Close(GUI_Inventory);
    if (Sound.Heartbeat_Channel) Sound.Heartbeat_Channel->Pause();
    Map_RandSound1.clear();
    Map_RandSound2.clear();
    Stop_Engine_Sound();
    if (Pointer) Pointer->ClearMouse();
    plat::FlushKeys();
    Clear_Game();
    Main_Menu();
    return 0;
}
