#include "platform/pixel_pool.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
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
        // Lowest address first: memory freed low down, kept touched, is taken before any
        // untouched memory above it (what is given back to the system is the highest free).
        for (const auto& [offset, stretch] : free_.Map()) {
            if (stretch < length) continue;
            const size_t at = offset;
            free_.Remove(at, length);
            untouched_.Remove(at, length);
            in_use_ += length;
            Show(base_ + at, bytes);
            Hide(base_ + at + bytes, length - bytes);
            return reinterpret_cast<uint32_t*>(base_ + at);
        }
        return nullptr;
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
        if (!base_) return;
        const size_t touched_free = free_.Bytes() - untouched_.Bytes();
        if (touched_free > kPixelPoolMargin)
            GiveBackFromTop(std::min(touched_free - kPixelPoolMargin, kPixelPoolGiveBackStep));
        else if (touched_free < kPixelPoolMargin)
            TouchFromBottom(std::min(kPixelPoolMargin - touched_free, kPixelPoolStep));
    }

    size_t Touched() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return kPoolBytes - untouched_.Bytes();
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

    // Touches up to `bytes` of the lowest untouched free memory, where the next pictures land.
    void TouchFromBottom(size_t bytes) {
        if (untouched_.Map().empty()) return;
        const auto [offset, stretch] = *untouched_.Map().begin();
        const size_t length = std::min(stretch, (bytes + kGranule - 1) / kGranule * kGranule);
        untouched_.Remove(offset, length);
        char* const at = base_ + offset;
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
        // The kernel makes the pages in one go, without a fault for each.
        if (madvise(at, length, MADV_POPULATE_WRITE) == 0) return;
#endif
        Show(at, length);
        for (size_t i = 0; i < length; i += kGranule) at[i] = 0;
        Hide(at, length);
    }

    // Gives up to `bytes` of the highest touched free memory back to the system, whole pages.
    void GiveBackFromTop(size_t bytes) {
        const auto& cold = untouched_.Map();
        for (auto it = free_.Map().rbegin(); it != free_.Map().rend() && bytes > 0; ++it) {
            // The touched stretches of this free one lie between its untouched ones.
            size_t end = it->first + it->second;
            auto below = cold.lower_bound(end);
            while (end > it->first && bytes > 0) {
                size_t from = it->first;
                if (below != cold.begin() && std::prev(below)->first >= it->first) {
                    const auto& [cold_at, cold_length] = *std::prev(below);
                    from = cold_at + cold_length;
                }
                if (from < end) {
                    const size_t length = std::min(end - from, bytes);
                    GiveBack(end - length, length);
                    bytes -= length;
                    end -= length;
                    below = cold.lower_bound(end);
                    continue;
                }
                if (below == cold.begin() || std::prev(below)->first < it->first) break;
                --below;
                end = below->first;
            }
        }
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

void WarmPixelPoolStep() {
    ThePool().Step();
}

size_t PixelPoolTouched() {
    return ThePool().Touched();
}
size_t PixelPoolInUse() {
    return ThePool().InUse();
}

}  // namespace plat
