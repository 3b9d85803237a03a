#include "magic/mixer.h"

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "ui/pointer.h"

std::shared_ptr<TMixer> GUI_Mixer;

void Reset_Mixer_Globals() {
    GUI_Mixer.reset();
}

int32_t TMixer::Create() {
    if (GUI_Mixer) return 0;
    auto mixer = std::make_shared<TMixer>();
    mixer->x = 320;
    mixer->y = 160;
    GUI_Mixer = mixer;
    SFX("SFX_Magic");
    Add_Message("Place Reagents in the appropriate slots and an object (such as an empty flask) in the "
                "Vessel slot. Press MIX to combine the reagents in the vessel. Click the Recipe book to "
                "quick-mix any previously found recipes.",
                7);
    return 0;
}

int32_t TMixer::Close() {
    GUI_Mixer.reset();
    if (Pointer) Pointer->ClearMouse();
    return 0;
}
