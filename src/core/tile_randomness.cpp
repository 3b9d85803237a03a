// The flicker of glowing lamps and the reseeding that makes an outcome tied to a map tile
// repeatable under the rule "Not-random".

#include <cstdint>

#include "core/checks.h"
#include "core/random.h"
#include "core/system.h"
#include "resources/tw_framework.h"

float TSystem::FlickerAlpha(int32_t offset) {
    TorchFlicker = 1.0f;
    const int64_t ticks = _10hz ? _10hz->Ticks() : 0;
    // The remainder takes the sign of the dividend, so a negative sum never flickers.
    const int64_t phase = (ticks + offset) % 10;
    if (phase == 3) {
        TorchFlicker = float(Rnd(0.7, 1.0));
    } else if (phase == 6) {
        TorchFlicker = float(Rnd(0.6, 1.0));
    }
    return TorchFlicker;
}

int32_t TSystem::SetSeed(int32_t tile) {
    if (CheckBit(Rules, RULE_NOT_RANDOM) == 0) return 0;
    // Seeds add with 32-bit wrap-around.
    if (tile != OldTileSeed) {
        SeedAttempt = 0;
        SeedRnd(int32_t(uint32_t(Seed) + uint32_t(tile)));
        OldTileSeed = tile;
        Rand(4, 1);
    } else {
        SeedAttempt = int32_t(uint32_t(SeedAttempt) + 1u);
        SeedRnd(int32_t(uint32_t(Seed) + uint32_t(tile) + uint32_t(SeedAttempt)));
    }
    return 0;
}
