/*
 * Shows the load slot list each frame, over a black screen or over the game screen, and returns
 * the slot number clicked, or 0 on Escape. Only rows in the Save state can be chosen. A separate
 * notice screen reports a save file that cannot be used: it prints the reason to standard error,
 * then waits for a click, a typed character or the application's termination. A callback held in
 * one function-local static can replace that notice, and the set, query and reset functions all
 * work on that same static.
 */
#include "save/load_dialog.h"

#include <cstdio>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "save/slot_dialogs.h"
#include "ui/pointer.h"

namespace {

constexpr int32_t NOTICE_CENTRE_X = 512;
constexpr int32_t NOTICE_FIRST_Y = 200;
constexpr int32_t NOTICE_SECOND_Y = 240;

// A function-local static, so the hook is built on first use and the setter, the test and
// Invalid_Game_Notice all reach the same object.
std::function<void(const std::string&)>& Notice_Answer() {
    static std::function<void(const std::string&)> answer;
    return answer;
}

struct TLoad_Dialog {
    std::shared_ptr<plat::Image> Picture;
    int32_t X0 = 0, Y0 = 0, W = 0, H = 0;
    TSlot_List Rows;

    TLoad_Dialog() {
        Picture = Load_Window_Image(LOAD_DIALOG_PICTURE, 0, 0, 0);
        // Without the picture the layout still assumes a 512 by 512 panel, so the rows keep their
        // positions.
        W = Picture ? plat::ImageWidth(Picture) : 512;
        H = Picture ? plat::ImageHeight(Picture) : 512;
        X0 = Slot_Dialog_X0(W);
        Y0 = Slot_Dialog_Y0(H);
        // The list is read once, when the dialog opens. Rows is indexed by slot number, because
        // the hovered row number is used as the index directly.
        Rows = Read_Load_Slot_List();
    }

    void Draw_Back() {
        if (CheckBit(Sys.GUI_Mode, GUI_MODE_TITLE) || !Player)
            plat::Cls();
        else
            Draw_Game_Screen();
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(1.0f);
        if (Picture) plat::DrawImage(Picture, static_cast<float>(X0), static_cast<float>(Y0));
        GUI_SHADE(X0, Y0, W - 1, H - 1);
    }

    void Draw_Rows(int32_t hovered) { Draw_Slot_Rows(Rows, X0, Y0, hovered, 0, LOAD_DATE_RIGHT); }
};

}  // namespace

int32_t Load_Dialog() {
    TLoad_Dialog d;
    for (;;) {
        Pointer->UpdatePointer();
        d.Draw_Back();
        // A value of 0 or below means the pointer is over no row, and no click is taken.
        const int32_t hovered = Slot_Row_At(d.X0, d.Y0, Pointer->X, Pointer->Y);
        d.Draw_Rows(hovered);
        int32_t chosen = 0;
        if (hovered > 0 && Pointer->M1 == BUTTON_PRESSED) {
            if (d.Rows[static_cast<size_t>(hovered)].State == TSlot_State::Save) {
                chosen = hovered;
            } else {
                Play_Notice();
            }
        }
        Pointer->Style = POINTER_STYLE_NORMAL;
        Sys.Xflip();
        // A choice wins over Escape in the same frame.
        if (chosen > 0) return chosen;
        if (plat::KeyDown(plat::KEY_ESCAPE)) {
            // The frame just presented read the Escape: spent here, it opens no menu afterwards.
            Sys.KeyPress = 0;
            plat::FlushKeys();
            return 0;
        }
    }
}

void Set_Invalid_Game_Notice_Answer(std::function<void(const std::string& reason)> answer) {
    Notice_Answer() = std::move(answer);
}

bool Invalid_Game_Notice_Answer_Set() {
    return static_cast<bool>(Notice_Answer());
}

void Reset_Load_Dialog_Hooks() {
    Notice_Answer() = nullptr;
}

int32_t Invalid_Game_Notice(const std::string& reason) {
    // The reason is printed even when a test answer takes over from the notice screen.
    std::fprintf(stderr, "%s\n", reason.c_str());
    if (Notice_Answer()) {
        Notice_Answer()(reason);
        return 0;
    }
    FlushAll();
    for (;;) {
        plat::PollSystem();
        // Each frame tests for the way out before drawing. The two lines are centred on x 512: for
        // example, a 400-pixel line starts at 312.
        if (plat::MouseDown(1) || plat::PeekChar() != 0 || plat::AppTerminate()) break;
        plat::Cls();
        plat::SetImageFont(GameFont);
        plat::SetColor(255, 255, 255);
        const std::string first = "This does not appear to be a valid Orvelian: Quendrith saved game file.";
        const std::string second = "If you are positive that it is, it may have become corrupt. Sorry.";
        plat::DrawText(first, static_cast<float>(NOTICE_CENTRE_X - plat::TextWidth(first) / 2),
                       static_cast<float>(NOTICE_FIRST_Y));
        plat::DrawText(second, static_cast<float>(NOTICE_CENTRE_X - plat::TextWidth(second) / 2),
                       static_cast<float>(NOTICE_SECOND_Y));
        plat::Flip();
    }
    return 0;
}
