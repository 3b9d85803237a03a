/*
 * Runs the modal rules screen as a frame loop over TRulesScreen. Each Rules_Frame clears the
 * screen, reads the pointer, eases the gauge toward the place for the number of rules on, draws
 * the screen, and while choosing highlights and handles presses on the four rule rows, the reset
 * button and the continue arrow. A press on the arrow sets the state to Fading; Fade_Step then
 * darkens the screen and lowers the music each frame until the state becomes Done, which ends
 * SetGameRules' loop. Sys.Rules is the shared state: rows toggle its bits 1 to 4, and the ticks
 * and gauge read them.
 */
#include "frontend/game_rules.h"

#include <memory>

#include "core/sound_requests.h"
#include "core/system.h"
#include "frontend/front_music.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"

namespace {

constexpr int32_t RULES_COUNT = 4;
// The tick marks of rules 1 to 4.
constexpr float TICK_X = 108.0f;
// Index 0 is unused so that rule bits 1 to 4 index the table directly; the same holds for
// ROW_BAND.
constexpr float TICK_Y[RULES_COUNT + 1] = {0.0f, 185.0f, 235.0f, 285.0f, 360.0f};
// The rule rows' bands of the pointer's y, bounds excluded.
constexpr int32_t ROW_BAND[RULES_COUNT + 1][2] = {{0, 0}, {200, 248}, {248, 298}, {298, 350}, {372, 425}};
constexpr float GAUGE_X = 312.0f;
// The two controls' areas, bounds excluded, and the corners of their green outlines.
constexpr int32_t RESET_AREA[4] = {347, 679, 651, 726};
constexpr int32_t ARROW_AREA[4] = {777, 935, 503, 607};
// The arrow's outline repeats its first corner at the end, so Green_Lines' seven segments close
// the shape.
constexpr float ARROW_OUTLINE[8][2] = {{777, 525}, {882, 525}, {882, 503}, {934, 555},
                                       {882, 607}, {882, 587}, {777, 587}, {777, 525}};

enum class TRulesState { Choosing, Fading, Done };
enum class TRulesControl { None, Row, Reset, Arrow };

// The images are loaded when the struct is built; gauge is the gauge picture's current y and fade
// the black veil's opacity.
struct TRulesScreen {
    std::shared_ptr<plat::Image> backdrop = Load_Core_Image("game_rules_top.png", 0, 0, 0);
    std::shared_ptr<plat::Image> gauge_picture = Load_Core_Image("difficulty_rating.png", 0, 0, 0);
    std::shared_ptr<plat::Image> tick = Load_Core_Image("checkmark.png", 0, 0, 0);
    float gauge = 0.0f;
    float fade = 0.0f;
    TRulesState state = TRulesState::Choosing;
};

// CheckBit's result is added as a number, so the count runs from 0 to 4.
int32_t Rules_On() {
    int32_t n = 0;
    for (int32_t bit = 1; bit <= RULES_COUNT; ++bit) n += CheckBit(Sys.Rules, bit);
    return n;
}

bool Inside(const int32_t area[4], int32_t x, int32_t y) {
    return area[0] < x && x < area[1] && area[2] < y && y < area[3];
}

// The gauge is drawn before the backdrop, so the backdrop lies over it; the ticks go on top.
void Draw_Screen(const TRulesScreen& s) {
    plat::SetColor(255, 255, 255);
    plat::DrawImage(s.gauge_picture, GAUGE_X, s.gauge);
    plat::DrawImage(s.backdrop, 0, 0);
    for (int32_t bit = 1; bit <= RULES_COUNT; ++bit)
        if (CheckBit(Sys.Rules, bit)) plat::DrawImage(s.tick, TICK_X, TICK_Y[bit]);
}

// The music volume is 0.8 minus the veil, so the music stops once the veil reaches about 0.8 (some
// 107 frames at 0.0075). The state becomes Done only after the veil passes 1, some 134 frames.
// Title_Channel is null after the stop, so later frames skip the volume.
void Fade_Step(TRulesScreen& s) {
    if (Pointer) Pointer->Style = 0;
    s.fade += RULES_FADE_STEP;
    if (Title_Channel) {
        const float volume = FRONT_MUSIC_VOLUME - s.fade;
        if (volume > 0.0f) {
            Title_Channel->SetVolume(volume);
        } else {
            Stop_Front_Music();
        }
    }
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(s.fade);
    plat::DrawRect(0, 0, 1024, 768);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0f);
    if (s.fade > 1.0f) s.state = TRulesState::Done;
}

void Green_Lines(const float (*points)[2], int32_t count) {
    plat::SetColor(0, 255, 0);
    plat::SetAlpha(1.0f);
    for (int32_t i = 0; i + 1 < count; ++i)
        plat::DrawLine(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1]);
    plat::SetColor(255, 255, 255);
}

// Returns the control passed in unless the pointer lies in the reset or arrow area; a match also
// draws that control's green outline for this frame.
TRulesControl Highlight_Controls(int32_t x, int32_t y, TRulesControl control) {
    if (Inside(RESET_AREA, x, y)) {
        const float frame[5][2] = {{347, 651}, {679, 651}, {679, 725}, {347, 725}, {347, 651}};
        Green_Lines(frame, 5);
        control = TRulesControl::Reset;
    }
    if (Inside(ARROW_AREA, x, y)) {
        Green_Lines(ARROW_OUTLINE, 8);
        control = TRulesControl::Arrow;
    }
    return control;
}

void Press(TRulesScreen& s, TRulesControl control, int32_t row) {
    switch (control) {
    case TRulesControl::Row:
        ToggleBit(Sys.Rules, row);
        SFX("2_stoneslide");
        break;
    case TRulesControl::Reset:
        // The slide sound is skipped when exactly two rules are on, whichever two they are.
        if (Rules_On() != 2) SFX("2_stoneslide");
        // The default set: rules 1 and 2 on, rules 3 and 4 off.
        SetBit(Sys.Rules, RULE_FOOD_REQUIRED);
        SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
        ClearBit(Sys.Rules, RULE_LIMITED_SAVES);
        ClearBit(Sys.Rules, RULE_NOT_RANDOM);
        break;
    case TRulesControl::Arrow: s.state = TRulesState::Fading; break;
    case TRulesControl::None: break;
    }
}

void Rules_Frame(TRulesScreen& s) {
    plat::Cls();
    if (Pointer) Pointer->UpdatePointer();
    const int32_t x = Pointer ? Pointer->X : 0;
    const int32_t y = Pointer ? Pointer->Y : 0;
    // The gauge keeps easing during the fade as well.
    s.gauge = Rules_Gauge_Step(s.gauge, Rules_On());
    const bool choosing = s.state == TRulesState::Choosing;
    // Rows are tested only while choosing, so no row or control responds once the fade has begun.
    const int32_t row = choosing ? Rules_Row_At(y) : 0;
    TRulesControl control = row ? TRulesControl::Row : TRulesControl::None;
    Draw_Screen(s);
    // The veil is drawn after the screen, so it covers everything drawn this frame.
    if (s.state == TRulesState::Fading) Fade_Step(s);
    if (choosing) {
        control = Highlight_Controls(x, y, control);
        if (Pointer && Pointer->M1 == 1) Press(s, control, row);
    }
    Sys.Xflip();
}

}  // namespace

// Each call covers one eighth of the remaining distance. For example, from 512 with 2 rules on the
// target is 512 - 190 = 322, and the first step gives 512 - 23.75 = 488.25.
float Rules_Gauge_Step(float gauge, int32_t rules_on) {
    const float target = RULES_GAUGE_BOTTOM - RULES_GAUGE_STEP * float(rules_on);
    if (gauge < target) gauge += (target - gauge) / 8.0f;
    if (gauge > target) gauge -= (gauge - target) / 8.0f;
    return gauge;
}

// The bands exclude their bounds, so a y of exactly 248 or 298 lies in no row and gives 0.
int32_t Rules_Row_At(int32_t y) {
    int32_t row = 0;
    for (int32_t r = 1; r <= RULES_COUNT; ++r)
        if (ROW_BAND[r][0] < y && y < ROW_BAND[r][1]) row = r;
    return row;
}

int32_t SetGameRules() {
    TRulesScreen s;
    // Bits 3 and 4 are left as the caller set them.
    SetBit(Sys.Rules, RULE_FOOD_REQUIRED);
    SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
    plat::SetBlend(plat::ALPHABLEND);
    SFX("2_stoneslide");
    if (Pointer) Pointer->Style = POINTER_STYLE_NORMAL;
    while (s.state != TRulesState::Done) Rules_Frame(s);
    Sys.TotalSecs = 0;
    // Play time restarts from the 60 Hz timer's current ticks, or from 0 when that timer is
    // absent.
    Sys.ClickStart = Sys._60hz ? Sys._60hz->Ticks() : 0;
    return 0;
}
