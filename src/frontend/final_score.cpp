// The rules of the final score and the texts of its screen, apart from the drawing.
#include <algorithm>
#include <limits>
#include <string>

#include "core/game_stats.h"
#include "core/system.h"
#include "creatures/experience.h"
#include "frontend/rank.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "resources/tw_framework.h"
#include "save/slot_dialogs.h"
#include "script/quests.h"

namespace {

// Points of each component: per 100 experience, per whole 5,000 of loot, per quest completed,
// per skill above 19, per attribute above 29, per spell known, per secret area found.
constexpr int32_t XP_PER_POINT = 100;
constexpr int32_t LOOT_STEP = 5000;
constexpr int32_t POINTS_PER_LOOT_STEP = 100;
constexpr int32_t POINTS_PER_QUEST = 100;
constexpr int32_t SUPERIOR_SKILL_ABOVE = 19;
constexpr int32_t POINTS_PER_SKILL = 100;
constexpr int32_t SUPERIOR_ATTRIBUTE_ABOVE = 29;
constexpr int32_t POINTS_PER_ATTRIBUTE = 100;
constexpr int32_t POINTS_PER_SPELL = 10;
constexpr int32_t POINTS_PER_SECRET = 100;
constexpr size_t LAST_LOOT_SLOT = 103;

// The challenges' rates by bit, single-precision as the bonus is worked with them.
constexpr int32_t CHALLENGES = CHALLENGE_JACK_OF_ALL_TRADES;
constexpr std::array<float, CHALLENGES + 1> CHALLENGE_RATE = {0.0f,  0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.05f,
                                                              0.15f, 0.10f, 0.10f, 0.10f, 0.10f, 0.15f, 0.10f};
// The challenges' entries in the screen's list; each carries its own separating blanks.
const std::array<const char*, CHALLENGES + 1> CHALLENGE_ENTRY = {"",
                                                                 "True Thief (+10%)  ",
                                                                 " True Mage (+10%)  ",
                                                                 " True Warrior (+10%)  ",
                                                                 " True Ranger (+10%)  ",
                                                                 " True Healer (+10%)  ",
                                                                 " Journeymaster (+5%)  ",
                                                                 " Untouchable (+15%)  ",
                                                                 " Alchemist (+10%)  ",
                                                                 " Immaculate (+10%)  ",
                                                                 " Wealthy Lord (+10%)  ",
                                                                 " Hellbringer (+10%)  ",
                                                                 " Pacifist (+15%)  ",
                                                                 " Jack Of All Trades (+10%)"};
constexpr const char* NO_CHALLENGE_MET = "You did not meet any of the challenge conditions.";
// A challenge line takes entries until it is wider than this.
constexpr int32_t CHALLENGE_LINE_WIDTH = 460;

// The difficulty: the modifier with no rule on and its step per rule; the rules counted; the
// percentage's factor as the single-precision constant it is worked with.
constexpr int32_t DIFFICULTY_BASE = -20;
constexpr int32_t DIFFICULTY_PER_RULE = 10;
constexpr float DIFFICULTY_PERCENT = 0.01f;

constexpr const char* ESC_HINT_START = "Press ESC to exit this screen. You can also capture this screen by pressing '";

// A whole number from a wider sum: totals past the range of the score's integers stop at its
// ends instead of wrapping.
int32_t Clamped(double v) {
    constexpr double top = double(std::numeric_limits<int32_t>::max());
    constexpr double bottom = double(std::numeric_limits<int32_t>::min());
    return int32_t(std::clamp(v, bottom, top));
}

int32_t Count_Equal(const auto& table, size_t first, size_t last, int32_t value) {
    int32_t n = 0;
    for (size_t i = first; i <= last; ++i) n += table[i] == value ? 1 : 0;
    return n;
}

void Hero_Components(const TEntity& hero, TFinalScore& s) {
    s.Component[SCORE_EXPERIENCE] = hero.Current_XP / XP_PER_POINT;
    s.Hero_Line = hero.Name + " the " + Class_Title(hero);
    s.Level_Line = "Level " + std::to_string(hero.Current_Level) + " " + Level_Title(hero);
    int32_t skills = 0, attributes = 0;
    for (int32_t k = 1; k < ENTITY_NET_SKILL_SLOTS; ++k) skills += hero.SKILL[size_t(k)] > SUPERIOR_SKILL_ABOVE ? 1 : 0;
    for (int32_t k = 1; k < ENTITY_ATTRIBUTE_SLOTS; ++k)
        attributes += hero.ATTRIBUTE[size_t(k)] > SUPERIOR_ATTRIBUTE_ABOVE ? 1 : 0;
    s.Component[SCORE_SKILLS] = POINTS_PER_SKILL * skills;
    s.Component[SCORE_ATTRIBUTES] = POINTS_PER_ATTRIBUTE * attributes;
}

}  // namespace

int32_t Loot_Worth(const TInventory& inventory) {
    double worth = 0.0;
    for (size_t slot = 1; slot <= LAST_LOOT_SLOT; ++slot) {
        const auto& item = inventory.Item[slot];
        if (!item || item->Description.empty()) continue;
        const bool stack = item->Combinable == 1 && item->Quantity > 1;
        worth += double(item->Value) * (stack ? double(item->Quantity) : 1.0);
    }
    return Clamped(worth + double(inventory.Gold));
}

int32_t Challenge_Bonus(int32_t base, int32_t challenges) {
    double bonus = 0.0;
    for (int32_t bit = 1; bit <= CHALLENGES; ++bit)
        if (CheckBit(challenges, bit)) bonus += double(Clamped(double(base) * double(CHALLENGE_RATE[size_t(bit)])));
    return Clamped(bonus);
}

int32_t Difficulty_Modifier(int32_t rules) {
    int32_t modifier = DIFFICULTY_BASE;
    for (int32_t bit = RULE_FOOD_REQUIRED; bit <= RULE_NOT_RANDOM; ++bit)
        modifier += CheckBit(rules, bit) ? DIFFICULTY_PER_RULE : 0;
    return modifier;
}

int32_t Difficulty_Points(int32_t base, int32_t modifier) {
    return Clamped(double(base) * (double(modifier) * double(DIFFICULTY_PERCENT)));
}

TFinalScore Final_Score() {
    TFinalScore s;
    if (Player) Hero_Components(*Player, s);
    if (PInv) s.Component[SCORE_LOOT] = Loot_Worth(*PInv) / LOOT_STEP * POINTS_PER_LOOT_STEP;
    s.Component[SCORE_QUESTS] =
        POINTS_PER_QUEST * Count_Equal(Sys.Quest, 1, size_t(LAST_JOURNAL_QUEST), QUEST_COMPLETED);
    s.Component[SCORE_SPELLS] = POINTS_PER_SPELL * Count_Equal(Sys.Spell, 1, size_t(SYS_SPELL_SIZE - 1), 1);
    s.Component[SCORE_SECRETS] = POINTS_PER_SECRET * Count_Equal(Sys.Quest, size_t(QUEST_SECRET_BASE + 1),
                                                                 size_t(QUEST_SECRET_BASE + SECRET_AREAS), 1);
    double base = 0.0;
    for (const int32_t c : s.Component) base += double(c);
    s.Base = Clamped(base);
    s.Challenge_Bonus = Challenge_Bonus(s.Base, Sys.Challenges);
    s.Difficulty = Difficulty_Modifier(Sys.Rules);
    s.Difficulty_Points = Difficulty_Points(s.Base, s.Difficulty);
    s.Final = Clamped(double(s.Base) + double(s.Challenge_Bonus) + double(s.Difficulty_Points));
    s.Secrets = s.Component[SCORE_SECRETS] / POINTS_PER_SECRET;
    return s;
}

std::array<std::string, SCORE_CHALLENGE_LINES> Score_Challenge_Lines(int32_t challenges) {
    std::array<std::string, SCORE_CHALLENGE_LINES> lines;
    size_t line = 0;
    bool any = false;
    auto append = [&](const std::string& entry) {
        lines[line] += entry;
        // The entry that carries a line past the width stays on it; the next one opens a new line
        // (the last line takes whatever is left).
        if (plat::TextWidth(lines[line]) > CHALLENGE_LINE_WIDTH && line + 1 < lines.size()) ++line;
    };
    for (int32_t bit = 1; bit <= CHALLENGES; ++bit) {
        if (!CheckBit(challenges, bit)) continue;
        any = true;
        append(CHALLENGE_ENTRY[size_t(bit)]);
    }
    if (!any) append(NO_CHALLENGE_MET);
    return lines;
}

std::string Score_Esc_Hint(int32_t capture_key) {
    return std::string(ESC_HINT_START) + char(capture_key) + "'.";
}

std::array<std::string, PLAY_RECORD_TEXTS> Play_Record_Texts(int32_t play_seconds, int32_t secrets) {
    const auto& stats = Sys.GameStats;
    const std::array<int32_t, 3> shares = Kill_Shares();
    auto with_share = [&](size_t k) {
        return std::to_string(stats[GAMESTAT_ARROW_KILLS + k]) + " (" + std::to_string(shares[k]) + "%)";
    };
    return {Played_Hours(play_seconds) + " hours",
            std::to_string(Sys.TGTurns) + " turns",
            std::to_string(Sys.TGDays) + " game days",
            std::to_string(stats[GAMESTAT_HARDEST_BLOW]),
            std::to_string(stats[GAMESTAT_KILLS]),
            with_share(0),
            with_share(1),
            with_share(2),
            Best_Lock_Text(),
            Best_Trap_Text(),
            std::to_string(stats[GAMESTAT_QUESTS_COMPLETED]),
            std::to_string(secrets) + "/30"};
}
