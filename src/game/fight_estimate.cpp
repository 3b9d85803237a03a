/*
 * Rates a fight for the god-mode display. Attacks_To_Kill gives each side's attacks against the
 * other's full hit points. Fight_Estimate may replace the player's figure with casts of the
 * readied quick spell, and Challenge_Label turns the difference into a banded, coloured label.
 * Draw_Fight_Estimate joins them beside the pointer, and no state is kept between calls.
 */
#include "game/fight_estimate.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "core/system.h"
#include "model/entity.h"
#include "model/spell.h"
#include "platform/draw.h"
#include "ui/pointer.h"

namespace {

constexpr int32_t HIT_BASE = 50;
constexpr int32_t HIT_PER_TOHIT = 3;
constexpr int32_t HIT_PER_ARMOUR = 2;

// Attacks the attacker needs against the defender's full hit points.
float Attacks_To_Kill(const TEntity& attacker, const TEntity& defender, float factor) {
    // Example: NET_TOHIT 10 against NET_AR 5 gives 50 + 30 - 10 = 70. At the player's factor 0.007
    // that makes 0.49; times NET_DAMAGE 5 gives 2.45, so a 49-point defender takes 20 attacks.
    const int32_t hit = HIT_BASE + HIT_PER_TOHIT * attacker.NET_TOHIT - HIT_PER_ARMOUR * defender.NET_AR;
    return float(defender.MAX_HP) / (float(attacker.NET_DAMAGE) * (float(hit) * factor));
}

struct TChallengeBand {
    const char* label;
    int32_t r, g, b;
};
// Indexed alongside BAND_TOPS. The seventh entry has no limit and takes every margin above 39.
constexpr TChallengeBand BANDS[] = {
    {"Very Easy (", 0, 255, 0},     {"Easy (", 100, 255, 0},         {"Good Challenge (", 255, 255, 0},
    {"Difficult (", 255, 100, 0},   {"Very Difficult (", 255, 0, 0}, {"Epic Challenge (", 0, 0, 255},
    {"Impossibile (", 160, 0, 255},
};
// The upper limits of the first six bands; a margin above the last is impossible.
constexpr double BAND_TOPS[] = {-21, -11, -3, 3, 14, 39};

// The margin as a whole number, truncated; what no 32-bit number holds becomes the lowest one.
int32_t Margin_Number(double margin) {
    constexpr double TOO_HIGH = 2147483647.5;
    constexpr double TOO_LOW = -2147483648.0;
    // 2147483647.5 is the first value whose truncation no longer fits, so 2147483647.4 still gives
    // the maximum.
    if (std::isnan(margin) || margin >= TOO_HIGH || margin < TOO_LOW) return std::numeric_limits<int32_t>::min();
    return int32_t(std::trunc(margin));
}

constexpr int32_t LABEL_DX = 25;
constexpr int32_t LABEL_DY = -20;
constexpr int32_t SPELL_NAME_DY = -35;
constexpr int32_t LABEL_BOX_SHADE = 20;

}  // namespace

TFightEstimate Fight_Estimate(const TEntity& player, const TEntity& creature, int32_t quick_slot) {
    TFightEstimate e;
    e.player = Attacks_To_Kill(player, creature, PLAYER_HIT_FACTOR);
    e.creature = Attacks_To_Kill(creature, player, CREATURE_HIT_FACTOR);
    // A slot outside the quick-spell range keeps the weapon estimate.
    if (quick_slot < 0 || quick_slot >= ENTITY_QUICK_SPELL_SLOTS) return e;
    const std::string& readied = player.Readied_Spell[size_t(quick_slot)];
    if (readied.empty()) return e;
    const int32_t level = player.Readied_Spell_Level[size_t(quick_slot)];
    // There is no break: each matching entry overwrites the estimate, so the last one counts, and
    // spell_matches counts them all.
    for (const auto& spell : Master_Spell) {
        if (!spell || spell->Name != readied) continue;
        // The greatest roll of one cast, in whole numbers.
        e.player = float(creature.MAX_HP) / float(spell->MaxVal * level);
        e.spell = spell->Name;
        ++e.spell_matches;
    }
    return e;
}

TChallengeLabel Challenge_Label(double margin) {
    // Picks the first limit the margin does not exceed. A margin of -5 passes -21 and -11 and
    // stops at -3, which is Good Challenge; a margin of exactly 3 is Difficult; 50 runs past all
    // six to Impossibile.
    size_t band = 0;
    while (band < std::size(BAND_TOPS) && !(margin <= BAND_TOPS[band])) ++band;
    // Not a number compares false everywhere: it would end above the last limit.
    if (std::isnan(margin)) band = 0;
    const TChallengeBand& b = BANDS[band];
    // For example, a margin of 3.7 reads "Difficult (3)".
    return {b.label + std::to_string(Margin_Number(margin)) + ")", b.r, b.g, b.b};
}

void Draw_Fight_Estimate(const TEntity& creature) {
    if (!Player || !Pointer) return;
    const TFightEstimate e = Fight_Estimate(*Player, creature, Sys.SelectQuickSpell);
    const float x = float(Pointer->X + LABEL_DX);
    // The name is drawn once per match, each time at the same spot.
    for (int32_t i = 0; i < e.spell_matches; ++i) plat::DrawText(e.spell, x, float(Pointer->Y + SPELL_NAME_DY));
    const TChallengeLabel label = Challenge_Label(double(e.player) - double(e.creature));
    const float y = float(Pointer->Y + LABEL_DY);
    plat::SetColor(LABEL_BOX_SHADE, LABEL_BOX_SHADE, LABEL_BOX_SHADE);
    // The dark box takes the label's own text size before the label is drawn over it.
    plat::DrawRect(x, y, float(plat::TextWidth(label.text)), float(plat::TextHeight(label.text)));
    plat::SetColor(label.r, label.g, label.b);
    plat::DrawText(label.text, x, y);
    plat::SetColor(255, 255, 255);
}
