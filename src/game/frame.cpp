// The end of every frame: Xflip.
#include "game/frame.h"

#include <cmath>
#include <numbers>

#include "core/fatal.h"
#include "core/message_log.h"
#include "core/system.h"
#include "items/inventory_window.h"
#include "model/inventory.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "resources/tw_framework.h"
#include "script/story_scene.h"
#include "sound/sound_engine.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "world/screen_effects.h"

namespace {

// Key codes of the quit keys.
constexpr int kLeftSystemKey = 91;
constexpr int kRightSystemKey = 92;
constexpr int kKeyQ = 81;

void Draw_Pointer() {
    if (ViewingGlassFX != 0 || !Pointer) return;
    const TPointer& p = *Pointer;
    const auto cursor = [&p](int32_t style) {
        if (style > 0 && style < POINTER_STYLES) plat::DrawImage(p.GFX[size_t(style)], float(p.X), float(p.Y), 0);
    };
    if (Held_Item) {
        if (p.Style == 15) {
            // The message box shows the normal cursor over a held item.
            cursor(9);
            return;
        }
        // The item hangs centred on the pointer over a soft shadow.
        plat::SetColor(5, 5, 5);
        plat::SetAlpha(0.35f);
        plat::DrawRect(float(p.X - 26), float(p.Y - 26), 50, 50);
        plat::DrawRect(float(p.X - 24), float(p.Y - 24), 50, 50);
        plat::DrawRect(float(p.X - 23), float(p.Y - 23), 50, 50);
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(1.0f);
        if (PInv) DrawIcon(Held_Item, p.X, p.Y);
        return;
    }
    cursor(p.Style);
}

}  // namespace

int32_t Quit_Question() {
    if (InGame == 0 && Sys.CharEdOpen == 0) End_Program();
    if (MSGBox("Quitting so soon?", "Exit", "Stay") == 1) End_Program();
    return 0;
}

int32_t Xflip() {
    // In the background nothing is drawn or presented; the sound waits with the game.
    if (plat::AppSuspended()) {
        Sound.Pause_Sound();
        do {
            plat::Delay(20);
            // Nothing else reads the system's events while the frame waits here.
            plat::PollSystem(!plat::ScriptedRun());
        } while (plat::AppSuspended());
        Sound.Resume_Sound();
    }

    // One typed character per frame; letters fold to lower case so bindings match either case.
    Sys.KeyPress = plat::GetChar();
    if (Sys.KeyPress >= 65 && Sys.KeyPress <= 90) Sys.KeyPress += 32;

    if (!TScreenFX::List.IsEmpty()) TScreenFX::Draw();

    // The walk arrows turn green while the walk lock is on.
    if (Sys.ConstWalk == 1 && Pointer && Pointer->Style >= 1 && Pointer->Style <= 8)
        plat::SetColor(0, 255, 50);
    else
        plat::SetColor(255, 255, 255);

    // The sound upkeep rests while the character editor is open.
    if (Sys.CharEdOpen == 0) Sound.Update_SoundEngine();

    plat::SetAlpha(1.0f);
    Draw_Pointer();

    if (plat::AppTerminate()) Quit_Question();

    // Taken before the frame is presented, so it shows this frame's pointer and effects. No key
    // typed (0) never matches, even when the capture key is unbound (0).
    if (Sys.KeyPress != 0 && Sys.KeyPress == Sys.Key_ScreenCap) {
        if (ScreenCapture("oqx_screen", Sys.SavePath, 1024, 768) == 0)
            Add_Message(
                "Screen capture failed. The game may not have the rights to save an image to the installation "
                "directory.",
                2);
        else
            Add_Message("Screen captured and saved to the saved-game folder.", 7);
    }

    if (RefreshRate < 61) {
        plat::Flip(true);
    } else {
        // A display faster than 60 Hz: the 60 Hz timer paces the frames.
        if (Sys._60hz) Sys._60hz->Wait();
        plat::Flip(false);
    }

    if ((plat::KeyDown(kLeftSystemKey) || plat::KeyDown(kRightSystemKey)) && plat::KeyDown(kKeyQ)) Quit_Question();

    // |sin(7 x ticks degrees)|: one pulse from 0 to 1 and back every 180 / 7 ticks.
    const double ticks = Sys._60hz ? double(Sys._60hz->Ticks()) : 0.0;
    Sys.PulseAlpha = float(std::fabs(std::sin(7.0 * ticks * std::numbers::pi / 180.0)));
    return 0;
}
