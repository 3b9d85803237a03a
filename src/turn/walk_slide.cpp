// The slide of the view while the player steps, and the end of the step.
#include "turn/animation_steps.h"

bool Anim_View_Slide() { return false; }

void Anim_Step_End(bool /*step_done*/) {}
