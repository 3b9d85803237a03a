/*
 * Saves the running game into a slot. Guards first prepare or refuse the save, a dialog picks the
 * slot and the name, and Save_Into_Slot writes the working folder and commits it to the slot. The
 * guards run in order: the alchemy mixer is emptied or the save given up, the Limited Saves rule
 * check runs when that rule is on, and a held item stops the save. A quick save skips the dialog
 * and uses the QuickSave slot and name. The dialog alternates between list frames, which choose or
 * delete a row, and name-entry frames, which edit Name until Enter or Escape.
 */
#include "save/save_game.h"

#include <cstdio>
#include <memory>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/work_probe.h"
#include "magic/mixer.h"
#include "model/inventory.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "save/rule_check.h"
#include "save/save_slots.h"
#include "save/slot_dialogs.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

// The quill blinks: shown for 4 ticks of the 10 Hz timer, hidden for 4.
constexpr int32_t QUILL_BLINK_TICKS = 8;
// The quill shows while Ticks() % 8 is 0 to 3 and hides while it is 4 to 7.
constexpr int32_t QUILL_SHOWN_TICKS = 4;

void Error_Box(const std::string& text) {
    Play_Notice();
    MSGBox(text, "OK", MSGBOX_ONE_BUTTON);
}

// ---- Guards --------------------------------------------------------------------------------

bool Mixer_Holds_Items() {
    // No mixer window means there is nothing to return.
    if (!GUI_Mixer) return false;
    for (int32_t s = MIXER_VESSEL; s < MIXER_SLOTS; ++s)
        if (GUI_Mixer->Mixer_Slot[static_cast<size_t>(s)]) return true;
    return false;
}

// The alchemy mixer holding items is emptied into the inventory first, or the save is given up:
// items in the mixer are never part of a saved game. True when the save may go on.
bool Mixer_Guard() {
    if (!Mixer_Holds_Items()) return true;
    const int32_t answer = MSGBox(
        "Your *Alchemy *Mixer window is open and you have items placed there. You must return these items to "
        "your invetory before saving your game. Click &Close &Mixer to return these items to your inventory and "
        "continue saving your game, or &Cancel to abort.",
        "Close Mixer", "Abort");
    // 1 is the first button, Close Mixer; any other answer gives up the save.
    if (answer != 1) return false;
    TMixer::Close();
    // A full inventory leaves the mixer open with what did not fit (it says so in the log).
    return !Mixer_Holds_Items();
}

// True when the save may go on.
bool Save_Guards() {
    if (!Mixer_Guard()) return false;
    // The rule check runs only under the Limited Saves rule, and a refusal also clears the game
    // menu mode.
    if (CheckBit(Sys.Rules, RULE_LIMITED_SAVES) && OkToLoadSave("save") == 0) {
        ClearBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
        return false;
    }
    if (Held_Item) {
        Add_Message(
            "You are currently holding an item. It will be lost forever if you do not return it to "
            "inventory before saving!",
            1);
        Play_Notice();
        plat::FlushKeys();
        if (Pointer) Pointer->ClearMouse();
        return false;
    }
    return true;
}

// ---- The dialog ----------------------------------------------------------------------------

struct TSave_Dialog {
    std::shared_ptr<plat::Image> Picture;
    std::shared_ptr<plat::Image> Quill;
    int32_t X0 = 0, Y0 = 0, W = 0, H = 0;
    TSlot_List Rows;
    // Both are slot numbers, with 0 for none: the row under the pointer and the row picked for
    // saving.
    int32_t Hovered = 0;
    int32_t Chosen = 0;
    std::string Name;

    TSave_Dialog() {
        Picture = plat::LoadImage(GFXpath + SAVE_DIALOG_PICTURE);
        Quill = plat::LoadImage(GFXpath + SAVE_QUILL_PICTURE);
        W = Picture ? plat::ImageWidth(Picture) : 512;
        H = Picture ? plat::ImageHeight(Picture) : 512;
        X0 = Slot_Dialog_X0(W);
        Y0 = Slot_Dialog_Y0(H);
        Rows = Read_Save_Slot_List();
    }

    void Draw_Frame_Back() {
        // Unlike the load dialog, the backdrop depends only on whether a hero exists.
        if (Player)
            Draw_Game_Screen();
        else
            plat::Cls();
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(1.0f);
        if (Picture) plat::DrawImage(Picture, static_cast<float>(X0), static_cast<float>(Y0));
        GUI_SHADE(X0, Y0, W - 1, H - 1);
    }

    void Draw_Rows(int32_t hovered, int32_t skip) { Draw_Slot_Rows(Rows, X0, Y0, hovered, skip, SAVE_DATE_RIGHT); }

    void Delete_Slot(int32_t n) {
        TSlot_Row& row = Rows[static_cast<size_t>(n)];
        // Success needs both the delete call and the folder's absence afterwards; otherwise the
        // row keeps its old state.
        if (!plat::DeleteDir(Slot_Folder(n), true) || plat::FileType(Slot_Folder(n)) != plat::FILETYPE_NONE) {
            MSGBox("Error encountered while deleting this saved game.", "Ok", MSGBOX_ONE_BUTTON);
            return;
        }
        // The row shows as empty, and a fresh folder is created so the slot folder exists again.
        row = TSlot_Row{};
        row.Label = SLOT_EMPTY_LABEL;
        if (!plat::CreateDir(Slot_Folder(n)))
            MSGBox("An error was encountered while attempting to create a new folder: ^slot" + std::to_string(n), "Ok",
                   MSGBOX_ONE_BUTTON);
    }

    // The mouse on the hovered row; true when the left click set the pre-fill.
    bool Click_Row() {
        const TSlot_Row& row = Rows[static_cast<size_t>(Hovered)];
        // A left click on an empty row chooses it too but returns false, so the name starts blank.
        // On a saved row it returns true and the row's label becomes the pre-fill.
        if (Pointer->M1 == BUTTON_PRESSED && row.State != TSlot_State::Error) {
            Chosen = Hovered;
            return row.State == TSlot_State::Save;
        }
        // Right-click deletes only saved rows other than QuickSave, and only after a Yes. Error
        // rows ignore both buttons.
        if (Pointer->M2 == BUTTON_PRESSED && row.State != TSlot_State::Error) {
            if (Hovered == QUICKSAVE_SLOT) {
                MSGBox("You cannot delete the QuickSave slot. Left-click to save over it.", "OK", MSGBOX_ONE_BUTTON);
            } else if (row.State == TSlot_State::Save &&
                       MSGBox("Are you sure you wish to delete the saved game '" + row.Label + "'?", "Yes", "No") ==
                           1) {
                Delete_Slot(Hovered);
            }
        }
        return false;
    }

    // One frame of the slot list; false on Escape.
    bool List_Frame(bool& prefill) {
        Pointer->UpdatePointer();
        Draw_Frame_Back();
        Hovered = Slot_Row_At(X0, Y0, Pointer->X, Pointer->Y);
        Draw_Rows(Hovered, 0);
        // prefill is set only while a row is hovered; the caller resets it to false each frame.
        if (Hovered > 0) prefill = Click_Row();
        Pointer->Style = POINTER_STYLE_NORMAL;
        // Escape returns before Xflip, so this frame is never presented and any click in it is
        // discarded.
        if (plat::KeyDown(plat::KEY_ESCAPE)) {
            plat::FlushKeys();
            return false;
        }
        Sys.Xflip();
        return true;
    }

    // Every character typed since the last frame, in order, until Enter or Escape: a slow frame
    // loses none of them. What follows Enter or Escape in the same frame is dropped. The outcome
    // of the last character taken.
    TName_Key Take_Typed() {
        TName_Key key = TName_Key::None;
        // GetChar gives 0 once no typed character is left.
        for (int32_t c = plat::GetChar(); c != 0; c = plat::GetChar()) {
            key = Save_Name_Key(Name, c, [](const std::string& t) { return plat::TextWidth(t); });
            switch (key) {
            case TName_Key::Added: SFX(Rand(1, 2) == 1 ? SAVE_SCRIBBLE_SOUND_1 : SAVE_SCRIBBLE_SOUND_2); break;
            case TName_Key::Refused: Play_Notice(); break;
            case TName_Key::Removed: SFX(SAVE_ERASE_SOUND); break;
            default: break;
            }
            if (key == TName_Key::Finish || key == TName_Key::Cancel) break;
        }
        // After a cancel the key state is flushed as well, so the list frame's Escape test does
        // not also see the Escape that ended the entry.
        if (key == TName_Key::Cancel) plat::FlushKeys();
        plat::FlushChars();
        return key;
    }

    // One frame of the name entry; the outcome of the characters taken.
    TName_Key Entry_Frame() {
        Draw_Frame_Back();
        Draw_Rows(0, Chosen);
        plat::SetImageFont(GameFont);
        const TName_Key key = Take_Typed();
        const float y = static_cast<float>(Slot_Row_Y(Y0, Chosen));
        plat::SetColor(255, 140, 100);
        plat::DrawText(Name, static_cast<float>(X0 + SLOT_LABEL_X), y);
        plat::SetColor(255, 255, 255);
        // Without the 10 Hz timer no quill is drawn.
        if (Quill && Sys._10hz && Sys._10hz->Ticks() % QUILL_BLINK_TICKS < QUILL_SHOWN_TICKS)
            plat::DrawImage(Quill, static_cast<float>(X0 + SLOT_LABEL_X + plat::TextWidth(Name)),
                            y + QUILL_BOTTOM - static_cast<float>(plat::ImageHeight(Quill)));
        Pointer->Style = 0;
        Sys.Xflip();
        return key;
    }

    // The name entry until Enter or Escape: true on Enter.
    bool Enter_Name() {
        for (;;) {
            const TName_Key key = Entry_Frame();
            if (key == TName_Key::Finish) return true;
            if (key == TName_Key::Cancel) return false;
        }
    }
};

}  // namespace

bool Save_Dialog(int32_t& slot, std::string& name) {
    TSave_Dialog d;
    for (;;) {
        bool prefill = false;
        if (!d.List_Frame(prefill)) return false;
        // Until a row is clicked, the list keeps being drawn.
        if (d.Chosen == 0) continue;
        if (prefill) d.Name = d.Rows[static_cast<size_t>(d.Chosen)].Label;
        // Slot 1 is never named by the player.
        if (d.Chosen == QUICKSAVE_SLOT) d.Name = QUICKSAVE_NAME;
        // Escape in the name entry returns to the list with nothing chosen.
        if (d.Chosen != QUICKSAVE_SLOT && !d.Enter_Name()) {
            d.Chosen = 0;
            d.Name.clear();
            continue;
        }
        // An empty name after Enter keeps Chosen set. The next list frame therefore reopens the
        // entry for the same slot, unless that frame's click picks another row or Escape is
        // pressed.
        if (!d.Name.empty()) {
            slot = d.Chosen;
            name = d.Name;
            return true;
        }
    }
}

bool Save_Into_Slot(int32_t slot, const std::string& name) {
    const TWorkSpanScope span(TWorkSpan::Save, name);
    // Play time to this moment, whatever becomes of the save.
    if (Sys._60hz) {
        // Only whole seconds are counted. For example, 3630 ticks since ClickStart add 60 seconds,
        // and the 30 ticks left over are dropped because ClickStart moves to now.
        const int32_t now = Sys._60hz->Ticks();
        Sys.TotalSecs += (now - Sys.ClickStart) / 60;
        Sys.ClickStart = now;
    }
    std::string why;
    // A failed working-folder write stops before Commit_Save_Slot is reached.
    if (!Write_Working_Folder(name, why)) {
        Report_Data_Fault("The game could not be saved: " + why);
        Error_Box("^ERROR! |The system encountered an error: [No output stream]  Try to save your game again.");
        return false;
    }
    const bool saved = Commit_Save_Slot(slot, why);
    if (saved) {
        Add_Message("Game '" + name + "' successfully saved. Total time played with this character: " +
                        Played_Hours(Sys.TotalSecs) + " hours.",
                    4);
    } else {
        Report_Data_Fault("The game could not be saved into slot " + std::to_string(slot) + ": " + why);
        Play_Notice();
        MSGBox(
            "We're sorry. It appears an ERROR has occured when attemptng to save your game. Try saving it to a "
            "different slot.",
            "Damn it!", MSGBOX_ONE_BUTTON);
        Add_Message("ERROR WHEN ATTEMPTING TO SAVE GAME!!", 2);
    }
    // Both outcomes clear the game menu mode, the mouse and the keys.
    ClearBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
    if (Pointer) Pointer->ClearMouse();
    plat::FlushKeys();
    return saved;
}

// Always returns 0; the outcome is reported only through messages and boxes.
int32_t Save_Game(int32_t quick) {
    if (!Save_Guards()) return 0;
    int32_t slot = QUICKSAVE_SLOT;
    std::string name = QUICKSAVE_NAME;
    if (quick == 0 && !Save_Dialog(slot, name)) return 0;
    Save_Into_Slot(slot, name);
    return 0;
}
