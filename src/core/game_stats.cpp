/*
 * Derives the shown statistics from Sys: play time from the 60 Hz timer, kill percentages, and the
 * best lock and trap names.
 */
#include "core/game_stats.h"

#include "core/system.h"
#include "core/trap_lock_texts.h"

namespace {

constexpr int32_t TICKS_PER_SECOND = 60;

std::string Quoted_Or_None(int32_t kind, const std::string& name) {
    return kind == 0 ? std::string("None") : "\"" + name + "\"";
}

}  // namespace

int32_t Play_Seconds() {
    // Without a timer, the stretch since the last save counts as 0. Example: TotalSecs 100 and 150
    // ticks since ClickStart give 100 + 150 / 60 = 102.
    const int32_t ticks = Sys._60hz ? int32_t(Sys._60hz->Ticks()) : Sys.ClickStart;
    return Sys.TotalSecs + (ticks - Sys.ClickStart) / TICKS_PER_SECOND;
}

std::array<int32_t, 3> Kill_Shares() {
    std::array<int32_t, 3> shares{};
    const int32_t kills = Sys.GameStats[GAMESTAT_KILLS];
    for (size_t k = 0; k < shares.size(); ++k) {
        const int32_t n = Sys.GameStats[GAMESTAT_ARROW_KILLS + k];
        const float share = n > 0 && kills > 0 ? float(n) / float(kills) : 0.0f;
        // The product in double keeps the single-precision share's shortfall below a whole
        // percentage, which the figure then drops.
        shares[k] = int32_t(double(share) * 100.0);
    }
    return shares;
}

std::string Best_Lock_Text() {
    const int32_t lock = Sys.GameStats[GAMESTAT_BEST_LOCK];
    // Lock_Name_Of is called even for 0, but Quoted_Or_None then drops its name in favour of
    // "None".
    return Quoted_Or_None(lock, Lock_Name_Of(lock));
}

std::string Best_Trap_Text() {
    const int32_t trap = Sys.GameStats[GAMESTAT_BEST_TRAP];
    return Quoted_Or_None(trap, Trap_Name_Of(trap));
}
