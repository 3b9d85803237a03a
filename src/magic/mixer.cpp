#include "magic/mixer.h"

std::shared_ptr<TMixer> GUI_Mixer;

void Reset_Mixer_Globals() {
    GUI_Mixer.reset();
}
