// Springing traps. Damage to a map object and the player's search reach it through
// world/traps.h.
#include "turn/traps.h"

#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/trap_lock_texts.h"
#include "core/view_requests.h"
#include "creatures/afflictions.h"
#include "creatures/checks_search.h"
#include "creatures/damage.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/scatter.h"
#include "world/blast.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/traps.h"

namespace {

// A victim within this many distance units of the trap (its cell or a neighbour) is in reach.
constexpr double kTrapReach = 64.0;
// Difficulties of the speed checks that evade a trap.
constexpr int32_t kEvadeEasy = 25;
constexpr int32_t kEvadeSomewhat = 50;
// The disease of the festering stew: Brain Mold.
constexpr int32_t kStewDisease = 10;
// The bomblets of the last kind: how many, their power, and where each lands by a draw of 1 to 8.
constexpr int32_t kBomblets = 8;
constexpr int32_t kBombletPower = 20;
constexpr int32_t kBombletOffsets[kBomblets + 1] = {0, 100, -100, 101, -101, 1, -1, 99, -99};

// Blast powers of the powder traps.
constexpr int32_t kSurprisePower = 20;
constexpr int32_t kSunrisePower = 40;
constexpr int32_t kDragonbitePower = 60;
constexpr int32_t kDragonbiteFireRadius = 2;

// Kinds 1 to 3: their sound, damage and damage type.
struct TBlade {
    const char* sound;
    int32_t die;
    int32_t bonus;
    int32_t type;
};
constexpr TBlade kBlades[4] = {{"", 0, 0, 0},
                               {"SFX_Poison", 3, 3, DAMAGE_BLUDGEON},
                               {"SFX_Trap_Dart", 4, 3, DAMAGE_BLUDGEON},
                               {"SFX_Trap_Dart", 8, 8, DAMAGE_PIERCE}};

void Evaded() {
    Add_Message("You evaded the damage of the trap!", 4);
}

void Spring_Blade(int32_t kind, int32_t tile, TEntity* victim) {
    const TBlade& b = kBlades[kind];
    ADVANCED_SFX(b.sound, tile);
    if (kind == 1) Add_Effect("Floor Steam", tile, 0);
    if (!victim) return;
    if (Attribute_Check(*victim, ATT_SPEED, kEvadeEasy) >= 1) {
        Evaded();
        return;
    }
    Trauma(*victim, Rand(1, b.die) + b.bonus, b.type, 0, 0, "");
}

void Spring_Stew(int32_t tile, TEntity* victim, bool is_player) {
    if (!victim || !is_player) return;
    Add_Effect("Gibs", tile, 1);
    ADVANCED_SFX("wet_trap", tile);
    if (Attribute_Check(*victim, ATT_SPEED, kEvadeSomewhat) >= 1)
        Evaded();
    else
        Catch_Disease(*victim, kStewDisease);
}

void Spring_Bomblets(int32_t tile) {
    for (int32_t i = 0; i < kBomblets; ++i) {
        Blast(tile + kBombletOffsets[Rand(1, kBomblets)], kBombletPower);
        Request_View(TViewMoment::BOMBLET_BURST);
    }
}

// The kind's effect; `victim` is null when nobody is in reach.
void Spring_Kind(int32_t kind, int32_t tile, TEntity* victim, bool is_player) {
    switch (kind) {
    case 1:
    case 2:
    case 3: Spring_Blade(kind, tile, victim); break;
    case 4:
        Add_Effect("Colored Smoke", tile, 2);
        ADVANCED_SFX("SFX_Poison", tile);
        if (victim) Apply_Effect(*victim, EFFECT_POISONED, 0, 20);
        break;
    case 5: Spring_Stew(tile, victim, is_player); break;
    case 6: Blast(tile, kSurprisePower); break;
    case 7: Blast(tile, kSunrisePower); break;
    case 8: AcidSpray(tile); break;
    case 9:
        Blast(tile, kDragonbitePower);
        ScatterEffect(tile, SCATTER_FIRE, kDragonbiteFireRadius);
        break;
    case 10: Spring_Bomblets(tile); break;
    default: break;
    }
}

}  // namespace

int32_t Spring_Trap(const std::shared_ptr<TTInfo>& record, const std::shared_ptr<TEntity>& victim) {
    if (!record) return 0;
    // Hold the record: a blast may take it out of the zone's list before the trap is removed.
    const std::shared_ptr<TTInfo> trap = record;
    const int32_t tile = trap->Tile;
    const int32_t kind = trap->Trap;
    // A kind past the name tables (a damaged zone) springs as no trap at all: it is only removed
    // and still counts as a crime.
    if (kind < 0 || kind > TRAP_KINDS) {
        Alter_Map(MAP_REMOVE_TRAP, tile, trap);
        if (Player) SetBit(Player->FLAG, EFLAG_CRIME);
        return 0;
    }
    ADVANCED_SFX("SFX_Disarm_Fail", tile);
    const bool in_reach = victim && Distance(tile, victim->Tile) <= kTrapReach;
    const bool is_player = victim && victim == Player;
    if (is_player && kind >= 1) {
        Add_Message(Trap_Sprung_Text(kind), 2);
        if (in_reach) Add_Message(Trap_Description_Of(kind), 1);
    }
    if (Valid_Tile(tile)) {
        Add_Effect("Trap Blast", tile, 0);
        Spring_Kind(kind, tile, in_reach ? victim.get() : nullptr, is_player);
    }
    Alter_Map(MAP_REMOVE_TRAP, tile, trap);
    if (Player) SetBit(Player->FLAG, EFLAG_CRIME);
    return 0;
}
