// 2D drawing on the open window or headless frame (window.h): the global drawing state, images,
// shapes and text, and a recorder of a frame's drawing calls for benchmarks.
//
// The drawing state is global and stays as set until it is set again (also across closing and
// reopening the window). Every drawing call reads it:
// - colour: the colour of shapes and text, and the tint of images ((255, 255, 255) draws a
//   picture in its own colours);
// - alpha: 0 to 1, multiplies the pictures' own alpha;
// - blend mode (below);
// - scale and rotation: images are scaled (x and y apart; a negative scale mirrors) and rotated
//   (degrees clockwise) about their handle; shapes about their first point (see each call); text
//   about its top-left corner;
// - origin: added to every drawing position;
// - viewport: a rectangle of the frame outside which nothing is drawn; it does not move anything;
// - line width: of DrawLine (1 unless set);
// - image font: of DrawText, TextWidth and TextHeight.
//
// Positions are real numbers. A picture drawn at scale 1 without rotation lands on whole pixels:
// x is rounded half down (ceil(x - 0.5)), as a pixel belongs to the shape that covers its centre.
// Shapes follow the same rule: a pixel is filled when its centre lies inside the shape.
//
// Call from the game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Font;
class Image;

// Blend modes.
// MASKBLEND: alpha test at one half: a picture's pixels of alpha 128 or more are drawn opaque,
//   the others not at all; with a drawing alpha below one half nothing is drawn.
// SOLIDBLEND: no blending: the picture's pixels (tinted) replace the frame's, alpha ignored.
// ALPHABLEND: normal blending by the picture's alpha times the drawing alpha. The standing mode.
// LIGHTBLEND: the tinted colour times the alpha (picture's times drawing) is added to the frame.
// SHADEBLEND: the frame is multiplied by the tinted colour; transparent pixels act as white and
//   partly transparent ones (and a drawing alpha below 1) multiply only in part.
// Shapes use the same modes with the drawing colour and alpha. Text is blended by its glyphs'
// coverage: added in LIGHTBLEND, alpha blended in the other modes (at full alpha in SOLIDBLEND
// and MASKBLEND, where a drawing alpha below one half draws nothing).
constexpr int MASKBLEND = 1;
constexpr int SOLIDBLEND = 2;
constexpr int ALPHABLEND = 3;
constexpr int LIGHTBLEND = 4;
constexpr int SHADEBLEND = 5;

// Every setting of the drawing state at once (for saving, restoring and recording).
struct DrawState {
    int red = 255, green = 255, blue = 255;
    float alpha = 1;
    int blend = ALPHABLEND;
    float scale_x = 1, scale_y = 1;
    float rotation = 0;
    float origin_x = 0, origin_y = 0;
    // The viewport; `full_viewport` true means the whole frame, whatever its size.
    bool full_viewport = true;
    int viewport_x = 0, viewport_y = 0, viewport_w = 0, viewport_h = 0;
    float line_width = 1;
    std::shared_ptr<Font> font;
};

DrawState GetDrawState();
// Sets every setting (clamped like the single setters).
void SetDrawState(const DrawState& state);
// Back to the defaults above (white, alpha 1, ALPHABLEND, scale 1, rotation 0, origin 0, whole
// frame, line width 1, no font) and the cls colour to black.
void ResetDrawState();

// Each channel is clamped to 0-255.
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
// Clamped to 0-1 (not a number counts as 0).
void SetAlpha(float alpha);
float GetAlpha();
// A value outside 1 to 5 is ignored.
void SetBlend(int mode);
int GetBlend();
// Not-a-number values count as 0 (nothing is drawn at scale 0).
void SetScale(float x, float y);
void GetScale(float& x, float& y);
void SetRotation(float degrees);
float GetRotation();
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
// A rectangle of the frame; a width or height of 0 or less clips everything away.
void SetViewport(int x, int y, int w, int h);
// The viewport; the whole frame (0, 0, width, height) unless set.
void GetViewport(int& x, int& y, int& w, int& h);
// Clamped to at least 0 (0 draws as 1).
void SetLineWidth(float width);
float GetLineWidth();
void SetImageFont(std::shared_ptr<Font> font);
std::shared_ptr<Font> GetImageFont();

// Cell `frame` of an image with its handle at (x, y). Nothing for a null image or a frame out of
// range.
void DrawImage(const std::shared_ptr<Image>& image, float x, float y, int frame = 0);
// A filled rectangle with its top-left corner at (x, y), scaled and rotated about that corner.
void DrawRect(float x, float y, float w, float h);
// A line from (x1, y1) to (x2, y2), its second point scaled and rotated about the first, of the
// line width. Of width 1 it is one pixel per step along its longer axis, from the pixel holding
// the first point up to the pixel holding the second, which is left out when draw_last_pixel
// is false. A wider line is a filled band of that width along it.
void DrawLine(float x1, float y1, float x2, float y2, bool draw_last_pixel = true);
// One pixel.
void Plot(float x, float y);
// A filled ellipse inside the rectangle (x, y, w, h), scaled and rotated about (x, y).
void DrawOval(float x, float y, float w, float h);
// A filled polygon through the points x0, y0, x1, y1, ... (at least three), scaled and rotated
// about (0, 0). Self-crossing outlines are filled by the even-odd rule.
void DrawPoly(const std::vector<float>& xy);
// Text in the image font with the top-left corner of its line at (x, y). Nothing without a font.
void DrawText(const std::string& utf8, float x, float y);
// The same for a line drawn alike frame after frame (the message log's): made once into a
// texture of its own and then drawn by one copy, with the same pixels as DrawText draws. Lines
// not drawn for a while are let go.
void DrawKeptText(const std::string& utf8, float x, float y);
// Width and height of a text in the image font in whole pixels (the height is the font's line
// height); 0 without a font.
int TextWidth(const std::string& utf8);
int TextHeight(const std::string& utf8);
// DrawText centred on x = `centre`: the line's left edge at centre - TextWidth div 2 (rounded
// toward zero), its top at y.
void DrawTextCentred(const std::string& utf8, int centre, int y);
// Makes ready now every glyph of `utf8` in `font` that plain text (neither scaled nor turned)
// draws, as a first DrawText of them would. A glyph first drawn in the middle of a frame is
// added to the renderer's glyph texture there, and on the OpenGL renderer that makes it draw
// everything the frame has queued so far at once; glyphs made ready before the frame add nothing.
// Nothing without an open frame or a font.
void PrepareGlyphs(const std::shared_ptr<Font>& font, const std::string& utf8);

// ---- Recording (benchmarks) -----------------------------------------------------------------
//
// While recording, every drawing call above and Cls are stored with the drawing state they were
// made in (the calls are also drawn as usual). Replaying draws the stored calls again with nothing
// else: the floor of what a frame of those calls costs on the renderer.

struct DrawCall {
    enum class Kind : uint8_t { Image, Rect, Line, Plot, Oval, Poly, Text, Cls };
    Kind kind = Kind::Image;
    DrawState state;
    int cls_red = 0, cls_green = 0, cls_blue = 0;
    std::shared_ptr<Image> image;
    int frame = 0;
    float x = 0, y = 0, w = 0, h = 0;  // a line's second point in w, h
    bool last_pixel = true;
    std::vector<float> points;
    std::string text;
    bool kept_text = false;  // a DrawKeptText
};

void StartDrawRecording();
// Stops recording and returns the calls made since the start (empty when not recording).
std::vector<DrawCall> StopDrawRecording();
bool IsDrawRecording();
// Draws the calls in order, each in its own state; the drawing state and cls colour are put
// back as they were afterwards. Nothing is recorded meanwhile.
void ReplayDraws(const std::vector<DrawCall>& calls);

// While on, the time spent drawing pixels is added up: the renderer's drawing calls and the
// blending of pictures straight into the software frame. On the software renderer the pixels
// are drawn then and there, so a benchmark can take the pixel work out of the game's own work
// in a frame; on OpenGL the calls only queue the drawing, which the driver does later. Off at
// the start.
void CountPixelWork(bool on);
// Nanoseconds counted so far.
int64_t PixelWorkNs();

}  // namespace plat
