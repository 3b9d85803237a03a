// The player's thrown-weapon action: the swing and the throw, the projectile chosen by the thrown
// item's name, and on its arrival the impact (one unit of the stack used, the blow, the flask's
// burst), the volley of the multi-throw feat, the incinerator fuel's explosion, and the pause
// before the player stands idle again and the round is spent.
#include <algorithm>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/view_requests.h"
#include "creatures/attack.h"
#include "creatures/projectiles.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/animation_steps.h"
#include "turn/bash_strike.h"
#include "turn/player_hand.h"
#include "turn/scatter.h"
#include "turn/shot_timeline.h"
#include "turn/stage.h"
#include "turn/throwing.h"
#include "world/blast.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// The projectile kinds by the words of the thrown item's name, in the order they are tried; the
// last word found wins.
struct TKindWord {
    const char* word;
    const char* kind;
};
constexpr const char* THROWN_DEFAULT_KIND = "Spear";
constexpr TKindWord THROWN_KIND_WORDS[] = {
    {"Demon", "Demon"}, {"Fuel", "Demon"},      {"Charm Cloud", "Demon"}, {"Toxic Aura", "Demon"}, {"Dart", "Dart"},
    {"Stone", "Stone"}, {"Penatrator", "Dart"}, {"Knife", "Knife"},       {"Star", "Knife"},       {"Axe", "Axe"},
};

// The flasks by their whole names.
struct TFlaskName {
    const char* name;
    int32_t kind;
};
constexpr TFlaskName FLASK_NAMES[] = {
    {"Demon Oil I", FLASK_DEMON_OIL_I},        {"Demon Oil II", FLASK_DEMON_OIL_II},
    {"Demon Oil III", FLASK_DEMON_OIL_III},    {"Flask of Charm Cloud", FLASK_CHARM_CLOUD},
    {"Flask of Toxic Aura", FLASK_TOXIC_AURA}, {"Flask of Incinerator Fuel", FLASK_INCINERATOR},
};

// Charm mist and toxic fumes spread this far on a creature, and further on bare ground, an
// object or a volley's scatter tile.
constexpr int32_t MIST_RADIUS_ON_CREATURE = 2;
constexpr int32_t MIST_RADIUS_WIDE = 3;
constexpr const char* GLASS_SOUND = "SFX_Glass";

// The volley: its size from the thrown-weapon skill (2, then each threshold passed sets the next
// size), and the draw of where each extra throw lands.
constexpr int32_t VOLLEY_BASE = 2;
struct TVolleyStep {
    int32_t skill_above;
    int32_t size;
};
constexpr TVolleyStep VOLLEY_STEPS[] = {{10, 3}, {11, 4}, {13, 5}, {15, 6}, {17, 7}, {19, 8}};
constexpr int32_t VOLLEY_DRAWS = 9;
constexpr int32_t VOLLEY_DRAW_CENTRE = 9;

// The explosion: its centres' offsets from the landing tile, its burst and its blasts.
constexpr int32_t INCINERATOR_OFFSETS[INCINERATOR_CENTRES] = {0, -301, -298, 302, 299};
constexpr int32_t INCINERATOR_BURST_RADIUS = 3;
constexpr int32_t INCINERATOR_CENTRE_POWER = 50;
constexpr int32_t INCINERATOR_OUTER_POWER = 20;

// One extra throw of the volley: it lands on a tile drawn about `centre`; where someone stands,
// the feat's burst shows and every creature there is attacked, else the dirt flies; then the
// flask bursts there.
void Volley_Throw(const std::shared_ptr<TEntity>& player, int32_t centre, int32_t flask, int32_t damage_type) {
    const int32_t landing = Volley_Tile(centre, Rand(1, VOLLEY_DRAWS));
    if (landing < 0) return;
    if (CheckBit(Map_Tile[size_t(landing)].Flag, TFLAG_OCCUPIED)) {
        Add_Effect("Feat", landing, 0);
        for (const auto& creature : Entity_List)
            if (creature && creature->Tile == landing) AI_Attack(player, creature, damage_type);
    } else {
        Add_Effect("Dirt", landing, 0);
    }
    Flask_Burst(landing, player->Target_Tile, flask, true);
}

// The multi-throw feat, after the aimed throw: as many extra throws as the skill allows and the
// stack held, each but the first using up one more unit; the feat is spent.
void Volley(const std::shared_ptr<TEntity>& player, int32_t centre, int32_t flask, int32_t damage_type) {
    TEntity& p = *player;
    if (p.SkillFeat != FEAT_VOLLEY) return;
    const int32_t size = Volley_Size(p.NET_SKILL[SKILL_WEAPON_THROWN]);
    const int32_t throws = std::min(size, Player_Weapon_Hand().Quantity + 1);
    for (int32_t k = 1; k <= throws; ++k) {
        if (k > 1) Reduce_Quantity(SLOT_WEAPON);
        Volley_Throw(player, centre, flask, damage_type);
    }
    ClearBit(p.FLAG, EFLAG_VOLLEY_READY);
}

// The projectile has arrived: the item thrown is told by its name before its unit is used up
// (the last unit leaves the hand empty), the blow strikes the creature or the map object, the
// flask bursts on the tile aimed at, the feat's volley follows a throw at a creature, incinerator
// fuel explodes, and the pause begins.
void Throw_Impact(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    const TWeaponHand thrown = Player_Weapon_Hand();
    const int32_t flask = Thrown_Flask_Kind(thrown.Description);
    const int32_t damage_type = thrown.Thrown_Damage_Type;
    Reduce_Quantity(SLOT_WEAPON);
    if (!Anim_Aims_At_Object(p)) {
        // Taken before the blow: a kill clears the player's target.
        const int32_t centre = p.Target_Entity ? p.Target_Entity->Tile : p.Target_Tile;
        AI_Attack(player, p.Target_Entity, damage_type);
        Flask_Burst(p.Target_Tile, p.Target_Tile, flask, false);
        Volley(player, centre, flask, damage_type);
    } else {
        Strike_Map_Object();
        Flask_Burst(p.Target_Tile, p.Target_Tile, flask, true);
    }
    if (flask == FLASK_INCINERATOR) Incinerator_Blast(p.Target_Tile);
    Shot_Begin_Pause(p);
}

}  // namespace

std::string Thrown_Projectile_Kind(const std::string& name) {
    std::string kind = THROWN_DEFAULT_KIND;
    for (const TKindWord& w : THROWN_KIND_WORDS)
        if (Name_Has(name, w.word)) kind = w.kind;
    return kind;
}

int32_t Thrown_Flask_Kind(const std::string& name) {
    for (const TFlaskName& f : FLASK_NAMES)
        if (name == f.name) return f.kind;
    return FLASK_NONE;
}

int32_t Flask_Burst(int32_t tile, int32_t glass_tile, int32_t flask, bool wide) {
    if (!Valid_Tile(tile)) return 0;
    const int32_t mist_radius = wide ? MIST_RADIUS_WIDE : MIST_RADIUS_ON_CREATURE;
    switch (flask) {
    case FLASK_DEMON_OIL_I:
    case FLASK_DEMON_OIL_II:
    case FLASK_DEMON_OIL_III: ScatterEffect(tile, SCATTER_FIRE, flask); break;
    case FLASK_CHARM_CLOUD: ScatterEffect(tile, SCATTER_CHARM, mist_radius); break;
    case FLASK_TOXIC_AURA: ScatterEffect(tile, SCATTER_TOXIC, mist_radius); break;
    default: return 0;
    }
    ADVANCED_SFX(GLASS_SOUND, glass_tile);
    return 0;
}

int32_t Volley_Size(int32_t skill) {
    int32_t size = VOLLEY_BASE;
    for (const TVolleyStep& s : VOLLEY_STEPS)
        if (skill > s.skill_above) size = s.size;
    return size;
}

int32_t Volley_Tile(int32_t target_tile, int32_t draw) {
    if (!Valid_Tile(target_tile) || draw < 1 || draw > VOLLEY_DRAWS) return -1;
    const bool odd_row = (target_tile / MAP_COLUMNS) & 1;
    const int32_t tile = draw == VOLLEY_DRAW_CENTRE ? target_tile : target_tile + Direction_Offset(draw, odd_row);
    return Valid_Tile(tile) ? tile : -1;
}

std::array<int32_t, INCINERATOR_CENTRES> Incinerator_Centres(int32_t tile) {
    std::array<int32_t, INCINERATOR_CENTRES> centres{};
    for (int32_t i = 0; i < INCINERATOR_CENTRES; ++i) {
        const int32_t c = tile + INCINERATOR_OFFSETS[i];
        centres[size_t(i)] = Valid_Tile(tile) && Valid_Tile(c) ? c : -1;
    }
    return centres;
}

int32_t Incinerator_Blast(int32_t tile) {
    const auto centres = Incinerator_Centres(tile);
    ADVANCED_SFX(GLASS_SOUND, tile);
    for (const int32_t c : centres) {
        if (c >= 0) ScatterEffect(c, SCATTER_FIRE, INCINERATOR_BURST_RADIUS);
        Request_View(TViewMoment::INCINERATOR_BURST);
    }
    for (int32_t i = 0; i < INCINERATOR_CENTRES; ++i) {
        const int32_t c = centres[size_t(i)];
        if (c >= 0) Blast(c, i == 0 ? INCINERATOR_CENTRE_POWER : INCINERATOR_OUTER_POWER);
        // The last blast shows in the next frame the game draws.
        if (i + 1 < INCINERATOR_CENTRES) Request_View(TViewMoment::INCINERATOR_BURST);
    }
    return 0;
}

void Anim_Player_Ranged(int32_t elapsed) {
    if (!Player || Player->Action != ACTION_RANGED) return;
    const std::shared_ptr<TEntity> player = Player;
    TEntity& p = *player;
    p.ActionLastTurn = ACTION_RANGED;
    Shot_Swing_Frames(p, elapsed);
    if (elapsed > SWING_READY_AFTER && p.ActionStage == SHOT_BEGUN) {
        SFX("combat_miss");
        p.ActionStage = SHOT_READY;
    }
    if (elapsed > SWING_RELEASE_AFTER && p.ActionStage == SHOT_READY) {
        // The look is read from the hand at the release.
        const std::string kind = Thrown_Projectile_Kind(Player_Weapon_Hand().Description);
        // In flight before the launch: a launch refused sets the arrival at once, and it stands.
        p.ActionStage = STAGE_PROJECTILE_FLYING;
        TLinePlot::Create(p.Tile, p.Target_Tile, kind, player);
    }
    if (p.ActionStage == STAGE_PROJECTILE_ARRIVED) Throw_Impact(player);
    if (Shot_Pause_Over(p)) Shot_End(p);
}
