#include "ui/message_box.h"

#include <array>
#include <memory>
#include <utility>

#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"

namespace {

MSGBoxAnswer g_box_answer;
TMSGBoxHooks g_box_hooks;

constexpr int32_t FRAME_REST = 0;
constexpr int32_t FRAME_PRESSED = 1;
// Text: the left margin, the first line's top, the line pitch, and the room the window's frame
// takes from the text width.
constexpr int32_t TEXT_MARGIN = 20;
constexpr int32_t TEXT_TOP = 23;
constexpr int32_t TEXT_PITCH = 18;
constexpr int32_t TEXT_FRAME = 41;
// A word that follows "|" directly sits this much lower than its line's other words.
constexpr int32_t TEXT_BAR_DROP = 2;

// The buttons of a box: answer, picture left edge, label centre.
struct TBoxButton {
    int32_t answer;
    int32_t left;
    int32_t centre;
};
constexpr TBoxButton SINGLE_BUTTON{1, 448, 512};
constexpr TBoxButton LEFT_BUTTON{1, 369, 433};
constexpr TBoxButton RIGHT_BUTTON{2, 527, 591};

// The bytes of the label's first character.
std::string First_Char(const std::string& label) {
    if (label.empty()) return {};
    return label.substr(0, Utf8_Char_Length(static_cast<unsigned char>(label[0])));
}

// The first character of a label as a typed character would come (ASCII letters lower-cased);
// 0 for an empty label.
int32_t Hot_Key(const std::string& label) {
    const std::string first = First_Char(label);
    if (first.empty()) return 0;
    const auto lead = static_cast<unsigned char>(first[0]);
    // The lead byte's own bits, then six bits from each following byte.
    int32_t code = first.size() == 1 ? lead : lead & (0x7F >> first.size());
    for (size_t i = 1; i < first.size(); ++i) code = (code << 6) | (first[i] & 0x3F);
    if (code >= 'A' && code <= 'Z') code += 32;
    return code;
}

// One call's box: its pictures, layout and state.
class TMessageBox {
public:
    TMessageBox(const std::string& text, const std::string& button1, const std::string& button2)
        : text_(text), labels_{button1, button2} {
        window_ = Load_Core_Image("msg_window.png", 0, 0, 0);
        buttons_ = Load_Core_Image("buttons.png", DIALOG_BUTTON_W, DIALOG_BUTTON_H, 2);
        w_ = plat::ImageWidth(window_);
        h_ = plat::ImageHeight(window_);
        left_ = 512 - (w_ - 1) / 2;
        top_ = 384 - (h_ - 1) / 2;
        bottom_ = top_ + h_ - 1;
        one_button_ = button2 == MSGBOX_ONE_BUTTON;
        hot_[0] = Hot_Key(button1);
        hot_[1] = one_button_ ? 0 : Hot_Key(button2);
        if (hot_[0] == hot_[1]) hot_[0] = hot_[1] = 0;
    }

    // One frame; returns false when Escape ends the box inside it (the frame is not presented).
    bool Frame() {
        Pointer->UpdatePointer();
        if (g_box_hooks.each_frame) g_box_hooks.each_frame();
        Draw_Background();
        plat::SetColor(255, 255, 255);
        plat::DrawImage(window_, float(left_), float(top_));
        GUI_SHADE(left_, top_, w_ - 1, h_ - 1);
        plat::SetImageFont(GameFont);
        Draw_Text();
        const TBoxButton* hovered = Hovered();
        if (!Keyboard()) return false;
        plat::SetColor(255, 255, 255);
        Buttons_And_Mouse(hovered);
        Sys.Xflip();
        return true;
    }

    int32_t choice = 0;

private:
    static void Draw_Background() {
        if (g_box_hooks.editor_background && g_box_hooks.editor_background()) return;
        if (Player) Draw_Game_Screen();
    }

    // Lays the text out afresh, word by word, drawing each word when it ends.
    void Draw_Text() {
        const int32_t room = w_ - TEXT_FRAME;
        const int32_t margin = left_ + TEXT_MARGIN;
        int32_t n = 0;
        std::string line;
        std::string word;
        const auto place = [&] {
            const int32_t used = plat::TextWidth(line);
            if (plat::TextWidth(line + word) > room) {
                ++n;
                plat::DrawText(word, float(margin), float(top_ + TEXT_TOP + TEXT_PITCH * n));
                line = word;
            } else {
                plat::DrawText(word, float(margin + used), float(top_ + TEXT_TOP + TEXT_PITCH * n));
                line += word;
            }
            word.clear();
        };
        for (const char c : text_) {
            if (c == '^') {
                plat::SetColor(255, 200, 10);
                continue;
            }
            if (c == '&') {
                plat::SetColor(60, 255, 100);
                continue;
            }
            if (c == '*') {
                plat::SetColor(100, 200, 255);
                continue;
            }
            if (c == '|') {
                ++n;
                plat::DrawText(word, float(margin), float(top_ + TEXT_TOP + TEXT_BAR_DROP + TEXT_PITCH * n));
                line = word;
                word.clear();
                continue;
            }
            word += c;
            if (c != ' ') continue;
            place();
            plat::SetColor(255, 255, 255);
        }
        if (!word.empty()) place();
    }

    int32_t Button_Count() const { return one_button_ ? 1 : 2; }
    const TBoxButton& Button(int32_t i) const {
        return one_button_ ? SINGLE_BUTTON : (i == 0 ? LEFT_BUTTON : RIGHT_BUTTON);
    }

    const TBoxButton* Hovered() const {
        const int32_t x = Pointer->X, y = Pointer->Y;
        for (int32_t i = 0; i < Button_Count(); ++i) {
            const TBoxButton& b = Button(i);
            if (b.left < x && x < b.left + DIALOG_BUTTON_W && bottom_ - 50 < y && y < bottom_ - 15) return &b;
        }
        return nullptr;
    }

    // Returns false on Escape, after dropping all pending input. Only a fresh press answers: a key
    // held when the box opened (Enter, a hot key, Escape) answers nothing by its auto-repeat.
    bool Keyboard() {
        int32_t c = plat::GetPressedChar();
        if (c == plat::KEY_ESCAPE) {
            FlushAll();
            return false;
        }
        if (c == plat::KEY_ENTER && one_button_) {
            choice = 1;
            plat::FlushKeys();
            return true;
        }
        if (c >= 'A' && c <= 'Z') c += 32;
        for (int32_t i = 0; i < 2; ++i) {
            if (hot_[i] != 0 && c == hot_[i]) {
                choice = i + 1;
                SFX("sfx_key_punch");
            }
        }
        return true;
    }

    void Buttons_And_Mouse(const TBoxButton* hovered) {
        const bool down = Pointer->M1 != 0;
        for (int32_t i = 0; i < Button_Count(); ++i) {
            const TBoxButton& b = Button(i);
            Draw_Button(b, labels_[size_t(i)], down && hovered == &b);
        }
        if (!down) {
            if (pressed_ && hovered) choice = hovered->answer;
            pressed_ = false;
        } else if (hovered) {
            if (!pressed_) SFX("sfx_key_punch");
            pressed_ = true;
        }
    }

    void Draw_Button(const TBoxButton& b, const std::string& label, bool pressed) const {
        plat::DrawImage(buttons_, float(b.left), float(bottom_ - 49), pressed ? FRAME_PRESSED : FRAME_REST);
        const int32_t x = b.centre - plat::TextWidth(label) / 2;
        const int32_t y = bottom_ - (pressed ? 43 : 44);
        plat::DrawText(label, float(x), float(y));
        // The first character is underlined as the hot key.
        const int32_t under = y + plat::TextHeight(label) - 1;
        plat::DrawLine(float(x), float(under), float(x + plat::TextWidth(First_Char(label))), float(under), true);
    }

    std::string text_;
    std::array<std::string, 2> labels_;
    std::shared_ptr<plat::Image> window_;
    std::shared_ptr<plat::Image> buttons_;
    int32_t w_ = 0, h_ = 0, left_ = 0, top_ = 0, bottom_ = 0;
    bool one_button_ = false;
    std::array<int32_t, 2> hot_{};
    bool pressed_ = false;
};

}  // namespace

int32_t MSGBox(const std::string& text, const std::string& button1, const std::string& button2) {
    if (g_box_answer) {
        // Copied first: the function may replace itself.
        const MSGBoxAnswer answer = g_box_answer;
        return answer(text, button1, button2);
    }
    if (!Pointer) TPointer::Create();
    plat::FlushKeys();
    Pointer->ClearMouse();
    TMessageBox box(text, button1, button2);
    plat::SetColor(255, 255, 255);
    plat::SetImageFont(GameFont);
    Pointer->Style = g_box_hooks.item_held && g_box_hooks.item_held() ? 15 : POINTER_STYLE_NORMAL;
    while (box.choice == 0) {
        if (!box.Frame()) return 0;
    }
    Pointer->Style = POINTER_STYLE_NORMAL;
    return box.choice;
}

void Set_MSGBox_Answer(MSGBoxAnswer answer) {
    g_box_answer = std::move(answer);
}

bool MSGBox_Answer_Set() {
    return static_cast<bool>(g_box_answer);
}

void Set_MSGBox_Hooks(const TMSGBoxHooks& hooks) {
    g_box_hooks = hooks;
}

void Reset_Message_Box_Globals() {
    g_box_answer = nullptr;
}
