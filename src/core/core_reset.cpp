/*
 * Returns the core's globals to their start in two tiers. The game-scope resets run first in
 * either scope. Only the program scope goes on to the start-up tables, texts, folders, constants,
 * platform hooks and, last, the random seed.
 */
#include "core/core_reset.h"

#include "core/config_file.h"
#include "core/effect_texts.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/quest_texts.h"
#include "core/random.h"
#include "core/recipes.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "core/travel_points.h"
#include "core/work_probe.h"
#include "platform/files.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

void Reset_Core_Layer(TResetScope scope) {
    Reset_Shake_And_Flare();
    Reset_Message_Log_Globals();
    Reset_In_Game();
    // A game-scope reset stops here, so start-up state such as the tables, the folders and the
    // seed survives for the next game.
    if (scope != TResetScope::Program) return;
    Reset_System_Globals();
    Reset_Skill_Names();
    Reset_Quest_Texts();
    Reset_Effect_Texts();
    Reset_Recipe_Descriptions();
    Reset_Trap_Lock_Texts();
    Reset_QuickTravel_Points();
    Reset_Config_Globals();
    Reset_Version_And_Folders();
    Reset_QX_Consts();
    Reset_TW_Framework();
    Reset_Work_Probe();
    plat::SetFileFaultHook(nullptr);
    plat::SetPresentWatch({}, {});
    plat::SetScriptedRenderer("software");
    Reset_Random();
}
