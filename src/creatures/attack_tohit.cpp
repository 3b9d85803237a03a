// The chance to hit: the circumstances of an attack scale the base chance, each by a named factor
// whose label goes into the modifier line, and the result is held to 1..99 so that no attack is
// ever certain either way by the roll alone.
#include "creatures/attack.h"

#include "core/checks.h"
#include "core/system.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "world/cell_queries.h"
#include "world/map_cells.h"

namespace {

// The blindness of a toxic spray; the effect has no symbolic name.

// Applies one factor the way the rules have always done it: the factor is held in single
// precision, the product is formed in double precision and truncated toward zero. Since 1.3f and
// 0.7f lie just below their decimals, 50 x 1.3 gives 64 and 70 x 0.7 gives 48.
void Scale(TAttack& a, float factor, const char* label) {
    a.ToHit = static_cast<int32_t>(static_cast<double>(a.ToHit) * static_cast<double>(factor));
    a.ToHitMods += label;
}

// The light at the defender's cell as the attacker sees it. A creature standing on the map always
// has a valid tile; anything else counts as fully lit rather than reading outside the map.
int32_t Light_At_Defender(const TEntity& attacker, const TEntity& defender) {
    int32_t light = Valid_Tile(defender.Tile) ? Map_Tile[size_t(defender.Tile)].LUM : 255;
    if (attacker.Effect[EFFECT_CATEYES] != 0) light += 30;
    return light;
}

}  // namespace

void Attack_ToHit_Modifiers(TAttack& a) {
    const TEntity& att = *a.Attacker;
    const TEntity& def = *a.Defender;
    const bool bow = att.Action == ACTION_BOW;

    if (att.ID == 0 && def.Target_Entity != Player) Scale(a, 1.3f, " [+30%]Suprise Attack");
    if (def.Effect[EFFECT_STUNNED] > 0) {
        a.ToHit *= 2;
        a.ToHitMods += " [x2]Target stunned";
    }
    if (def.Effect[EFFECT_TRIPPED] > 0) Scale(a, 1.5f, " [+50%]Target off-balance");
    if (def.Effect[EFFECT_ENTANGLED] > 0) Scale(a, 1.5f, " [+50%]Target entangled");
    if (def.Effect[EFFECT_INVISIBLE] > 0) Scale(a, 0.1f, " [-90%]Target invisible");
    if (def.Effect[EFFECT_CHAMELEON] > 0) Scale(a, 0.6f, " [-40%]Target chameleoned");
    // The weather is asked only for a shot from beyond melee reach.
    if (att.Target_Range > 70 && EffectedByWeather(att.Tile) != 0 && (bow || att.Action == ACTION_RANGED))
        Scale(a, 0.8f, " [-20%]Inclement weather");
    if (bow && att.Range > 70 && att.Target_Range < 70) Scale(a, 0.7f, " [-30%]Point-blank shot with bow");
    if (bow && att.Target_Range > 475 && att.Target_Range < 600) Scale(a, 0.75f, " [-25%]Long range attack");
    if (bow && att.Target_Range > 600) Scale(a, 0.5f, " [-50%]Very long range attack");
    if (att.Effect[EFFECT_BLIND] != 0) Scale(a, 0.5f, " [-50%]Partial Blindness");

    // Darkness hides the defender only from an attacker without special sight.
    if (att.Effect[EFFECT_PREDATOR] == 0 && att.SightAbility == 0) {
        const int32_t light = Light_At_Defender(att, def);
        if (light > 35 && light < 60)
            Scale(a, 0.8f, " [-20%]Target partially hidden by darkness");
        else if (light > 20 && light <= 35)
            Scale(a, 0.5f, " [-50%]Target greatly hidden by darkness");
        else if (light <= 20)
            Scale(a, 0.1f, " [-90%]Target concealed by darkness");
    }

    // The combat mode already reached the chance through the player's NET_TOHIT; here it only
    // names itself in the modifier line.
    if (a.ByPlayer == 1) {
        if (Sys.CombatMode == COMBAT_POWER_STRIKE) a.ToHitMods += " [-30%]Power strike";
        if (Sys.CombatMode == COMBAT_FINESSE_STRIKE) a.ToHitMods += " [+30%] Finesse strike";
    }
}

void Attack_Clamp_ToHit(TAttack& a) {
    if (a.ToHit < 1) a.ToHit = 1;
    if (a.ToHit > 99) a.ToHit = 99;
}
