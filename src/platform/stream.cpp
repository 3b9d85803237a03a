/*
 * Implements the little-endian reads and writes of Stream over a read window [rpos_, rend_) that
 * each subclass fills in Refill. MemoryReader hands out its whole block as one window. FileStream
 * refills a 64 KiB buffer with fread and counts the bytes against a limit. Fixed-size reads copy
 * straight from the window when it holds enough bytes; otherwise they go through ReadBytes, which
 * crosses refills and zero-fills what is missing. Writes go to RawWrite with no buffer in Stream
 * itself. ReadFile serves resource paths from memory and other paths from a descriptor given by
 * OpenDataFile, and both write openers wrap their descriptor through WritingStream.
 */
#include "platform/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/resources.h"

namespace plat {

namespace {

// Appends [begin, end) to the line without its CR bytes.
void AppendWithoutCR(std::string& line, const uint8_t* begin, const uint8_t* end) {
    const char* b = reinterpret_cast<const char*>(begin);
    const char* e = reinterpret_cast<const char*>(end);
    // The first CR is found with memchr; a range without one, the usual case, is appended in one
    // piece. Otherwise the bytes after it are copied one by one without CRs, so "a\rb\r" appends
    // "ab".
    const void* cr = std::memchr(b, '\r', static_cast<size_t>(e - b));
    if (!cr) {
        line.append(b, e);
        return;
    }
    line.append(b, static_cast<const char*>(cr));
    for (const char* p = static_cast<const char*>(cr) + 1; p < e; ++p) {
        if (*p != '\r') line.push_back(*p);
    }
}

// Read-only bytes in memory, owned (a copy) or borrowed (resources).
class MemoryReader final : public Stream {
public:
    // data_ points into owned_, which lives as long as the reader, so the copy is what gets read.
    explicit MemoryReader(std::string copy) : owned_(std::move(copy)) {
        data_ = reinterpret_cast<const uint8_t*>(owned_.data());
        size_ = owned_.size();
    }
    // Borrowed bytes: the caller keeps them alive for as long as the stream exists.
    MemoryReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Close() override {
        closed_ = true;
        // Emptying the window makes the next read call Refill, which closed_ then refuses, so
        // reads after Close fail.
        rpos_ = rend_ = nullptr;
        return !failed_;
    }

protected:
    bool Refill() override {
        // The whole block is one window, handed out once.
        if (handed_ || closed_ || size_ == 0) return false;
        handed_ = true;
        rpos_ = data_;
        rend_ = data_ + size_;
        return true;
    }
    // Always 0, so any non-empty write to a memory stream sets failed_ in WriteBytes.
    size_t RawWrite(const void*, size_t) override { return 0; }

private:
    std::string owned_;
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool handed_ = false;
    bool closed_ = false;
};

// A file opened for reading or for writing (never both).
class FileStream final : public Stream {
public:
    // `max_bytes` bounds what a reading stream hands out: past it the stream fails.
    FileStream(std::FILE* file, bool writing, uint64_t max_bytes = UINT64_MAX)
        : file_(file), writing_(writing), left_(max_bytes) {
        // Only a reading stream needs a buffer; writes go to fwrite as they come.
        if (!writing_) buffer_.resize(kBufferSize);
    }
    ~FileStream() override {
        if (file_) std::fclose(file_);
    }

    bool Close() override {
        // Once closed, Close returns the earlier result without closing again.
        if (!file_) return !failed_;
        if (writing_ && std::fflush(file_) != 0) failed_ = true;
        // A failed flush or close counts only when writing, because that is when bytes may have
        // been lost.
        if (std::fclose(file_) != 0 && writing_) failed_ = true;
        // Cleared so that the destructor does not close the file a second time.
        file_ = nullptr;
        rpos_ = rend_ = nullptr;
        return !failed_;
    }

protected:
    bool Refill() override {
        if (!file_ || writing_) return false;
        size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        // A read of 0 bytes is either the end of the file or an error; ferror tells them apart, so
        // only a real error marks the stream failed.
        if (got == 0) {
            if (std::ferror(file_)) failed_ = true;
            return false;
        }
        // A chunk that goes past the allowance is refused whole. With a limit of 100 bytes and a
        // file that has grown to 150, the first fread gets 150 bytes and the stream fails without
        // handing out any of them.
        if (got > left_) {
            failed_ = true;
            return false;
        }
        left_ -= got;
        rpos_ = buffer_.data();
        rend_ = rpos_ + got;
        return true;
    }
    size_t RawWrite(const void* data, size_t size) override {
        if (!file_ || !writing_) return 0;
        return std::fwrite(data, 1, size, file_);
    }

private:
    static constexpr size_t kBufferSize = 64 * 1024;
    std::FILE* file_;
    bool writing_;
    uint64_t left_;
    std::vector<uint8_t> buffer_;
};

}  // namespace

uint8_t Stream::ReadByte() {
    if (!Available()) {
        failed_ = true;
        return 0;
    }
    return *rpos_++;
}

uint16_t Stream::ReadUShort() {
    uint8_t b[2];
    // Two bytes already in the window are taken directly. Otherwise ReadBytes refills, and a short
    // read gives 0, with failed_ set there.
    if (rend_ - rpos_ >= 2) {
        b[0] = rpos_[0];
        b[1] = rpos_[1];
        rpos_ += 2;
    } else if (ReadBytes(b, 2) != 2) {
        return 0;
    }
    // The low byte comes first: bytes 0x34 0x12 give 0x1234.
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

int16_t Stream::ReadShort() {
    return static_cast<int16_t>(ReadUShort());
}

int32_t Stream::ReadInt() {
    uint8_t b[4];
    if (rend_ - rpos_ >= 4) {
        std::memcpy(b, rpos_, 4);
        rpos_ += 4;
    } else if (ReadBytes(b, 4) != 4) {
        return 0;
    }
    uint32_t v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                 (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return static_cast<int32_t>(v);
}

float Stream::ReadFloat() {
    // The four bytes are taken as the float's bit pattern. After a short read they are all zero,
    // which gives 0.0f.
    uint32_t bits = static_cast<uint32_t>(ReadInt());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

size_t Stream::ReadBytes(void* data, size_t size) {
    uint8_t* out = static_cast<uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        if (!Available()) {
            // The part that could not be read is zeroed, so callers never see stale buffer
            // contents.
            std::memset(out + done, 0, size - done);
            failed_ = true;
            break;
        }
        // As much of the window as is still needed; the loop refills for the rest.
        size_t take = static_cast<size_t>(rend_ - rpos_);
        if (take > size - done) take = size - done;
        std::memcpy(out + done, rpos_, take);
        rpos_ += take;
        done += take;
    }
    return done;
}

std::string Stream::ReadLine() {
    std::string line;
    // Only a read that starts with nothing left fails; a last line without a terminator is
    // returned without setting failed_.
    if (!Available()) {
        failed_ = true;
        return line;
    }
    for (;;) {
        // The window ran out in the middle of a line: the line continues across the refill, so it
        // may span several FileStream buffers.
        if (rpos_ == rend_ && !Refill()) return line;  // a last line without LF
        const uint8_t* p = rpos_;
        while (p < rend_ && *p != '\n' && *p != 0) ++p;
        AppendWithoutCR(line, rpos_, p);
        if (p < rend_) {
            // The LF or zero byte is consumed but not kept.
            rpos_ = p + 1;
            return line;
        }
        rpos_ = p;
    }
}

bool Stream::Eof() {
    // May call Refill, so asking for Eof can read from the file.
    return !Available();
}

void Stream::WriteBytes(const void* data, size_t size) {
    // An empty write never reaches RawWrite, so it cannot fail.
    if (size == 0) return;
    if (RawWrite(data, size) != size) failed_ = true;
}

void Stream::WriteByte(uint8_t v) {
    WriteBytes(&v, 1);
}

void Stream::WriteShort(int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    // The low byte is written first, matching ReadUShort.
    uint8_t b[2] = {static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>(u >> 8)};
    WriteBytes(b, 2);
}

void Stream::WriteInt(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    uint8_t b[4] = {static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>((u >> 8) & 0xFF),
                    static_cast<uint8_t>((u >> 16) & 0xFF), static_cast<uint8_t>(u >> 24)};
    WriteBytes(b, 4);
}

void Stream::WriteFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteInt(static_cast<int32_t>(bits));
}

void Stream::WriteLine(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.append(text);
    // ReadLine drops the CR, so the text reads back unchanged unless it holds an LF, CR or zero
    // byte itself.
    out.append("\r\n");
    WriteBytes(out.data(), out.size());
}

std::unique_ptr<Stream> ReadFile(const std::string& path, DataKind kind, std::string* why) {
    if (IsResourcePath(path)) {
        const uint8_t* data = nullptr;
        size_t size = 0;
        if (!FindResource(ResourceName(path), &data, &size)) {
            if (why) *why = "no such resource";
            return nullptr;
        }
        return MemoryView(data, size);
    }
    const int fd = OpenDataFile(ResolvePath(path), kind, why);
    if (fd < 0) return nullptr;
    // On success the FILE owns the descriptor; on failure it has to be closed here.
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        if (why) *why = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    // Reading streams take the byte limit of their kind; writing streams get no limit.
    return std::make_unique<FileStream>(file, false, ReadLimitOf(kind).max_bytes);
}

namespace {

// A writing stream over the descriptor (closed when it cannot be one); nullptr, with the reason
// in `why`, on failure.
std::unique_ptr<Stream> WritingStream(int fd, std::string* why) {
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        if (why) *why = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FileStream>(file, true);
}

}  // namespace

std::unique_ptr<Stream> WriteFile(const std::string& path) {
    if (IsResourcePath(path) || path.empty()) return nullptr;
    std::string real = ResolvePath(path);
    if (FaultInjected(FileOp::Write, real)) return nullptr;
    struct stat st;
    // Checked before the open, because O_CREAT makes the file exist: only a file created by this
    // call leads to ForgetPathIndex.
    bool existed = ::stat(real.c_str(), &st) == 0;
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link; O_TRUNC
    // empties a file that exists.
    const int fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE);
    if (fd < 0) return nullptr;
    if (!existed) ForgetPathIndex(real);
    // No reason is reported here, so any failure gives only nullptr.
    return WritingStream(fd, nullptr);
}

std::unique_ptr<Stream> WriteNewFile(const std::string& path, std::string* why) {
    if (IsResourcePath(path) || path.empty()) {
        if (why) *why = "not a file on disk";
        return nullptr;
    }
    const std::string real = ResolvePath(path);
    if (FaultInjected(FileOp::Write, real)) {
        if (why) *why = std::strerror(errno);
        return nullptr;
    }
    const int fd = CreateNewFile(real, LeftoverPart::Replace, why);
    return fd < 0 ? nullptr : WritingStream(fd, why);
}

std::unique_ptr<Stream> MemoryStream(const std::string& bytes) {
    // The string is copied into the reader, so the caller's bytes may go away at once.
    return std::make_unique<MemoryReader>(bytes);
}

std::unique_ptr<Stream> MemoryView(const uint8_t* data, size_t size) {
    return std::make_unique<MemoryReader>(data, size);
}

}  // namespace plat
