// Inside the drawing layer: the memory decoded pictures' pixels live in, kept between pictures.
//
// A picture decoded into memory the process has never touched pays a page fault for every 4 KB
// of it (about 12 us each in a virtual machine: 40 ms for a zone's 14 MB), several times the
// decoding itself. The pool is one reserved stretch of address space whose pages, once touched,
// stay with the process: a buffer given back is taken again by the next picture, lowest address
// first, so pictures land in memory already touched. Nothing outside src/platform/ and its tests
// includes this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plat {

// Gives the pixels back to the pool (or to the heap, where they came from there).
struct PixelRelease {
    size_t count = 0;
    void operator()(uint32_t* pixels) const;
};
using PixelBuffer = std::unique_ptr<uint32_t[], PixelRelease>;

// Room for `count` pixels, not cleared; from the heap when the pool is full or cannot be made.
// Any thread.
PixelBuffer NewPixels(size_t count);

// One frame's share of keeping memory touched ahead of the next pictures: while less than
// kPixelPoolMargin bytes lie touched and free above the highest buffer in use, touches the next
// kPixelPoolStep of them. Called once a frame (Flip), so that a zone's pictures, which arrive all
// at once, find their memory touched, and the cost is spread over the frames in between.
constexpr size_t kPixelPoolMargin = size_t{24} << 20;
constexpr size_t kPixelPoolStep = size_t{512} << 10;
void WarmPixelPoolStep();

// Bytes of the pool touched so far, and bytes handed out now (tests and benchmarks).
size_t PixelPoolTouched();
size_t PixelPoolInUse();

}  // namespace plat
