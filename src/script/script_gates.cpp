// The gates that let a script go on only when the player answers yes, carries enough gold or is
// hurt.
#include "core/message_log.h"
#include "core/startup_assets.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/audio.h"
#include "script/script_commands.h"
#include "ui/message_box.h"

TScriptEnd Cmd_Condition(TScriptRun& run) {
    const std::string question = run.Next();
    const std::string first = run.Next();
    const std::string second = run.Next();
    return MSGBox(question, first, second) == 1 ? TScriptEnd::Go_On : TScriptEnd::End_Run;
}

TScriptEnd Cmd_Cond_Gold(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    const int32_t gold = PInv ? PInv->Gold : 0;
    if (gold >= amount) return TScriptEnd::Go_On;
    Add_Message("You do not have enough gold!", 1);
    return TScriptEnd::End_Run;
}

TScriptEnd Cmd_Cond_Health(TScriptRun& /*run*/) {
    if (!Player || Player->Current_HP != Player->MAX_HP) return TScriptEnd::Go_On;
    Add_Message("Your Hit Points are currently at maximum.", 4);
    if (SFX_Notice) plat::PlaySound(SFX_Notice);
    return TScriptEnd::End_Run;
}
