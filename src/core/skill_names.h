// The names of the five diseases and of the twenty-six skills. Built once at start-up and only
// read afterwards; creatures, scripts, the statistics window, item tooltips and the character
// editor index them directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Disease names. Unlike most tables this one starts at entry 0: entry b - 7 names the disease
// whose flag is bit b (7 to 11) of a creature's FLAG.
inline constexpr int32_t DISEASE_COUNT = 5;
inline constexpr int32_t DISEASE_FIRST_BIT = 7;
inline constexpr int32_t DISEASE_LAST_BIT = DISEASE_FIRST_BIT + DISEASE_COUNT - 1;
extern std::array<std::string, DISEASE_COUNT> DiseaseName;

// Skill names by skill id 1 to 26; entry 0 is the empty text ("no skill").
inline constexpr int32_t SKILL_COUNT = 26;
// The name shown in messages, the statistics window and tooltips ("Swords").
extern std::array<std::string, SKILL_COUNT + 1> Skill_Name;
// The name with the skill's group first, as the character editor lists it ("Weapon, Swords").
extern std::array<std::string, SKILL_COUNT + 1> Skill_TechName;

// Fills the three tables. Start-up calls it once; calling it again writes the same texts.
void Init_Skill_Names();
// Empties the three tables, as before start-up.
void Reset_Skill_Names();

// True for the flag bits that are diseases (7 to 11).
constexpr bool Is_Disease_Bit(int32_t bit) {
    return bit >= DISEASE_FIRST_BIT && bit <= DISEASE_LAST_BIT;
}
// The name of the disease of flag bit `bit`; the empty text for a bit that is no disease.
const std::string& Disease_Name_Of_Bit(int32_t bit);
// The name and the technical name of skill `id`; the empty text for 0 and for ids outside 1 to 26.
const std::string& Skill_Name_Of(int32_t id);
const std::string& Skill_TechName_Of(int32_t id);
