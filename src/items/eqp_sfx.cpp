// The handling sound of an item: one row of tests by category, every test that holds playing its
// sound (so several may overlap), the common sound when none did.
#include "items/eqp_sfx.h"

#include <string>

#include "core/sound_requests.h"
#include "model/item.h"
#include "resources/qx_consts.h"

namespace {

constexpr const char* GENERIC_SOUND = "equip_generic";
// Notes lighter than this rustle like paper; heavier ones sound like any item.
constexpr float NOTE_PAPER_WEIGHT = 1.0f;

// The sounds played for one item, counted so the common sound can follow when none was.
class TPlayed {
public:
    void Play(const char* name) {
        SFX(name);
        ++count_;
    }
    void If(bool test, const char* name) {
        if (test) Play(name);
    }
    int32_t Count() const { return count_; }

private:
    int32_t count_ = 0;
};

// Helm, torso, gauntlets and legs: metal sounds medium, leather its own (a helm sounds medium).
void Armour(TPlayed& p, const TItem& item, const char* leather) {
    p.If(item.MaterialType == MATERIAL_METAL, "equip_armor_medium");
    p.If(item.MaterialType == MATERIAL_LEATHER, leather);
}

void Weapon_Sound(TPlayed& p, const TItem& item) {
    p.If(item.Skill_Req == SKILL_WEAPON_SWORD, "equip_sword");
    p.If(item.Skill_Req == SKILL_WEAPON_BOW, "equip_pole");
    p.If(item.Skill_Req == SKILL_WEAPON_CLEAVING, "equip_cleve");
    p.If(Description_Has(item, "Spear"), "equip_pole");
    p.If(Description_Has(item, "Demon Oil"), "equip_beaker");
    p.If(Description_Has(item, "Flask"), "equip_beaker");
}

void Miscellany(TPlayed& p, const TItem& item) {
    p.If(Description_Has(item, "Skull"), "equip_pot");
    p.If(Description_Has(item, "Femur"), "equip_pot");
    p.If(Description_Has(item, "Urn"), "equip_pot");
    p.If(Description_Has(item, "Bottle"), "equip_beaker");
    p.If(Description_Has(item, "Whiskey"), "equip_beaker");
    p.If(Description_Has(item, "Flask"), "equip_beaker");
    p.If(Description_Has(item, "Bones"), "equip_amulet");
    p.If(Description_Has(item, "Map"), "SFX_Stats_Close");
}

void Quest_Item(TPlayed& p, const TItem& item) {
    if (Description_Has(item, "Crux")) {
        p.Play("equip_gem");
        p.Play("equip_ring");
    }
    p.If(Description_Has(item, "Note"), "SFX_Stats_Close");
    p.If(Description_Has(item, "Glass"), "equip_amulet");
    p.If(Description_Has(item, "Gear Widget"), "widget1");
    p.If(Description_Has(item, "Bolt Widget"), "widget2");
    p.If(Description_Has(item, "Bracket Widget"), "widget3");
    p.If(Description_Has(item, "Spring Widget"), "widget4");
    p.If(item.Description == "Troll Teeth", "equip_amulet");
    p.If(item.Description == "Miss Bimbles", "bimble_meow");
}

}  // namespace

int32_t EQP_SFX(const TItem& item) {
    TPlayed p;
    switch (item.Item_Category) {
    case IC_WEAPON: Weapon_Sound(p, item); break;
    case IC_QUIVER: p.Play("equip_pole"); break;
    case IC_HELM: Armour(p, item, "equip_armor_medium"); break;
    case IC_TORSO:
    case IC_GAUNTS:
    case IC_LEGS: Armour(p, item, "equip_armor_leather"); break;
    case IC_AMULET: p.Play("equip_amulet"); break;
    case IC_RING: p.Play("equip_ring"); break;
    case IC_SCROLL: p.Play("SFX_STATS_CLOSE"); break;
    case IC_POTION: p.Play("equip_beaker"); break;
    case IC_MISC: Miscellany(p, item); break;
    case IC_LOCKPICK: p.Play("SFX_Lockpick"); break;
    case IC_GEM: p.Play("equip_gem"); break;
    case IC_FOOD: p.Play("equip_small"); break;
    case IC_NOTE: p.Play(item.Weight < NOTE_PAPER_WEIGHT ? "SFX_Stats_Close" : GENERIC_SOUND); break;
    case IC_QUEST: Quest_Item(p, item); break;
    case IC_KEY: p.Play("SFX_Key"); break;
    case IC_POWDERKEG: p.Play("2_keg_drop"); break;
    default: break;
    }
    if (p.Count() == 0) SFX(GENERIC_SOUND);
    return 0;
}
