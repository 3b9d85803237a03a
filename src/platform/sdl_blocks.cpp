#include "platform/sdl_blocks.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define QUENDRITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENDRITH_ASAN 1
#endif
#endif

#if defined(QUENDRITH_ASAN)
#include <malloc.h>
#endif

namespace plat {

#if defined(QUENDRITH_ASAN)

namespace {

// AddressSanitizer maps every allocation above 128 KB on its own: mapped, faulted in a page at a
// time, unmapped again. SDL's software renderer makes and frees a surface the size of the drawn
// rectangle for every scaled copy (the automap, drawn at twice its size, in every frame), and
// that one copy was more than half of a sanitized headless frame. So SDL's large freed blocks
// are kept, a few, for its next large allocations. SDL itself is not instrumented: the
// sanitizers check nothing less.
constexpr size_t kLargeBlock = 128 * 1024;
constexpr int kKeptBlocks = 4;

struct KeptBlock {
    void* block = nullptr;
    size_t size = 0;
};

std::mutex g_lock;
KeptBlock g_kept[kKeptBlocks];

void* Allocate(size_t size) {
    if (size >= kLargeBlock) {
        const std::lock_guard<std::mutex> hold(g_lock);
        // The smallest kept block that holds it, and not more than twice its size.
        KeptBlock* best = nullptr;
        for (KeptBlock& k : g_kept)
            if (k.block && k.size >= size && k.size <= 2 * size && (!best || k.size < best->size)) best = &k;
        if (best) {
            void* block = best->block;
            *best = KeptBlock{};
            return block;
        }
    }
    return std::malloc(size);
}

void Release(void* block) {
    if (!block) return;
    const size_t size = malloc_usable_size(block);
    if (size >= kLargeBlock) {
        const std::lock_guard<std::mutex> hold(g_lock);
        KeptBlock* slot = nullptr;
        for (KeptBlock& k : g_kept)
            if (!k.block) {
                slot = &k;
                break;
            }
        // Full: the smallest kept block makes room, when this one is larger.
        if (!slot) {
            KeptBlock* smallest = &g_kept[0];
            for (KeptBlock& k : g_kept)
                if (k.size < smallest->size) smallest = &k;
            if (smallest->size < size) {
                std::free(smallest->block);
                slot = smallest;
            }
        }
        if (slot) {
            *slot = KeptBlock{block, size};
            return;
        }
    }
    std::free(block);
}

void* AllocateCleared(size_t count, size_t size) {
    if (size && count > SIZE_MAX / size) return nullptr;
    void* block = Allocate(count * size);
    if (block) std::memset(block, 0, count * size);
    return block;
}

void* Reallocate(void* block, size_t size) {
    if (!block) return Allocate(size);
    return std::realloc(block, size);
}

}  // namespace

void KeepLargeSdlBlocks() {
    static std::once_flag once;
    std::call_once(once, [] { SDL_SetMemoryFunctions(Allocate, AllocateCleared, Reallocate, Release); });
}

#else

void KeepLargeSdlBlocks() {
}

#endif

}  // namespace plat
