/*
 * Loads, holds, plays and releases the sounds kept for the whole run. Load_Startup_Sounds fills
 * the globals through the fatal loader, the play functions read them, and Reset_Startup_Sounds
 * drops them, so a sound is heard only after loading and before reset.
 */
#include "sound/startup_sounds.h"

#include "core/fatal.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "ui/pointer_sounds.h"

std::array<std::shared_ptr<plat::Sound>, SFX_STEP_COUNT> SFX_Step;
std::shared_ptr<plat::Channel> Step_Channel;
std::shared_ptr<plat::Sound> SFX_Notice;

std::shared_ptr<plat::Sound> Load_Core_Sound(const std::string& folder, const std::string& file, bool loop) {
    std::string error;
    std::shared_ptr<plat::Sound> sound = plat::LoadSound(folder + file, loop, &error);
    if (!sound) Fatal("Missing core sound \"" + file + "\", the game stops: " + error);
    return sound;
}

std::shared_ptr<plat::Sound> Load_Window_Sound(const std::string& folder, const std::string& file, bool loop) {
    std::string error;
    std::shared_ptr<plat::Sound> sound = plat::LoadSound(folder + file, loop, &error);
    if (!sound) Report_Data_Fault_Once(folder + file, "A sound is missing or damaged, played without it: " + error);
    return sound;
}

void Load_Startup_Sounds() {
    static const char* const kSteps[SFX_STEP_COUNT] = {
        "step_hard1.wav", "step_hard2.wav", "step_soft1.wav", "step_soft2.wav", "step_dun1.wav",
        "step_dun2.wav",  nullptr,          "step_wood1.wav", "step_wood2.wav",
    };
    // A null name leaves the slot null without calling the loader, so empty slot 6 is not fatal.
    for (size_t i = 0; i < SFX_Step.size(); ++i)
        SFX_Step[i] = kSteps[i] ? Load_Core_Sound(SNDpath, kSteps[i], false) : nullptr;
    MouseClick = Load_Core_Sound(SNDpath, "mouseclick.wav", false);
    SFX_Notice = Load_Core_Sound(SNDpath, "sfx_notice.wav", false);
    SFX_Mouse_Hover = Load_Core_Sound(SNDpath, "sfx_mouse_hover.wav", false);
}

void Play_Notice_Sound() {
    if (SFX_Notice) plat::PlaySound(SFX_Notice);
}

void Play_Footstep_Sound(int32_t step, float rate, float volume) {
    // The range is checked before indexing, so a negative or too-large step yields a null sound
    // instead of an out-of-bounds read.
    const bool in_table = step >= 0 && step < SFX_STEP_COUNT;
    Step_Channel = plat::CueSound(in_table ? SFX_Step[size_t(step)] : nullptr);
    Step_Channel->SetRate(rate);
    Step_Channel->SetVolume(volume);
    // Rate and volume are set while the channel is only cued, so playback starts with them already
    // applied.
    Step_Channel->Resume();
}

void Reset_Startup_Sounds() {
    for (auto& step : SFX_Step) step.reset();
    Step_Channel.reset();
    SFX_Notice.reset();
}
