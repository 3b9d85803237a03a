// The creatures' timed actions: each creature of the zone, in list order, shows the frame of its
// action by the ticks since the action began, and at its ticks the action strikes, shoots, casts,
// ends or takes a dying creature off the map. Then the shake of a struck object ends.
//
// Every test of a creature looks at its Action as it stands when the test is reached, so an action
// that an earlier test ends or starts meets the later tests in the same frame, with the elapsed
// ticks taken when the pass reached the creature.
#include "turn/creature_timelines.h"

#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/attack.h"
#include "creatures/creature_turn.h"
#include "creatures/damage.h"
#include "creatures/projectiles.h"
#include "creatures/spell_casting.h"
#include "creatures/spell_resolver.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "turn/animation_steps.h"

namespace {

// Idle: frames 1 and 0 by turns, each for half of the 10 Hz timer's ten-tick cycle, in a phase
// set by the creature's tile.
constexpr int32_t CT_IDLE_CYCLE = 10;
constexpr int32_t CT_IDLE_FIRST_HALF = 5;
// The frame a creature stands in once an action is over.
constexpr int32_t CT_STANDING_FRAME = 1;

// Dying: frames 14, 15 and 16 of a 17-frame sheet from these ticks; the creature is gone after
// CT_DYING_TICKS.
constexpr int32_t CT_DYING_SHEET = 17;
constexpr int32_t CT_DYING_FRAME = 14;
constexpr int32_t CT_DYING_SECOND_TICK = 8;
constexpr int32_t CT_DYING_THIRD_TICK = 16;
constexpr int32_t CT_DYING_TICKS = 23;

// Casting: frames 9, 10, 11 from ticks 1, 20, 30; the spell is released after CT_CAST_RELEASE and
// the caster stands again CT_CAST_AFTER ticks after the spell took effect.
constexpr int32_t CT_CAST_FRAME = 9;
constexpr int32_t CT_CAST_SECOND_TICK = 20;
constexpr int32_t CT_CAST_RELEASE = 30;
constexpr int32_t CT_CAST_AFTER = 12;

// Action stages of the timelines beside the projectile's two (creatures/projectiles.h).
constexpr int32_t CT_STAGE_MELEE_OVER = 0;
constexpr int32_t CT_STAGE_STARTED = 1;
constexpr int32_t CT_STAGE_SOUNDED = 2;  // melee: attack sound rolled; cast: spell chosen
constexpr int32_t CT_STAGE_STRUCK = 3;   // melee
constexpr int32_t CT_STAGE_CAST_NOW = 7;
constexpr int32_t CT_STAGE_RESOLVED = 11;  // shot struck, or spell taken effect

// Shots (RANGED and BOW): frames 11, 12, 13 and back to standing; the missile leaves at the
// release tick; the shooter stands again after CT_SHOT_OVER once struck and after CT_SHOT_LIMIT
// whatever came of the missile.
constexpr int32_t CT_SHOT_FRAME = 11;
constexpr int32_t CT_SHOT_DRAW_TICK = 20;
constexpr int32_t CT_THROW_RELEASE_TICK = 25;
constexpr int32_t CT_BOW_RELEASE_TICK = 45;
constexpr int32_t CT_SHOT_OVER = 50;
constexpr int32_t CT_SHOT_LIMIT = 70;

// Melee: frames 11, 12, 13 on exactly ticks 1, 12, 18; the strike from tick 12; standing again
// after CT_MELEE_OVER.
constexpr int32_t CT_MELEE_FRAME = 11;
constexpr int32_t CT_MELEE_STRIKE_TICK = 12;
constexpr int32_t CT_MELEE_THIRD_TICK = 18;
constexpr int32_t CT_MELEE_OVER = 30;

// Recoil: frame 14 from tick 1 (sheets of 2 frames or more), standing (frame 0) from tick 10.
constexpr int32_t CT_RECOIL_FRAME = 14;
constexpr int32_t CT_RECOIL_MIN_SHEET = 2;
constexpr int32_t CT_RECOIL_TICKS = 10;

// Held: frames 2 to 8 in turn, one more on every 60 Hz tick that is 3 past a multiple of 4.
constexpr int32_t CT_HELD_PACE = 4;
constexpr int32_t CT_HELD_PHASE = 3;
constexpr int32_t CT_HELD_FIRST = 2;
constexpr int32_t CT_HELD_PAST_LAST = 9;

// Stunned, on a 15-frame sheet: frames 12, 13, 14 at ticks 1 and 6 and after 12.
constexpr int32_t CT_STUN_SHEET = 15;
constexpr int32_t CT_STUN_FRAME = 12;
constexpr int32_t CT_STUN_SECOND_TICK = 6;
constexpr int32_t CT_STUN_THIRD_AFTER = 12;

// A struck object shakes until this many ticks after the blow have passed.
constexpr int32_t CT_SHAKE_TICKS = 2;

bool Is_Attack(int32_t action) {
    return action == ACTION_MELEE || action == ACTION_RANGED || action == ACTION_BOW || action == ACTION_CAST;
}

void Stand(TEntity& c) {
    c.Action = ACTION_IDLE;
    c.Frame = CT_STANDING_FRAME;
}

void Idle_Frame(TEntity& c) {
    if (c.Action != ACTION_IDLE) return;
    c.Frame = (Anim_Ticks_10hz() + c.Tile) % CT_IDLE_CYCLE < CT_IDLE_FIRST_HALF ? 1 : 0;
}

// Creatures that began an attack in the same tick are spread CREATURE_STAGGER_TICKS apart in list
// order: each one found on the tick after its start is moved back by k steps, k counting those
// found so far in this pass. A moved creature passes that tick again later and is counted then,
// but moved only once: the turns of a large battle start a crowd of attacks every few ticks, and
// moving it again each time would hold the last creatures of the list in their first frame for good.
void Stagger(TEntity& c, int32_t now, int32_t& k) {
    if (!Is_Attack(c.Action) || now != c.Event_Point + 1) return;
    if (!c.Staggered) c.Event_Point += CREATURE_STAGGER_TICKS * k;
    c.Staggered = true;
    ++k;
}

// Returns true when the creature's dying is over and it has left the zone.
bool Dying(TEntity& c, int32_t e) {
    if (c.Action != ACTION_DYING) return false;
    if (c.FrameCount == CT_DYING_SHEET) {
        if (e >= 1) c.Frame = CT_DYING_FRAME;
        if (e >= CT_DYING_SECOND_TICK) c.Frame = CT_DYING_FRAME + 1;
        if (e >= CT_DYING_THIRD_TICK) c.Frame = CT_DYING_FRAME + 2;
    }
    if (e <= CT_DYING_TICKS) return false;
    Death(c);
    return true;
}

// The release of a cast: a missile spell flies to the target and takes effect on its arrival,
// any other takes effect now. Without a target or a spell nothing is cast and the caster stands.
void Release_Spell(const std::shared_ptr<TEntity>& self) {
    TEntity& c = *self;
    const std::shared_ptr<TEntity> target = c.Target_Entity;
    const std::string spell = Casting_Spell_Name(c);
    if (!target || spell.empty()) {
        c.Casting_Spell.reset();
        Stand(c);
        return;
    }
    c.ActionStage = CT_STAGE_CAST_NOW;
    if (spell == "Spark") {
        c.ActionStage = STAGE_PROJECTILE_FLYING;
        TLinePlot::Create(c.Tile, target->Tile, "Electric", self);
    } else if (spell == "Fireball") {
        c.ActionStage = STAGE_PROJECTILE_FLYING;
        TLinePlot::Create(c.Tile, target->Tile, "Fireball", self);
    } else {
        c.ActionStage = STAGE_PROJECTILE_ARRIVED;
    }
}

void Cast(const std::shared_ptr<TEntity>& self, int32_t now, int32_t e) {
    TEntity& c = *self;
    if (c.Action != ACTION_CAST) return;
    if (e >= 1) c.Frame = CT_CAST_FRAME;
    if (e >= CT_CAST_SECOND_TICK) c.Frame = CT_CAST_FRAME + 1;
    if (e >= CT_CAST_RELEASE) c.Frame = CT_CAST_FRAME + 2;
    if (c.ActionStage == CT_STAGE_STARTED) {
        // A creature with no spell to cast stands idle again.
        NPC_Choose_Spell(c);
        if (c.Action != ACTION_CAST) return;
        c.ActionStage = CT_STAGE_SOUNDED;
    }
    if (e > CT_CAST_RELEASE && c.ActionStage == CT_STAGE_SOUNDED) {
        Release_Spell(self);
        if (c.Action != ACTION_CAST) return;
    }
    if (c.ActionStage == STAGE_PROJECTILE_ARRIVED) c.ActionStage = CT_STAGE_CAST_NOW;
    if (c.ActionStage == CT_STAGE_CAST_NOW) {
        c.ActionStage = CT_STAGE_RESOLVED;
        c.ActionTime = now;
        Resolve_Spell(c, 0);
        if (c.Action != ACTION_CAST) return;
    }
    if (c.ActionStage == CT_STAGE_RESOLVED && now > c.ActionTime + CT_CAST_AFTER) Stand(c);
}

// At the first tick of a shot: the draw frame, and one time in two the creature's attack cry.
void Shot_Start(TEntity& c, int32_t e) {
    if (e != 1) return;
    c.Frame = CT_SHOT_FRAME;
    if (Rand(1, 2) == 1) ADVANCED_SFX(c.SND_ATTACK, c.Tile);
}

// The end of a shot: standing once struck and over, or at the limit whatever came of it.
void Shot_End(TEntity& c, int32_t e) {
    if (c.Action != ACTION_RANGED && c.Action != ACTION_BOW) return;
    if (e > CT_SHOT_OVER && c.ActionStage == CT_STAGE_RESOLVED) c.Action = ACTION_IDLE;
    if (e > CT_SHOT_LIMIT) c.Action = ACTION_IDLE;
}

void Ranged(const std::shared_ptr<TEntity>& self, int32_t e) {
    TEntity& c = *self;
    if (c.Action != ACTION_RANGED) return;
    Shot_Start(c, e);
    if (e >= CT_SHOT_DRAW_TICK) c.Frame = CT_SHOT_FRAME + 1;
    if (e >= CT_THROW_RELEASE_TICK) c.Frame = CT_SHOT_FRAME + 2;
    if (e > CT_SHOT_OVER) c.Frame = CT_STANDING_FRAME;
    if (e >= CT_THROW_RELEASE_TICK && c.ActionStage == CT_STAGE_STARTED) {
        c.ActionStage = STAGE_PROJECTILE_FLYING;
        if (c.Target_Entity)
            TLinePlot::Create(c.Tile, c.Target_Entity->Tile, std::to_string(c.NPC_ProjectileType), self);
    }
    if (c.ActionStage == STAGE_PROJECTILE_ARRIVED) {
        // The toxic spray, the freezing bolt or an ordinary shot; nothing without a target.
        Ranged_Missile_Arrival(self);
        if (c.Action != ACTION_RANGED) return;
        c.ActionStage = CT_STAGE_RESOLVED;
    }
    Shot_End(c, e);
}

void Bow(const std::shared_ptr<TEntity>& self, int32_t e) {
    TEntity& c = *self;
    if (c.Action != ACTION_BOW) return;
    Shot_Start(c, e);
    if (e >= CT_SHOT_DRAW_TICK) c.Frame = CT_SHOT_FRAME + 1;
    if (e >= CT_BOW_RELEASE_TICK) c.Frame = CT_SHOT_FRAME + 2;
    if (e > CT_SHOT_OVER) c.Frame = CT_STANDING_FRAME;
    if (e == CT_SHOT_DRAW_TICK) ADVANCED_SFX("sfx_bowpull", c.Tile);
    if (e == CT_BOW_RELEASE_TICK) ADVANCED_SFX("sfx_arrow_release", c.Tile);
    if (e >= CT_BOW_RELEASE_TICK && c.ActionStage == CT_STAGE_STARTED) {
        c.ActionStage = STAGE_PROJECTILE_FLYING;
        if (c.Target_Entity) TLinePlot::Create(c.Tile, c.Target_Entity->Tile, "", self);
    }
    if (c.ActionStage == STAGE_PROJECTILE_ARRIVED) {
        const std::shared_ptr<TEntity> target = c.Target_Entity;
        if (target) AI_Attack(self, target, c.Attack_Damage_Type);
        if (c.Action != ACTION_BOW) return;
        c.ActionStage = CT_STAGE_RESOLVED;
    }
    Shot_End(c, e);
}

void Melee(const std::shared_ptr<TEntity>& self, int32_t e) {
    TEntity& c = *self;
    if (c.Action != ACTION_MELEE) return;
    if (e == 1) c.Frame = CT_MELEE_FRAME;
    if (e == CT_MELEE_STRIKE_TICK) c.Frame = CT_MELEE_FRAME + 1;
    if (e == CT_MELEE_THIRD_TICK) c.Frame = CT_MELEE_FRAME + 2;
    if (c.ActionStage == CT_STAGE_STARTED) {
        if (Rand(1, 2) == 1) ADVANCED_SFX(c.SND_ATTACK, c.Tile);
        c.ActionStage = CT_STAGE_SOUNDED;
    }
    if (e >= CT_MELEE_STRIKE_TICK && c.ActionStage == CT_STAGE_SOUNDED) {
        // A missing, dying or fallen defender is left to AI_Attack, which does nothing then.
        const std::shared_ptr<TEntity> target = c.Target_Entity;
        AI_Attack(self, target, c.Attack_Damage_Type);
        // A blow turned back on the striker may have started its dying.
        if (c.Action != ACTION_MELEE) return;
        c.ActionStage = CT_STAGE_STRUCK;
    }
    if (e > CT_MELEE_OVER && c.ActionStage == CT_STAGE_STRUCK) {
        Stand(c);
        c.ActionStage = CT_STAGE_MELEE_OVER;
    }
}

void Recoil(TEntity& c, int32_t e) {
    if (c.Action != ACTION_HIT) return;
    if (c.Directions == 1) {
        c.Frame = 0;
        c.Action = ACTION_IDLE;
        return;
    }
    if (e >= 1 && c.FrameCount >= CT_RECOIL_MIN_SHEET) c.Frame = CT_RECOIL_FRAME;
    if (e >= CT_RECOIL_TICKS) {
        c.Frame = 0;
        c.Action = ACTION_IDLE;
    }
}

void Held(TEntity& c, int32_t now) {
    if (c.Action != ACTION_HELD || now % CT_HELD_PACE != CT_HELD_PHASE) return;
    ++c.Frame;
    if (c.Frame == CT_HELD_PAST_LAST) c.Frame = CT_HELD_FIRST;
}

void Stunned(TEntity& c, int32_t e) {
    if (c.Action != ACTION_STUNNED || c.FrameCount != CT_STUN_SHEET) return;
    if (e == 1) c.Frame = CT_STUN_FRAME;
    if (e == CT_STUN_SECOND_TICK) c.Frame = CT_STUN_FRAME + 1;
    if (e > CT_STUN_THIRD_AFTER) c.Frame = CT_STUN_FRAME + 2;
}

// One creature's frame, every test in its fixed order.
void Play_Creature(const std::shared_ptr<TEntity>& self, int32_t& k) {
    TEntity& c = *self;
    const int32_t now = Anim_Ticks_Now();
    const int32_t e = now - c.Event_Point;
    Idle_Frame(c);
    Stagger(c, now, k);
    if (Dying(c, e)) return;
    Cast(self, now, e);
    Ranged(self, e);
    Bow(self, e);
    Melee(self, e);
    Creature_Walk_Timeline(self, now);
    Recoil(c, e);
    Held(c, now);
    Stunned(c, e);
}

}  // namespace

void Anim_Creature_Pass() {
    int32_t k = 0;
    // The list's own walk: a creature removed before the walk reaches it is not visited, one
    // appended behind the current one is, unless the walk stands on the last one (it acts in the
    // next pass); an emptied list (a zone change) ends the walk.
    for (auto it = Entity_List.begin(); it != Entity_List.end(); ++it) {
        // Held for the whole frame: a death, a trap or a script may take it out of the list.
        const std::shared_ptr<TEntity> c = *it;
        if (c) Play_Creature(c, k);
    }
}

void Anim_End_Object_Shake() {
    if (Tile_Shake[0] > 0 && Anim_Ticks_Now() > Tile_Shake[1] + CT_SHAKE_TICKS) Tile_Shake[0] = 0;
}
