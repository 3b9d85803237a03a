/*
 * Resets the interface layer's running-game globals, passes the scope down to the render layer,
 * and clears start-up state only on a program reset.
 */
#include "ui/ui_reset.h"

#include "render/render_reset.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/pointer_sounds.h"
#include "ui/range_selector.h"
#include "ui/stats_window.h"

void Reset_UI_Layer(TResetScope scope) {
    Reset_Stats_Window_Globals();
    Reset_Viewing_Glass();
    Reset_Render_Layer(scope);
    // A reset of any other scope stops here and keeps the start-up state.
    if (scope != TResetScope::Program) return;
    Reset_Pointer_Globals();
    Reset_Message_Box_Globals();
    Reset_Range_Selector_Globals();
    Reset_Message_Panel_Globals();
    Reset_Pointer_Sounds();
}
