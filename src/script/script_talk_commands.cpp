// The script commands of conversations and story events.
#include <memory>

#include "model/entity.h"
#include "script/conversation_window.h"
#include "script/npc_interact.h"
#include "script/script_commands.h"
#include "script/special_condition.h"
#include "script/story_events.h"

TScriptEnd Cmd_Special_Event(TScriptRun& run) {
    Special_Event(run.Next_Int(), run.Loc);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Cond_Special(TScriptRun& run) {
    return Special_Condition(run.Next_Int()) == 0 ? TScriptEnd::End_Run : TScriptEnd::Go_On;
}

TScriptEnd Cmd_Npc_Interact(TScriptRun& run) {
    const std::string name = run.Next();
    for (const std::shared_ptr<TEntity>& creature : Entity_List) {
        // The conversation holds its own reference: a script inside it may remove the creature.
        const std::shared_ptr<TEntity> partner = creature;
        if (partner && partner->Name == name) NPC_INTERACT(partner);
    }
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Drama(TScriptRun& /*run*/) {
    Drama_Cue = 1;
    return TScriptEnd::Go_On;
}
