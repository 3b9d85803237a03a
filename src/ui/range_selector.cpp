/*
 * Runs the quantity slider, a modal window over the game screen. The player drags a knob along a
 * track to pick an amount from 0 to max, then takes it with OK or KEY_OK, or drops it with Cancel,
 * KEY_CANCEL or Escape, which give 0. Range_Selector either returns the set answer or builds one
 * TRangeSelector and calls Pass until it ends. Each pass polls the pointer, draws and presents the
 * frame, and checks the ways out.
 */
#include "ui/range_selector.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

// While set, Range_Selector returns this function's answer instead of opening the slider.
RangeSelectorAnswer g_range_answer;

// The track starts this far right of the window's left edge and is this much shorter than it.
constexpr int32_t TRACK_LEFT = 40;
constexpr int32_t TRACK_SHORTER = 81;
// The mode-4 question is shortened while wider than this.
constexpr int32_t QUESTION_ROOM = 290;
// The size of the amount digits.
constexpr int32_t DIGITS_SIZE = 20;
// Keys read as held.
constexpr int KEY_OK = 79;
constexpr int KEY_CANCEL = 67;

enum Hover : int32_t { HOVER_NONE = 0, HOVER_OK = 1, HOVER_CANCEL = 2, HOVER_KNOB = 3 };

void Centred_On_Screen(const std::string& text, int32_t row) {
    plat::DrawText(text, float(512 - plat::TextWidth(text) / 2), float(row));
}

// One opening of the slider: its resources, geometry and state.
class TRangeSelector {
public:
    TRangeSelector(const std::string& name, int32_t max, int32_t price, int32_t mode)
        : name_(name), max_(max), price_(price), mode_(mode) {
        window_ = Load_Core_Image("msg_window.png", 0, 0, 0);
        buttons_ = Load_Core_Image("buttons.png", DIALOG_BUTTON_W, DIALOG_BUTTON_H, 2);
        knob_ = Load_Core_Image("slider_knob.png", 0, 0, 0);
        if (knob_) plat::MidHandleImage(knob_);
        digits_ = plat::LoadFont("incbin::resources/tw.ttf", DIGITS_SIZE, true);
        click_ = plat::LoadSound(SNDpath + "click2.wav", false);
        w_ = plat::ImageWidth(window_);
        h_ = plat::ImageHeight(window_);
        // Centres the window on (512, 384). Example: a window 320 wide gets left_ 353 and centre_
        // 512.
        left_ = 512 - (w_ - 1) / 2;
        top_ = 384 - (h_ - 1) / 2;
        bottom_ = top_ + h_ - 1;
        centre_ = left_ + (w_ - 1) / 2;
        // At least 1, so the track share in Pass never divides by zero.
        track_ = std::max(w_ - TRACK_SHORTER, 1);
        // The torch prompt has three lines, so its amount sits lower.
        amount_row_ = mode == RANGE_TORCHES ? 84 : 67;
    }

    // One pass; true with `result` set once the slider ends.
    bool Pass(int32_t& result) {
        int32_t hover = HOVER_NONE;
        // The amount and knob place come from the offset the previous pass left, so a drag changes
        // them from the next pass on. Example: max 10, track 200 and offset 150 give 7.5,
        // truncated to 7.
        const auto amount = static_cast<int32_t>(double(max_) * (double(offset_) / double(track_)));
        const int32_t knob_x = left_ + TRACK_LEFT + offset_;
        Pointer->UpdatePointer();
        // last_amount_ starts at 0, so the first click comes only once the amount moves off 0.
        if (amount != last_amount_) {
            if (click_) plat::PlaySound(click_);
            last_amount_ = amount;
        }
        if (Player) Draw_Game_Screen();
        plat::SetColor(255, 255, 255);
        plat::DrawImage(window_, float(left_), float(top_));
        GUI_SHADE(left_, top_, w_ - 2, h_ - 2);
        plat::SetImageFont(GameFont);
        Draw_Prompts();
        plat::SetColor(5, 5, 5);
        plat::DrawRect(float(left_ + TRACK_LEFT), float(top_ + 125), float(track_), 10);
        plat::SetColor(255, 255, 255);
        plat::DrawImage(knob_, float(knob_x), float(top_ + 128));
        hover = Hovered(knob_x);
        // While dragged, the knob follows the pointer's x, held to the track's ends even when the
        // pointer leaves the track.
        if (dragging_) offset_ = Pointer->X - (left_ + TRACK_LEFT);
        offset_ = std::clamp(offset_, 0, track_);
        const int32_t chosen = Buttons_And_Mouse(hover);
        // The keys end the slider even with the left button down: KEY_OK takes the amount and
        // KEY_CANCEL gives 0.
        if (plat::KeyDown(KEY_OK)) return Key_End(amount, result);
        if (plat::KeyDown(KEY_CANCEL)) return Key_End(0, result);
        // A release either answers a button pressed earlier or ends any drag.
        if (Pointer->M1 == 0) {
            if (chosen != HOVER_NONE) {
                result = chosen == HOVER_OK ? amount : 0;
                return true;
            }
            dragging_ = false;
        }
        if (mode_ < RANGE_TORCHES) Draw_Total(amount);
        Draw_Amount(amount);
        Pointer->Style = POINTER_STYLE_NORMAL;
        Sys.Xflip();
        // Escape is read after presenting, so the frame is still shown before the slider closes
        // with 0.
        if (plat::KeyDown(plat::KEY_ESCAPE)) {
            // The frame just presented read the Escape: spent here, it opens no menu afterwards.
            Sys.KeyPress = 0;
            plat::FlushKeys();
            result = 0;
            return true;
        }
        return false;
    }

private:
    // Plays the key sound and flushes the keys before ending with `value`.
    static bool Key_End(int32_t value, int32_t& result) {
        SFX("SFX_Key_Punch");
        plat::FlushKeys();
        result = value;
        return true;
    }

    void Draw_Prompts() const {
        plat::SetColor(255, 255, 255);
        const float x = float(left_ + 20);
        const std::string price = std::to_string(price_);
        // Sell and buy show the unit price, and the torch prompt adds a warning in orange; any
        // other mode draws no prompt.
        switch (mode_) {
        case RANGE_SELL:
            plat::DrawText("I'll give you " + price + " gold for each of them. How many", x, float(top_ + 23));
            plat::DrawText("are you selling?", x, float(top_ + 45));
            break;
        case RANGE_BUY:
            plat::DrawText("I'll sell them to you for " + price + " gold each. How many", x, float(top_ + 23));
            plat::DrawText("do you want?", x, float(top_ + 45));
            break;
        case RANGE_TORCHES:
            Centred_On_Screen("Select how many torches you wish to dispose of.", top_ + 21);
            Centred_On_Screen("Press OK when finished.", top_ + 41);
            plat::SetColor(255, 140, 80);
            Centred_On_Screen("Warning! Disposed torches will be gone forever!", top_ + 61);
            plat::SetColor(255, 255, 255);
            break;
        case RANGE_PICK_UP:
            Centred_On_Screen(Pick_Up_Question(name_), top_ + 21);
            Centred_On_Screen("Select amount, then press OK.", top_ + 43);
            break;
        case RANGE_STAKE:
            Centred_On_Screen("How much Gold do you want to bet?", top_ + 21);
            Centred_On_Screen("Select amount, then press OK.", top_ + 43);
            break;
        default: break;
        }
    }

    int32_t Hovered(int32_t knob_x) const {
        const int32_t x = Pointer->X, y = Pointer->Y;
        int32_t hover = HOVER_NONE;
        // The buttons share a 34-pixel band above the window's bottom, 15 pixels either side of
        // centre; with centre_ 512, OK spans x 370 to 496 and Cancel 528 to 654. The knob is
        // tested last, so it wins where they overlap.
        if (bottom_ - 50 < y && y < bottom_ - 15) {
            if (centre_ - DIALOG_BUTTON_W - 15 < x && x < centre_ - 15) hover = HOVER_OK;
            if (centre_ + 15 < x && x < centre_ + 15 + DIALOG_BUTTON_W) hover = HOVER_CANCEL;
        }
        if (knob_x - 15 < x && x < knob_x + 15 && top_ + 113 < y && y < top_ + 143) hover = HOVER_KNOB;
        return hover;
    }

    // Draws the buttons and reads the left button; returns the button taken by a release.
    int32_t Buttons_And_Mouse(int32_t hover) {
        // A button is chosen only when the press began over OK or Cancel and the release is over
        // either of them, so pressing OK and releasing over Cancel cancels.
        const bool down = Pointer->M1 != 0;
        Draw_Button("Ok", centre_ - DIALOG_BUTTON_W - 15, centre_ - 15 - 64, down && hover == HOVER_OK);
        Draw_Button("Cancel", centre_ + 15, centre_ + 15 + 64, down && hover == HOVER_CANCEL);
        int32_t chosen = HOVER_NONE;
        if (!down) {
            if (pressed_ && (hover == HOVER_OK || hover == HOVER_CANCEL)) chosen = hover;
            pressed_ = false;
        } else if (hover == HOVER_OK || hover == HOVER_CANCEL) {
            if (!pressed_) SFX("SFX_Key_Punch");
            pressed_ = true;
        } else if (hover == HOVER_KNOB) {
            // A press on the knob starts a drag, which keeps going wherever the pointer moves
            // until the button is released.
            dragging_ = true;
        }
        return chosen;
    }

    // When pressed, the second frame of buttons.png is drawn and the label drops one pixel. The
    // label's first letter is underlined, and `centre` is picture_x + 64.
    void Draw_Button(const std::string& label, int32_t picture_x, int32_t centre, bool pressed) const {
        plat::SetColor(255, 255, 255);
        plat::DrawImage(buttons_, float(picture_x), float(bottom_ - 49), pressed ? 1 : 0);
        const int32_t x = centre - plat::TextWidth(label) / 2;
        const int32_t y = bottom_ - (pressed ? 43 : 44);
        plat::DrawText(label, float(x), float(y));
        const int32_t under = y + plat::TextHeight(label) - 1;
        plat::DrawLine(float(x), float(under), float(x + plat::TextWidth(label.substr(0, 1))), float(under), true);
    }

    void Draw_Total(int32_t amount) const {
        // The product is taken in 64 bits: 100000 at 50000 gold is 5,000,000,000, past the 32-bit
        // range.
        const std::string text = "Total Cost: " + std::to_string(int64_t(amount) * price_) + " gold";
        const int32_t w = plat::TextWidth(text);
        plat::SetColor(5, 5, 5);
        plat::DrawText(text, float(left_ + 161 - w / 2), float(top_ + 95));
        plat::SetColor(255, 200, 80);
        plat::DrawText(text, float(left_ + 160 - w / 2), float(top_ + 94));
    }

    void Draw_Amount(int32_t amount) const {
        if (digits_) plat::SetImageFont(digits_);
        const std::string text = std::to_string(amount);
        const int32_t w = plat::TextWidth(text);
        plat::SetColor(5, 5, 5);
        plat::DrawText(text, float(512 - w / 2), float(top_ + amount_row_));
        plat::SetColor(255, 255, 255);
        plat::DrawText(text, float(511 - w / 2), float(top_ + amount_row_ - 1));
        plat::SetImageFont(GameFont);
    }

    std::string name_;
    int32_t max_, price_, mode_;
    std::shared_ptr<plat::Image> window_, buttons_, knob_;
    std::shared_ptr<plat::Font> digits_;
    std::shared_ptr<plat::Sound> click_;
    int32_t w_ = 0, h_ = 0, left_ = 0, top_ = 0, bottom_ = 0, centre_ = 0, track_ = 1;
    int32_t amount_row_ = 67;
    int32_t offset_ = 0;
    int32_t last_amount_ = 0;
    bool dragging_ = false;
    // pressed_ records that the left button went down over OK or Cancel; dragging_ records that it
    // went down over the knob.
    bool pressed_ = false;
};

}  // namespace

// Measures in GameFont, set first, and falls back to shorter forms while the text is wider than
// 290 pixels. Example: "torch" gives "How many torchs to pick up?", and "arrows" gains no second
// s.
std::string Pick_Up_Question(const std::string& name) {
    plat::SetImageFont(GameFont);
    std::string text = !name.empty() && name.back() == 's' ? "How many " + name + " to pick up?"
                                                           : "How many " + name + "s to pick up?";
    if (plat::TextWidth(text) > QUESTION_ROOM) text = "Pick up " + name + "?";
    if (plat::TextWidth(text) > QUESTION_ROOM) text = name;
    return text;
}

int32_t Range_Selector(const std::string& name, int32_t max, int32_t price, int32_t mode) {
    if (g_range_answer) {
        // A copy, so that an answer that replaces itself is not destroyed while it runs.
        const RangeSelectorAnswer answer = g_range_answer;
        // A negative max counts as 0, and the set answer is held to 0 to max.
        return std::clamp(answer(name, max, price, mode), 0, std::max(max, 0));
    }
    // Pass reads Pointer on every pass, so one is made if none exists.
    if (!Pointer) TPointer::Create();
    FlushAll();
    TRangeSelector slider(name, std::max(max, 0), price, mode);
    int32_t result = 0;
    while (!slider.Pass(result)) {
    }
    // Key, button and Escape endings can return before Pass sets the style, so it is set here.
    Pointer->Style = POINTER_STYLE_NORMAL;
    return result;
}

void Set_Range_Selector_Answer(RangeSelectorAnswer answer) {
    g_range_answer = std::move(answer);
}

bool Range_Selector_Answer_Set() {
    return static_cast<bool>(g_range_answer);
}

void Reset_Range_Selector_Globals() {
    g_range_answer = nullptr;
}
