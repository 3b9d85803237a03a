// The program's entry: the platform's start-up, then the program body.
//
// Until the game's screens exist, the program opens the game window after the start-up and shows
// a test screen of the platform layer: pictures of the sample world, a line in each embedded
// font, and the frame counter. It ends on a window close request.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "core/fatal.h"
#include "core/startup.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/notice.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"

namespace {

std::shared_ptr<plat::Image> NeedImage(std::shared_ptr<plat::Image> image, const std::string& path) {
    if (!image) Fatal("Missing core file: " + path);
    return image;
}

std::shared_ptr<plat::Font> NeedFont(const std::string& name, int size) {
    auto font = plat::LoadFont("incbin::resources/" + name, size, true);
    if (!font) Fatal("Cannot open the embedded font " + name);
    return font;
}

int Run() {
    // A script names its files relative to the folder the program was started in, so it is
    // read before the program body moves into the application folder.
    std::string error;
    if (!plat::StartScriptedRun(error)) Fatal("Scripted run: " + error);

    Program_Body();

    const std::string& gfx = GFXpath;

    auto floors = NeedImage(plat::LoadAnimImage(gfx + "iso_base.png", 64, 32, 0, 128), gfx + "iso_base.png");
    auto mousemap = NeedImage(plat::LoadImage(gfx + "iso_mousemap.png", 0), gfx + "iso_mousemap.png");
    struct Line { std::shared_ptr<plat::Font> font; const char* text; };
    const Line lines[] = {
        {NeedFont("tw.ttf", 14), "tw.ttf: The quick brown fox jumps over the lazy dog."},
        {NeedFont("unifont.ttf", 16), "unifont.ttf: Ærø café, Ελληνικά, Кириллица, 日本語"},
        {NeedFont("smallfont.ttf", 8), "smallfont.ttf: HIT POINTS 12/20  MANA 4/9"},
        {NeedFont("celtic.ttf", 18), "celtic.ttf: The Weeping Mountain"},
        {NeedFont("kelt.ttf", 19), "kelt.ttf: Orvelian Quendrith"},
    };
    auto status_font = lines[0].font;

    if (plat::ScriptedRun()) {
        plat::SetAudioClock([] { return int64_t(plat::MilliSecs()); });
        plat::SetAudioDriver("Null");
    }
    if (!plat::OpenGraphics(1024, 768, false, 32, 60, "Orvelian Quendrith"))
        Fatal("Cannot open the game window: " + plat::GraphicsError());
    plat::HidePointer();
    auto click = plat::LoadSound(SNDpath + "mouseclick.wav", false);

    while (!plat::AppTerminate()) {
        plat::SetClsColor(18, 20, 28);
        plat::Cls();
        plat::ResetDrawState();

        // A small field of floor diamonds in the staggered layout of the map.
        for (int row = 0; row < 16; ++row) {
            for (int col = 0; col < 6; ++col) {
                const float x = 560.0f + col * 64.0f + (row % 2 ? 32.0f : 0.0f);
                const float y = 120.0f + row * 16.0f;
                plat::DrawImage(floors, x, y, (row * 6 + col) % 128);
            }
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
                           std::to_string(plat::MilliSecs()) + " ms   renderer " + plat::GraphicsRenderer() + "   audio " + plat::AudioDriver() +
                           "   close the window to quit",
                       40, 740);

        // The pointer: the game hides the system's and draws its own.
        plat::SetColor(255, 240, 160);
        plat::DrawOval(float(plat::MouseX()) - 3, float(plat::MouseY()) - 3, 7, 7);
        if (plat::MouseHit(1) && click) plat::PlaySound(click);

        plat::Flip(true);
    }
    plat::CloseGraphics();
    return 0;
}

void Shutdown() {
    plat::EndScriptedRun();
    plat::ShutdownAudio();
    plat::CloseGraphics();
}

}  // namespace

int main() {
    int status = 0;
    try {
        status = Run();
    } catch (const TFatalError& e) {
        plat::Notify(e.what(), true);
        status = 1;
    } catch (const std::exception& e) {
        plat::Notify(std::string("Unexpected error: ") + e.what(), true);
        status = 1;
    }
    Shutdown();
    return status;
}
