#include "platform/pixel_pool.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace plat {

namespace {

// Address space reserved for pictures: far more than any play holds at once (the sample world's
// peak is under 100 MB of pixels). Only what is touched costs memory.
constexpr size_t kPoolBytes = size_t{1} << 30;
// Buffers start on a page of their own, so that two pictures never share one.
constexpr size_t kGranule = 4096;
#if defined(__SANITIZE_ADDRESS__)
// The test build's address checks see the pool's buffers as the heap's: the bytes past a buffer
// (a granule at least) and every buffer given back are marked unreadable.
constexpr size_t kGuard = kGranule;
void Hide(const char* at, size_t length) {
    ASAN_POISON_MEMORY_REGION(at, length);
}
void Show(const char* at, size_t length) {
    ASAN_UNPOISON_MEMORY_REGION(at, length);
}
#else
constexpr size_t kGuard = 0;
void Hide(const char*, size_t) {
}
void Show(const char*, size_t) {
}
#endif

// Stretches of the pool, offset -> length, none touching another: joined as they are added.
class Stretches {
public:
    void Add(size_t offset, size_t length) {
        bytes_ += length;
        auto next = map_.lower_bound(offset);
        if (next != map_.end() && next->first == offset + length) {
            length += next->second;
            next = map_.erase(next);
        }
        if (next != map_.begin()) {
            auto before = std::prev(next);
            if (before->first + before->second == offset) {
                offset = before->first;
                length += before->second;
                map_.erase(before);
            }
        }
        map_.emplace(offset, length);
    }

    // Takes [offset, offset + length) out of whichever stretches it overlaps; the bytes taken.
    size_t Remove(size_t offset, size_t length) {
        const size_t end = offset + length;
        size_t removed = 0;
        auto it = map_.upper_bound(offset);
        if (it != map_.begin()) --it;
        while (it != map_.end() && it->first < end) {
            const size_t from = it->first, to = it->first + it->second;
            if (to <= offset) {
                ++it;
                continue;
            }
            it = map_.erase(it);
            if (from < offset) map_.emplace(from, offset - from);
            if (to > end) it = map_.emplace(end, to - end).first;
            removed += std::min(to, end) - std::max(from, offset);
        }
        bytes_ -= removed;
        return removed;
    }

    // Whether any stretch overlaps [offset, offset + length).
    bool Overlaps(size_t offset, size_t length) const {
        auto it = map_.lower_bound(offset + length);
        if (it == map_.begin()) return false;
        --it;
        return it->first + it->second > offset;
    }

    // The lowest stretch's part inside [offset, offset + length): its offset and length (0 when
    // none lies there).
    std::pair<size_t, size_t> FirstWithin(size_t offset, size_t length) const {
        const size_t end = offset + length;
        auto it = map_.upper_bound(offset);
        if (it != map_.begin() && std::prev(it)->first + std::prev(it)->second > offset) --it;
        if (it == map_.end() || it->first >= end) return {offset, 0};
        const size_t from = std::max(it->first, offset);
        return {from, std::min(it->first + it->second, end) - from};
    }

    // Bytes of the stretches inside [offset, offset + length).
    size_t BytesWithin(size_t offset, size_t length) const {
        size_t bytes = 0;
        for (auto [at, part] = FirstWithin(offset, length); part;
             std::tie(at, part) = FirstWithin(at + part, offset + length - at - part))
            bytes += part;
        return bytes;
    }

    const std::map<size_t, size_t>& Map() const { return map_; }
    size_t Bytes() const { return bytes_; }

private:
    std::map<size_t, size_t> map_;
    size_t bytes_ = 0;
};

class Pool {
public:
    uint32_t* Take(size_t bytes) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!Reserve()) return nullptr;
        const size_t length = Rounded(bytes);
        // The lowest free stretch that begins with enough touched memory, so that a picture
        // lands in pages the process holds already; failing that the lowest that fits.
        size_t at = kPoolBytes;
        for (const auto& [offset, stretch] : free_.Map()) {
            if (stretch < length) continue;
            if (at == kPoolBytes) at = offset;
            if (!untouched_.Overlaps(offset, length)) {
                at = offset;
                break;
            }
        }
        if (at == kPoolBytes) return nullptr;
        free_.Remove(at, length);
        untouched_.Remove(at, length);
        in_use_ += length;
        Show(base_ + at, bytes);
        Hide(base_ + at + bytes, length - bytes);
        return reinterpret_cast<uint32_t*>(base_ + at);
    }

    // False when the pointer is not the pool's.
    bool Give(uint32_t* pixels, size_t bytes) {
        const std::lock_guard<std::mutex> lock(mutex_);
        auto* at = reinterpret_cast<char*>(pixels);
        if (!base_ || at < base_ || at >= base_ + kPoolBytes) return false;
        const size_t length = Rounded(bytes);
        in_use_ -= length;
        Hide(at, length);
        free_.Add(size_t(at - base_), length);
        return true;
    }

    void Step() {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!base_ || free_.Map().empty()) return;
        // The margin: the bottom of the free stretch that runs to the end of the pool, above
        // every buffer in use.
        const auto [tail, tail_length] = *free_.Map().rbegin();
        if (tail + tail_length != kPoolBytes) return;
        const size_t margin_end = std::min(tail + kPixelPoolMargin, kPoolBytes);
        const size_t margin_touched = margin_end - tail - untouched_.BytesWithin(tail, margin_end - tail);
        if (free_.Bytes() - untouched_.Bytes() > margin_touched)
            GiveBackOutside(tail, margin_end, kPixelPoolGiveBackStep);
        const auto [cold, cold_length] = untouched_.FirstWithin(tail, margin_end - tail);
        if (cold_length) Touch(cold, std::min(cold_length, kPixelPoolStep));
    }

    size_t Touched() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return base_ ? kPoolBytes - untouched_.Bytes() : 0;
    }
    size_t InUse() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return in_use_;
    }

private:
    static size_t Rounded(size_t bytes) {
        bytes += kGuard;
        return std::max(kGranule, (bytes + kGranule - 1) / kGranule * kGranule);
    }

    void Touch(size_t offset, size_t length) {
        untouched_.Remove(offset, length);
        char* const at = base_ + offset;
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
        // The kernel makes the pages in one go, without a fault for each. The write to each
        // page below still follows: in a virtual machine a page the kernel made is not always
        // backed by the host until the process writes it, and that first write costs as much as
        // a fault (5 to 6 us measured), which would otherwise fall on the decoding.
        madvise(at, length, MADV_POPULATE_WRITE);
#endif
        Show(at, length);
        for (size_t i = 0; i < length; i += kGranule) at[i] = 0;
        Hide(at, length);
    }

    // Gives up to `bytes` of the touched free memory outside [keep, keep_end) back to the
    // system, the highest first.
    void GiveBackOutside(size_t keep, size_t keep_end, size_t bytes) {
        for (auto it = free_.Map().rbegin(); it != free_.Map().rend() && bytes > 0; ++it) {
            const size_t from = it->first, to = it->first + it->second;
            if (to > keep_end) bytes = GiveBackTouched(std::max(from, keep_end), to, bytes);
            if (from < keep) bytes = GiveBackTouched(from, std::min(to, keep), bytes);
        }
    }

    // Gives up to `bytes` of the touched pages of free memory [from, to) back, the highest
    // first; returns what is left of `bytes`.
    size_t GiveBackTouched(size_t from, size_t to, size_t bytes) {
        size_t end = to;
        while (end > from && bytes > 0) {
            // The highest untouched stretch below `end` bounds the touched memory just under it.
            size_t cold_from = from, cold_to = from;
            auto above = untouched_.Map().lower_bound(end);
            if (above != untouched_.Map().begin()) {
                const auto& [at, length] = *std::prev(above);
                if (at + length > from) {
                    cold_from = std::max(at, from);
                    cold_to = std::min(at + length, end);
                }
            }
            if (cold_to < end) {
                const size_t length = std::min(end - cold_to, bytes);
                GiveBack(end - length, length);
                bytes -= length;
                end -= length;
            } else {
                end = cold_from;
            }
        }
        return bytes;
    }

    void GiveBack(size_t offset, size_t length) {
#if defined(__unix__)
        if (madvise(base_ + offset, length, MADV_DONTNEED) == 0) untouched_.Add(offset, length);
#endif
    }

    // Reserves the address space once; false when it cannot be had (every buffer then comes
    // from the heap).
    bool Reserve() {
        if (base_) return true;
        if (failed_) return false;
#if defined(__unix__)
        void* at =
            mmap(nullptr, kPoolBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (at != MAP_FAILED) {
            base_ = static_cast<char*>(at);
            free_.Add(0, kPoolBytes);
            untouched_.Add(0, kPoolBytes);
            return true;
        }
#endif
        failed_ = true;
        return false;
    }

    std::mutex mutex_;
    char* base_ = nullptr;
    bool failed_ = false;
    Stretches free_;       // memory not handed out
    Stretches untouched_;  // the part of it that holds no pages (never touched, or given back)
    size_t in_use_ = 0;
};

// Never destroyed: pictures released at the program's exit still give their pixels back.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

}  // namespace

void PixelRelease::operator()(uint32_t* pixels) const {
    if (!pixels) return;
    if (!ThePool().Give(pixels, count * sizeof(uint32_t))) delete[] pixels;
}

PixelBuffer NewPixels(size_t count) {
    uint32_t* pixels = ThePool().Take(count * sizeof(uint32_t));
    if (!pixels) pixels = new uint32_t[count];
    return PixelBuffer(pixels, PixelRelease{count});
}

namespace {
// MemoryUpkeepHold objects alive: on the main thread only, as Flip.
int g_upkeep_holds = 0;
}  // namespace

void HoldMemoryUpkeep(bool hold) {
    g_upkeep_holds += hold ? 1 : -1;
}

void WarmPixelPoolStep() {
    if (g_upkeep_holds == 0) ThePool().Step();
}

void KeepLargeBlocksInHeap() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    mallopt(M_MMAP_THRESHOLD, int(kHeapMapAbove));
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

void TrimHeapStep() {
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
    // The heap's free bytes at the last trim, lowered as they are taken again; whether more than
    // kHeapTrimAbove above them were free at the last check.
    static size_t kept = 0;
    static int64_t frames = 0;
    static bool freed_at_last_check = false;
    if (++frames % kHeapTrimEvery) return;
    if (g_upkeep_holds > 0) {
        freed_at_last_check = false;
        return;
    }
    const size_t free_bytes = mallinfo2().fordblks;
    kept = std::min(kept, free_bytes);
    const bool freed = free_bytes - kept > kHeapTrimAbove;
    if (freed && freed_at_last_check) {
        malloc_trim(0);
        kept = free_bytes;
        freed_at_last_check = false;
    } else {
        freed_at_last_check = freed;
    }
#endif
}

size_t PixelPoolTouched() {
    return ThePool().Touched();
}
size_t PixelPoolInUse() {
    return ThePool().InUse();
}

}  // namespace plat
