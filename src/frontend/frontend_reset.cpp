/*
 * Every reset clears the character editor and then the save layer in the given scope; the
 * front-end music is cleared only in the program scope.
 */
#include "frontend/frontend_reset.h"

#include "frontend/char_editor.h"
#include "frontend/front_music.h"
#include "save/save_reset.h"

void Reset_Frontend_Layer(TResetScope scope) {
    Reset_Char_Editor_Globals();
    Reset_Save_Layer(scope);
    if (scope != TResetScope::Program) return;
    Reset_Front_Music_Globals();
}
