// Inside the drawing layer: the open SDL renderer and the innards of images, shared by
// window.cpp, image.cpp and draw.cpp. Nothing outside src/platform/ includes this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/pixel_pool.h"

namespace plat {

// The open window or headless frame. A plain struct with no destructor, so images released during
// the program's exit can still look at it.
struct GraphicsContext {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // the headless software frame
    // A row of the software frame's width, made and freed with it: scratch for pictures turned
    // straight into the frame, so they allocate nothing as they draw.
    uint32_t* surface_row = nullptr;
    // Counts the renderers made. A texture belongs to the renderer of its generation and dies with
    // it (SDL frees a renderer's textures with it), so a texture of another generation is never
    // touched again.
    uint64_t generation = 0;
    bool headless = false;
    bool vsync = false;  // the renderer's present is synchronised
    int width = 0, height = 0;
    int depth = 0, hz = 0, display_hz = 0;
    int max_texture_w = 0, max_texture_h = 0;  // 0: no limit
};
GraphicsContext& Graphics();

// The textures made from an image: the pixels as they are, alpha thresholded to 0 or 255 (for
// MASKBLEND), and colour premultiplied by alpha (for SHADEBLEND).
enum class TextureVariant : uint8_t { Normal = 0, Mask = 1, Shade = 2 };
constexpr int kTextureVariants = 3;

// How a texture is sampled when drawn scaled or turned: set once, when the texture is made.
// Changing it on a texture that queued drawing still uses makes the renderer run that drawing
// first (on Mesa's llvmpipe it also copies the texture: milliseconds a frame), so a picture drawn
// both ways has a texture for each.
enum class TextureFilter : uint8_t { Nearest = 0, Linear = 1 };
constexpr int kTextureFilters = 2;

// A new ARGB8888 texture of w x h sampled by `filter`; nullptr when the renderer cannot make it.
SDL_Texture* MakeTexture(int w, int h, TextureFilter filter);

// One texture's worth of cells (a large strip is spread over several pages).
struct ImagePage {
    int w = 0, h = 0;
    PixelBuffer argb;  // w x h of 0xAARRGGBB, rows top to bottom, from the pixel pool
    size_t PixelCount() const { return size_t(w) * size_t(h); }
};

struct ImageCell {
    int page = 0, x = 0, y = 0;  // where the cell lies in its page
    bool all_opaque = false;     // every pixel has alpha 255
    // Bounding box of the opaque pixels (alpha >= 128), [x0, x1) x [y0, y1); empty when x0 >= x1.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    size_t mask = 0;  // offset of the cell's first mask row in ImageData::masks
};

struct ImageData {
    ImageData() = default;
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;
    ~ImageData();
    // Destroys the textures of the open renderer (those of an earlier one went with it); they
    // are made again when needed.
    void DestroyTextures();

    int cell_w = 0, cell_h = 0;
    int flags = 0;
    std::vector<ImagePage> pages;
    std::vector<ImageCell> cells;
    // Opacity bit masks: per cell, cell_h rows of mask_words 64-bit words; bit b of word k of a
    // row is the pixel x = 64 k + b.
    int mask_words = 0;
    std::vector<uint64_t> masks;

    // Textures, made on demand: index (filter * kTextureVariants + variant) * pages.size() + page.
    uint64_t texture_generation = 0;
    std::vector<SDL_Texture*> textures;
    std::vector<bool> texture_failed;

    // A picture read from a file: the file's bytes as read and the cut made of them, so that
    // its pixels can be made again; empty for a picture made from a pixmap, which always keeps
    // its pixels.
    std::shared_ptr<const std::string> encoded;
    ImageRequest source;
    // The pages' pixels were let go (ReleaseHeldPixels); PagePixels makes them again.
    bool pixels_released = false;
};

// On a renderer that draws pictures from textures (OpenGL), a picture read from a file whose
// every page the renderer holds lets its own pixels go: the textures are then its one copy, as a
// graphics card would hold it. The file's bytes, a small part of its pixels, stay, so that
// another kind of texture, a reopened window or the software renderer's own blending has its
// pixels made again, the same; the overlap test reads the opacity masks, which stay.
void ReleaseHeldPixels(ImageData& data);
// The pixels of page `page`, made again from the file's bytes first if they were let go.
const uint32_t* PagePixels(ImageData& data, int page);

// The texture holding cell `frame` of the image in the variant, sampled by `filter`, made when
// missing, with the cell's rectangle in it in `src`. nullptr when nothing is open or the texture
// cannot be made (reported once).
SDL_Texture* CellTexture(ImageData& data, int frame, TextureVariant variant, TextureFilter filter, SDL_Rect& src);

// draw.cpp: whether a plain draw of a picture is blended straight into the frame's own pixels
// (the software renderer's frame in memory) rather than copied from a texture.
bool PlainDrawsIntoSurface();
// draw.cpp: applies the viewport to a newly made renderer.
void ApplyViewport();
// draw.cpp: the frame rectangle the viewport leaves (clipped to the frame); false when empty.
bool ViewportRect(SDL_Rect& rect);

}  // namespace plat
