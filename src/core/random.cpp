#include "core/random.h"

#include <cmath>

namespace {

constexpr int32_t kModulus = 2147483647;  // 2^31 - 1
constexpr int32_t kMultiplier = 48271;
// Schrage's decomposition of the modulus: m = a q + r with r < q, so a (s mod q) and r (s div q)
// both stay below 2^31.
constexpr int32_t kQuotient = kModulus / kMultiplier;   // 44488
constexpr int32_t kRemainder = kModulus % kMultiplier;  // 3399

int32_t g_state = RND_DEFAULT_SEED;

}  // namespace

void SeedRnd(int32_t seed) {
    int32_t s = int32_t(uint32_t(seed) & 0x7fffffffu);
    if (s == 0 || s == kModulus) s = RND_DEFAULT_SEED;
    g_state = s;
}

int32_t RndSeed() {
    return g_state;
}

int32_t RndDraw() {
    const int32_t hi = g_state / kQuotient;
    const int32_t lo = g_state % kQuotient;
    int32_t next = kMultiplier * lo - kRemainder * hi;
    if (next < 0) next += kModulus;
    g_state = next;
    return next;
}

double RndReal() {
    const int32_t a = RndDraw() & 0x1ffffffc;
    const int32_t b = RndDraw() & 0x1ffffff8;
    return (double(a) + double(b) / 134217728.0) / 536870912.0;  // 2^27, 2^29
}

double Rnd(double min, double max) {
    const double r = RndReal();
    if (max < min) return max + r * (min - max);
    return min + r * (max - min);
}

int32_t Rand(int32_t min, int32_t max) {
    const double r = RndReal();
    // In 64 bits: the span of two 32-bit bounds may not fit 32. The result lies between the
    // bounds, because r is below 1.
    const int64_t d = int64_t(max) - int64_t(min);
    if (d > 0) return int32_t(min + int64_t(std::floor(r * double(d + 1))));
    return int32_t(max + int64_t(std::floor(r * double(1 - d))));
}

void Reset_Random() {
    g_state = RND_DEFAULT_SEED;
}
