/*
 * Fills the disease and skill name tables with fixed texts and serves bounded lookups into them.
 * The lookups return kNoText for any index outside a table, so callers may pass an unchecked id or
 * flag bit. Inside a table they return the stored entry, which is empty for skill 0 and for every
 * entry before Init_Skill_Names or after Reset_Skill_Names.
 */
#include "core/skill_names.h"

#include "core/no_text.h"

std::array<std::string, DISEASE_COUNT> DiseaseName;
std::array<std::string, SKILL_COUNT + 1> Skill_Name;
std::array<std::string, SKILL_COUNT + 1> Skill_TechName;

void Init_Skill_Names() {
    // Whole-array assignment writes every entry, so calling this again, or after a reset, gives
    // the same tables.
    DiseaseName = {
        "Tapeworms",         // bit 7
        "Deadman's Thirst",  // bit 8
        "Bloodboil",         // bit 9
        "Brain Mold",        // bit 10
        "The Shambles",      // bit 11
    };

    // By skill id. Medicine (12) comes before Meditation (13), and Light Armor (4) before Heavy
    // Armor (5): the ids are part of every data file and saved game, so the order stays as it is.
    Skill_Name = {
        "",
        "Alchemy",              // 1
        "Divination",           // 2
        "Elemental",            // 3
        "Light Armor",          // 4
        "Heavy Armor",          // 5
        "Shields",              // 6
        "Cartography",          // 7
        "Dodge",                // 8
        "Foraging",             // 9
        "Hide in Shadows",      // 10
        "Lore",                 // 11
        "Medicine",             // 12
        "Meditation",           // 13
        "Mercantile",           // 14
        "Move Silently",        // 15
        "Pick Locks",           // 16
        "Repair",               // 17
        "Skullduggery",         // 18
        "Spot Hidden",          // 19
        "Unarmed Combat",       // 20
        "Bludgeoning Weapons",  // 21
        "Bow Weapons",          // 22
        "Cleaving Weapons",     // 23
        "Piercing Weapons",     // 24
        "Swords",               // 25
        "Thrown Weapons",       // 26
    };

    // Same ids as Skill_Name with the group-prefixed wording: id 25 is "Swords" there and "Weapon,
    // Swords" here.
    Skill_TechName = {
        "",
        "Alchemy",              // 1
        "Arcane, Divination",   // 2
        "Arcane, Elemental",    // 3
        "Armor, Light",         // 4
        "Armor, Heavy",         // 5
        "Armor, Shields",       // 6
        "Cartography",          // 7
        "Dodge",                // 8
        "Foraging",             // 9
        "Hide in Shadows",      // 10
        "Lore",                 // 11
        "Medicine",             // 12
        "Meditation",           // 13
        "Mercantile",           // 14
        "Move Silently",        // 15
        "Pick Locks",           // 16
        "Repair",               // 17
        "Skullduggery",         // 18
        "Spot Hidden",          // 19
        "Unarmed Combat",       // 20
        "Weapon, Bludgeoning",  // 21
        "Weapon, Bows",         // 22
        "Weapon, Cleaving",     // 23
        "Weapon, Piercing",     // 24
        "Weapon, Swords",       // 25
        "Weapon, Thrown",       // 26
    };
}

void Reset_Skill_Names() {
    DiseaseName.fill(std::string());
    Skill_Name.fill(std::string());
    Skill_TechName.fill(std::string());
}

const std::string& Disease_Name_Of_Bit(int32_t bit) {
    // Bit 9 maps to entry 9 - 7 = 2, "Bloodboil"; bit 6 or bit 12 fails Is_Disease_Bit and gives
    // the empty text.
    if (!Is_Disease_Bit(bit)) return kNoText;
    return DiseaseName[static_cast<size_t>(bit - DISEASE_FIRST_BIT)];
}

const std::string& Skill_Name_Of(int32_t id) {
    // The bound is inclusive because the tables have SKILL_COUNT + 1 entries: id 26 is the last
    // valid one and 27 gives kNoText, while id 0 reads the stored empty entry.
    if (id < 0 || id > SKILL_COUNT) return kNoText;
    return Skill_Name[static_cast<size_t>(id)];
}

const std::string& Skill_TechName_Of(int32_t id) {
    if (id < 0 || id > SKILL_COUNT) return kNoText;
    return Skill_TechName[static_cast<size_t>(id)];
}
