/*
 * Resets the lower layers first, then the load dialog's hooks in the program scope.
 */
#include "save/save_reset.h"

#include "save/load_dialog.h"
#include "sound/sound_reset.h"

void Reset_Save_Layer(TResetScope scope) {
    Reset_Sound_Layer(scope);
    if (scope != TResetScope::Program) return;
    Reset_Load_Dialog_Hooks();
}
