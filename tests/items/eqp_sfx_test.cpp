/*
 * Checks which sound names EQP_SFX requests for an item built from a category, description, skill,
 * material and weight, by routing the sfx player to a recorder and comparing what it recorded
 * against each case. The global Played list is shared between the recorder and Sounds_Of, which
 * clears it before the call and reinstalls default players afterwards, so each case sees only its
 * own requests.
 */
#include "items/eqp_sfx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound_requests.h"
#include "model/item.h"
#include "resources/qx_consts.h"

namespace {

// Names in the order they were requested, duplicates kept, so a sound asked for twice (the Demon
// Oil flask's beaker) appears twice.
std::vector<std::string> Played;

// Stands in for the sfx player: it records the name and returns 0 whatever the name.
int32_t Hear(const std::string& name) {
    Played.push_back(name);
    return 0;
}

std::vector<std::string> Sounds_Of(int32_t category, const std::string& name, int32_t skill = 0, int32_t material = 0,
                                   float weight = 0.5f) {
    TItem item;
    item.Item_Category = category;
    item.Description = name;
    item.Skill_Req = skill;
    item.MaterialType = material;
    item.Weight = weight;
    // Cleared before the call so that names left over from an earlier case cannot match this one.
    Played.clear();
    TSoundRequestPlayers players;
    players.sfx = &Hear;
    Set_Sound_Request_Players(players);
    EQP_SFX(item);
    // Default-constructed players take the recorder out again, so later tests do not write into
    // Played.
    Set_Sound_Request_Players(TSoundRequestPlayers());
    return Played;
}

using Sounds = std::vector<std::string>;

// Lowercase "skull" expects the generic sound while "Skull Urn" expects the pot twice, and
// category 99 falls back to the generic sound.
TEST(EquipmentSounds, ByCategorySkillMaterialAndName) {
    const struct {
        int32_t category;
        const char* name;
        int32_t skill, material;
        float weight;
        Sounds sounds;
    } cases[] = {
        {0, "", 0, 0, 0.5f, {"equip_generic"}},
        {IC_CLOAK, "Travelling Cloak", 0, 3, 1, {"equip_generic"}},
        {IC_REAGENT, "Sulfur", 0, 0, 0.1f, {"equip_generic"}},
        {IC_QUIVER, "Arrow", 0, 1, 0.1f, {"equip_pole"}},
        {IC_WEAPON, "Short Sword", SKILL_WEAPON_SWORD, 2, 3, {"equip_sword"}},
        {IC_WEAPON, "Short Bow", SKILL_WEAPON_BOW, 1, 2, {"equip_pole"}},
        {IC_WEAPON, "Hand Axe", SKILL_WEAPON_CLEAVING, 2, 3, {"equip_cleve"}},
        {IC_WEAPON, "Mace", SKILL_WEAPON_BLUDGEONING, 2, 4, {"equip_generic"}},
        {IC_WEAPON, "Short Spear", SKILL_WEAPON_PIERCING, 1, 4, {"equip_pole"}},
        {IC_WEAPON, "Sword Spear", SKILL_WEAPON_SWORD, 2, 4, {"equip_sword", "equip_pole"}},
        {IC_WEAPON, "Flask of Demon Oil", SKILL_WEAPON_THROWN, 0, 1, {"equip_beaker", "equip_beaker"}},
        {IC_HELM, "Leather Cap", 0, 3, 1, {"equip_armor_medium"}},
        {IC_TORSO, "Leather Jerkin", 0, 3, 8, {"equip_armor_leather"}},
        {IC_LEGS, "Iron Greaves", 0, 2, 8, {"equip_armor_medium"}},
        {IC_GAUNTS, "Wooden Bracers", 0, 1, 2, {"equip_generic"}},
        {IC_SCROLL, "Spark", 0, 0, 0.1f, {"SFX_STATS_CLOSE"}},
        {IC_POTION, "Healing Elixir I", 0, 0, 0.5f, {"equip_beaker"}},
        {IC_MISC, "Skull Urn", 0, 0, 1, {"equip_pot", "equip_pot"}},
        {IC_MISC, "skull", 0, 0, 1, {"equip_generic"}},
        {IC_NOTE, "Tattered Note", 0, 0, 0.5f, {"SFX_Stats_Close"}},
        {IC_NOTE, "Heavy Ledger", 0, 0, 1.0f, {"equip_generic"}},
        {IC_QUEST, "Crux of Fire", 0, 0, 0.5f, {"equip_gem", "equip_ring"}},
        {IC_QUEST, "Troll Teeth (three)", 0, 0, 0.5f, {"equip_generic"}},
        {IC_QUEST, "Tobin's Locket", 0, 0, 0.5f, {"equip_generic"}},
        {IC_KEY, "Chest Key", 0, 0, 0.1f, {"SFX_Key"}},
        {IC_POWDERKEG, "Powder Keg", 0, 1, 20, {"2_keg_drop"}},
        {IC_LOCKPICK, "Lock Pick", 0, 2, 0.1f, {"SFX_Lockpick"}},
        {99, "Odd", 0, 0, 1, {"equip_generic"}},
    };
    // Streaming the name labels a failure with its case, since every case shares this one test.
    for (const auto& c : cases)
        EXPECT_EQ(Sounds_Of(c.category, c.name, c.skill, c.material, c.weight), c.sounds) << c.name;
}

}  // namespace
