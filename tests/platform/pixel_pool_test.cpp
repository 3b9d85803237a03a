// The memory decoded pictures live in: given back, it is taken again by the next pictures, lowest
// address first, and the frames keep a margin of it touched ahead of them.
#include "platform/pixel_pool.h"

#include <gtest/gtest.h>

namespace {

// Far larger than any stretch other tests of this program leave free below the pool's top, so
// where these land is told by this test's own takes alone. Nothing is written into them.
constexpr size_t kUnit = (size_t{64} << 20) / sizeof(uint32_t);

TEST(PixelPool, MemoryGivenBackIsTakenAgainLowestFirstAndJoined) {
    const size_t in_use = plat::PixelPoolInUse();
    auto whole = plat::NewPixels(2 * kUnit);
    uint32_t* const at = whole.get();
    EXPECT_GE(plat::PixelPoolInUse(), in_use + 2 * kUnit * sizeof(uint32_t));
    whole.reset();
    EXPECT_EQ(plat::PixelPoolInUse(), in_use);

    // Two halves fill the stretch the whole left, in address order.
    auto first = plat::NewPixels(kUnit);
    auto second = plat::NewPixels(kUnit);
    EXPECT_EQ(first.get(), at);
    EXPECT_GT(second.get(), first.get());
    EXPECT_LT(second.get(), at + 2 * kUnit);
    // Given back, they join into one stretch that holds the whole again.
    second.reset();
    first.reset();
    auto again = plat::NewPixels(2 * kUnit);
    EXPECT_EQ(again.get(), at);
}

TEST(PixelPool, FramesKeepAMarginTouchedAheadOfThePictures) {
    // The largest take so far lies at the top of the pool, and what lies above it is untouched.
    auto top = plat::NewPixels(4 * kUnit);
    const size_t touched = plat::PixelPoolTouched();
    plat::WarmPixelPoolStep();
    EXPECT_EQ(plat::PixelPoolTouched(), touched + plat::kPixelPoolStep);
    for (size_t i = 0; i < plat::kPixelPoolMargin / plat::kPixelPoolStep; ++i) plat::WarmPixelPoolStep();
    EXPECT_EQ(plat::PixelPoolTouched(), touched + plat::kPixelPoolMargin) << "no further than the margin";

    // The next pictures land in that touched memory just above; the frames then touch
    // the next margin ahead of them, a step at a time.
    auto next = plat::NewPixels(plat::kPixelPoolMargin / 2 / sizeof(uint32_t));
    EXPECT_GE(next.get(), top.get() + 4 * kUnit);
    EXPECT_LT(next.get(), top.get() + 4 * kUnit + plat::kPixelPoolStep / sizeof(uint32_t));
    EXPECT_EQ(plat::PixelPoolTouched(), touched + plat::kPixelPoolMargin);
    plat::WarmPixelPoolStep();
    EXPECT_EQ(plat::PixelPoolTouched(), touched + plat::kPixelPoolMargin + plat::kPixelPoolStep);
}

}  // namespace
