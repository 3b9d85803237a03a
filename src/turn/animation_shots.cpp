// The player's bow and wand shots: the draw or the charge, the release of the projectile, the
// strike once it has arrived, the arrow or the charge spent, and a short pause before the player
// stands idle again and the round is spent.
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
#include "turn/stage.h"
#include "world/effects.h"

namespace {

// The stages of a shot: begun (1), drawn or charging (2), in flight (9), arrived (10), struck and
// pausing (11).
constexpr int32_t SHOT_BEGUN = 1;
constexpr int32_t SHOT_READY = 2;
constexpr int32_t SHOT_STRUCK = 11;
// The pause after the strike: the shot ends on the first pass more than this many ticks later.
constexpr int32_t SHOT_PAUSE_TICKS = 12;

// The bow's images from a tick on (strictly later ticks) and the release.
constexpr int32_t BOW_FRAME_RAISE = 24;
constexpr int32_t BOW_FRAME_DRAW = 25;
constexpr int32_t BOW_FRAME_LOOSE = 26;
constexpr int32_t BOW_RAISE_AFTER = 0;
constexpr int32_t BOW_DRAW_AFTER = 9;
constexpr int32_t BOW_RELEASE_AFTER = 34;

// The wand's images, each shown only on a pass that falls on its very tick (the swing's images).
struct TWandFrame {
    int32_t tick;
    int32_t frame;
};
constexpr TWandFrame WAND_FRAMES[] = {{1, 13}, {10, 14}, {17, 15}, {25, 16}, {30, 17}};
// The charge and the release, after these ticks.
constexpr int32_t WAND_CHARGE_AFTER = 16;
constexpr int32_t WAND_RELEASE_AFTER = 25;

bool Aims_At_Object(const TEntity& p) {
    return CheckBit(p.FLAG, EFLAG_BASH) != 0;
}

// The pause over: the player stands idle and the round is spent.
bool Pause_Over(const TEntity& p) {
    return p.ActionStage == SHOT_STRUCK && Anim_Ticks_Now() > p.ActionTime + SHOT_PAUSE_TICKS;
}

// The arrow flies to where the creature stands now (a creature gone from the player's aim: to the
// tile aimed at), or to the map object.
int32_t Arrow_Destination(const TEntity& p) {
    if (Aims_At_Object(p) || !p.Target_Entity) return p.Target_Tile;
    return p.Target_Entity->Tile;
}

// The arrow has arrived: it strikes, and it is spent whatever it struck.
void Bow_Strike(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    if (Aims_At_Object(p)) Strike_Map_Object();
    else AI_Attack(player, p.Target_Entity, Player_Weapon_Hand().Damage_Type);
    p.ActionStage = SHOT_STRUCK;
    p.ActionTime = Anim_Ticks_Now();
    Reduce_Quiver();
}

// The bolt has arrived (or, from another wand, is due at once): it strikes, a charge is spent, and
// the plasma's sparks fly on the tile aimed at, hit or miss.
void Wand_Strike(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    const bool plasma = Player_Weapon_Hand().Description == PLASMA_WAND_NAME;
    const int32_t damage_type = plasma ? DAMAGE_PLASMA : 0;
    if (Aims_At_Object(p)) Strike_Map_Object();
    else AI_Attack(player, p.Target_Entity, damage_type);
    Spend_Wand_Charge();
    if (plasma) {
        ADVANCED_SFX("energy", p.Target_Tile);
        Add_Effect("MagSparks", p.Target_Tile, 0);
    }
    p.ActionStage = SHOT_STRUCK;
    p.ActionTime = Anim_Ticks_Now();
}

}  // namespace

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
    if (Pause_Over(p)) {
        p.Action = ACTION_IDLE;
        p.ActionStage = 0;
        Advance_Stage();
    }
}

void Anim_Player_Wand(int32_t elapsed) {
    if (!Player || Player->Action != ACTION_WAND) return;
    const std::shared_ptr<TEntity> player = Player;
    TEntity& p = *player;
    for (const TWandFrame& f : WAND_FRAMES)
        if (elapsed == f.tick) p.Frame = f.frame;

    if (elapsed > WAND_CHARGE_AFTER && p.ActionStage == SHOT_BEGUN) {
        p.ActionStage = SHOT_READY;
        SFX("plasma_wand");
    }
    if (elapsed > WAND_RELEASE_AFTER && p.ActionStage == SHOT_READY) {
        p.ActionStage = STAGE_PROJECTILE_FLYING;
        // Only the plasma bolt flies; any other wand's strike is due at once, or it would wait
        // for an arrival that never comes.
        if (Player_Weapon_Hand().Description == PLASMA_WAND_NAME)
            TLinePlot::Create(p.Tile, p.Target_Tile, "Plasma", player);
        else
            p.ActionStage = STAGE_PROJECTILE_ARRIVED;
    }
    if (p.ActionStage == STAGE_PROJECTILE_ARRIVED) Wand_Strike(player);
    if (Pause_Over(p)) {
        p.Action = ACTION_IDLE;
        p.ActionStage = 0;
        p.SkillFeat = 0;
        Advance_Stage();
    }
}
