// The control spells: a creature held by weeds, the creatures near the player stunned by a
// sonic wave, one frightened by a flare and an undead one turned. Each writes the creature's
// timed effect (and for holding and stunning its action); its turns then play it out.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "magic/spell_book.h"
#include "magic/spell_effect.h"
#include "model/entity.h"
#include "model/spell.h"
#include "resources/qx_consts.h"
#include "turn/animation_steps.h"
#include "world/effects.h"

namespace {

// "Entangle" holds a creature of fewer than this many hit points per spell level, for this
// many turns per spell level; from kUntangled hit points no level holds it.
constexpr int32_t kEntangleHPPerLevel = 12;
constexpr int32_t kEntangleTurnsPerLevel = 4;
constexpr int32_t kUntangled = 72;

// "Sonic Blast": the reach from the player by spell level (entry 0 for any other level), the
// power cap of spell level x kSonicCapPerLevel less 1 to 5, and from kSonicHurtLevel on 1 to 3
// points of magick damage to each creature stunned.
constexpr int32_t kSonicReach[] = {0, 100, 125, 150, 175, 200, 250};
constexpr int32_t kSonicCapPerLevel = 15;
constexpr int32_t kSonicHurtLevel = 5;

// "Dazzling Flare" frightens for the spell's turns less a tenth of the creature's hit points,
// at least one turn; its save rolls 1 to spell level x kFlareSaveSpan.
constexpr int32_t kFlareSaveSpan = 10;

// "Turn Undead" by spell level (entry 0 for any other level): a creature is saved when 1d10
// falls below `saved_below` (0: never, no roll), else takes damage from low to high (0: none).
struct TTurning {
    int32_t saved_below;
    int32_t low;
    int32_t high;
};
constexpr TTurning kTurnings[] = {
    {0, 0, 0}, {6, 0, 0}, {5, 0, 0}, {4, 0, 0}, {3, 5, 10}, {2, 8, 18}, {0, 15, 25},
};
constexpr int32_t kTurningDie = 10;

void Entangle(TSpellCast& cast) {
    TEntity& target = *cast.caster.Target_Entity;
    ADVANCED_SFX("SFX_Entangle", target.Tile);
    Add_Effect("Flare", target.Tile, 2);
    const int32_t level = cast.spell.Level;
    if (level > target.MAX_HP / kEntangleHPPerLevel) {
        target.Effect[EFFECT_ENTANGLED] = level * kEntangleTurnsPerLevel;
        Add_Message("Weeds and tanglebrush ensnare your target's legs, temporarily binding them!", 5);
        target.Target_Entity = nullptr;
        target.Action = ACTION_HELD;
    } else if (target.MAX_HP >= kUntangled) {
        Add_Message("This target is too powerful to become entangled.", 2);
    } else {
        Add_Message(
            "Target was not entangled, but it appears they may be affected if the spell were cast at a "
            "higher level.",
            1);
    }
}

void Cast_Sonic_Blast(TSpellCast& cast) {
    const int32_t level = cast.spell.Level;
    SFX("SonicBlast");
    Add_Effect("Sonic", cast.caster.Tile, level);
    const int32_t reach = In_Spell_Book(level) ? kSonicReach[level] : 0;
    for (const auto& e : Spell_Creatures_Now()) {
        if (e->Dist_To_Player > reach || e->Action == ACTION_STUNNED) continue;
        const int32_t cap = level * kSonicCapPerLevel - Rand(1, 5);
        if (e->MAX_HP > cap || Rand(1, 100) <= e->NET_MAG_RESIST) {
            Add_Message("[Save vs Magick SUCCESS!] " + e->Name + " has resisted being stunned.", 1);
            continue;
        }
        const int32_t n = Rand(1, 3);
        e->Effect[EFFECT_STUNNED] = n + 1;
        e->Action = ACTION_STUNNED;
        if (level >= kSonicHurtLevel) Trauma(*e, Rand(1, 3), DAMAGE_MAGICK, 1, 1, "");
        Add_Message("[Save vs Magick FAILED!] " + e->Name + " has been stunned for " + std::to_string(n) +
                        (n == 1 ? " round!" : " rounds!"),
                    5);
        Add_Effect("Stunned", e->Tile, 0);
        e->Event_Point = Anim_Ticks_Now();
    }
}

int32_t Dazzling_Flare(TSpellCast& cast) {
    TEntity& target = *cast.caster.Target_Entity;
    Add_Effect("Port", target.Tile, 0);
    ADVANCED_SFX("SFX_Chimes", target.Tile);
    if (target.BloodType == BLOOD_ETHEREAL) {
        Add_Message("This entity does not seem to be affected by this spell.", 5);
        return SPELL_ENDED;
    }
    if (Rand(1, cast.spell.Level * kFlareSaveSpan) > target.NET_MAG_RESIST) {
        target.Effect[EFFECT_SCARED] = std::max(1, cast.spell.Duration - target.MAX_HP / 10);
        Add_Message("[Save vs Magick FAIL!] " + target.Name + " flees in terror at this display of magick!", 5);
    } else {
        Add_Message("[Save vs Magick SUCCESS!] " + target.Name + " has resisted the frightening effects of this spell.",
                    1);
    }
    return SPELL_TO_TAIL;
}

int32_t Turn_Undead(TSpellCast& cast) {
    TEntity& target = *cast.caster.Target_Entity;
    if (target.FleeCond != FLEE_UNDEAD) {
        Add_Message("This spell has no effect on this creature.", 1);
        SFX("SFX_Spellfail");
        return SPELL_ENDED;
    }
    const int32_t level = cast.spell.Level;
    const TTurning& turning = kTurnings[In_Spell_Book(level) ? level : 0];
    if (turning.saved_below > 0 && Rand(1, kTurningDie) < turning.saved_below) {
        Add_Message("[Save vs. Magick SUCCESS!] The " + target.Name +
                        " successfully avoided the effects of this spell. Casting at a higher level will reduce their "
                        "ability to reject your magick.",
                    2);
        SFX("SFX_Negative");
        return SPELL_ENDED;
    }
    const int32_t damage = turning.high > 0 ? Rand(turning.low, turning.high) : 0;
    Add_Message("[Save vs. Magick FAILED!] The " + target.Name + " flees!", 5);
    SFX("SFX_Level2");
    Add_Effect("Flare Burst", cast.caster.Tile, 1);
    if (damage > 0) Trauma(target, damage, DAMAGE_MAGICK, 1, 1, "");
    target.Effect[EFFECT_SCARED] = cast.duration;
    Add_Effect("Flare", target.Tile, 2);
    return SPELL_TO_TAIL;
}

}  // namespace

int32_t Control_Spell(TSpellCast& cast) {
    const std::string& name = cast.spell.Name;
    if (name == "Sonic Blast") {
        Cast_Sonic_Blast(cast);
        return SPELL_TO_TAIL;
    }
    // The others are aimed at a creature; a script cast with none aimed at does nothing.
    if (!cast.caster.Target_Entity) return SPELL_TO_TAIL;
    // Held here: the damage below may take the creature out of the caster's hands.
    const std::shared_ptr<TEntity> held = cast.caster.Target_Entity;
    if (name == "Entangle")
        Entangle(cast);
    else if (name == "Dazzling Flare")
        return Dazzling_Flare(cast);
    else if (name == "Turn Undead")
        return Turn_Undead(cast);
    return SPELL_TO_TAIL;
}
