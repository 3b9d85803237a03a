// "display", "fade_out", "fade_in", "screen_fade_out", "screen_fade_in" and "sound": what the player
// sees and hears, nothing more.
#include "core/checks.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "script/picture_display.h"
#include "script/screen_fade.h"
#include "script/script_commands.h"

TScriptEnd Cmd_Screen_Fade_Out(TScriptRun& /*run*/) {
    Run_Screen_Fade(SCREEN_FADE_STEP);
    Sys.ScreenFade = 1.0f;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Screen_Fade_In(TScriptRun& /*run*/) {
    Run_Screen_Fade(-SCREEN_FADE_STEP);
    Sys.ScreenFade = 0.0f;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Fade_Out(TScriptRun& /*run*/) {
    Run_Screen_Fade(SCREEN_FADE_STEP);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Fade_In(TScriptRun& /*run*/) {
    Run_Screen_Fade(-SCREEN_FADE_STEP);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Display(TScriptRun& run) {
    return Display_Picture(run.Next()) ? TScriptEnd::Go_On : TScriptEnd::End_Run;
}

TScriptEnd Cmd_Sound(TScriptRun& run) {
    const std::string& name = run.Next();
    // The name becomes a file of the sound folder: only a plain file name may.
    if (!name.empty() && !Plain_File_Name(name)) return Script_Error("sound: not a plain file name: " + name);
    SFX(name);
    return TScriptEnd::Go_On;
}
