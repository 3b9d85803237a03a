// The player's bow and wand shots: the draw or the charge, the release of the projectile, the
// strike once it has arrived, the arrow or the charge spent, and a short pause before the player
// stands idle again and the round is spent; and the swing and the pause that the wand shares
// with the throw (turn/shot_timeline.h).
#include <memory>

#include "core/sound_requests.h"
#include "creatures/attack.h"
#include "creatures/projectiles.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/animation_steps.h"
#include "turn/bash_strike.h"
#include "turn/player_hand.h"
#include "turn/shot_timeline.h"
#include "turn/stage.h"
#include "world/effects.h"

namespace {

// The bow's images from a tick on (strictly later ticks) and the release.
constexpr int32_t BOW_FRAME_RAISE = 24;
constexpr int32_t BOW_FRAME_DRAW = 25;
constexpr int32_t BOW_FRAME_LOOSE = 26;
constexpr int32_t BOW_RAISE_AFTER = 0;
constexpr int32_t BOW_DRAW_AFTER = 9;
constexpr int32_t BOW_RELEASE_AFTER = 34;

// The swing's images on their very ticks (the wand's and the throw's).
struct TTimedSwingFrame {
    int32_t tick;
    int32_t frame;
};
constexpr TTimedSwingFrame SWING_FRAMES[] = {{1, 13}, {10, 14}, {17, 15}, {25, 16}, {30, 17}};

// The arrow flies to where the creature stands now (a creature gone from the player's aim: to the
// tile aimed at), or to the map object.
int32_t Arrow_Destination(const TEntity& p) {
    if (Anim_Aims_At_Object(p) || !p.Target_Entity) return p.Target_Tile;
    return p.Target_Entity->Tile;
}

// The arrow has arrived: it strikes, and it is spent whatever it struck.
void Bow_Strike(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    if (Anim_Aims_At_Object(p))
        Strike_Map_Object();
    else
        AI_Attack(player, p.Target_Entity, Player_Weapon_Hand().Damage_Type);
    Shot_Begin_Pause(p);
    Reduce_Quiver();
}

// The bolt has arrived (or, from another wand, is due at once): it strikes, a charge is spent, and
// the plasma's sparks fly on the tile aimed at, hit or miss.
void Wand_Strike(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    const bool plasma = Player_Weapon_Hand().Description == PLASMA_WAND_NAME;
    const int32_t damage_type = plasma ? DAMAGE_PLASMA : 0;
    if (Anim_Aims_At_Object(p))
        Strike_Map_Object();
    else
        AI_Attack(player, p.Target_Entity, damage_type);
    Spend_Wand_Charge();
    if (plasma) {
        ADVANCED_SFX("energy", p.Target_Tile);
        Add_Effect("MagSparks", p.Target_Tile, 0);
    }
    Shot_Begin_Pause(p);
}

}  // namespace

void Shot_Swing_Frames(TEntity& p, int32_t elapsed) {
    for (const TTimedSwingFrame& f : SWING_FRAMES)
        if (elapsed == f.tick) p.Frame = f.frame;
}

void Shot_Begin_Pause(TEntity& p) {
    p.ActionStage = SHOT_STRUCK;
    p.ActionTime = Anim_Ticks_Now();
}

bool Shot_Pause_Over(const TEntity& p) {
    return p.ActionStage == SHOT_STRUCK && Anim_Ticks_Now() > p.ActionTime + SHOT_PAUSE_TICKS;
}

void Shot_End(TEntity& p) {
    p.Action = ACTION_IDLE;
    p.ActionStage = 0;
    p.SkillFeat = 0;
    Advance_Stage();
}

void Anim_Player_Bow(int32_t elapsed) {
    if (!Player || Player->Action != ACTION_BOW) return;
    const std::shared_ptr<TEntity> player = Player;
    TEntity& p = *player;
    p.ActionLastTurn = ACTION_BOW;
    if (elapsed > BOW_RAISE_AFTER) p.Frame = BOW_FRAME_RAISE;
    if (elapsed > BOW_DRAW_AFTER) p.Frame = BOW_FRAME_DRAW;
    if (elapsed > BOW_RELEASE_AFTER) p.Frame = BOW_FRAME_LOOSE;

    if (p.ActionStage == SHOT_BEGUN) {
        SFX("SFX_Pullbow");
        p.ActionStage = SHOT_READY;
    }
    if (elapsed > BOW_RELEASE_AFTER && p.ActionStage == SHOT_READY) {
        SFX("sfx_arrow_release");
        // In flight before the launch: a launch refused sets the arrival at once, and it stands.
        p.ActionStage = STAGE_PROJECTILE_FLYING;
        TLinePlot::Create(p.Tile, Arrow_Destination(p), "Arrow", player);
    }
    if (p.ActionStage == STAGE_PROJECTILE_ARRIVED) Bow_Strike(player);
    if (Shot_Pause_Over(p)) {
        p.Action = ACTION_IDLE;
        p.ActionStage = 0;
        Advance_Stage();
    }
}

void Anim_Player_Wand(int32_t elapsed) {
    if (!Player || Player->Action != ACTION_WAND) return;
    const std::shared_ptr<TEntity> player = Player;
    TEntity& p = *player;
    Shot_Swing_Frames(p, elapsed);

    if (elapsed > SWING_READY_AFTER && p.ActionStage == SHOT_BEGUN) {
        p.ActionStage = SHOT_READY;
        SFX("plasma_wand");
    }
    if (elapsed > SWING_RELEASE_AFTER && p.ActionStage == SHOT_READY) {
        p.ActionStage = STAGE_PROJECTILE_FLYING;
        // Only the plasma bolt flies; any other wand's strike is due at once, or it would wait
        // for an arrival that never comes.
        if (Player_Weapon_Hand().Description == PLASMA_WAND_NAME)
            TLinePlot::Create(p.Tile, p.Target_Tile, "Plasma", player);
        else
            p.ActionStage = STAGE_PROJECTILE_ARRIVED;
    }
    if (p.ActionStage == STAGE_PROJECTILE_ARRIVED) Wand_Strike(player);
    if (Shot_Pause_Over(p)) Shot_End(p);
}
