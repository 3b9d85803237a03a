#include "game/load_game.h"

#include <cstdio>
#include <memory>

#include "core/message_log.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "core/work_probe.h"
#include "creatures/experience.h"
#include "creatures/healing.h"
#include "frontend/title.h"
#include "game/clear_game.h"
#include "game/sample_hero.h"
#include "game/stop_sound.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "resources/tw_framework.h"
#include "save/header_file.h"
#include "save/load_dialog.h"
#include "save/player_file.h"
#include "save/rule_check.h"
#include "save/save_slots.h"
#include "save/slot_dialogs.h"
#include "turn/stage.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "world/zone_files.h"

namespace {

// The copy of the slot a load reads before anything else.
std::string Load_Copy_Folder() {
    return Sys.SavePath + LOAD_FRESH_FOLDER;
}

// The slot copied into the load's fresh folder and read whole there. A damaged file is named as
// the slot's own: the copy is gone by the time the player reads the message.
bool Read_Slot_Copy(int32_t slot, TSave_Folder_Read& read, std::string& why) {
    const std::string copy = Load_Copy_Folder();
    if (plat::FileType(copy) != plat::FILETYPE_NONE && !plat::DeleteDir(copy, true, &why)) return false;
    if (!plat::CopyDir(Slot_Folder(slot), copy, &why)) return false;
    if (Check_Save_Folder(copy, read, why)) return true;
    const std::string copy_prefix = copy + "/";
    const std::string slot_prefix = Slot_Folder(slot) + "/";
    for (size_t at = why.find(copy_prefix); at != std::string::npos;
         at = why.find(copy_prefix, at + slot_prefix.size()))
        why.replace(at, copy_prefix.size(), slot_prefix);
    return false;
}

// A load that failed after the game was cleared: no game runs, so the title screen follows; from
// a running game it runs nested, as the title screen from the game always does.
int32_t Load_Failed(const std::string& why, bool from_title) {
    std::fprintf(stderr, "The saved game could not be loaded: %s\n", why.c_str());
    plat::DeleteDir(Load_Copy_Folder(), true);
    if (from_title) return 0;
    Main_Menu();
    // The main loop this load was called from goes on only with a game.
    if (!Player) Start_Sample_Game();
    return 0;
}

void Check_Custom_Portrait() {
    if (Player->Portrait != -1) return;
    if (plat::FileType(CUSTOM_PORTRAIT_FILE) != plat::FILETYPE_FILE) {
        MSGBox(
            "A custom portrait was assigned to this character but cannot be found. The game will use a default "
            "portrait instead.",
            "OK", MSGBOX_ONE_BUTTON);
        return;
    }
    auto picture = plat::LoadPixmapPNG(CUSTOM_PORTRAIT_FILE);
    if (!picture || picture->Width() != CUSTOM_PORTRAIT_SIDE || picture->Height() != CUSTOM_PORTRAIT_SIDE)
        MSGBox(
            "The custom portrait for this character is not the proper size (64 x 64 pixels). The game will use a "
            "default portrait instead.",
            "OK", MSGBOX_ONE_BUTTON);
}

// The hero back in the zone, with the turn of upkeep that follows every load.
void Settle_Loaded_Game() {
    Load_Zone(Map_Filename, 0, ZONE_IN_PLACE);
    AdjHeartBeat(*Player);
    Gain_Experience(*Player, 0);
    Message_List.Clear();
    Player->Action = ACTION_IDLE;
    Sys.STAGE = 1;
    Sys.ClickStart = Sys._60hz ? Sys._60hz->Ticks() : 0;
    EndOfTurn(1);
    if (Player->Current_Level != Virtual_Level(*Player)) Sys.Level_Notify = 1;
}

}  // namespace

void Load_Messages(const std::string& name, const std::string& edition) {
    Add_Message("", 1);
    Add_Message("", 4);
    Add_Message("Press F1 for keyboard shortcuts reference. Press F4 for helpful playing tips.", 4);
    Add_Message("", 1);
    Add_Message("Game '" + name + "' has loaded successfully. Total play time with this character: " +
                    Played_Hours(Sys.TotalSecs) + " hours.",
                4);
    Add_Message("", 1);
    if (edition == Save_Edition_Line()) return;
    const size_t tag = std::string(SAVE_EDITION_TAG).size() + 1;
    Add_Message("You have loaded a game previously saved with version " +
                    (edition.size() > tag ? edition.substr(tag) : std::string()) + " of Orvelian: Quendrith",
                1);
    Add_Message("This is just a friendly reminder to read the update.txt file for changes!", 1);
    Add_Message("", 0);
}

int32_t Load_Slot(int32_t slot) {
    const TWorkSpanScope span(TWorkSpan::Load, std::to_string(slot));
    TSave_Folder_Read read;
    std::string why;
    if (!Read_Slot_Copy(slot, read, why)) {
        plat::DeleteDir(Load_Copy_Folder(), true);
        Invalid_Game_Notice("Slot " + std::to_string(slot) + " does not hold a saved game that can be loaded: " + why);
        FlushAll();
        ClearBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
        if (Pointer) Pointer->Focus = FOCUS_NONE;
        return 0;
    }
    const bool from_title = CheckBit(Sys.GUI_Mode, GUI_MODE_TITLE) != 0;
    // From here on the running game is replaced, whatever happens.
    Stop_Engine_Sound();
    Clear_Game();
    if (!plat::SwapDir(Load_Copy_Folder(), Work_Folder(), &why)) return Load_Failed(why, from_title);
    if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
    Apply_Save_Header(read.Header);
    Map_Filename = read.Header.Zone;
    Player = std::make_shared<TEntity>();
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    if (AccessPlayer(Work_Folder() + "/" + SAVE_PLAYER_FILE, 1, &why) != 0) {
        Clear_Game();
        return Load_Failed(why, from_title);
    }
    Settle_Loaded_Game();
    Check_Custom_Portrait();
    Load_Messages(read.Header.Save_Name, read.Header.Edition);
    Overlay_Update();
    return 1;
}

int32_t Load_Game() {
    if (!CheckBit(Sys.GUI_Mode, GUI_MODE_TITLE) && CheckBit(Sys.Rules, RULE_LIMITED_SAVES) &&
        OkToLoadSave("load") == 0) {
        ClearBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
        return 0;
    }
    const int32_t slot = Load_Dialog();
    if (slot == 0) return 0;
    return Load_Slot(slot);
}
