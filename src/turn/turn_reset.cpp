/*
 * Resets the turn layer by handing the same scope down to the creatures layer's reset.
 */
#include "turn/turn_reset.h"

#include "creatures/creatures_reset.h"

void Reset_Turn_Layer(TResetScope scope) {
    Reset_Creatures_Layer(scope);
}
