/*
 * Draws what the windows share: four-line box outlines in the current colour or white, and
 * pictures drawn only when they loaded.
 */
#include "ui/window_drawing.h"

#include "platform/draw.h"

void Draw_Box_Edges(float left, float top, float right, float bottom) {
    plat::DrawLine(left, top, right, top);
    plat::DrawLine(right, top, right, bottom);
    plat::DrawLine(right, bottom, left, bottom);
    // The left edge closes the outline back at its starting corner (left, top).
    plat::DrawLine(left, bottom, left, top);
}

void Draw_White_Box(float left, float top, float right, float bottom) {
    plat::SetColor(255, 255, 255);
    Draw_Box_Edges(left, top, right, bottom);
}

void Draw_Loaded(const std::shared_ptr<plat::Image>& image, float x, float y, int32_t frame) {
    if (image) plat::DrawImage(image, x, y, frame);
}
