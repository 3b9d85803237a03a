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

class Pool {
public:
    uint32_t* Take(size_t bytes) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!Reserve()) return nullptr;
        const size_t length = Rounded(bytes);
        // Lowest address first: memory freed low down, already touched, is taken before any
        // untouched memory above it.
        for (auto it = free_.begin(); it != free_.end(); ++it) {
            if (it->second < length) continue;
            const size_t offset = it->first;
            const size_t rest = it->second - length;
            free_.erase(it);
            if (rest) free_.emplace(offset + length, rest);
            touched_ = std::max(touched_, offset + length);
            in_use_ += length;
            Show(base_ + offset, bytes);
            Hide(base_ + offset + bytes, length - bytes);
            return reinterpret_cast<uint32_t*>(base_ + offset);
        }
        return nullptr;
    }

    // False when the pointer is not the pool's.
    bool Give(uint32_t* pixels, size_t bytes) {
        const std::lock_guard<std::mutex> lock(mutex_);
        auto* at = reinterpret_cast<char*>(pixels);
        if (!base_ || at < base_ || at >= base_ + kPoolBytes) return false;
        size_t offset = size_t(at - base_);
        size_t length = Rounded(bytes);
        in_use_ -= length;
        Hide(at, length);
        // Joined with the free stretches on either side.
        auto next = free_.lower_bound(offset);
        if (next != free_.end() && next->first == offset + length) {
            length += next->second;
            next = free_.erase(next);
        }
        if (next != free_.begin()) {
            auto before = std::prev(next);
            if (before->first + before->second == offset) {
                offset = before->first;
                length += before->second;
                free_.erase(before);
            }
        }
        free_.emplace(offset, length);
        return true;
    }

    void WarmStep() {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!base_ || free_.empty()) return;
        // The free stretch that runs to the end of the pool lies above every buffer in use.
        const auto& [tail, length] = *free_.rbegin();
        if (tail + length != kPoolBytes) return;
        const size_t target = std::min(tail + kPixelPoolMargin, kPoolBytes);
        const size_t from = std::max(touched_, tail);
        if (from >= target) return;
        const size_t to = std::min(from + kPixelPoolStep, target);
        Touch(base_ + from, to - from);
        touched_ = to;
    }

    size_t Touched() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return touched_;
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

    static void Touch(char* at, size_t length) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
        // The kernel makes the pages in one go, without a fault for each.
        if (madvise(at, length, MADV_POPULATE_WRITE) == 0) return;
#endif
        Show(at, length);
        for (size_t i = 0; i < length; i += kGranule) at[i] = 0;
        Hide(at, length);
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
            free_.emplace(0, kPoolBytes);
            return true;
        }
#endif
        failed_ = true;
        return false;
    }

    std::mutex mutex_;
    char* base_ = nullptr;
    bool failed_ = false;
    std::map<size_t, size_t> free_;  // offset -> length of each free stretch, none touching
    size_t touched_ = 0;             // every page below this has been touched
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
    ThePool().WarmStep();
}

size_t PixelPoolTouched() {
    return ThePool().Touched();
}
size_t PixelPoolInUse() {
    return ThePool().InUse();
}

}  // namespace plat
