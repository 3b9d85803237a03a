// The cure spells: diseases, injuries, a curse, poison and lost hit points, each mended the
// further the higher the spell level.
#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "creatures/afflictions.h"
#include "creatures/derived_values.h"
#include "creatures/healing.h"
#include "magic/spell_effect.h"
#include "model/entity.h"
#include "model/spell.h"
#include "resources/tw_framework.h"
#include "world/effects.h"

namespace {

// A condition "Cure Ailments" mends, and the spell level it needs to be above.
struct TAilment {
    int32_t bit;
    int32_t above_level;
};

// In the order they are tried: the diseases, then at the top level the injuries.
constexpr TAilment kAilments[] = {
    {EFLAG_TAPEWORMS, 0}, {EFLAG_DEADMANS_THIRST, 1}, {EFLAG_BLOODBOIL, 2},   {EFLAG_BRAIN_MOLD, 3},
    {EFLAG_SHAMBLES, 4},  {EFLAG_CONCUSSION, 5},      {EFLAG_INJURY_LEFT, 5}, {EFLAG_INJURY_RIGHT, 5},
};

// "Dehex" lifts a curse when the caster's character level is below this for the spell level
// (entry 0 unused); level 6 lifts every curse, and any other level none.
constexpr int32_t kDehexLevels[] = {0, 3, 5, 7, 9, 11};
constexpr int32_t kDehexAlways = 6;

// The place of the caster, from its position.
int32_t Caster_Tile(const TEntity& caster) {
    return caster.X + 100 * caster.Y;
}

// Mends the player whoever cast it; the light shows at the caster.
void Cure_Ailments(TSpellCast& cast) {
    if (!Player) return;
    TEntity& hero = *Player;
    int32_t cured = 0;
    for (const TAilment& a : kAilments) {
        if (cast.spell.Level <= a.above_level || CheckBit(hero.FLAG, a.bit) == 0) continue;
        ClearBit(hero.FLAG, a.bit);
        ++cured;
    }
    if (cured == 1)
        Add_Message("The power of this spell cured an ailment that plagued your body.", 4);
    else if (cured > 1)
        Add_Message("The power of this spell cured ailments that were plaguing your body.", 4);
    else
        Add_Message("This spell offered no benefit to you. Try casting at a higher level.", 1);
    const int32_t t = Caster_Tile(cast.caster);
    Add_Effect("Divine Light", t, 0);
    Add_Effect("Blast", t, 0);
    SFX("SFX_Bless");
    Update_Stats(hero);
}

bool Dehex_Lifts(int32_t spell_level, int32_t character_level) {
    if (spell_level == kDehexAlways) return true;
    if (spell_level < 1 || spell_level > kDehexAlways) return false;
    return character_level < kDehexLevels[spell_level];
}

// SPELL_ENDED for the refusals: the caster keeps its spell and targets.
int32_t Dehex(TSpellCast& cast) {
    TEntity& caster = cast.caster;
    if (CheckBit(caster.FLAG, EFLAG_CURSED) == 0) {
        Add_Message("You are not currently cursed or hexed. This spell has no effect on you.", 5);
        return SPELL_ENDED;
    }
    if (!Dehex_Lifts(cast.spell.Level, caster.Current_Level)) {
        Add_Message("The curse was too strong. You must cast this spell at a higher level to be effective.", 1);
        SFX("sfx_negative");
        return SPELL_ENDED;
    }
    Remove_Curse(caster);
    return SPELL_TO_TAIL;
}

void Divine_Heal(TSpellCast& cast) {
    // A roll of its own, after the frame's amount.
    const int32_t n = RollDice(cast.spell.Level, cast.spell.MinVal, cast.spell.MaxVal);
    Add_Effect("Divine Light", Caster_Tile(cast.caster), 0);
    Add_Message("You are bathed in divine light which heals you " + std::to_string(n) + " Hit Points.", 4);
    Heal(cast.caster, n, 0);
    SFX("SFX_Bless");
}

}  // namespace

int32_t Cure_Spell(TSpellCast& cast) {
    const std::string& name = cast.spell.Name;
    if (name == "Cure Ailments")
        Cure_Ailments(cast);
    else if (name == "Cure Disease")
        Cure_Disease(cast.caster, cast.spell.Level);
    else if (name == "Dehex")
        return Dehex(cast);
    else if (name == "Detox")
        Cure_Poison(cast.caster, cast.spell.Level);
    else if (name == "Divine Heal")
        Divine_Heal(cast);
    return SPELL_TO_TAIL;
}
