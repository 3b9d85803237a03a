// The combination lock: four number wheels over the game frame, turned one digit up or down by
// the buttons above and below them, until they read the object's combination.
#include <array>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "game/obj_action.h"
#include "game/player_input.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

TCombinationView g_combination_view;

// A turn shows in 24 frames of 2 pixels; a roll past this ends the turn.
constexpr int32_t kRollStep = 2;
constexpr int32_t kRollEnd = 47;
constexpr int32_t kDigits = 10;

// The buttons on screen: the left edge of each wheel's pair (32 pixels wide), the upper row and
// the lower row.
constexpr std::array<int32_t, COMBO_WHEELS> kButtonLeft = {100, 138, 176, 214};
constexpr int32_t kButtonWidth = 32;
constexpr int32_t kUpperTop = 59, kUpperBottom = 79;
constexpr int32_t kLowerTop = 143, kLowerBottom = 162;

int32_t Previous(int32_t digit) {
    return (digit + kDigits - 1) % kDigits;
}
int32_t Next(int32_t digit) {
    return (digit + 1) % kDigits;
}

}  // namespace

int32_t TComboWheels::Value() const {
    int32_t v = 0;
    for (const int32_t d : Digit) v = v * kDigits + d;
    return v;
}

bool TComboWheels::Press(int32_t button) {
    const int32_t wheel = (button < 0 ? -button : button) - 1;
    if (wheel < 0 || wheel >= COMBO_WHEELS || Offset[size_t(wheel)] != 0) return false;
    // The lower button rolls the strip down (the digit before slides in), the upper one up.
    Offset[size_t(wheel)] = button < 0 ? 1 : -1;
    return true;
}

void TComboWheels::Roll() {
    for (size_t k = 0; k < Digit.size(); ++k) {
        int32_t& o = Offset[k];
        if (o > 0) {
            o += kRollStep;
            if (o > kRollEnd) {
                o = 0;
                Digit[k] = Previous(Digit[k]);
            }
        } else if (o < 0) {
            o -= kRollStep;
            if (o < -kRollEnd) {
                o = 0;
                Digit[k] = Next(Digit[k]);
            }
        }
    }
}

int32_t Combo_Button(int32_t x, int32_t y) {
    for (int32_t k = 0; k < COMBO_WHEELS; ++k) {
        const int32_t left = kButtonLeft[size_t(k)];
        if (x < left || x > left + kButtonWidth) continue;
        if (y >= kUpperTop && y <= kUpperBottom) return k + 1;
        if (y >= kLowerTop && y <= kLowerBottom) return -(k + 1);
    }
    return 0;
}

void Set_Combination_View(const TCombinationView& view) {
    g_combination_view = view;
}

int32_t Combination_Lock() {
    const std::shared_ptr<TTInfo> rec = Selected_Ext_Tile;
    if (!rec) return 0;
    SFX("SFX_Container_Latch");
    Add_Message(
        "[LOCKED] This is an advanced combination lock that can't be picked. Set the numbers to the proper "
        "sequence to release the lock. Press ESC to exit.",
        1);
    if (g_combination_view.begin) g_combination_view.begin();
    TComboWheels wheels;
    bool finished = false;
    while (!finished) {
        // The button under the pointer as the last update left it, pressed if this update says so.
        const int32_t button = Pointer ? Combo_Button(Pointer->X, Pointer->Y) : 0;
        if (g_combination_view.poll) g_combination_view.poll();
        if (Pointer && Pointer->M1 == BUTTON_PRESSED && wheels.Press(button)) SFX("combo_ratchet");
        if (g_combination_view.draw) g_combination_view.draw(wheels);
        wheels.Roll();
        if (Pointer) Pointer->Style = POINTER_STYLE_NORMAL;
        // With nothing to poll no input can ever come: the puzzle is left at once.
        const bool give_up = !g_combination_view.poll || (Pointer && Pointer->M2 != 0) ||
                             (g_combination_view.escape_down && g_combination_view.escape_down());
        if (give_up) {
            FlushAll();
            finished = true;
        }
        // Tested after the give-up: a setting made right on the frame of an Escape still opens.
        if (wheels.Value() == rec->Value) {
            rec->Lock = 0;
            SFX("sfx_key_unlock");
            finished = true;
            if (g_combination_view.end) g_combination_view.end();
            Add_Message("You've set the combination to the correct sequence, releasing the lock!", 4);
        }
        if (g_combination_view.present) g_combination_view.present();
    }
    if (rec->Lock != 0) {
        if (g_combination_view.end) g_combination_view.end();
        return 0;
    }
    return 1;
}

// ---- The view in play ----------------------------------------------------------------------

namespace {

constexpr int32_t kDigitW = 32, kDigitH = 46;
constexpr int32_t kFaceX = 28, kFaceY = 40;
constexpr float kDigitY = 87.0f;
// The digit before sits one cell above the resting one, the digit after one cell below.
constexpr float kBeforeY = 41.0f, kAfterY = 133.0f;
constexpr std::array<float, COMBO_WHEELS> kDigitX = {100.0f, 139.0f, 177.0f, 215.0f};

struct TComboPictures {
    std::shared_ptr<plat::Image> face;
    std::shared_ptr<plat::Image> digits;
};
TComboPictures g_combo;

void Begin_Combo() {
    // Either may be missing: the puzzle runs all the same, without that picture.
    g_combo.face = plat::LoadImage(GFXpath + "comboframe.png");
    g_combo.digits = plat::LoadAnimImage(GFXpath + "combonumbers.png", kDigitW, kDigitH, 0, kDigits);
}

void Poll_Combo() {
    plat::Cls();
    if (!Pointer) TPointer::Create();
    Pointer->UpdatePointer();
}

void Draw_Combo(const TComboWheels& wheels) {
    if (Player) Draw_Game_Screen();
    plat::SetColor(255, 255, 255);
    if (g_combo.digits) {
        for (size_t k = 0; k < wheels.Digit.size(); ++k) {
            const int32_t d = wheels.Digit[k];
            const auto o = float(wheels.Offset[k]);
            plat::DrawImage(g_combo.digits, kDigitX[k], kDigitY + o, d);
            if (o > 0) plat::DrawImage(g_combo.digits, kDigitX[k], kBeforeY + o, Previous(d));
            if (o < 0) plat::DrawImage(g_combo.digits, kDigitX[k], kAfterY + o, Next(d));
        }
    }
    if (g_combo.face) {
        plat::DrawImage(g_combo.face, float(kFaceX), float(kFaceY), 0);
        GUI_SHADE(kFaceX, kFaceY, plat::ImageWidth(g_combo.face) - 1, plat::ImageHeight(g_combo.face) - 1);
    }
}

bool Escape_Down() {
    return plat::KeyDown(plat::KEY_ESCAPE);
}

void Present_Combo() {
    Sys.Xflip();
}

void End_Combo() {
    g_combo = {};
}

}  // namespace

TCombinationView Combination_View() {
    TCombinationView v;
    v.begin = &Begin_Combo;
    v.poll = &Poll_Combo;
    v.draw = &Draw_Combo;
    v.escape_down = &Escape_Down;
    v.present = &Present_Combo;
    v.end = &End_Combo;
    return v;
}
