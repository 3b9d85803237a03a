/*
 * Plays the prologue. Prologue loads every picture and sound into one TPrologue, shows the opening
 * card, starts the music and then calls Scene_Pass until a pass sets end. Each pass reads the
 * scene clock and draws only the layers whose time windows contain it. It then covers the top and
 * bottom with the letterbox and puts the current text page and the prompt over the bars. The
 * animation fields change by fixed steps per pass rather than per millisecond, so their pace
 * follows the frame rate while the windows follow the clock.
 */
#include "frontend/prologue.h"

#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "resources/tw_framework.h"
#include "sound/sound_engine.h"
#include "ui/range_selector.h"
#include "ui/slideshow.h"

namespace {

constexpr const char* CARD_LINE = "Press ESC to skip the Prologue and begin game.";
constexpr const char* PROMPT_LINE = "Press any key to continue.";
// The text pages: eight frames of 1024 x 100.
constexpr int32_t PAGE_W = 1024;
constexpr int32_t PAGE_H = 100;
// Prologue_Page_At uses frames 0 to 6 between consecutive marks and frame 7 after the prompt time.
constexpr int32_t PAGE_COUNT = 8;
// The timeline's marks in ms of the scene clock.
constexpr int32_t MARK_1 = 6000;
constexpr int32_t MARK_2 = 12000;
constexpr int32_t MARK_BURST = 12200;
constexpr int32_t MARK_3 = 18000;
constexpr int32_t MARK_4 = 24000;
constexpr int32_t MARK_5 = 36000;
constexpr int32_t MARK_6 = 42000;
// Past this time the second scene stops fading in and shrinking.
constexpr int32_t MARK_STILL = 100000;
// The card fades in during its first 2000 ms and out after 5000 ms.
constexpr int32_t CARD_FADE_IN_MS = 2000;
constexpr int32_t CARD_FADE_OUT_MS = 5000;
// How often the flare's flicker picks a new target brightness.
constexpr int32_t FLICKER_MS = 100;

struct TPrologue {
    std::shared_ptr<plat::Image> card, text, flare, crux, crux_glow, orakur, backdrop, scene1, scene1_glow, scene2;
    std::shared_ptr<plat::Sound> music, cue;
    std::shared_ptr<plat::Channel> music_channel;
    float card_alpha = 0.0f;
    // The flare's centre y. The backdrop is drawn 178 pixels above it, and both rise 0.1 pixel per
    // pass.
    float flare_h = 378.0f;
    float flare_turn = 1.0f;
    float flicker = 0.0f;
    float flicker_target = 0.0f;
    int32_t next_flicker = 0;
    float crux_alpha = 0.0f;
    float crux_scale = 1.0f;
    // Each cross's distance from x 512; it shrinks by 0.13 per pass so the crosses close in.
    float crux_spread = 150.0f;
    float crux_turn = 0.0f;
    float burst_alpha = 0.0f;
    float orakur_alpha = 0.0f;
    float orakur_scale = 2.0f;
    float scene1_alpha = 0.0f;
    float scene1_scale = 1.0f;
    float scene2_alpha = 0.0f;
    float scene2_scale = 1.0f;
    // Keeps the sound cue to a single play across the many passes of its window.
    bool cue_played = false;
    // Set by ESC on the card, by a key or button in the scene, or by the end time; never cleared.
    bool end = false;
};

std::shared_ptr<plat::Image> Centred(const char* file) {
    auto image = Load_Core_Image(file, 0, 0, 0);
    // Mid-handled images are placed and scaled about their centre.
    plat::MidHandleImage(image);
    return image;
}

void Load_Assets(TPrologue& p) {
    p.card = Load_Core_Image("prologue.png", 0, 0, 0);
    p.text = Load_Core_Image("prologue_text.png", PAGE_W, PAGE_H, PAGE_COUNT);
    p.flare = Centred("prologue_flare.png");
    p.crux = Centred("prologue_crux.png");
    p.crux_glow = Centred("prologue_crux_glow.png");
    p.orakur = Centred("prologue_orakur.png");
    p.backdrop = Load_Core_Image("prologue_backdrop.png", 0, 0, 0);
    p.scene1 = Load_Core_Image("prologue_scene1.png", 0, 0, 0);
    const float scene1_w = float(plat::ImageWidth(p.scene1));
    // The handle is the right edge, 700 down, so when drawn at x 1024 the picture's right edge
    // meets the screen's and it shrinks toward that point. The glow takes the same handle from
    // scene1's width so that the two stay aligned.
    plat::SetImageHandle(p.scene1, scene1_w, 700.0f);
    p.scene1_glow = Load_Core_Image("prologue_scene1_glow.png", 0, 0, 0);
    plat::SetImageHandle(p.scene1_glow, scene1_w, 700.0f);
    // No player, or any sex other than 1, gives the female picture.
    const bool male = Player && Player->Sex == 1;
    p.scene2 = Centred(male ? "prologue_scene2m.png" : "prologue_scene2f.png");
    p.music = Load_Music(MUSpath + "quendrith_into_the_breach_bs.ogg", false);
    p.cue = plat::LoadSound(SNDpath + "portin-uhoh.wav", false);
}

void Centred_Text(const char* text, float y) {
    plat::DrawText(text, float(512 - plat::TextWidth(text) / 2), y);
}

void Layer(const std::shared_ptr<plat::Image>& image, float x, float y, int blend, float alpha, float scale,
           float rotation) {
    // Every draw sets all four states because they persist into later draws. Colour is not set, so
    // the caller's colour applies.
    plat::SetBlend(blend);
    plat::SetAlpha(alpha);
    plat::SetScale(scale, scale);
    plat::SetRotation(rotation);
    plat::DrawImage(image, x, y);
}

// The card: fades in, shows the ESC line and the picture; ESC skips the scene.
void Opening_Card(TPrologue& p) {
    const int32_t start = plat::MilliSecs();
    do {
        plat::Cls();
        // Alpha moves 0.01 per frame: up during the first 2000 ms, held, then down after 5000 ms
        // until the card ends at PROLOGUE_CARD_MS.
        if (p.card_alpha < 1.0f && plat::MilliSecs() - start < CARD_FADE_IN_MS) p.card_alpha += 0.01f;
        if (p.card_alpha > 0.0f && plat::MilliSecs() - start > CARD_FADE_OUT_MS) p.card_alpha -= 0.01f;
        plat::SetAlpha(p.card_alpha);
        Centred_Text(CARD_LINE, 730.0f);
        plat::DrawImage(p.card, 0, float(384 - plat::ImageHeight(p.card) / 2));
        // ESC returns before the flip; with end set, Prologue's loop still runs one scene pass
        // before it stops.
        if (plat::GetChar() == plat::KEY_ESCAPE) {
            p.end = true;
            return;
        }
        plat::Flip(true);
    } while (plat::MilliSecs() - start <= PROLOGUE_CARD_MS);
}

void Backdrop_And_Flare(TPrologue& p, int32_t e) {
    // Scale and rotation are reset because the previous pass's last Layer call left them changed.
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetScale(1.0f, 1.0f);
    plat::SetRotation(0.0f);
    plat::DrawImage(p.backdrop, 0, p.flare_h - 178.0f);
    Layer(p.flare, 512.0f, p.flare_h, plat::LIGHTBLEND, p.flicker, 1.0f, p.flare_turn);
    if (p.flicker < p.flicker_target) p.flicker += 0.01f;
    if (p.flicker > p.flicker_target) p.flicker -= 0.01f;
    p.flare_turn += 0.1f;
    p.flare_h -= 0.1f;
    // Every FLICKER_MS a target between 0.8 and 1.0 is drawn; flicker then steps 0.01 per pass
    // toward it.
    if (e > p.next_flicker) {
        p.flicker_target = float(Rnd(0.8, 1.0));
        p.next_flicker = e + FLICKER_MS;
    }
}

void Crux(TPrologue& p, int32_t e) {
    // The crosses are drawn with the values from before this pass's step.
    const float alpha = p.crux_alpha;
    const float scale = p.crux_scale;
    if (e < MARK_2) {
        if (p.crux_alpha < 1.0f) p.crux_alpha += 0.01f;
    } else if (p.crux_alpha > 0.0f) {
        p.crux_alpha -= 0.01f;
    }
    p.crux_spread -= 0.13f;
    p.crux_scale -= 0.0005f;
    p.crux_turn += 0.05f;
    // The left cross is tinted orange and turns one way, the right one violet and turns the other;
    // each is drawn solid and then with its glow added.
    plat::SetColor(255, 180, 120);
    Layer(p.crux, 512.0f - p.crux_spread, 378.0f, plat::ALPHABLEND, alpha, scale, 15.0f + p.crux_turn);
    Layer(p.crux_glow, 512.0f - p.crux_spread, 378.0f, plat::LIGHTBLEND, alpha, scale, 15.0f + p.crux_turn);
    plat::SetColor(180, 120, 255);
    Layer(p.crux, 512.0f + p.crux_spread, 378.0f, plat::ALPHABLEND, alpha, scale, -35.0f - p.crux_turn);
    Layer(p.crux_glow, 512.0f + p.crux_spread, 378.0f, plat::LIGHTBLEND, alpha, scale, -35.0f - p.crux_turn);
}

void Burst_And_Orakur(TPrologue& p, int32_t e) {
    if (!p.cue_played) {
        if (p.cue) plat::PlaySound(p.cue);
        p.cue_played = true;
    }
    // The burst keeps the colour left current: violet while the crosses are drawn.
    const float burst = p.burst_alpha;
    // Rises 0.1 per pass until MARK_BURST, then fades 0.001 per pass. After the crosses' window
    // ends, the burst takes the white set by Scene_Pass.
    p.burst_alpha += e < MARK_BURST ? 0.1f : -0.001f;
    Layer(p.flare, 512.0f, 378.0f, plat::LIGHTBLEND, burst, 1.0f, -p.flare_turn);
    plat::SetColor(255, 255, 255);
    // Orakur is drawn alpha-blended at its rising alpha, then added again at full strength.
    Layer(p.orakur, 512.0f, 700.0f, plat::ALPHABLEND, p.orakur_alpha, p.orakur_scale, 0.0f);
    Layer(p.orakur, 512.0f, 700.0f, plat::LIGHTBLEND, 1.0f, p.orakur_scale, 0.0f);
    p.orakur_scale += 0.0005f;
    p.orakur_alpha += 0.05f;
}

void First_Scene(TPrologue& p, int32_t e) {
    if (e < MARK_5) {
        if (p.scene1_alpha < 1.0f) p.scene1_alpha += 0.01f;
    } else if (p.scene1_alpha > 0.0f) {
        p.scene1_alpha -= 0.01f;
    }
    p.scene1_scale -= 0.0001f;
    plat::SetColor(255, 255, 255);
    Layer(p.scene1, 1024.0f, 600.0f, plat::ALPHABLEND, p.scene1_alpha, p.scene1_scale, 0.0f);
    // The glow's alpha is drawn anew each pass, up to the scene's alpha, so the glow flickers.
    Layer(p.scene1_glow, 1024.0f, 600.0f, plat::LIGHTBLEND, float(Rnd(0.0, p.scene1_alpha)), p.scene1_scale, 0.0f);
    // After MARK_5, as the scene fades out, the flare's random alpha range widens to 1 -
    // scene1_alpha.
    if (Between_Marks(e, MARK_5, PROLOGUE_PROMPT_MS))
        Layer(p.flare, 299.0f, 314.0f, plat::LIGHTBLEND, float(Rnd(0.0, 1.0 - p.scene1_alpha)), 1.0f, 0.0f);
}

void Second_Scene(TPrologue& p, int32_t e) {
    plat::SetColor(255, 255, 255);
    Layer(p.scene2, 512.0f, 340.0f, plat::ALPHABLEND, p.scene2_alpha, p.scene2_scale, 0.0f);
    Layer(p.flare, 299.0f, 314.0f, plat::LIGHTBLEND, float(Rnd(0.0, 1.0 - p.scene2_alpha)), 1.0f, 0.0f);
    if (e < MARK_STILL) {
        p.scene2_alpha += 0.01f;
        p.scene2_scale -= 0.0001f;
    }
}

void Letterbox() {
    // All draw state is reset so that the bars are opaque black whatever the last layer set.
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(1.0f);
    plat::SetScale(1.0f, 1.0f);
    plat::SetRotation(0.0f);
    plat::SetBlend(plat::ALPHABLEND);
    // The bars cover y 0 to 200 and 568 to 768, over every layer drawn before them.
    plat::DrawRect(0, 0, 1024, 200);
    plat::DrawRect(0, 568, 1024, 200);
}

void Scene_Pass(TPrologue& p, int32_t scene_start) {
    const int32_t e = plat::MilliSecs() - scene_start;
    plat::Cls();
    plat::SetColor(255, 255, 255);
    if (e < MARK_5) Backdrop_And_Flare(p, e);
    if (Between_Marks(e, MARK_1, MARK_3)) Crux(p, e);
    if (Between_Marks(e, MARK_2, MARK_5)) Burst_And_Orakur(p, e);
    if (Between_Marks(e, MARK_4, PROLOGUE_PROMPT_MS)) First_Scene(p, e);
    if (e > MARK_6) Second_Scene(p, e);
    Letterbox();
    if (e > PROLOGUE_PROMPT_MS) {
        plat::SetColor(255, 255, 255);
        Centred_Text(PROMPT_LINE, 90.0f);
    }
    // A fresh press: a key held from the character editor ends nothing by its auto-repeat.
    if (plat::GetPressedChar() != 0 || plat::MouseDown(1) || plat::MouseDown(2)) p.end = true;
    plat::SetScale(1.0f, 1.0f);
    plat::SetColor(255, 255, 255);
    int32_t y = 0;
    const int32_t page = Prologue_Page_At(e, &y);
    // The page is drawn after the letterbox, so it sits on the bottom bar.
    if (page >= 0) plat::DrawImage(p.text, 0, float(y), page);
    if (e > PROLOGUE_END_MS) p.end = true;
    Sys.Xflip();
}

}  // namespace

int32_t Prologue_Page_At(int32_t elapsed, int32_t* y) {
    static constexpr int32_t kMarks[PAGE_COUNT] = {0,      MARK_1, MARK_2, MARK_3,
                                                   MARK_4, MARK_5, MARK_6, PROLOGUE_PROMPT_MS};
    *y = 560;
    // Pages 0 to 6 each span the window between two consecutive marks; for example, 13000 ms lies
    // between 12000 and 18000 and gives page 2.
    for (int32_t page = 0; page < PAGE_COUNT - 1; ++page)
        if (Between_Marks(elapsed, kMarks[page], kMarks[page + 1])) return page;
    // From the prompt time on, the last page sits 15 pixels lower: for example, 50000 ms gives
    // page 7 at y 575.
    if (elapsed > PROLOGUE_PROMPT_MS) {
        *y = 575;
        return PAGE_COUNT - 1;
    }
    return -1;
}

int32_t Prologue() {
    // Input left over from earlier screens is flushed so that it does not skip the card.
    FlushAll();
    TPrologue p;
    Load_Assets(p);
    Opening_Card(p);
    // The music starts only after the card, even when ESC ended the card.
    p.music_channel = plat::AllocChannel();
    plat::CueSound(p.music, p.music_channel);
    p.music_channel->Resume();
    // The scene clock starts here, so the card's time is not counted in the marks.
    const int32_t scene_start = plat::MilliSecs();
    do {
        Scene_Pass(p, scene_start);
    } while (!p.end);
    for (int i = 0; i < 2; ++i) {
        plat::Cls();
        plat::Flip(true);
    }
    if (p.music_channel->Playing()) p.music_channel->Stop();
    // The key or button that ended the scene must not act in the first frame of play.
    FlushAll();
    return 0;
}
