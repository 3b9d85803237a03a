/*
 * Drives the epilogue's smoke: each Update may spawn one puff from New, then moves every puff in
 * smoke_list right and up, turning it, and drops those past the right edge.
 */
#include "world/smoke_puffs.h"

#include "core/random.h"
#include "core/system.h"

namespace {

constexpr int32_t SPAWN_BY_CLOCK = 1;
constexpr int32_t SPAWN_BY_CHANCE = 2;

bool Spawn_Due(int32_t mode) {
    if (mode == SPAWN_BY_CLOCK) {
        // Without the 60 Hz clock the count stays 0, and 0 modulo 80 is never 1, so clock mode
        // then spawns nothing.
        const int32_t ticks = Sys._60hz ? Sys._60hz->Ticks() : 0;
        return ticks % SMOKE_CLOCK_PERIOD == 1;
    }
    if (mode == SPAWN_BY_CHANCE) return Rand(1, SMOKE_CHANCE) == 1;
    return false;
}

}  // namespace

std::shared_ptr<TSmoke> TSmoke::New() {
    auto puff = std::make_shared<TSmoke>();
    puff->rotate = float(Rnd(0, 360));
    return puff;
}

int32_t TSmoke::Update(int32_t mode) {
    if (Spawn_Due(mode)) {
        auto puff = New();
        puff->ex = SMOKE_START_X;
        puff->ey = SMOKE_START_Y;
        puff->rot_tick = float(Rnd(-0.2, -0.05));
        smoke_list.AddLast(puff);
    }
    for (const auto& puff : smoke_list) {
        puff->ex += SMOKE_DRIFT_X;
        puff->ey -= SMOKE_RISE;
        puff->rotate += puff->rot_tick;
        if (puff->ex > SMOKE_END_X) smoke_list.Remove(puff);
    }
    return 0;
}
