// Experience, the level it reaches, and the level and class titles of the player.
#include "creatures/experience.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"

namespace {

constexpr int32_t MAX_EXPERIENCE = 699999;
// From this much experience on no level is reached and the tiers are left alone; the cap keeps
// play below it, but a player file may hold more.
constexpr int32_t NO_LEVEL_EXPERIENCE = 999999;
constexpr int32_t TOP_LEVEL = 30;
// Sys.Rules with all four game rules on (bits 1 to 4).
constexpr int32_t ALL_RULES = 30;
constexpr float ALL_RULES_BONUS = 1.05f;
// The interface-bar button the level-up icon sits on.
constexpr size_t LEVEL_UP_FLARE = 11;

struct LevelRow {
    int32_t minimum;
    int32_t next;
    const char* title;
};

// Index = level, entry 0 unused.
constexpr std::array<LevelRow, TOP_LEVEL + 1> LEVELS = {{
    {0, 0, ""},
    {0, 1000, "Layman"},
    {1000, 2000, "Greenhorn"},
    {2000, 3500, "Neophyte"},
    {3500, 5000, "Initiate"},
    {5000, 7000, "Apprentice"},
    {7000, 10000, "Senior Apprentice"},
    {10000, 14000, "Yeoman"},
    {14000, 19000, "Seasoned Yeoman"},
    {19000, 25000, "Artisan"},
    {25000, 32000, "Senior Artisan"},
    {32000, 40000, "Journeyman"},
    {40000, 50000, "Senior Journeyman"},
    {50000, 60000, "Headmaster Journeyman"},
    {60000, 70000, "Adept"},
    {70000, 80000, "Adept Authority"},
    {80000, 100000, "Expert"},
    {100000, 120000, "Expert Authority"},
    {120000, 140000, "Specialist"},
    {140000, 160000, "Master"},
    {160000, 180000, "Grandmaster"},
    {180000, 200000, "Archmaster"},
    {200000, 230000, "Supreme Archmaster"},
    {230000, 260000, "Champion"},
    {260000, 290000, "Champion Elite"},
    {290000, 320000, "Champion Maximus"},
    {320000, 350000, "Sanctus Initiate"},
    {350000, 400000, "Sanctus Alma"},
    {400000, 450000, "Sanctus Omni"},
    {450000, 500000, "Sanctus Zedus"},
    {500000, 9999999, "Sanctus Incarnate"},
}};

// Index = (Axiom - 1) * 5 + Class, entry 0 unused; male title, then female.
constexpr std::array<std::array<const char*, 2>, 26> CLASS_TITLES = {{
    {"", ""},
    {"Mercenary", "Valkyrie"},
    {"Thief", "Burglar"},
    {"Illusionist", "Illusionist"},
    {"Sawbones", "Pythoness"},
    {"Naturalist", "Naturalist"},
    {"Preserver", "Nightshade"},
    {"Shadowlark", "Phantom"},
    {"Conjuror", "Conjuress"},
    {"True Druid", "Wiccan"},
    {"Guardian", "Dryad"},
    {"Paladin", "Lioness"},
    {"Rebel", "Rebel"},
    {"Mystic", "Mystic"},
    {"Cleric", "Cleric"},
    {"Shepherd", "Warden"},
    {"Berserker", "Banshee"},
    {"Assassin", "Murderess"},
    {"Warlock", "Sorceress"},
    {"Necromancer", "Witch"},
    {"Blighter", "Siren"},
    {"Barbarian", "Amazon"},
    {"Artisan", "Bard"},
    {"Mage", "Enchantress"},
    {"Theurgist", "Sibyl"},
    {"Vanquisher", "Huntress"},
}};

// A real truncated toward zero into the range of an int32_t (NaN gives 0), so that no amount a
// script or table hands in can make the conversion undefined.
int32_t Truncate_To_Int(float x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0f) return INT32_MAX;
    if (x <= -2147483648.0f) return INT32_MIN;
    return int32_t(x);
}

// A positive real cut toward zero, written whole: a float past the range of an int32_t is a whole
// number already, and the log names that number, not the largest int32_t.
std::string Whole_Number_Text(float x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(double(x)));
    return text;
}

}  // namespace

int32_t Gain_Experience(TEntity& self, float amount) {
    if (Sys.Rules == ALL_RULES) amount = amount * ALL_RULES_BONUS;
    // Summed in single precision like every real of the rules: 1000 + 104.999992 gives 1105.
    self.Current_XP = Truncate_To_Int(float(self.Current_XP) + amount);
    if (self.Current_XP > MAX_EXPERIENCE) self.Current_XP = MAX_EXPERIENCE;
    if (amount > 0) Add_Message('+' + Whole_Number_Text(amount) + " experience points.", 3);
    if (const int32_t level = Virtual_Level(self); level > 0) {
        self.Current_XP_Tier = LEVELS[size_t(level)].minimum;
        self.Next_XP_Tier = LEVELS[size_t(level)].next;
    }
    // The level is not raised here: the player takes it in the character editor. One
    // announcement covers every level gained until then.
    if (self.Current_Level < Virtual_Level(self) && Sys.Level_Notify == 0) {
        SFX("SFX_Level");
        Add_Message("LEVEL UP! Click the flashing Level-Up icon to advance your level.", 5);
        MenuFlare[LEVEL_UP_FLARE] = 1.0f;
        Sys.Level_Notify = 1;
    }
    return 0;
}

int32_t Virtual_Level(const TEntity& self) {
    if (self.Current_XP >= NO_LEVEL_EXPERIENCE) return 0;
    int32_t level = 1;  // also for negative experience
    while (level < TOP_LEVEL && self.Current_XP >= LEVELS[size_t(level) + 1].minimum) ++level;
    return level;
}

std::string Level_Title(const TEntity& self) {
    if (self.Current_Level < 1 || self.Current_Level > TOP_LEVEL) return "";
    return LEVELS[size_t(self.Current_Level)].title;
}

std::string Class_Title(const TEntity& self) {
    if (self.Axiom == 0 || self.Class == 0) return "";
    int32_t number = 0;
    if (self.Axiom >= 1 && self.Axiom <= 5) number += (self.Axiom - 1) * 5;
    if (self.Class >= 1 && self.Class <= 5) number += self.Class;
    if (number < 1 || number > 25 || (self.Sex != 1 && self.Sex != 2)) return "";
    return CLASS_TITLES[size_t(number)][size_t(self.Sex - 1)];
}
