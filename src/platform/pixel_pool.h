// Inside the drawing layer: the memory decoded pictures' pixels live in, kept between pictures.
//
// A picture decoded into memory the process has never touched pays a page fault for every 4 KB
// of it (about 12 us each in a virtual machine: 40 ms for a zone's 14 MB), several times the
// decoding itself. The pool is one reserved stretch of address space whose touched pages stay
// with the process up to a margin: a buffer given back is taken again by the next picture, lowest
// address first, so pictures land in memory already touched; touched free memory beyond the
// margin goes back to the system. Nothing outside src/platform/ and its tests includes this.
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

// One frame's share of keeping the pool's touched free memory at kPixelPoolMargin bytes: below
// it, touches the next kPixelPoolStep of the lowest untouched free memory, so that a zone's
// pictures, which arrive all at once, find their memory touched, and the cost is spread over the
// frames in between; above it (pictures let go, as on OpenGL once textures hold them, or a zone
// left), gives up to kPixelPoolGiveBackStep of the highest back to the system, whole pages, so
// that what the pool holds stays the pictures in use and the margin. Called once a frame (Flip).
constexpr size_t kPixelPoolMargin = size_t{24} << 20;
constexpr size_t kPixelPoolStep = size_t{512} << 10;
constexpr size_t kPixelPoolGiveBackStep = size_t{8} << 20;
void WarmPixelPoolStep();

// Bytes of the pool that hold pages now (in use, or touched and free), and bytes handed out now
// (tests and benchmarks).
size_t PixelPoolTouched();
size_t PixelPoolInUse();

}  // namespace plat
