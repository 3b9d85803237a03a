#include "creatures/creature_turn.h"

#include <algorithm>
#include <memory>

#include "core/message_log.h"
#include "core/script_requests.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "creatures/target_choice.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"
#include "world/geometry.h"

namespace {

// What the pass learns about the player from the creatures it walks.
struct StageMarks {
    bool heard = false;     // a creature heard the player at its last hearing test
    bool targeted = false;  // a creature had the player as its target
};

constexpr int32_t REGENERATION_CYCLE = 24;  // turns; the home tile staggers the creatures
constexpr int32_t POISON_INTERVAL = 5;      // turns between two bites of a poison

// The timed conditions of one turn. Each counts only while above 0.
void Count_Down_Conditions(TEntity& c) {
    auto& eff = c.Effect;

    if (eff[EFFECT_CHARMED] > 0) {
        eff[EFFECT_CHARMED] -= 1;
        if (eff[EFFECT_CHARMED] == 0) {
            c.Alignment = c.ID < ENTITY_FIRST_PERSON_ID ? 0 : 1;
            if (c.Target_Entity) {
                c.Target_Entity->Target_Entity.reset();
                c.Target_Entity.reset();
            }
            Add_Message(c.Name + " is no longer charmed.", 1);
        }
    }

    if (eff[EFFECT_ENTANGLED] > 0) {
        eff[EFFECT_ENTANGLED] -= 1;
        c.Target_Entity.reset();
        if (eff[EFFECT_ENTANGLED] == 0) c.Action = ACTION_IDLE;
    }

    if (eff[EFFECT_POISONED] > 0 && Sys.TGTurns % POISON_INTERVAL == 0) {
        Trauma(c, 1, DAMAGE_POISON, 1, 0, "");
        // A creature read back from a visited zone has lost its poison's level (0): it still
        // wears off, by at least a turn's worth at each bite.
        eff[EFFECT_POISONED] -= std::max(1, c.Effect_Level[EFFECT_POISONED]);
    }

    if (eff[EFFECT_STUNNED] > 0) {
        eff[EFFECT_STUNNED] -= 1;
        if (eff[EFFECT_STUNNED] == 0) {
            c.Action = ACTION_IDLE;
            c.Frame = 0;
        }
    }

    if (eff[EFFECT_TRIPPED] > 0) eff[EFFECT_TRIPPED] -= 1;
    if (eff[EFFECT_SCARED] > 0) eff[EFFECT_SCARED] -= 1;
}

void Regenerate(TEntity& c) {
    if (c.Ability != ABILITY_REGENERATION || c.Current_HP >= c.MAX_HP) return;
    if ((c.HomeTile + Sys.TGTurns) % REGENERATION_CYCLE != 1) return;
    c.Current_HP += (c.MAX_HP - c.Current_HP) / 2;
    Add_Effect("Sparkles", c.Tile, 1);
    Add_Message(c.Name + " has regenerated Hit Points!", 1);
}

// One creature's turn: the upkeep every creature gets, then, for an idle one, its reactions and
// one decision.
void Creature_Turn(const std::shared_ptr<TEntity>& c, const TEntity& player, StageMarks& marks) {
    // The hearing bit still holds the test of an earlier stage; this stage's test comes below.
    if (CheckBit(c->FLAG, EFLAG_HEARD)) marks.heard = true;
    c->Dist_To_Player = int32_t(Distance(c->Tile, player.Tile));

    if (c->Target_Entity) {
        if (c->Target_Entity->ID == 0) marks.targeted = true;
        if (c->Target_Entity->Mobility == 0 || c->Target_Entity->Action == ACTION_DYING) c->Target_Entity.reset();
    }

    if (c->Action == ACTION_DYING || c->Action == ACTION_DEATH) return;

    // Conditions and regeneration run whatever the creature is busy with.
    Count_Down_Conditions(*c);
    Regenerate(*c);

    if (c->Action != ACTION_IDLE) return;

    const int32_t line_blocked = Creature_Hearing(c);
    if (Creature_Hazards(c)) return;
    Creature_Crime_Witness(c, line_blocked);

    // Lava may have left the creature dying.
    if (c->Action == ACTION_IDLE) Creature_Decide(c);
}

// The player's side of the end of the stage.
void Close_Stage(TEntity& player, const StageMarks& marks) {
    if (marks.heard)
        ClearBit(player.FLAG, EFLAG_UNNOTICED);
    else
        SetBit(player.FLAG, EFLAG_UNNOTICED);
    player.IsTargeted = marks.targeted ? 1 : 0;

    // The riposte stance takes the ready mark in the first creatures' stage that finds it and
    // ends with the next one.
    if (player.SkillFeat == FEAT_MASTERFUL_RIPOSTE) {
        if (CheckBit(player.FLAG, EFLAG_RIPOSTE_READY))
            ClearBit(player.FLAG, EFLAG_RIPOSTE_READY);
        else
            player.SkillFeat = 0;
    }
}

}  // namespace

int32_t Entity_Turn() {
    StageMarks marks;
    // Held for the whole pass: nothing in it replaces the player.
    const std::shared_ptr<TEntity> player = Player;

    if (player) {
        // The creatures' tiles hold still for the pass: their steps settle on frames.
        const TTargetSearch search;
        // TList reads the following creature before handing out the current one, so a creature
        // summoned during the last creature's turn acts only in the next stage.
        for (const auto& e : Entity_List) {
            const std::shared_ptr<TEntity> c = e;  // kept alive for its whole turn
            if (c) Creature_Turn(c, *player, marks);
        }
        Close_Stage(*player, marks);
    }

    Stage_Close_Request();
    return 0;
}
