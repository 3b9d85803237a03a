/*
 * Decides whether saving or loading is allowed by testing the hero's hit points, flags and poison,
 * and looking for hostile creatures nearby. Every test runs, so each reason that applies reaches
 * the log.
 */
#include "save/rule_check.h"

#include "core/checks.h"
#include "core/message_log.h"
#include "core/sound_requests.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"

namespace {

// The hit point test fails at or below the smaller of this and half the hero's maximum.
constexpr int32_t kSafeHitPoints = 15;

// True when a hostile or angered creature that can move stands in the view window.
bool Hostile_In_View() {
    for (const auto& e : Entity_List) {
        if (!e || e->Mobility <= 0) continue;
        if (e->Alignment != ALIGNMENT_HOSTILE && e->Alignment != ALIGNMENT_ANGERED) continue;
        for (int32_t r = 0; r < RULE_CHECK_VIEW_ROWS; ++r) {
            // Tiles are numbered row by row. With the view origin at column 10, row 5, row r of
            // the window spans the 17 tiles that start at (5 + r) × MAP_COLUMNS + 10.
            const int32_t row_start = (Global_Map_HandleY + r) * MAP_COLUMNS + Global_Map_HandleX;
            if (e->Tile >= row_start && e->Tile < row_start + RULE_CHECK_VIEW_COLUMNS) return true;
        }
    }
    return false;
}

}  // namespace

int32_t OkToLoadSave(const std::string& action) {
    const TEntity& p = *Player;
    bool refused = false;
    auto refuse = [&](const char* reason) {
        Add_Message("Rule violation! Cannot " + action + reason, 1);
        refused = true;
    };
    // A maximum of 100 gives a limit of 15, while a maximum of 20 gives 10; the test fails at or
    // below the limit.
    const int32_t low_hp = p.MAX_HP > 2 * kSafeHitPoints ? kSafeHitPoints : p.MAX_HP / 2;
    if (p.Current_HP <= low_hp) refuse(" because your Hit Points are too low.");
    for (int32_t bit : {EFLAG_INJURY_LEFT, EFLAG_INJURY_RIGHT, EFLAG_CONCUSSION})
        if (CheckBit(p.FLAG, bit)) refuse(" because you have a critical injury.");
    if (CheckBit(p.FLAG, EFLAG_CURSED)) refuse(" because you are cursed.");
    // Every bit from EFLAG_TAPEWORMS to EFLAG_SHAMBLES inclusive counts, and each set bit adds its
    // own line.
    for (int32_t bit = EFLAG_TAPEWORMS; bit <= EFLAG_SHAMBLES; ++bit)
        if (CheckBit(p.FLAG, bit)) refuse(" because you are diseased.");
    if (p.Effect[EFFECT_POISONED] > 0) refuse(" because you are poisoned.");
    if (Hostile_In_View()) refuse(" because there are hostile creatures nearby.");
    if (!refused) return 1;
    Play_Notice();
    return 0;
}
