#include "frontend/title.h"

#include <memory>
#include <string>

#include "core/fatal.h"
#include "core/game_images.h"
#include "core/program_state.h"
#include "core/system.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/timers.h"

int32_t InGame = 0;

void Reset_Title_Globals() {
    InGame = 0;
}

namespace {

// Enter on the title starts a new game.
constexpr int KEY_ENTER = 13;

}  // namespace

int32_t Intro() { return 0; }

namespace {

std::shared_ptr<plat::Font> NeedFont(const std::string& name, int size) {
    auto font = plat::LoadFont("incbin::resources/" + name, size, true);
    if (!font) Fatal("Cannot open the embedded font " + name);
    return font;
}

}  // namespace

int32_t Main_Menu() {
    InGame = 0;
    // Until the title screen exists, the title shows what the platform layer draws: pictures of
    // the sample world, a line in each embedded font and the frame counter. Enter returns (the
    // start-up then begins the least new game); the frame present answers a quit request on the
    // title screen by ending the program.
    auto mousemap = plat::LoadImage(GFXpath + "iso_mousemap.png", 0);
    struct Line {
        std::shared_ptr<plat::Font> font;
        const char* text;
    };
    const Line lines[] = {
        {NeedFont("tw.ttf", 14), "tw.ttf: The quick brown fox jumps over the lazy dog."},
        {NeedFont("unifont.ttf", 16), "unifont.ttf: \xC3\x86r\xC3\xB8 caf\xC3\xA9, \xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC, \xD0\x9A\xD0\xB8\xD1\x80\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0, \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {NeedFont("smallfont.ttf", 8), "smallfont.ttf: HIT POINTS 12/20  MANA 4/9"},
        {NeedFont("celtic.ttf", 18), "celtic.ttf: The Weeping Mountain"},
        {NeedFont("kelt.ttf", 19), "kelt.ttf: Orvelian Quendrith"},
    };
    auto status_font = lines[0].font;
    plat::HidePointer();
    auto click = plat::LoadSound(SNDpath + "mouseclick.wav", false);

    for (;;) {
        if (plat::KeyHit(KEY_ENTER) > 0) {
            InGame = 1;
            plat::SetClsColor(0, 0, 0);
            plat::ResetDrawState();
            return 0;
        }
        plat::SetClsColor(18, 20, 28);
        plat::Cls();
        plat::ResetDrawState();

        // A small field of floor diamonds in the staggered layout of the map.
        for (int row = 0; row < 16; ++row) {
            for (int col = 0; col < 6; ++col) {
                const float x = 560.0f + col * 64.0f + (row % 2 ? 32.0f : 0.0f);
                const float y = 120.0f + row * 16.0f;
                Draw_Strip_Cell(Iso_Base, (row * 6 + col) % 128, x, y);
            }
        }
        // A few objects of the sample world standing on the field, back to front.
        const int32_t objects[] = {17, 18, 13, 32, 70, 81, 28, 29, 1, 2, 98, 57};
        for (int i = 0; i < 12; ++i) {
            const int row = 3 + i;
            const float x = 624.0f + (i % 4) * 64.0f + (row % 2 ? 32.0f : 0.0f);
            Draw_Layer_Cell(Object_Cell(objects[i]), x, 120.0f + row * 16.0f);
        }
        plat::SetScale(2, 2);
        plat::DrawImage(mousemap, 40, 340);
        plat::SetScale(1, 1);

        float y = 40;
        for (const Line& line : lines) {
            plat::SetImageFont(line.font);
            plat::SetColor(230, 220, 190);
            plat::DrawText(line.text, 40, y);
            y += float(plat::TextHeight(line.text)) + 14;
        }

        plat::SetImageFont(status_font);
        plat::SetColor(150, 150, 150);
        plat::DrawText("Frame " + std::to_string(plat::FramesPresented()) + "   clock " +
                           std::to_string(plat::MilliSecs()) + " ms   renderer " + plat::GraphicsRenderer() +
                           "   audio " + plat::AudioDriver() + "   Enter starts a game, closing the window quits",
                       40, 740);

        // The pointer: the game hides the system's and draws its own.
        plat::SetColor(255, 240, 160);
        plat::DrawOval(float(plat::MouseX()) - 3, float(plat::MouseY()) - 3, 7, 7);
        if (plat::MouseHit(1) && click) plat::PlaySound(click);

        Sys.Xflip();
    }
}
