// The memory decoded pictures live in: given back, it is taken again by the next pictures, lowest
// address first, and the frames keep a margin of it touched ahead of them, giving the rest back to
// the system.
#include "platform/pixel_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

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

// Bytes touched and free: what the pool holds beyond the pictures in use.
size_t TouchedFree() {
    return plat::PixelPoolTouched() - plat::PixelPoolInUse();
}

// Frames until the pool's touched free memory stops changing. (The pool is made by its first take.)
void Settle() {
    plat::NewPixels(1);
    int frames = 0;
    size_t before = 0;
    do {
        before = TouchedFree();
        plat::WarmPixelPoolStep();
    } while (++frames < 10000 && before != TouchedFree());
}

#if defined(__linux__)
// Pages of [at, at + bytes) the process holds.
size_t ResidentPages(const void* at, size_t bytes) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> pages((bytes + page - 1) / page);
    if (mincore(const_cast<void*>(at), bytes, pages.data()) != 0) return size_t(-1);
    return size_t(std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return p & 1; }));
}
#endif

TEST(PixelPool, FramesKeepAMarginTouchedAheadOfThePictures) {
    Settle();
    ASSERT_EQ(TouchedFree(), plat::kPixelPoolMargin);
    // The next pictures take from it; a frame at a time the margin is touched again, no further.
    auto next = plat::NewPixels(plat::kPixelPoolMargin / 2 / sizeof(uint32_t));
    const size_t short_of = plat::kPixelPoolMargin - TouchedFree();
    const size_t touched = plat::PixelPoolTouched();
    plat::WarmPixelPoolStep();
    EXPECT_EQ(plat::PixelPoolTouched(), touched + std::min(short_of, plat::kPixelPoolStep));
    Settle();
    EXPECT_EQ(TouchedFree(), plat::kPixelPoolMargin) << "no further than the margin";
}

TEST(PixelPool, FramesGiveBackTheFreedMemoryBeyondTheMargin) {
    Settle();
    const size_t held = plat::PixelPoolTouched();
    auto picture = plat::NewPixels(kUnit);
    uint32_t* const at = picture.get();
    std::fill(at, at + kUnit, 0x11223344u);
    picture.reset();
    EXPECT_GE(TouchedFree(), kUnit * sizeof(uint32_t)) << "kept until the frames come";

    // A step a frame, the highest first, until the pool holds what it held before.
    const size_t freed = TouchedFree();
    plat::WarmPixelPoolStep();
    EXPECT_EQ(TouchedFree(), freed - plat::kPixelPoolGiveBackStep);
    Settle();
    EXPECT_EQ(plat::PixelPoolTouched(), held);
    EXPECT_EQ(TouchedFree(), plat::kPixelPoolMargin);
#if defined(__linux__)
    // The system has the pages back: the picture's top half holds none.
    EXPECT_EQ(ResidentPages(at + kUnit / 2, kUnit / 2 * sizeof(uint32_t)), 0u);
#endif

    // Taken again, lowest first, and the frames touch the margin ahead of it once more.
    auto again = plat::NewPixels(kUnit);
    EXPECT_EQ(again.get(), at);
    Settle();
    EXPECT_EQ(TouchedFree(), plat::kPixelPoolMargin);
}

TEST(PixelPool, AGapBelowThePicturesGoesBackAndTheNextPictureTakesTouchedMemory) {
    constexpr size_t kSmall = (size_t{1} << 20) / sizeof(uint32_t);
    Settle();
    auto low = plat::NewPixels(kSmall);
    auto high = plat::NewPixels(kSmall);
    ASSERT_GT(high.get(), low.get()) << "both in the margin, lowest first";
    uint32_t* const gap = low.get();
    std::fill(gap, gap + kSmall, 0x11223344u);
    low.reset();

    // The freed picture lies below one in use, outside the margin above it: the frames give it
    // back, and keep only the margin touched.
    Settle();
    EXPECT_EQ(TouchedFree(), plat::kPixelPoolMargin);
#if defined(__linux__)
    EXPECT_EQ(ResidentPages(gap, kSmall * sizeof(uint32_t)), 0u);
#endif
    // A picture that would fit the gap lands in the touched margin instead of its fresh pages.
    auto next = plat::NewPixels(kSmall);
    EXPECT_GT(next.get(), high.get());
}

}  // namespace
