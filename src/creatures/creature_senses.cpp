/*
 * Runs an idle creature's reactions in the order the creatures' pass calls them: hearing the
 * player, harm from its floor or from fear, and witnessing the player's crime. Creature_Hearing
 * sets the heard bit afresh on each call and returns the line of sight it walked, or
 * LINE_NOT_WALKED, so Creature_Crime_Witness walks that line only when hearing did not.
 * Creature_Hazards returns true when the creature's turn ends there; lava is the one hazard that
 * hurts without ending it. The player is read through the global Player, and every test still runs
 * while there is none.
 */
#include "creatures/creature_turn.h"

#include <algorithm>
#include <memory>

#include "core/challenges.h"
#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "creatures/steps.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"

namespace {

// Creatures at home in lava: they make its sound and steam but take no harm.
bool Lava_Dweller(const TEntity& c) {
    // Matched by exact name; any other creature on lava that does not fly takes 15 to 20 fire
    // damage.
    return c.Name == "Brimstone Spider" || c.Name == "Lava Slag";
}

}  // namespace

int32_t Creature_Hearing(const std::shared_ptr<TEntity>& c) {
    ClearBit(c->FLAG, EFLAG_HEARD);
    const int32_t noise = Player ? Player->NoiseRange : 0;
    // Sound carries less far round a barrier; the line is walked only when the answer hangs on it.
    const int32_t round_barrier = int32_t(double(noise) * 0.75);
    int32_t line_blocked = LINE_NOT_WALKED;
    int32_t range = noise;
    // Only a distance between the two ranges depends on the line. With noise 100 the barrier range
    // is 75: at 80 the creature hears only over a clear line, at 60 it always hears, and at 100 it
    // never does.
    if (c->Dist_To_Player < std::max(noise, round_barrier) && c->Dist_To_Player >= std::min(noise, round_barrier)) {
        line_blocked = LineOfSight(c->Tile, Player ? Player->Tile : 0, LOS_SIGHT);
        if (line_blocked == 1) range = round_barrier;
    }
    if (c->Dist_To_Player < range) SetBit(c->FLAG, EFLAG_HEARD);
    return line_blocked;
}

bool Creature_Hazards(const std::shared_ptr<TEntity>& c) {
    if (Valid_Tile(c->Tile)) {
        const TTile& floor = Map_Tile[size_t(c->Tile)];

        if (CheckBit(floor.Flag, TFLAG_BURNING)) {
            // A burning floor does 5 to 10 fire damage credited to the player, and the creature
            // then steps off the fire.
            Trauma(*c, Rand(1, 6) + 4, DAMAGE_FIRE, 1, 0, "");
            // The damage may already have angered a neutral creature, with its own words.
            if (c->Alignment == ALIGNMENT_NEUTRAL) {
                c->Alignment = ALIGNMENT_ANGERED;
                Add_Message(c->Name + " is quite upset by your actions!", 1);
            }
            Move_From_Fire(*c);
            return true;
        }

        // Lava does not end the turn, so the zapper and fear tests still follow.
        if (floor.Base == BASE_LAVA && CheckBit(c->FLAG, EFLAG_FLIES) == 0) {
            ADVANCED_SFX("lava_step", c->Tile);
            Add_Effect("Floor Steam", c->Tile, 0);
            if (!Lava_Dweller(*c)) Trauma(*c, Rand(15, 20), DAMAGE_FIRE, 0, 0, "");
        }

        if (floor.Tile_Code == TC_ZAPPER_ON) {
            Trauma(*c, Rand(1, 20) + 10, DAMAGE_ELECTRIC, 0, 0, "");
            MoveAway(*c, c->Tile);
            return true;
        }
    }

    // Fear is tested even off the map; it flees from the player, or from its own tile when there
    // is no player.
    if (c->Effect[EFFECT_SCARED] > 0) {
        MoveAway(*c, Player ? Player->Tile : c->Tile);
        return true;
    }
    return false;
}

void Creature_Crime_Witness(const std::shared_ptr<TEntity>& c, int32_t line_blocked) {
    if (c->Alignment != ALIGNMENT_NEUTRAL || !Player || CheckBit(Player->FLAG, EFLAG_CRIME) == 0) return;

    bool seen = Player->Effect[EFFECT_INVISIBLE] == 0 && CheckBit(Player->FLAG, EFLAG_HIDDEN) == 0;
    // The line is walked only when hearing left it unwalked and the player is neither invisible
    // nor hidden.
    if (seen && line_blocked == LINE_NOT_WALKED) line_blocked = LineOfSight(c->Tile, Player->Tile, LOS_SIGHT);
    seen = seen && line_blocked == 0;
    if (seen) {
        Add_Message(c->Name + " has witnessed you commit a crime!", 2);
        FailChallenge(CHALLENGE_TRUE_THIEF);
        c->Alignment = ALIGNMENT_ANGERED;
        if (c->Mobility == 2) c->Mobility = 1;
    } else if (CheckBit(c->FLAG, EFLAG_HEARD)) {
        Add_Message(c->Name + " has heard a crime being committed!", 2);
    }
}
