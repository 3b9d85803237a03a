#include "script/text_entry.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "core/config_file.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "script/script_commands.h"

namespace {

// Rows on the paper: the prompt below its top, the typed text and the quill above its bottom.
constexpr int32_t PROMPT_DOWN = 30;
constexpr int32_t TEXT_UP = 95;
constexpr int32_t QUILL_UP = 130;
// The ink of both texts.
constexpr int32_t INK = 5;
// The quill shows for the first half of every second of the 10 Hz clock.
constexpr int32_t ENTRY_QUILL_BLINK_TICKS = 10;
constexpr int32_t ENTRY_QUILL_SHOWN_TICKS = 5;
// The entry font: the game's own face for English, the face of every script for the others.
constexpr int32_t ENGLISH_FONT_SIZE = 20;
constexpr int32_t OTHER_FONT_SIZE = 18;

// What one run of the window holds, loaded anew for every run. A picture, the font or a sound that
// cannot be loaded is left out of the window; the entry works all the same.
TTextEntryAnswer g_entry_answer;

struct TTextEntryWindow {
    std::string prompt;
    std::shared_ptr<plat::Image> paper, quill;
    std::shared_ptr<plat::Font> font;
    std::shared_ptr<plat::Sound> scribble1, scribble2;
    int32_t W = 0, H = 0, L = 0, T = 0;
};

std::shared_ptr<plat::Image> Load_Entry_Image(const std::string& name) {
    std::shared_ptr<plat::Image> image = plat::LoadImage(GFXpath + name);
    if (!image)
        std::fprintf(stderr, "Text entry: %s%s cannot be loaded; it is left out.\n", GFXpath.c_str(), name.c_str());
    return image;
}

std::shared_ptr<plat::Sound> Load_Entry_Sound(const std::string& name) {
    std::shared_ptr<plat::Sound> sound = plat::LoadSound(SNDpath + name, false);
    if (!sound)
        std::fprintf(stderr, "Text entry: %s%s cannot be loaded; it is left out.\n", SNDpath.c_str(), name.c_str());
    return sound;
}

TTextEntryWindow Open_Entry_Window(const std::string& prompt) {
    TTextEntryWindow w;
    w.prompt = prompt;
    w.paper = Load_Entry_Image("input_paper.png");
    w.font = Language == "english" ? plat::LoadFont("incbin::resources/tw.ttf", ENGLISH_FONT_SIZE, false)
                                   : plat::LoadFont("incbin::resources/unifont.ttf", OTHER_FONT_SIZE, false);
    w.W = w.paper ? plat::ImageWidth(w.paper) : 0;
    w.H = w.paper ? plat::ImageHeight(w.paper) : 0;
    // The paper stands on the screen's centre.
    w.L = SCREEN_W / 2 - w.W / 2;
    w.T = SCREEN_H / 2 - w.H / 2;
    w.quill = Load_Entry_Image("quill.png");
    w.scribble1 = Load_Entry_Sound("sfx_scribble1.wav");
    w.scribble2 = Load_Entry_Sound("sfx_scribble2.wav");
    return w;
}

void Draw_Window(const TTextEntryWindow& w) {
    Draw_Game_Screen();
    plat::SetImageFont(w.font);
    plat::SetColor(255, 255, 255);
    plat::DrawImage(w.paper, float(w.L), float(w.T));
    const int32_t tw = plat::TextWidth(Sys.user_input);
    const bool quill_shown = !Sys._10hz || Sys._10hz->Ticks() % ENTRY_QUILL_BLINK_TICKS < ENTRY_QUILL_SHOWN_TICKS;
    if (quill_shown) plat::DrawImage(w.quill, float(w.L + w.W / 2 + tw / 2), float(w.T + w.H - QUILL_UP));
    plat::SetColor(INK, INK, INK);
    plat::DrawText(w.prompt, float(w.L + w.W / 2 - plat::TextWidth(w.prompt) / 2), float(w.T + PROMPT_DOWN));
    plat::DrawText(Sys.user_input, float(w.L + w.W / 2 - tw / 2), float(w.T + w.H - TEXT_UP));
    GUI_SHADE(w.L, w.T, w.W - 1, w.H - 1);
}

}  // namespace

TTextEntryKey Text_Entry_Key(std::string& text, int32_t c) {
    switch (c) {
    case plat::KEY_ESCAPE: text.clear(); return TTextEntryKey::Escape;
    case plat::KEY_ENTER: return TTextEntryKey::Enter;
    case plat::KEY_BACKSPACE:
        if (text.empty()) return TTextEntryKey::None;
        text.pop_back();
        return TTextEntryKey::Removed;
    default: break;
    }
    if (!plat::FieldChar(c)) return TTextEntryKey::None;
    text.push_back(char(c));
    return TTextEntryKey::Added;
}

void Run_Text_Entry(const std::string& prompt) {
    if (g_entry_answer) {
        Sys.user_input = g_entry_answer(prompt);
        return;
    }
    const TTextEntryWindow w = Open_Entry_Window(prompt);
    Sys.user_input.clear();
    for (bool ended = false; !ended;) {
        // One character a frame: the rest wait in the queue for the frames that follow.
        switch (Text_Entry_Key(Sys.user_input, plat::GetChar())) {
        case TTextEntryKey::Added: {
            // Every character taken makes one draw, whether or not its sound can play.
            const int32_t pick = Rand(2, 1);
            const std::shared_ptr<plat::Sound>& scribble = pick == 1 ? w.scribble1 : w.scribble2;
            if (scribble) plat::PlaySound(scribble);
            break;
        }
        case TTextEntryKey::Removed: SFX("2_pickup"); break;
        case TTextEntryKey::Enter:
        case TTextEntryKey::Escape: ended = true; break;
        case TTextEntryKey::None: break;
        }
        Draw_Window(w);
        plat::Flip(true);
    }
}

void Set_Text_Entry_Answer(TTextEntryAnswer answer) {
    g_entry_answer = std::move(answer);
}

bool Text_Entry_Answer_Set() {
    return static_cast<bool>(g_entry_answer);
}

void Reset_Text_Entry_Globals() {
    g_entry_answer = nullptr;
}

TScriptEnd Cmd_User_Input(TScriptRun& run) {
    Run_Text_Entry(run.Next());
    return TScriptEnd::Go_On;
}
