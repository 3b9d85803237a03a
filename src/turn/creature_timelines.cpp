// The creatures' timed actions and the end of an object's shake.
#include <memory>

#include "creatures/creature_turn.h"
#include "creatures/entity.h"
#include "resources/qx_consts.h"
#include "creatures/projectiles.h"
#include "turn/animation_steps.h"

namespace {

// The frame a creature shows standing.
constexpr int32_t IDLE_CREATURE_FRAME = 1;

}  // namespace

// Until the creatures' timelines play out, only a ranged creature whose missile has arrived acts:
// its missile strikes, and it is idle again.
void Anim_Creature_Pass() {
    for (const auto& c : Entity_List) {
        if (!c || c->Action != ACTION_RANGED) continue;
        if (c->ActionStage != STAGE_PROJECTILE_ARRIVED) continue;
        // Held: the strike may take the creature out of the list.
        const std::shared_ptr<TEntity> shooter = c;
        Ranged_Missile_Arrival(shooter);
        if (shooter->Action != ACTION_RANGED) continue;
        shooter->Action = ACTION_IDLE;
        shooter->ActionStage = 0;
        shooter->Frame = IDLE_CREATURE_FRAME;
    }
}

void Anim_End_Object_Shake() {}
