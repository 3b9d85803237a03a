// What the windows draw alike: one-pixel box edges, the white outline a pop-up window opens
// with, and the grey of the shadow under a text.
#pragma once

#include <cstdint>
#include <memory>

namespace plat {
class Image;
}

// The near-black (each channel) of the shadow drawn one pixel right of and below a text.
inline constexpr int32_t SHADOW_GREY = 5;

// The four edges of the box from (left, top) to (right, bottom), both corners on it, in the
// drawing colour: top, right, bottom, then left.
void Draw_Box_Edges(float left, float top, float right, float bottom);

// The box's edges in white; the drawing colour stays white.
void Draw_White_Box(float left, float top, float right, float bottom);

// One frame of a window's picture at (x, y); a picture that could not be loaded is left out and
// the window works all the same.
void Draw_Loaded(const std::shared_ptr<plat::Image>& image, float x, float y, int32_t frame = 0);

// One frame of a window's opening outline: while fewer than `frames` frames have been drawn, the
// box (X1, Y1)-(X2, Y2) in white, then grown by (XStep, YStep) on every side for the next frame.
// True when a frame of the outline was drawn; false, drawing nothing, once it has grown. The
// window keeps the outline in members of these names (the inventory, equipment and spell book
// windows).
template <class Window>
bool Draw_Pop_Up_Outline(Window& w, int32_t frames) {
    if (w.PopUpLoop >= frames) return false;
    Draw_White_Box(w.X1, w.Y1, w.X2, w.Y2);
    w.X1 -= w.XStep;
    w.X2 += w.XStep;
    w.Y1 -= w.YStep;
    w.Y2 += w.YStep;
    ++w.PopUpLoop;
    return true;
}
