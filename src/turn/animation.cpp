#include "turn/animation.h"

#include <memory>

#include "creatures/creature_turn.h"
#include "creatures/entity.h"
#include "creatures/projectiles.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/stage.h"

namespace {

// The frame a creature shows standing.
constexpr int32_t IDLE_CREATURE_FRAME = 1;

// The action the player's last round counts as for the noise it makes; 0 for one that records
// nothing and leaves the earlier record.
int32_t Recorded_Action(int32_t action) {
    switch (action) {
        case ACTION_WALK: case ACTION_MELEE: case ACTION_BOW: case ACTION_CAST:
            return action;
        default:
            return 0;
    }
}

bool Spends_A_Round(int32_t action) {
    switch (action) {
        case ACTION_WALK: case ACTION_MELEE: case ACTION_RANGED: case ACTION_BOW: case ACTION_CAST:
        case ACTION_WAND:
            return true;
        default:
            return false;
    }
}

void Player_Action() {
    if (!Player) return;
    TEntity& p = *Player;
    if (p.Action == ACTION_HIT) {
        p.Action = ACTION_IDLE;
        return;
    }
    if (!Spends_A_Round(p.Action)) return;
    if (const int32_t recorded = Recorded_Action(p.Action)) p.ActionLastTurn = recorded;
    p.Action = ACTION_IDLE;
    p.ActionStage = 0;
    // An attack on a map object that never struck is over as well.
    ClearBit(p.FLAG, EFLAG_BASH);
    Advance_Stage();
}

void Creature_Actions() {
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

}  // namespace

int32_t Animation_Controller() {
    Player_Action();
    Creature_Actions();
    return 0;
}
