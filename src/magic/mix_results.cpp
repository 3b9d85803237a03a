/*
 * Decides how a mix in a non-flask vessel turns out, then carries out every mix result on the
 * mixer's slots. Imbuing_Recipes picks a recipe by vessel kind and reagent code sum, writing the
 * result, minimum skill, free bonus entry and tier into TMixWork. Mix_Results switches on that
 * result, and imbuing results go through Imbuing_Results, which looks the result up in kImbuings.
 * The handlers empty the reagent slots, change, replace or destroy the vessel, play sounds and
 * screen effects, and some hurt the player or close the mixer.
 */
#include "magic/mix_results.h"

#include <memory>
#include <string>

#include "core/challenges.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/damage.h"
#include "creatures/derived_values.h"
#include "items/forging.h"
#include "magic/mixer.h"
#include "magic/potion_recipes.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"
#include "world/screen_effects.h"

// Only the first row matching both the vessel kind and the code sum is used. Its tier_from values
// are the Alchemy skill at which tiers 1, 2 and 3 begin.
const std::array<TImbuingRecipe, IMBUING_RECIPE_COUNT> Imbuing_Recipe_Table = {{
    {20, VESSEL_WEAPON, 524320, {7, 14, 22}, BONUS_TO_HIT, MIX_IMBUED_TO_HIT},
    {21, VESSEL_WEAPON, 525312, {7, 14, 22}, BONUS_EXTRA_DAMAGE, MIX_IMBUED_DAMAGE},
    {22, VESSEL_ARMOUR, 132096, {6, 12, 20}, BONUS_ARMOUR_RATING, MIX_IMBUED_ARMOUR},
    {23, VESSEL_WEAPON, 131074, {5, 10, 18}, BONUS_FIRE, MIX_IMBUED_FIRE},
    {24, VESSEL_WEAPON, 131200, {5, 10, 18}, BONUS_FREEZE, MIX_IMBUED_FREEZE},
    {25, VESSEL_WEAPON, 65540, {5, 10, 18}, BONUS_POISON, MIX_IMBUED_POISON},
}};

namespace {

// The reagents that a lantern and a powder keg take by name, besides a wick.
constexpr const char* kWick = "Cotton Wick";
constexpr const char* kLampOil = "Lamp Oil";
constexpr const char* kSulfur = "Sulfur";

// The smoke of a failed or fizzled mix (dark grey, blue) and the damage of a blast or an
// overcharge: 10 + 1d10.
constexpr int32_t kSmokeDark = 5;
constexpr int32_t kSmokeBlue = 3;
constexpr int32_t kBlastDamageBase = 10;
constexpr int32_t kBlastDamageDie = 10;
// Where the stars of an imbuing or a fused keg burst out of the vessel slot, from the window's
// corner (the to-hit imbuing's a little lower right).
constexpr int32_t kBurstX = 80, kBurstY = 53;
constexpr int32_t kToHitBurstX = 85, kToHitBurstY = 55;
// The mixer's wear of a weapon caught in a failed mixture.
constexpr int32_t kMixingWear = 3;

// One successful imbuing: the bonus written, whether the tier joins the name, the value it adds
// by tier, its line and where its stars burst.
struct TImbuing {
    int32_t result;
    int32_t bonus;
    bool named;
    // Indexed by tier minus one. For example, a tier-2 damage imbuing adds 225 to the item's
    // Value.
    std::array<int32_t, 3> value;
    const char* message;
    int32_t burst_x, burst_y;
};
// Each entry has its own result, so Imbuing_Results applies at most one of them.
constexpr TImbuing kImbuings[] = {
    {MIX_IMBUED_DAMAGE,
     BONUS_EXTRA_DAMAGE,
     true,
     {100, 225, 500},
     "This weapon has been imbued with additional damage!",
     kBurstX,
     kBurstY},
    {MIX_IMBUED_TO_HIT,
     BONUS_TO_HIT,
     false,
     {50, 125, 300},
     "This weapon has been enhanced to penetrate armor better!",
     kToHitBurstX,
     kToHitBurstY},
    {MIX_IMBUED_ARMOUR,
     BONUS_ARMOUR_RATING,
     true,
     {100, 250, 500},
     "This armor has been imbued with additional protection!",
     kBurstX,
     kBurstY},
    {MIX_IMBUED_FIRE,
     BONUS_FIRE,
     false,
     {100, 250, 500},
     "This weapon has been imbued with fire damage!",
     kBurstX,
     kBurstY},
    {MIX_IMBUED_FREEZE,
     BONUS_FREEZE,
     false,
     {100, 250, 500},
     "This weapon has been imbued with freeze damage!",
     kBurstX,
     kBurstY},
    {MIX_IMBUED_POISON, BONUS_POISON, false, {50, 100, 150}, "This weapon has been poisoned!", kBurstX, kBurstY},
};

std::shared_ptr<TItem>& Slot(TMixer& mixer, int32_t n) {
    // No bounds check: callers pass only the MIXER_* slot constants.
    return mixer.Mixer_Slot[size_t(n)];
}

void Empty_Reagent_Slots(TMixer& mixer) {
    Slot(mixer, MIXER_REAGENT_1).reset();
    Slot(mixer, MIXER_REAGENT_2).reset();
}

// Empty slots are skipped. Names are matched exactly against Description.
bool Either_Reagent_Is(TMixer& mixer, const char* name) {
    for (int32_t s : {MIXER_REAGENT_1, MIXER_REAGENT_2})
        if (Slot(mixer, s) && Slot(mixer, s)->Description == name) return true;
    return false;
}

// A wick and the named second reagent, one each in either slot.
bool Wick_And(TMixer& mixer, const char* other) {
    // Two slots and two distinct names give 2 only for one of each. For example, wick + Lamp Oil
    // gives 2, while two wicks give 1.
    int32_t count = 0;
    if (Either_Reagent_Is(mixer, kWick)) ++count;
    if (Either_Reagent_Is(mixer, other)) ++count;
    return count == 2;
}

// The blast of a failed mixture or an overcharge on the player: 11 to 20 points, from no one.
void Blast_The_Player() {
    const int32_t amount = kBlastDamageBase + Rand(1, kBlastDamageDie);
    // With no player, the blast does nothing. The two zeros mark it as from no side and no spell.
    if (Player) Trauma(*Player, amount, DAMAGE_BLAST, 0, 0, "");
}

void Imbuing_Test(const TItem& vessel, const TImbuingRecipe& recipe, TMixWork& work) {
    work.min_skill = recipe.tier_from[0];
    // Counting down leaves free_bonus at the lowest empty entry. For example, bonuses {0, X, 0}
    // give 0. The already-imbued test sees all three entries.
    for (int32_t i = 2; i >= 0; --i) {
        if (vessel.Bonus[size_t(i)] == recipe.bonus) work.result = MIX_ALREADY_IMBUED;
        if (vessel.Bonus[size_t(i)] == 0) work.free_bonus = i;
    }
    if (work.free_bonus == MIX_NO_FREE_BONUS) work.result = MIX_OVERCHARGED;
    if (work.skill < work.min_skill) work.result = MIX_FIZZLE;
    // The test relies on work.result arriving as MIX_FAILED. Any earlier verdict ends it here,
    // with no tier set.
    if (work.result != MIX_FAILED) return;
    // For example, with tiers {7, 14, 22}: skill 15 gives tier 2, 22 gives tier 3, and 7 gives
    // tier 1.
    work.tier = work.skill >= recipe.tier_from[2] ? 3 : work.skill >= recipe.tier_from[1] ? 2 : 1;
    work.result = recipe.success;
}

// The weapon's skill of the player's wielded weapon (0 with none).
int32_t Wielded_Skill() {
    if (!Player || !PInv) return 0;
    const auto& weapon = PInv->Item[SLOT_WEAPON];
    const int32_t skill = weapon ? weapon->Skill_Req : 0;
    // A Skill_Req outside the skill table gives 0 rather than indexing past NET_SKILL.
    if (skill < 0 || skill >= ENTITY_NET_SKILL_SLOTS) return 0;
    return Player->NET_SKILL[size_t(skill)];
}

void Failed_Mixture(TMixer& mixer, const TMixWork& work) {
    // With no player, the smoke and blast appear at tile 0.
    const int32_t tile = Player ? Player->Tile : 0;
    Add_Effect("Colored Smoke", tile, kSmokeDark);
    Add_Effect("Blast", tile, 0);
    SFX("SFX_Blast1");
    Blast_The_Player();
    auto& vessel = Slot(mixer, MIXER_VESSEL);
    // An empty flask is destroyed. A weapon is worn only under the degrading rule, and any other
    // vessel is kept unharmed.
    if (vessel->Description == NAME_EMPTY_FLASK) {
        vessel.reset();
    } else if (work.vessel_kind == VESSEL_WEAPON && CheckBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES) == 1) {
        vessel->Wear_Weapon(kMixingWear, Wielded_Skill());
    }
    Empty_Reagent_Slots(mixer);
    Add_Message("Be careful what you are mixing!", 2);
    // Close tries to return the surviving vessel to the pack.
    TMixer::Close();
}

void Fizzle(TMixer& mixer, const TMixWork& work) {
    Add_Effect("Colored Smoke", Player ? Player->Tile : 0, kSmokeBlue);
    SFX("SFX_Poison");
    // For example, a min_skill of 14 reads "...rating of 14 or higher...".
    Add_Message("...fizzle... You need an Alchemy Skill rating of " + std::to_string(work.min_skill) +
                    " or higher to properly mix this potion.",
                1);
    Empty_Reagent_Slots(mixer);
    TMixer::Close();
}

void Potion_Made(TMixer& mixer) {
    Empty_Reagent_Slots(mixer);
    SFX("SFX_Potion");
    TScreenFX::Create(SCREEN_FX_BUBBLES, mixer.x, mixer.y, 0);
    // The vessel is already the potion that Mix forged. The window stays open with it in the slot.
    Slot(mixer, MIXER_VESSEL)->Rarity = 1;
    FailChallenge(CHALLENGE_TRUE_WARRIOR);
}

// A lantern that never wears keeps no full load in CondMax; it is filled to the load a new lantern
// carries, so that a refill never leaves it without oil.
void Lantern_Refilled(TMixer& mixer) {
    TItem& lantern = *Slot(mixer, MIXER_VESSEL);
    lantern.CondCurrent = lantern.CondMax;
    // A fresh lantern is forged only to read its starting load.
    if (lantern.CondMax == 0) lantern.CondCurrent = Forge_Specific(NAME_LANTERN, Sys.Rules, 0)->CondCurrent;
    SFX("SFX_Potion");
    Add_Message("You have successfully refilled your lantern.", 5);
    Empty_Reagent_Slots(mixer);
}

void Fused_Keg(TMixer& mixer) {
    auto& vessel = Slot(mixer, MIXER_VESSEL);
    // The keg is dropped, and a new fused keg is forged into the same slot.
    vessel.reset();
    vessel = Forge_Specific(NAME_FUSED_POWDER_KEG, Sys.Rules, 0);
    Add_Message("You have successfully created a fused keg.", 5);
    Empty_Reagent_Slots(mixer);
    SFX("sfx_positive");
    TScreenFX::Create(SCREEN_FX_IMBUE_BURST, mixer.x + kBurstX, mixer.y + kBurstY, 0);
}

void Imbued(TMixer& mixer, const TMixWork& work, const TImbuing& how) {
    const int32_t k = work.free_bonus, t = work.tier;
    // Out-of-range values change nothing, and the reagents stay in their slots.
    if (k < 0 || k > 2 || t < 1 || t > 3) return;
    TItem& vessel = *Slot(mixer, MIXER_VESSEL);
    vessel.Bonus[size_t(k)] = how.bonus;
    vessel.BonusVal[size_t(k)] = t;
    // Only imbuings marked named add the tier to the item's name, such as " +2".
    if (how.named) vessel.Description += " +" + std::to_string(t);
    SFX("sfx_positive");
    TScreenFX::Create(SCREEN_FX_IMBUE_BURST, mixer.x + how.burst_x, mixer.y + how.burst_y, 0);
    Empty_Reagent_Slots(mixer);
    Add_Message(how.message, 5);
    vessel.Value += how.value[size_t(t - 1)];
}

void Overcharged(TMixer& mixer) {
    const int32_t tile = Player ? Player->Tile : 0;
    Add_Effect("Colored Smoke", tile, kSmokeBlue);
    Add_Effect("MagSparks", tile, 0);
    SFX("energy");
    Blast_The_Player();
    // All three slots are cleared before Close, so nothing is returned: the vessel and reagents
    // are lost.
    for (int32_t s = MIXER_VESSEL; s <= MIXER_REAGENT_2; ++s) Slot(mixer, s).reset();
    Add_Message("You have overcharged this item and it explodes in a shower of magickal dust!", 2);
    TMixer::Close();
    if (Player) Update_Stats(*Player);
    Overlay_Update();
}

}  // namespace

// For weapons and armour this returns after the first matching recipe. With no match, the result
// is left as it arrived.
void Imbuing_Recipes(TMixer& mixer, TMixWork& work) {
    const TItem& vessel = *Slot(mixer, MIXER_VESSEL);
    if (work.vessel_kind == VESSEL_WEAPON || work.vessel_kind == VESSEL_ARMOUR) {
        for (const TImbuingRecipe& recipe : Imbuing_Recipe_Table) {
            if (recipe.vessel_kind != work.vessel_kind || recipe.code_sum != work.code_sum) continue;
            Imbuing_Test(vessel, recipe, work);
            return;
        }
    }
    // A lantern or keg must also carry the exact base name, or the result stays unchanged.
    if (work.vessel_kind == VESSEL_LANTERN && vessel.Description == NAME_LANTERN && Wick_And(mixer, kLampOil))
        work.result = MIX_LANTERN_REFILLED;
    if (work.vessel_kind == VESSEL_KEG && vessel.Description == NAME_POWDER_KEG && Wick_And(mixer, kSulfur))
        work.result = MIX_FUSED_KEG;
}

void Mix_Results(TMixer& mixer, const TMixWork& work) {
    switch (work.result) {
    case MIX_FAILED: Failed_Mixture(mixer, work); break;
    case MIX_FIZZLE: Fizzle(mixer, work); break;
    case MIX_PRODUCT: Potion_Made(mixer); break;
    case MIX_LANTERN_REFILLED: Lantern_Refilled(mixer); break;
    case MIX_FUSED_KEG: Fused_Keg(mixer); break;
    // Every other result goes to Imbuing_Results, which does nothing for a result it does not
    // know.
    default: Imbuing_Results(mixer, work); break;
    }
}

void Imbuing_Results(TMixer& mixer, const TMixWork& work) {
    if (work.result == MIX_ALREADY_IMBUED) {
        Mixer_Refusal("This item has already been imbued this way.");
        return;
    }
    if (work.result == MIX_OVERCHARGED) {
        Overcharged(mixer);
        return;
    }
    // Imbued is run for each entry whose result matches.
    for (const TImbuing& how : kImbuings)
        if (how.result == work.result) Imbued(mixer, work, how);
}
