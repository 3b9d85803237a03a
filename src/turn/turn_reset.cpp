#include "turn/turn_reset.h"

#include "creatures/creatures_reset.h"
#include "turn/disarm.h"

void Reset_Turn_Layer(TResetScope scope) {
    Reset_Creatures_Layer(scope);
    if (scope != TResetScope::Program) return;
    Reset_Disarm_Answer();
}
