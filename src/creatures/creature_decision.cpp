// The decision of an idle creature in the creatures' stage: keep or pick a target, perhaps voice
// its idle sound, then act on the target (special ability, attack, step back, approach, chase,
// give up) or, with none, go to the player, return home, follow the player it hears or wander.
// The decision only starts actions; they play out on the following frames.
#include <cstdint>
#include <memory>

#include "core/random.h"
#include "core/sound_requests.h"
#include "creatures/creature_turn.h"
#include "creatures/steps.h"
#include "creatures/target_choice.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"

namespace {

// Decisions in a row without sight of an unheard target after which it is given up.
constexpr int32_t LOSE_INTEREST_LIMIT = 6;

// Whether the creature can see its kept target. Each test overrides the ones before it, so the
// line of sight has the last word and the sight abilities override hiding and invisibility.
bool Sees_Target(const TEntity& c, const TEntity& target) {
    bool in_sight = true;
    if (CheckBit(target.FLAG, EFLAG_HIDDEN)) in_sight = false;
    if (c.SightAbility == 1) in_sight = true;
    if (CheckBit(c.FLAG, EFLAG_HEARD)) in_sight = true;
    if (target.Effect[EFFECT_INVISIBLE] > 0) in_sight = false;
    if (c.SightAbility == 2) in_sight = true;
    if (LineOfSight(c.Tile, target.Tile, LOS_SIGHT) == 1) in_sight = false;
    return in_sight;
}

// Only the attack actions that the animation plays for a creature are started; a creature with
// any other attack code would be left in an action that never returns it to idle.
bool Is_Creature_Attack(int32_t code) {
    return code == ACTION_MELEE || code == ACTION_RANGED || code == ACTION_BOW || code == ACTION_CAST;
}

void Attack(TEntity& c, int32_t target_tile) {
    c.Face(target_tile);
    // A creature drawn facing one way only turns towards its target.
    if (c.Directions == 8 && Is_Creature_Attack(c.AttackMethod)) c.SetAction(c.AttackMethod);
}

void Act_On_Target(const std::shared_ptr<TEntity>& self, bool in_sight) {
    TEntity& c = *self;
    const int32_t target_tile = c.Target_Entity->Tile;

    if (!in_sight) {
        // An unseen target that never slips away unheard (bit 19 clear) is chased for good.
        if (CheckBit(c.Target_Entity->FLAG, EFLAG_UNNOTICED)) {
            ++c.LoseInterest;
            if (c.LoseInterest > LOSE_INTEREST_LIMIT) {
                c.Target_Entity.reset();
                MoveRandom(c);
                return;
            }
        }
        FindPath(c, target_tile);
        return;
    }

    // Every creature draws here, whether or not it has an ability to use.
    if (Rand(1, 5) == 1 && c.Ability > 15) {
        Creature_Special_Ability(self);
        return;
    }

    if (c.Target_Range < c.Range) {
        // Half the reach keeps its fraction: with reach 71, 35 is too close and 36 is not.
        if (double(c.Target_Range) >= 0.5 * double(c.Range)) {
            Attack(c, target_tile);
        } else if (Rand(1, 6) == 1) {
            MoveAway(c, target_tile);
        } else {
            Attack(c, target_tile);
        }
        return;
    }

    // Out of reach: straight at it over open ground, else around what stands between.
    if (LineOfSight(c.Tile, target_tile, LOS_WALK) == 0) {
        MoveTowards(c, target_tile);
    } else {
        FindPath(c, target_tile);
    }
}

void Without_Target(TEntity& c) {
    if (c.Mobility == 3) {
        if (Player) MoveTowards(c, Player->Tile);
        return;
    }
    if (Distance(c.Tile, c.HomeTile) > HOME_LEASH) SetBit(c.FLAG, EFLAG_RETURNING);

    if (CheckBit(c.FLAG, EFLAG_RETURNING)) {
        FindPath(c, c.HomeTile);
        if (c.Tile == c.HomeTile) ClearBit(c.FLAG, EFLAG_RETURNING);
        return;
    }
    if (c.Alignment == ALIGNMENT_NEUTRAL) {
        // A neutral creature never follows the player it hears.
        if (c.Mobility == 1 && Rand(1, 3) == 1) MoveRandom(c);
        return;
    }
    if (CheckBit(c.FLAG, EFLAG_HEARD)) {
        if (Player) FindPath(c, Player->Tile);
    } else if (c.Mobility == 1 && Rand(1, 3) == 1) {
        MoveRandom(c);
    }
}

}  // namespace

void Creature_Decide(const std::shared_ptr<TEntity>& self) {
    if (!self) return;
    TEntity& c = *self;
    if (c.Action != ACTION_IDLE) return;

    bool in_sight = true;
    if (c.Target_Entity) {
        c.Target_Range = int32_t(Distance(c.Tile, c.Target_Entity->Tile));
        in_sight = Sees_Target(c, *c.Target_Entity);
        if (in_sight) c.LoseInterest = 0;
    } else {
        // A target found now counts as seen in this decision.
        Find_Target(c);
    }

    if (c.Mobility != 0 && !c.SND_IDLE.empty() && Rand(1, 8) == 1) ADVANCED_SFX(c.SND_IDLE, c.Tile);

    if (c.Target_Entity) {
        ClearBit(c.FLAG, EFLAG_RETURNING);
        Act_On_Target(self, in_sight);
    } else {
        Without_Target(c);
    }
}
