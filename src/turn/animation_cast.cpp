// The player's spell cast, recoil from a blow and walking pace.
#include "turn/animation_cast.h"

#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/projectiles.h"
#include "creatures/spell_resolver.h"
#include "model/entity.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/animation_steps.h"
#include "turn/stage.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

TCastSpellReader cast_spell_reader_ = nullptr;

// The spells that fly to their target, in the order they are tried.
struct TCastProjectile {
    const char* spell;
    const char* kind;
};
constexpr TCastProjectile CAST_PROJECTILES[] = {
    {"Spark", "Electric"},       {"Fireball", "Fireball"},   {"Deep Freeze", "Frost"},
    {"Toxic Element", "Poison"}, {"Ice Lance", "Ice Lance"}, {"Mystic Hammer", "Fist"},
};

// The realm whose casting sound is the divine one; every other realm sounds elemental.
constexpr int32_t DIVINE_REALM = 2;

// The footstep's grounds: soft below SOFT_BASE_BELOW and at the two soft bases, wood strictly
// between the wood bounds.
constexpr int32_t SOFT_BASE_BELOW = 17;
constexpr int32_t SOFT_BASES[2] = {20, 28};
constexpr int32_t WOOD_BASE_ABOVE = 32;
constexpr int32_t WOOD_BASE_BELOW = 40;
// The footstep's playback rate is drawn between the single-precision values of 0.8 and 1.2.
constexpr float STEP_RATE_MIN = 0.8f;
constexpr float STEP_RATE_MAX = 1.2f;
constexpr float PERCENT = 0.01f;

TCastSpellFacts Read_Cast_Spell(const TEntity& caster) {
    TCastSpellFacts facts;
    if (!cast_spell_reader_ || !cast_spell_reader_(caster, facts)) facts = TCastSpellFacts();
    return facts;
}

// The four casting pictures by elapsed ticks; before the first the picture stays.
void Cast_Frame(TEntity& p, int32_t elapsed) {
    for (int32_t i = 0; i < 4; ++i)
        if (elapsed >= CAST_FRAME_TICKS[i]) p.Frame = CAST_FIRST_FRAME + i;
}

// The tile the spell flies to: the target creature's, or the target object's when there is one.
int32_t Cast_Target_Tile(const TEntity& p) {
    int32_t tile = 0;
    if (p.Target_Entity) tile = p.Target_Entity->Tile;
    if (p.Target_Object) tile = p.Target_Object->Tile;
    return tile;
}

// The end of the cast, the round counted.
void End_Cast(TEntity& p) {
    p.Action = ACTION_IDLE;
    p.Frame = PLAYER_STANDING_FRAME;
    Advance_Stage();
}

// The release at the cast's strike: the spell flies, is due at once, or was spoilt.
void Release_Spell(const std::shared_ptr<TEntity>& player, const TCastSpellFacts& spell) {
    TEntity& p = *player;
    if (spell.failure != 0) {
        Add_Message(CAST_FAILED_TEXT, 5);
        SFX("SFX_spellfail");
        p.Casting_Spell = nullptr;
        End_Cast(p);
        return;
    }
    p.ActionStage = STAGE_PROJECTILE_FLYING;
    const int32_t target = Cast_Target_Tile(p);
    if (const char* kind = Cast_Projectile_Kind(spell.name))
        TLinePlot::Create(p.Tile, target, kind, player);  // the arrival sets stage 10
    else
        p.ActionStage = STAGE_PROJECTILE_ARRIVED;
}

// A foot put down: the other foot, the ground's sound at a drawn rate, at the footstep volume,
// centred, on a new channel.
void Put_Foot_Down(TEntity& p) {
    p.StepSFX = p.StepSFX == 1 ? 0 : 1;
    const bool heading = p.Travel_Dir >= 0 && p.Travel_Dir < int32_t(p.AreaTile.size());
    const int32_t entry = p.StepSFX + Footstep_Surface(p.AreaTile[size_t(heading ? p.Travel_Dir : 0)]);
    const auto rate = float(Rnd(double(STEP_RATE_MIN), double(STEP_RATE_MAX)));
    Play_Footstep(entry, rate, float(Sys.GameOption[OPTION_FOOTSTEP_VOLUME]) * PERCENT);
}

// Whether the clock is more than the pace past the last pace, in the clock's wrapping 32 bits.
bool Pace_Due(int32_t now) {
    const auto due = int32_t(uint32_t(Sys.WalkMS) + uint32_t(WALK_PACE_MS));
    return now > due;
}

}  // namespace

void Set_Cast_Spell_Reader(TCastSpellReader reader) {
    cast_spell_reader_ = reader;
}

const char* Cast_Projectile_Kind(const std::string& spell_name) {
    for (const TCastProjectile& row : CAST_PROJECTILES)
        if (spell_name == row.spell) return row.kind;
    return nullptr;
}

int32_t Footstep_Surface(int32_t tile) {
    const int32_t base = Map_Tile[size_t(Valid_Tile(tile) ? tile : 0)].Base;
    int32_t surface = STEP_HARD;
    if (CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS) == 0) surface = STEP_INDOOR;
    if (base < SOFT_BASE_BELOW) surface = STEP_SOFT;
    if (base == SOFT_BASES[0]) surface = STEP_SOFT;
    if (base == SOFT_BASES[1]) surface = STEP_SOFT;
    if (base > WOOD_BASE_ABOVE && base < WOOD_BASE_BELOW) surface = STEP_WOOD;
    return surface;
}

void Anim_Player_Cast(int32_t elapsed) {
    if (!Player || Player->Action != ACTION_CAST) return;
    const std::shared_ptr<TEntity> player = Player;  // the spell's effects may not drop it mid-pass
    TEntity& p = *player;
    p.ActionLastTurn = ACTION_CAST;
    Cast_Frame(p, elapsed);
    if (p.ActionStage == 1) {
        SFX(Read_Cast_Spell(p).realm == DIVINE_REALM ? "CAST_DIV" : "SFX_CAST_ELEM");
        p.ActionStage = CAST_STAGE_SOUNDED;
    }
    if (elapsed >= CAST_RELEASE_TICKS && p.ActionStage == CAST_STAGE_SOUNDED) Release_Spell(player, Read_Cast_Spell(p));
    if (p.ActionStage == STAGE_PROJECTILE_ARRIVED) {
        p.ActionStage = CAST_STAGE_RECOVERING;
        p.ActionTime = Anim_Ticks_Now();
        Resolve_Spell(p, 0);
    }
    if (p.ActionStage == CAST_STAGE_RECOVERING && Anim_Ticks_Now() > p.ActionTime + CAST_RECOVERY_TICKS) {
        End_Cast(p);
        p.ActionStage = CAST_STAGE_OVER;
    }
}

void Anim_Player_Hit(int32_t elapsed) {
    if (!Player || Player->Action != ACTION_HIT) return;
    TEntity& p = *Player;
    if (elapsed == RECOIL_FIRST_TICK) p.Frame = RECOIL_FIRST_FRAME;
    if (elapsed == RECOIL_SECOND_TICK) p.Frame = RECOIL_SECOND_FRAME;
    if (elapsed > RECOIL_TICKS) p.Action = p.Travel_Dir == 0 ? ACTION_IDLE : ACTION_WALK;
}

void Anim_Player_Walk_Pace(int32_t /*elapsed*/) {
    if (!Player || Player->Action != ACTION_WALK) return;
    TEntity& p = *Player;
    p.ActionLastTurn = ACTION_WALK;
    if (!Pace_Due(plat::MilliSecs())) return;
    Sys.WalkMS = plat::MilliSecs();
    p.Frame = p.Frame < WALK_LAST_FRAME ? p.Frame + 1 : 0;
    p.Facing = p.Travel_Dir;
    if (p.Frame == WALK_FOOT_FRAMES[0] || p.Frame == WALK_FOOT_FRAMES[1]) Put_Foot_Down(p);
}
