// Row-by-row PNG decoding for the image layer: pictures are cut into cells as they are decoded,
// row by row, so that no whole decoded copy of the picture is ever made. Private to src/platform/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

// Receives a decoded picture: its size first, then each row top to bottom as 8-bit RGBA (the
// conversions of LoadPixmapPNG), in a buffer that is reused from row to row.
class PngRowSink {
public:
    virtual ~PngRowSink() = default;
    virtual void Begin(int width, int height, bool has_alpha) = 0;
    virtual void Row(int y, const uint8_t* rgba) = 0;

    // A sink that answers true is given the rows of an 8-bit palette picture (not interlaced) as
    // they are stored, one palette index a pixel, with the palette once before Begin: 256 colours
    // as ARGB (0xAARRGGBB), those the picture's palette and transparency do not give opaque
    // black, as LoadPixmapPNG expands them. Expanding them itself through that table is a quarter
    // of the work of having libpng expand them to RGBA bytes first.
    virtual bool TakesIndexedRows() const { return false; }
    virtual void Palette(const uint32_t* /*argb*/) {}
    virtual void IndexedRow(int /*y*/, const uint8_t* /*index*/) {}
};
// Entries of the palette a sink is given.
constexpr int kPngPaletteEntries = 256;

// Decodes a PNG held in memory into `sink`; false, with the reason in `error`, exactly when
// DecodePixmapPNG would refuse the same bytes. The sink may have been given rows before a failure.
bool DecodePNGRows(const uint8_t* data, size_t size, PngRowSink& sink, std::string* error = nullptr);
// The same from a file, with LoadPixmapPNG's look-up, prefetched pictures and messages. With
// `encoded` given, the file's bytes decoded are moved there (left empty where a picture decoded
// ahead whole was taken instead).
bool LoadPNGRows(const std::string& path, PngRowSink& sink, std::string* error = nullptr,
                 std::string* encoded = nullptr);

// Runs task(0) to task(count - 1) on worker threads (at most the cores the process may run on, the
// calling thread one of them) and returns when all are done.
void RunOnWorkers(size_t count, const std::function<void(size_t)>& task);
// The bytes of files 0 to count - 1 (path_of(i) names each), read on the calling thread: the
// files layer's name look-up keeps a cache that is not shared between threads. A file that
// cannot be read comes back empty.
std::vector<std::string> ReadFilesForDecoding(size_t count, const std::function<std::string(size_t)>& path_of);

}  // namespace plat
