/*
 * Plays the intro. It loads the pictures, starts the title music once, then redraws each frame
 * from a clock in milliseconds since the start: Intro_Step advances the alphas, positions and
 * scale held in TIntroLayers, and Draw_Layers paints them under a window frame. The loop ends on a
 * key, a mouse button or when the clock passes INTRO_END_MS. An intro cut short fades and stops
 * the music, while a timed-out one leaves it playing. Holding left shift at entry skips it all,
 * and the drawing state is reset before returning.
 */
#include "frontend/intro.h"

#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/system.h"
#include "frontend/front_music.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "resources/tw_framework.h"
#include "ui/slideshow.h"

namespace {

// The credits strip's cells.
constexpr int32_t INTRO_CREDITS_CELL_W = 600;
// The credits strip holds three cells: frame 0 fades with its own alpha, and frames 1 and 2 share
// the alphas of paintings 2 and 3.
constexpr int32_t INTRO_CREDITS_CELL_H = 200;
constexpr int32_t INTRO_CREDITS_CELLS = 3;
constexpr float INTRO_SCREEN_W = 1024.0f;
constexpr float INTRO_SCREEN_H = 768.0f;

// The timeline's marks in ms of the intro's clock.
constexpr int32_t LOGO_IN = 4700;
constexpr int32_t LOGO_OUT = 10000;
constexpr int32_t TITLE_IN = 12000;
constexpr int32_t TITLE_OUT = 17000;
constexpr int32_t PAINTING1_OUT = 21500;
constexpr int32_t PAINTING2_OUT = 30500;
constexpr int32_t PAINTING3_OUT = 39000;

// How the intro ended.
constexpr int32_t INTRO_RUNNING = 0;
constexpr int32_t INTRO_TIMED_OUT = 1;
constexpr int32_t INTRO_CUT_SHORT = 2;

struct TIntroPictures {
    std::shared_ptr<plat::Image> frame, maker, title, painting1, painting2, painting3, credits;
};

// Rise and Fall step only while the value is inside the range, so they can overshoot by up to one
// step: 0.98 rising by 0.04 ends at 1.02 and stays there.
void Rise(float& value, float step) {
    if (value < 1.0f) value += step;
}
void Fall(float& value, float step) {
    if (value > 0.0f) value -= step;
}

TIntroPictures Load_Pictures() {
    TIntroPictures p;
    p.frame = Slide_Picture("window_frame.png", "intro", false);
    p.maker = Slide_Picture("tarnwick_games.png", "intro", true);
    p.title = Slide_Picture("title_logo_intro.png", "intro", true);
    p.painting1 = Slide_Picture("concept1.png", "intro", false);
    p.painting2 = Slide_Picture("concept2.png", "intro", true);
    p.painting3 = Slide_Picture("concept3.png", "intro", false);
    p.credits = Slide_Picture("intro_credits.png", "intro", false, INTRO_CREDITS_CELL_W, INTRO_CREDITS_CELL_H,
                              INTRO_CREDITS_CELLS);
    return p;
}

void Layer(const std::shared_ptr<plat::Image>& image, float x, float y, float alpha, int frame = 0) {
    plat::SetAlpha(alpha);
    plat::DrawImage(image, x, y, frame);
}

// Later layers are drawn over earlier ones, so the title lies over the paintings and the frame
// over everything.
void Draw_Layers(const TIntroPictures& p, const TIntroLayers& l) {
    plat::SetColor(255, 255, 255);
    Layer(p.maker, 512.0f, 378.0f, l.logo_alpha);
    Layer(p.painting1, l.painting1_x, 0.0f, l.painting1_alpha);
    Layer(p.credits, 424.0f, 0.0f, l.credits_alpha, 0);
    // Only painting2 is scaled; the scale is reset before the next layer.
    plat::SetScale(l.painting2_scale, l.painting2_scale);
    Layer(p.painting2, 512.0f, 384.0f, l.painting2_alpha);
    plat::SetScale(1.0f, 1.0f);
    Layer(p.credits, 0.0f, 568.0f, l.painting2_alpha, 1);
    Layer(p.painting3, l.painting3_x, 0.0f, l.painting3_alpha);
    Layer(p.credits, 504.0f, 40.0f, l.painting3_alpha, 2);
    Layer(p.title, 512.0f, 378.0f, l.title_alpha);
    Layer(p.frame, 0.0f, 0.0f, 1.0f);
    // The frame again, upside down, its first row on the screen's bottom edge.
    plat::SetScale(1.0f, -1.0f);
    Layer(p.frame, 0.0f, INTRO_SCREEN_H, 1.0f);
    plat::SetScale(1.0f, 1.0f);
}

// The timeout is tested last, so once the clock has passed INTRO_END_MS the end counts as timed
// out even if a key or button was also pressed.
int32_t End_Test(int32_t elapsed) {
    int32_t end = INTRO_RUNNING;
    if (plat::GetChar() != 0) end = INTRO_CUT_SHORT;
    if (plat::MouseDown(1)) end = INTRO_CUT_SHORT;
    if (plat::MouseDown(2)) end = INTRO_CUT_SHORT;
    if (elapsed > INTRO_END_MS) end = INTRO_TIMED_OUT;
    return end;
}

void Black_Present() {
    plat::Cls();
    plat::Flip(true);
}

}  // namespace

// Called once per frame, so every speed here is per frame, not per millisecond: painting1 drifts
// left 0.25 pixel each frame from the very start.
void Intro_Step(TIntroLayers& l, int32_t t) {
    l.painting1_x -= 0.25f;
    if (Between_Marks(t, LOGO_IN, LOGO_OUT)) Rise(l.logo_alpha, 0.04f);
    if (t > LOGO_OUT) Fall(l.logo_alpha, 0.01f);
    if (Between_Marks(t, TITLE_IN, TITLE_OUT)) Rise(l.title_alpha, 0.02f);
    if (t > TITLE_OUT) {
        Fall(l.title_alpha, 0.015f);
        // credits_alpha grows without a limit after the title mark and is set to 0 only after the
        // last mark.
        l.credits_alpha += 0.02f;
    }
    if (Between_Marks(t, TITLE_IN, PAINTING1_OUT)) Rise(l.painting1_alpha, 0.02f);
    if (t > PAINTING1_OUT) Fall(l.painting1_alpha, 0.015f);
    if (Between_Marks(t, PAINTING1_OUT, PAINTING2_OUT)) {
        Rise(l.painting2_alpha, 0.02f);
        l.painting2_scale += 0.0001f;
    }
    if (t > PAINTING2_OUT) Fall(l.painting2_alpha, 0.015f);
    if (Between_Marks(t, PAINTING2_OUT, PAINTING3_OUT)) {
        Rise(l.painting3_alpha, 0.02f);
        l.painting3_x += 0.3f;
    }
    if (t > PAINTING3_OUT) {
        // After the last mark, painting3 keeps sliding right only while it is still fading.
        if (l.painting3_alpha > 0.0f) {
            l.painting3_alpha -= 0.015f;
            l.painting3_x += 0.3f;
        }
        l.credits_alpha = 0.0f;
    }
}

int32_t Intro() {
    if (plat::KeyDown(plat::KEY_LEFT_SHIFT)) return 0;
    const TIntroPictures pictures = Load_Pictures();
    TIntroLayers layers;
    // painting3's x starts at the screen width minus the image's width and then moves right.
    layers.painting3_x = INTRO_SCREEN_W - float(plat::ImageWidth(pictures.painting3));
    FlushAll();
    plat::SetBlend(plat::ALPHABLEND);
    Start_Front_Music(MUSpath + "quendrith_title_bs.ogg", false);
    const int32_t start = plat::MilliSecs();
    int32_t end = INTRO_RUNNING;
    while (end == INTRO_RUNNING) {
        const int32_t elapsed = plat::MilliSecs() - start;
        plat::Cls();
        Intro_Step(layers, elapsed);
        Draw_Layers(pictures, layers);
        Sys.Xflip();
        end = End_Test(elapsed);
    }
    // A black frame is presented first, so the screen stays black through the music fade, during
    // which nothing is drawn.
    Black_Present();
    if (end == INTRO_CUT_SHORT) {
        Lower_Front_Music();
        Stop_Front_Music();
    }
    // Draw_Layers left its alpha and scale changed; the following screens start from plain drawing
    // state.
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetAlpha(1.0f);
    plat::SetScale(1.0f, 1.0f);
    plat::SetColor(255, 255, 255);
    plat::SetRotation(0.0f);
    Black_Present();
    return 0;
}
