// Images: pictures and animation strips kept in memory, drawn through draw.h, and the per-pixel
// overlap test.
//
// An image is one or more cells (frames) of equal size. Its pixels are in memory from its load;
// textures are made from them when a window or headless frame first draws it, and made again
// after the window is closed and reopened. So images can be loaded before any window exists. A
// picture read from a file lets its pixels go once an OpenGL renderer holds it whole as textures
// (ImageHoldsPixels), keeping the file's bytes to make them again when they are needed.
//
// Call from the game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Pixmap;

// Image flags.
// FILTEREDIMAGE: smoothed (linear filtering) when drawn scaled or rotated; otherwise, and always
//   without the flag, drawn with nearest pixels.
// MASKEDIMAGE: in a picture that uses no transparency (every pixel fully opaque, as a PNG without
//   an alpha channel loads), the pixels of pure black (0, 0, 0) become transparent. A picture with
//   any pixel below full alpha keeps its own alpha untouched.
// MIPMAPPEDIMAGE and DYNAMICIMAGE are accepted and have no effect.
constexpr int FILTEREDIMAGE = 1;
constexpr int MASKEDIMAGE = 2;
constexpr int MIPMAPPEDIMAGE = 4;
constexpr int DYNAMICIMAGE = 8;
// The flags every load uses unless told otherwise.
constexpr int DEFAULT_IMAGE_FLAGS = FILTEREDIMAGE | MASKEDIMAGE;

struct ImageData;  // pixels, opacity masks and textures; private to the drawing layer

class Image {
public:
    explicit Image(std::unique_ptr<ImageData> data);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Size of one cell.
    int Width() const;
    int Height() const;
    int Frames() const;
    int Flags() const;

    // The handle: the point of a cell (in its pixels, from its top-left corner) that is placed at
    // the drawing position and about which it is scaled and rotated. (0, 0) unless set.
    float HandleX() const { return handle_x_; }
    float HandleY() const { return handle_y_; }
    void SetHandle(float x, float y);

    // ARGB (0xAARRGGBB) of a pixel of a cell as drawn (after masking); 0 outside.
    uint32_t Pixel(int frame, int x, int y) const;
    // Whether that pixel counts as opaque for the overlap test: alpha 128 or more.
    bool Opaque(int frame, int x, int y) const;

    ImageData& Data() { return *data_; }
    const ImageData& Data() const { return *data_; }

private:
    std::unique_ptr<ImageData> data_;
    float handle_x_ = 0;
    float handle_y_ = 0;
};

// A single picture from a PNG file (found case-insensitively). nullptr when the file is missing
// or unreadable; `error`, when given, receives the reason.
std::shared_ptr<Image> LoadImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS,
                                 std::string* error = nullptr);
// A single picture from a pixmap (its pixels are copied).
std::shared_ptr<Image> LoadImage(const Pixmap& pixmap, int flags = DEFAULT_IMAGE_FLAGS);

// An animation strip: the picture is cut into cells of cell_w x cell_h, whole cells only, numbered
// from 0 left to right, then top to bottom; the image holds `count` cells from cell `first` on.
// nullptr when the picture holds fewer than first + count cells, or for a size or count below 1
// or a negative first cell.
std::shared_ptr<Image> LoadAnimImage(const std::string& path, int cell_w, int cell_h, int first, int count,
                                     int flags = DEFAULT_IMAGE_FLAGS, std::string* error = nullptr);
std::shared_ptr<Image> LoadAnimImage(const Pixmap& pixmap, int cell_w, int cell_h, int first, int count,
                                     int flags = DEFAULT_IMAGE_FLAGS, std::string* error = nullptr);

// A picture to make ahead: what LoadAnimImage(path, cell_w, cell_h, first, count, flags) makes,
// or with cell_w 0 what LoadImage(path, flags) makes.
struct ImageRequest {
    std::string path;
    int cell_w = 0, cell_h = 0, first = 0, count = 1;
    int flags = DEFAULT_IMAGE_FLAGS;
};
// Decodes and cuts the pictures on worker threads (at most the cores the process may run on) and
// returns when all are done; LoadImage or LoadAnimImage of the same file (as the files layer
// finds it) and the same cut then takes its image ready-made, once. Whatever an earlier call left
// untaken is dropped first. A file that is missing or does not decode or cut is not kept: its
// load fails and reports exactly as without the prefetch.
void PrefetchImages(const std::vector<ImageRequest>& requests);
// Drops every prefetched image not yet taken.
void ForgetPrefetchedImages();
// How many prefetched images wait to be taken (tests).
size_t PrefetchedImageCount();

// Lets the renderer's copies of the image (its textures) go; they are made again from its pixels
// when it is next drawn, and what is drawn does not change. For pictures set aside for a while:
// a renderer keeps its own copy of every picture it has drawn. Nothing for a null image.
void DropImageTextures(const std::shared_ptr<Image>& image);
// Lets the image's pixels go until it is first drawn, on a renderer that draws from textures
// (OpenGL), for a picture read from a file: its first draw makes them again from the file's bytes,
// kept, and its textures from them, and what is drawn does not change. For pictures loaded
// together and shown one at a time (a slideshow's), which would otherwise all hold their pixels
// at once. Nothing on the software renderer, with nothing open, or for a null image.
void LeavePixelsUntilDrawn(const std::shared_ptr<Image>& image);
// Makes now the renderer's copies (textures) that plain draws of the image use, as its first
// draw would: a texture made in the middle of a frame is paid for there. Nothing on a renderer
// that draws plain pictures from their own pixels (the software renderer), with nothing open, or
// for a null image; a page the renderer cannot take is reported as at a draw.
void PrepareImageTextures(const std::shared_ptr<Image>& image);

// Whether the image holds its own pixels now: false once a renderer that draws from textures
// (OpenGL) holds every page of a picture read from a file, whose pixels then go and are made
// again from the file's bytes, kept, when needed (a texture of another kind, a reopened window,
// Image::Pixel). Images made from a pixmap and images on the software renderer always hold
// them. False for a null image.
bool ImageHoldsPixels(const std::shared_ptr<Image>& image);

// The handle (see Image::SetHandle); nothing for a null image.
void SetImageHandle(const std::shared_ptr<Image>& image, float x, float y);
// Handle at the centre of a cell: half its width and half its height.
void MidHandleImage(const std::shared_ptr<Image>& image);
// Cell size; 0 for a null image.
int ImageWidth(const std::shared_ptr<Image>& image);
int ImageHeight(const std::shared_ptr<Image>& image);

// Whether opaque pixels (alpha 128 or more) of cell frame1 of image1 with its handle at
// (x1, y1) and cell frame2 of image2 with its handle at (x2, y2) overlap, both placed with the
// current scale and rotation (draw.h), as they would be drawn. Colour, alpha, blend mode and
// origin play no part. False for a null image, a frame out of range or a position that is not a
// finite number. A pixel of a cell lies on the frame pixel whose centre it covers.
bool ImagesCollide(const std::shared_ptr<Image>& image1, float x1, float y1, int frame1,
                   const std::shared_ptr<Image>& image2, float x2, float y2, int frame2);

// The same with the scale and rotation (degrees clockwise) of each image given.
struct ImagePlacement {
    float x = 0, y = 0;
    int frame = 0;
    float scale_x = 1, scale_y = 1;
    float rotation = 0;
};
bool ImagesCollideEx(const std::shared_ptr<Image>& image1, const ImagePlacement& place1,
                     const std::shared_ptr<Image>& image2, const ImagePlacement& place2);

}  // namespace plat
