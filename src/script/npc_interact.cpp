#include "script/npc_interact.h"

#include "core/message_log.h"
#include "creatures/entity.h"
#include "resources/qx_consts.h"

int32_t NPC_INTERACT(const std::shared_ptr<TEntity>& creature) {
    if (!creature) return 0;
    if (creature->Action == ACTION_STUNNED) {
        Add_Message("This person is unconcious...probably because of something you did.", 1);
        return 0;
    }
    if (creature->Action == ACTION_DEATH) {
        Add_Message("This person has died and cannot talk.", 1);
        return 0;
    }
    if (creature->Target_Entity) {
        Add_Message("This person is too busy to talk to you.", 1);
        return 0;
    }
    if (creature->Effect[EFFECT_CHARMED] > 0) {
        Add_Message("This target is currently charmed and dazed, unable to speak.", 4);
        return 0;
    }
    // The dialogue comes with the conversations.
    return 0;
}
