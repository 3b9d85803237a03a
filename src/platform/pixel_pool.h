// Inside the drawing layer: the memory decoded pictures' pixels live in, kept between pictures.
//
// A picture decoded into memory the process has never touched pays a page fault for every 4 KB
// of it (about 12 us each in a virtual machine: 40 ms for a zone's 14 MB), several times the
// decoding itself. The pool is one reserved stretch of address space that keeps a margin of
// touched free pages above the pictures in use, where the next pictures land; free memory beyond
// it goes back to the system, so that pictures let go (as on OpenGL, once textures hold them) do
// not stay with the process. Nothing outside src/platform/ and its tests includes this.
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

// One frame's share of keeping the pool's touched free memory to one margin of kPixelPoolMargin
// bytes, the bottom of the free memory above every buffer in use: touches the next kPixelPoolStep
// of it that is untouched, so that a zone's pictures, which arrive all at once, find their memory
// touched and the cost is spread over the frames in between; and gives up to
// kPixelPoolGiveBackStep of any other touched free memory (pictures let go, as on OpenGL once
// textures hold them, or a zone left) back to the system, the highest first, whole pages, so that
// what the pool holds stays the pictures in use and the margin. A picture takes the lowest free
// memory that begins with enough touched pages, failing that the lowest that fits. Called once a
// frame (Flip), and not while a MemoryUpkeepHold lives (a zone's load, whose frames would pay for
// the margin of the load after it). The step is small because other loads present frames too: in
// a virtual machine a page touched costs 6 to 7 us, so 128 KB is about 0.2 ms of each frame, and
// the whole margin is touched again in about three seconds at 60 frames a second.
constexpr size_t kPixelPoolMargin = size_t{24} << 20;
constexpr size_t kPixelPoolStep = size_t{128} << 10;
constexpr size_t kPixelPoolGiveBackStep = size_t{8} << 20;
void WarmPixelPoolStep();

// Keeps the C heap's large blocks in the heap: blocks of up to kHeapMapAbove bytes come from it
// and not from mappings of their own, and freed memory stays in it until TrimHeapStep gives it
// back. A software OpenGL driver takes each texture's storage from the heap and clears it: in a
// mapping made afresh that is a page fault for every 4 KB (about 12 us each in a virtual machine,
// 26 ms for a 1100 x 2000 backdrop), where the memory of the textures the zone just left, freed
// in the same load, costs none. Called as a renderer is adopted, before its first texture; does
// nothing in a build with AddressSanitizer, whose heap is its own.
constexpr size_t kHeapMapAbove = size_t{32} << 20;
void KeepLargeBlocksInHeap();

// One frame's share of giving the C heap's freed pages back to the system: every kHeapTrimEvery
// frames, where more than kHeapTrimAbove bytes were freed in the heap since the last trim (a
// software OpenGL driver keeps its textures there, and leaving a zone or a scene frees them) and
// were already so at the check before, the heap's free pages go back. Two checks in a row, so
// that memory freed is given back only once it has stayed free for a while; no check is made
// while a MemoryUpkeepHold lives (a zone's load), so that the first trim after one comes two
// checks after it, when the next zone's textures (made in the load and at their first draws after
// it) have taken what the zone left freed. The C library keeps the pages otherwise, up to the
// process's end. Called once a frame (Flip).
constexpr int64_t kHeapTrimEvery = 15;
constexpr size_t kHeapTrimAbove = size_t{4} << 20;
void TrimHeapStep();
// MemoryUpkeepHold's count (window.h).
void HoldMemoryUpkeep(bool hold);

// Bytes of the pool that hold pages now (in use, or touched and free), and bytes handed out now
// (tests and benchmarks).
size_t PixelPoolTouched();
size_t PixelPoolInUse();

}  // namespace plat
