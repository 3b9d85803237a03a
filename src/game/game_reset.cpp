#include "game/game_reset.h"

#include "frontend/frontend_reset.h"
#include "game/death_sequence.h"
#include "game/developer_keys.h"
#include "game/disarm_view.h"
#include "game/interface_layer.h"
#include "game/interface_wiring.h"
#include "game/main_loop.h"
#include "game/obj_action.h"
#include "game/startup.h"
#include "game/zone_loading.h"

void Reset_Game(TResetScope scope) {
    Reset_Zone_Loading_Globals();
    Reset_Frontend_Layer(scope);
    if (scope == TResetScope::Program) {
        Reset_Interface_Layer_Globals();
        Reset_Startup_Globals();
        Reset_Disarm_View();
        Reset_Object_Use();
        Reset_Main_Loop_Calls();
        Reset_Developer_Console();
        Reset_Death_Title();
    }
    // No reset drops the interface's hooks; connecting them here too makes a program reset in
    // tests behave as a started program, whatever ran before.
    Connect_Interface();
}
