#include "platform/pixmap.h"

#include <png.h>
#include <sys/stat.h>
#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "platform/png_rows.h"

// libpng reports errors by longjmp. Every function below that calls setjmp holds only plain
// values (no object with a destructor) between its setjmp and the libpng calls that may jump
// back, and the buffers libpng fills are made by the caller before and released after; so a jump
// skips no destructor and leaks nothing. The callbacks are plain functions for the same reason.

namespace plat {

Pixmap::Pixmap(int width, int height) : Pixmap(width, height, Uncleared{}) {
    std::memset(pixels_.get(), 0, ByteCount());
}

Pixmap::Pixmap(int width, int height, Uncleared) : width_(width), height_(height) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("pixmap size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " is not positive");
    pixels_.reset(new uint8_t[ByteCount()]);  // not value-initialised: no clearing
}

Pixmap::Pixmap(const Pixmap& other) : Pixmap(other.width_, other.height_, Uncleared{}) {
    has_alpha_ = other.has_alpha_;
    std::memcpy(pixels_.get(), other.pixels_.get(), ByteCount());
}

Pixmap& Pixmap::operator=(const Pixmap& other) {
    if (this != &other) *this = Pixmap(other);
    return *this;
}

uint32_t Pixmap::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
}

void Pixmap::WritePixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = static_cast<uint8_t>(argb >> 16);
    p[1] = static_cast<uint8_t>(argb >> 8);
    p[2] = static_cast<uint8_t>(argb);
    p[3] = static_cast<uint8_t>(argb >> 24);
}

void Pixmap::Fill(uint32_t argb) {
    const uint8_t rgba[4] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                             static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
    const size_t bytes = ByteCount();
    for (size_t i = 0; i < bytes; i += 4) std::memcpy(&pixels_[i], rgba, 4);
}

namespace {

// State shared with the libpng callbacks: plain data only.
struct PngContext {
    const uint8_t* data;  // reading: the encoded bytes
    size_t size;
    size_t pos;
    std::string* out;   // writing: the encoded bytes
    char message[256];  // the last error libpng or a callback reported
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* ctx = static_cast<PngContext*>(png_get_error_ptr(png));
    if (ctx) std::snprintf(ctx->message, sizeof ctx->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {
    // Warnings (a damaged ancillary chunk, an odd profile) leave the pixels usable: ignored.
}

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
    auto* ctx = static_cast<PngContext*>(png_get_io_ptr(png));
    if (length > ctx->size - ctx->pos) png_error(png, "the data ends too early (cut short)");
    std::memcpy(out, ctx->data + ctx->pos, length);
    ctx->pos += length;
}

// Appends the encoder's output; an allocation failure is reported as a libpng error, never
// thrown across it.
void WriteToMemory(png_structp png, png_bytep data, size_t length) {
    auto* ctx = static_cast<PngContext*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        ctx->out->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    // The jump out of the encoder happens outside the handler.
    if (!appended) png_error(png, "out of memory");
}

// The palette of an 8-bit palette picture as libpng's expansion to RGBA gives it, in ARGB: the
// colours past the palette's are black, the alphas past the transparency's opaque.
void ExpandedPalette(png_structp png, png_infop info, uint32_t* argb) {
    std::fill_n(argb, kPngPaletteEntries, 0xFF000000u);
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &colours, &count) & PNG_INFO_PLTE) {
        for (int i = 0; i < std::min(count, kPngPaletteEntries); ++i)
            argb[i] = 0xFF000000u | uint32_t{colours[i].red} << 16 | uint32_t{colours[i].green} << 8 |
                      uint32_t{colours[i].blue};
    }
    png_bytep alphas = nullptr;
    int alpha_count = 0;
    if (png_get_tRNS(png, info, &alphas, &alpha_count, nullptr) & PNG_INFO_tRNS) {
        for (int i = 0; i < std::min(alpha_count, kPngPaletteEntries); ++i)
            argb[i] = (argb[i] & 0xFFFFFFu) | uint32_t{alphas[i]} << 24;
    }
}

// Reads the header and sets up the conversion to 8-bit RGBA. With `palette` given, an 8-bit
// palette picture that is not interlaced is left as its indexes instead, its palette expanded
// into `palette` (kPngPaletteEntries), and `indexed` set. False on any libpng error.
bool ReadHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height, bool* has_alpha,
                uint32_t* palette = nullptr, bool* indexed = nullptr) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, 1000000, 1000000);
    png_read_info(png, info);
    const png_byte colour = png_get_color_type(png, info);
    if (palette && colour == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8 &&
        png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
        *has_alpha = png_get_valid(png, info, PNG_INFO_tRNS);
        ExpandedPalette(png, info, palette);
        png_read_update_info(png, info);
        *width = png_get_image_width(png, info);
        *height = png_get_image_height(png, info);
        if (png_get_rowbytes(png, info) != static_cast<size_t>(*width)) png_error(png, "unexpected row size");
        *indexed = true;
        return true;
    }
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_scale_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    *has_alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    if (!*has_alpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_bit_depth(png, info) != 8 || png_get_channels(png, info) != 4)
        png_error(png, "unsupported pixel format");
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(*width) * 4) png_error(png, "unexpected row size");
    return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

// Non-interlaced pictures only: one row at a time into `row`, each handed to the sink (as
// palette indexes when `indexed`).
bool ReadRowByRow(png_structp png, png_infop info, png_uint_32 height, png_bytep row, PngRowSink* sink, bool indexed) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        if (indexed)
            sink->IndexedRow(static_cast<int>(y), row);
        else
            sink->Row(static_cast<int>(y), row);
    }
    png_read_end(png, info);
    return true;
}

// The most colours a PNG palette holds.
constexpr size_t kPaletteSize = 256;

// The picture's colours (RGBA bytes read as one word), in the order first met, and each pixel's
// index into them; false when it has more than a palette holds.
bool IndexColours(const Pixmap& pixmap, std::vector<uint32_t>& colours, std::vector<uint8_t>& indexes) {
    const size_t count = size_t(pixmap.Width()) * size_t(pixmap.Height());
    std::unordered_map<uint32_t, uint8_t> index_of;
    colours.clear();
    indexes.resize(count);
    const uint8_t* px = pixmap.Pixels();
    uint32_t last = 0;
    uint8_t last_index = 0;
    for (size_t i = 0; i < count; ++i) {
        uint32_t v;
        std::memcpy(&v, px + i * 4, 4);
        if (i == 0 || v != last) {
            auto [it, added] = index_of.try_emplace(v, uint8_t(colours.size() % kPaletteSize));
            if (added) {
                if (colours.size() == kPaletteSize) return false;
                colours.push_back(v);
            }
            last = v;
            last_index = it->second;
        }
        indexes[i] = last_index;
    }
    return true;
}

// `colours` empty: the rows are RGBA; else they are indexes into these colours.
bool WriteImage(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, int level, png_bytepp rows,
                const std::vector<uint32_t>& colours) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, width, height, 8, colours.empty() ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!colours.empty()) {
        // The alphas of every entry, opaque ones too, so the picture reads back with alpha.
        png_color palette[kPaletteSize];
        png_byte alphas[kPaletteSize];
        for (size_t i = 0; i < colours.size(); ++i) {
            uint8_t rgba[4];
            std::memcpy(rgba, &colours[i], 4);
            palette[i] = png_color{rgba[0], rgba[1], rgba[2]};
            alphas[i] = rgba[3];
        }
        png_set_PLTE(png, info, palette, int(colours.size()));
        png_set_tRNS(png, info, alphas, int(colours.size()), nullptr);
    }
    png_set_compression_level(png, level);
    // No row filter: the game's pictures are flat-shaded and the automap flat colour, which
    // deflate packs as well unfiltered, and unfiltered rows decode several times faster (a
    // zone's creature sheets are read on every entry).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Owns the decoder's structures in the caller's frame, which no longjmp ever crosses; so they
// are released on every path, an allocation failure included.
struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() {
        if (png) png_destroy_read_struct(&png, &info, nullptr);
    }
};

// A decoder set up on bytes in memory, its header read and the conversion to RGBA set; `ok`
// false (with the reason given to `error`) when the bytes cannot be decoded that far.
struct OpenDecoder {
    PngContext ctx{};
    ReadStructs s;
    png_uint_32 width = 0, height = 0;
    bool has_alpha = false;
    bool ok = false;
    // Left as palette indexes, for a sink that takes them (DecodePNGRows).
    bool indexed = false;
    uint32_t palette[kPngPaletteEntries] = {};

    OpenDecoder(const uint8_t* data, size_t size, std::string* error, bool take_indexed = false) {
        if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
            SetError(error, "not a PNG file");
            return;
        }
        ctx = PngContext{data, size, 0, nullptr, {}};
        s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &ctx, OnPngError, OnPngWarning);
        if (s.png) s.info = png_create_info_struct(s.png);
        if (!s.info) {
            SetError(error, "out of memory for the PNG decoder");
            return;
        }
        png_set_read_fn(s.png, &ctx, ReadFromMemory);
#ifdef PNG_IGNORE_ADLER32
        // Every chunk's CRC already guards the compressed bytes; the stream's own checksum as
        // well was a third of the decoding time of a creature sheet.
        png_set_option(s.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        if (!ReadHeader(s.png, s.info, &width, &height, &has_alpha, take_indexed ? palette : nullptr, &indexed)) {
            SetError(error, std::string("damaged PNG: ") + ctx.message);
            return;
        }
        if (static_cast<int64_t>(width) * height > kMaxPixmapPixels) {
            SetError(error, "PNG too large: " + std::to_string(width) + " x " + std::to_string(height));
            return;
        }
        ok = true;
    }
    bool Interlaced() const {
        return png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE;
    }
};

// Hands a whole decoded picture to a sink, row by row.
void FeedRows(const Pixmap& pixmap, PngRowSink& sink) {
    sink.Begin(pixmap.Width(), pixmap.Height(), pixmap.HasAlpha());
    const size_t stride = static_cast<size_t>(pixmap.Width()) * 4;
    for (int y = 0; y < pixmap.Height(); ++y) sink.Row(y, pixmap.Pixels() + static_cast<size_t>(y) * stride);
}

}  // namespace

std::shared_ptr<Pixmap> DecodePixmapPNG(const uint8_t* data, size_t size, std::string* error) {
    OpenDecoder d(data, size, error);
    if (!d.ok) return nullptr;
    ReadStructs& s = d.s;
    PngContext& ctx = d.ctx;
    const png_uint_32 width = d.width, height = d.height;
    const bool has_alpha = d.has_alpha;
    // png_read_image writes every row whole (interlaced pictures included), so the rows need no
    // clearing first.
    auto pixmap = std::make_shared<Pixmap>(static_cast<int>(width), static_cast<int>(height), Pixmap::Uncleared{});
    pixmap->SetHasAlpha(has_alpha);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixmap->Pixels() + static_cast<size_t>(y) * width * 4;
    if (!ReadRows(s.png, s.info, rows.data())) {
        SetError(error, std::string("damaged PNG: ") + ctx.message);
        return nullptr;
    }
    return pixmap;
}

bool DecodePNGRows(const uint8_t* data, size_t size, PngRowSink& sink, std::string* error) {
    OpenDecoder d(data, size, error, sink.TakesIndexedRows());
    if (!d.ok) return false;
    if (d.Interlaced()) {
        // The passes of an interlaced picture fill its rows in turn: decoded whole first.
        auto pixmap = DecodePixmapPNG(data, size, error);
        if (!pixmap) return false;
        FeedRows(*pixmap, sink);
        return true;
    }
    if (d.indexed) sink.Palette(d.palette);
    sink.Begin(static_cast<int>(d.width), static_cast<int>(d.height), d.has_alpha);
    std::unique_ptr<uint8_t[]> row(new uint8_t[static_cast<size_t>(d.width) * 4]);
    if (!ReadRowByRow(d.s.png, d.s.info, d.height, row.get(), &sink, d.indexed)) {
        SetError(error, std::string("damaged PNG: ") + d.ctx.message);
        return false;
    }
    return true;
}

namespace {

// Pictures decoded ahead by PrefetchPNGs, keyed by resolved path. The mutex guards the map; the
// workers never touch it (the map is filled after they are joined).
struct PrefetchCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Pixmap>> pictures;
};

PrefetchCache& Prefetched() {
    static PrefetchCache cache;
    return cache;
}

// The cached picture of `path`, removed from the cache; nullptr when there is none.
std::shared_ptr<Pixmap> TakePrefetched(const std::string& path) {
    PrefetchCache& cache = Prefetched();
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (cache.pictures.empty()) return nullptr;  // the usual case: no look-up of the path
    }
    const std::string key = ResolvePath(path);
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto it = cache.pictures.find(key);
    if (it == cache.pictures.end()) return nullptr;
    std::shared_ptr<Pixmap> pixmap = std::move(it->second);
    cache.pictures.erase(it);
    return pixmap;
}

// One picture decoded on a worker from bytes already read; nullptr on any failure (the normal
// load then reports it).
std::shared_ptr<Pixmap> DecodeBytes(const std::string& bytes) {
    if (bytes.empty()) return nullptr;
    try {
        return DecodePixmapPNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    } catch (...) {
        return nullptr;  // out of memory: the picture is simply not prefetched
    }
}

// The cores this process may run on: a process held to one core (taskset, a container's CPU
// set) gains nothing from threads that only take turns with the caller.
size_t UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return size_t(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max<size_t>(1, std::thread::hardware_concurrency());
}

}  // namespace

void RunOnWorkers(size_t count, const std::function<void(size_t)>& task) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) task(i);
    };
    const size_t cores = UsableCores();
    const size_t helpers = std::min(cores, std::max<size_t>(count, 1)) - 1;  // the caller is one worker
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t t = 0; t < helpers; ++t) {
        try {
            threads.emplace_back(work);
        } catch (...) {
            break;  // no thread to be had: the others (and the caller) share the work
        }
    }
    work();
    for (std::thread& t : threads) t.join();
}

std::vector<std::string> ReadFilesForDecoding(size_t count, const std::function<std::string(size_t)>& path_of) {
    std::vector<std::string> bytes(count);
    for (size_t i = 0; i < count; ++i)
        if (!LoadBytes(path_of(i), bytes[i], DataKind::Picture)) bytes[i].clear();
    return bytes;
}

void PrefetchPNGs(const std::vector<std::string>& paths) {
    ForgetPrefetchedPNGs();
    std::vector<std::string> keys;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        std::string key = ResolvePath(path);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
    if (keys.empty()) return;

    const std::vector<std::string> bytes = ReadFilesForDecoding(keys.size(), [&](size_t i) { return keys[i]; });
    std::vector<std::shared_ptr<Pixmap>> decoded(keys.size());
    RunOnWorkers(keys.size(), [&](size_t i) { decoded[i] = DecodeBytes(bytes[i]); });

    PrefetchCache& cache = Prefetched();
    std::lock_guard<std::mutex> lock(cache.mutex);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (decoded[i]) cache.pictures[keys[i]] = std::move(decoded[i]);
    }
}

void ForgetPrefetchedPNGs() {
    PrefetchCache& cache = Prefetched();
    std::map<std::string, std::shared_ptr<Pixmap>> dropped;
    std::lock_guard<std::mutex> lock(cache.mutex);
    dropped.swap(cache.pictures);
}

size_t PrefetchedPNGCount() {
    PrefetchCache& cache = Prefetched();
    std::lock_guard<std::mutex> lock(cache.mutex);
    return cache.pictures.size();
}

namespace {

// The bytes of a picture file; false, with the reason (naming the path) in `error`.
bool ReadPictureFile(const std::string& path, std::string& bytes, std::string* error) {
    std::string why;
    if (LoadBytes(path, bytes, DataKind::Picture, &why)) return true;
    SetError(error, path + ": cannot read the file: " + why);
    return false;
}

}  // namespace

std::shared_ptr<Pixmap> LoadPixmapPNG(const std::string& path, std::string* error) {
    if (auto pixmap = TakePrefetched(path)) return pixmap;
    std::string bytes;
    if (!ReadPictureFile(path, bytes, error)) return nullptr;
    std::string reason;
    auto pixmap = DecodePixmapPNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &reason);
    if (!pixmap) SetError(error, path + ": " + reason);
    return pixmap;
}

bool LoadPNGRows(const std::string& path, PngRowSink& sink, std::string* error, std::string* encoded) {
    if (auto pixmap = TakePrefetched(path)) {
        FeedRows(*pixmap, sink);
        return true;
    }
    std::string bytes;
    if (!ReadPictureFile(path, bytes, error)) return false;
    std::string reason;
    const bool ok = DecodePNGRows(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sink, &reason);
    if (!ok) SetError(error, path + ": " + reason);
    if (ok && encoded) *encoded = std::move(bytes);
    return ok;
}

bool EncodePixmapPNG(const Pixmap& pixmap, int compression, std::string& out, std::string* error, PngColours kind) {
    const auto width = static_cast<png_uint_32>(pixmap.Width());
    const auto height = static_cast<png_uint_32>(pixmap.Height());
    std::vector<uint32_t> colours;
    std::vector<uint8_t> indexes;
    if (kind == PngColours::PaletteWhenFew && !IndexColours(pixmap, colours, indexes)) colours.clear();
    // libpng takes non-const row pointers but only reads through them when writing. The rows and
    // the output's room are made before encoding: nothing below throws across libpng.
    auto* pixels = const_cast<uint8_t*>(pixmap.Pixels());
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = colours.empty() ? pixels + static_cast<size_t>(y) * width * 4 : indexes.data() + size_t(y) * width;
    out.clear();
    out.reserve(static_cast<size_t>(width) * height + 1024);

    PngContext ctx{nullptr, 0, 0, &out, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &ctx, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info != nullptr;
    if (!ok) {
        std::snprintf(ctx.message, sizeof ctx.message, "out of memory for the PNG encoder");
    } else {
        png_set_write_fn(png, &ctx, WriteToMemory, nullptr);
        ok = WriteImage(png, info, width, height, std::clamp(compression, 0, 9), rows.data(), colours);
    }
    png_destroy_write_struct(&png, &info);
    if (!ok) SetError(error, std::string("cannot encode the PNG (") + ctx.message + ")");
    return ok;
}

bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression, std::string* error,
                   PngColours kind) {
    // Encoded in memory, then written whole: a failed write never leaves a partial picture.
    std::string encoded;
    std::string why;
    if (!EncodePixmapPNG(pixmap, compression, encoded, &why, kind)) {
        SetError(error, path + ": " + why);
        return false;
    }
    return WriteFileWhole(path, encoded, error);
}

}  // namespace plat
