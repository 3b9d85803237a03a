#include "script/epilogue.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/system.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "script/script_hooks.h"
#include "script/story_events.h"
#include "ui/pointer.h"
#include "ui/slideshow.h"
#include "world/effects.h"
#include "world/screen_effects.h"
#include "world/smoke_puffs.h"

namespace {

constexpr float EPILOGUE_FADE_STEP = 0.01f;
// The sky pans once the fifth caption's stage begins, easing in to this speed and out at the top.
constexpr int32_t SKY_PAN_PHASE = 4;
constexpr float SKY_TOP_SPEED = 0.25f;
constexpr float SKY_SPEED_STEP = 0.005f;
constexpr float SKY_DROP = 732.1f;
constexpr float STAR_SPIN_STEP = 0.01f;
constexpr int32_t STARFIELD_PHASE = 5;
// New cloud puffs come in the first three stages; the pre-roll fills the sky before the first.
constexpr int32_t LAST_CLOUDY_PHASE = 2;
constexpr int32_t CLOUD_PREROLL = 10000;
constexpr int32_t SMOKE_BY_CLOCK = 1;
constexpr int32_t SMOKE_BY_CHANCE = 2;
constexpr int32_t SMOKE_NONE = 0;
constexpr float CLOUD_ALPHA = 0.7f;
constexpr float EPILOGUE_CREDITS_STEP = 0.33333334f;
constexpr float EPILOGUE_CREDITS_X = 256.0f;
constexpr float EPILOGUE_CREDITS_GAP = 554.1f;
constexpr float MUSIC_MIX_STEP = 0.01f;
// The dark bands above and below the picture area; the caption in the upper, the prompt in the
// lower.
constexpr float BAND_W = 1024.0f, BAND_H = 150.0f;
constexpr float LOWER_BAND_Y = 618.0f;
constexpr float PROMPT_Y = 680.0f;
constexpr int32_t BURST_X = 512, BURST_Y = 690;
// The star field's centre; the two pictures' centre lines and bottom edges.
constexpr float STARS_X = 512.0f, STARS_Y = 378.0f;
constexpr int32_t PICTURE_A_X = 512, PICTURE_A_BOTTOM = 660;
constexpr int32_t PICTURE_B_X = 490, PICTURE_B_BOTTOM = 618;
// The caption strip's cells and the credits' two cells.
constexpr int32_t CAPTION_W = 1024, CAPTION_H = 150;
constexpr int32_t EPILOGUE_CREDITS_W = 512, EPILOGUE_CREDITS_H = 554;

struct TEpilogueAssets {
    std::shared_ptr<plat::Image> sky, picture_a, picture_b, captions, cloud, prompt, stars, credits;
    std::shared_ptr<plat::Sound> ending, harp;
    std::shared_ptr<plat::Channel> ending_channel, credits_channel;
};

TEpilogueAssets Load_Assets() {
    TEpilogueAssets a;
    const char* show = "epilogue";
    a.sky = Slide_Picture("epi_1.png", show);
    a.picture_a = Slide_Picture("epi_2.png", show);
    a.picture_b = Slide_Picture("epi_3.png", show);
    const char* captions =
        Sys.Quest[QUEST_FINAL_SIDE] == FINAL_SIDE_ERUBOR ? "end_text_erubor.png" : "end_text_malkur.png";
    a.captions = Slide_Picture(captions, show, false, CAPTION_W, CAPTION_H, EPILOGUE_CAPTIONS);
    a.cloud = Slide_Picture("cloud_a.png", show, true);
    a.prompt = Slide_Picture("pak.png", show);
    a.stars = Slide_Picture("end_starfield.png", show, true);
    a.credits = Slide_Picture("title_credits.png", show, false, EPILOGUE_CREDITS_W, EPILOGUE_CREDITS_H, 2);
    a.ending = plat::LoadSound(MUSpath + "orvelian_ending.ogg", false);
    a.harp = plat::LoadSound(MUSpath + "orvelian_harp.ogg", false);
    a.ending_channel = plat::AllocChannel();
    a.credits_channel = plat::AllocChannel();
    plat::CueSound(a.ending, a.ending_channel);
    plat::CueSound(a.harp, a.credits_channel);
    a.ending_channel->Resume();
    return a;
}

bool Rising(const TEpilogue& e) {
    return e.target_alpha == 1.0f;
}

// The picture of the phase: the first two stages show one picture, the next two the other, the
// order by the side; from the star field's stage on, the star field.
void Draw_Picture(const TEpilogueAssets& a, const TEpilogue& e) {
    plat::SetColor(255, 255, 255);
    if (e.phase >= STARFIELD_PHASE) {
        plat::SetAlpha(e.phase == STARFIELD_PHASE && Rising(e) ? e.stage_alpha : 1.0f);
        plat::SetRotation(e.spin);
        plat::DrawImage(a.stars, STARS_X, STARS_Y);
        plat::SetRotation(0.0f);
        return;
    }
    if (e.phase >= SKY_PAN_PHASE) return;
    const bool first_side = Sys.Quest[QUEST_FINAL_SIDE] == FINAL_SIDE_ERUBOR;
    const bool early = e.phase < 2;
    const bool show_a = early == first_side;
    // The first stage of a picture fades it in, the second fades it out.
    const bool entering = e.phase % 2 == 0;
    plat::SetAlpha(entering == Rising(e) ? e.stage_alpha : 1.0f);
    const auto& image = show_a ? a.picture_a : a.picture_b;
    if (!image) return;
    const int32_t w = plat::ImageWidth(image), h = plat::ImageHeight(image);
    if (show_a)
        plat::DrawImage(image, float(PICTURE_A_X - w / 2), float(PICTURE_A_BOTTOM - h));
    else
        plat::DrawImage(image, float(PICTURE_B_X - w / 2), float(PICTURE_B_BOTTOM - h));
}

void Draw_Credits(TEpilogueAssets& a, TEpilogue& e) {
    e.credits_y -= EPILOGUE_CREDITS_STEP;
    plat::SetRotation(0.0f);
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetAlpha(e.target_alpha != 0.0f ? 1.0f : e.stage_alpha);
    plat::DrawImage(a.credits, EPILOGUE_CREDITS_X, e.credits_y, 0);
    plat::DrawImage(a.credits, EPILOGUE_CREDITS_X, e.credits_y + EPILOGUE_CREDITS_GAP, 1);
    if (e.music_mix == 0.0f) {
        a.credits_channel->SetVolume(0.0f);
        a.credits_channel->Resume();
    }
    if (e.music_mix < 1.0f) {
        a.ending_channel->SetVolume(1.0f - e.music_mix);
        a.credits_channel->SetVolume(e.music_mix);
        e.music_mix += MUSIC_MIX_STEP;
    }
}

void Draw_Clouds(const TEpilogueAssets& a, const TEpilogue& e) {
    plat::SetColor(200, 120, 100);
    for (const auto& puff : smoke_list) {
        if (!puff) continue;
        plat::SetScale(0.65f, 1.0f);
        plat::SetRotation(puff->rotate);
        float alpha = CLOUD_ALPHA;
        if (e.phase == STARFIELD_PHASE && Rising(e)) alpha = std::min(CLOUD_ALPHA, 1.0f - e.stage_alpha);
        plat::SetAlpha(alpha);
        plat::DrawImage(a.cloud, puff->ex, puff->ey + SKY_DROP + e.sky_y);
        plat::SetScale(1.0f, 1.0f);
        plat::SetRotation(0.0f);
        plat::SetAlpha(1.0f);
    }
}

void Draw_Frame(TEpilogueAssets& a, TEpilogue& e) {
    plat::Cls();
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0f);
    plat::DrawImage(a.sky, 0.0f, e.sky_y);
    Draw_Picture(a, e);
    if (e.phase >= EPILOGUE_CREDITS) Draw_Credits(a, e);
    if (e.phase < EPILOGUE_CAPTIONS) Draw_Clouds(a, e);
    plat::SetColor(1, 1, 1);
    plat::SetAlpha(1.0f);
    plat::DrawRect(0.0f, 0.0f, BAND_W, BAND_H);
    plat::DrawRect(0.0f, LOWER_BAND_Y, BAND_W, BAND_H);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(e.stage_alpha);
    if (e.phase < EPILOGUE_CAPTIONS) plat::DrawImage(a.captions, 0.0f, 0.0f, e.phase);
    plat::SetAlpha(e.target_alpha != 0.0f ? 1.0f : e.stage_alpha);
    plat::DrawImage(a.prompt, 0.0f, PROMPT_Y);
    if (e.phase != e.burst_phase && e.phase < EPILOGUE_END) {
        TScreenFX::Create(SCREEN_FX_CHOICE_BURST, BURST_X, BURST_Y, 0);
        e.burst_phase = e.phase;
    }
}

}  // namespace

void Epilogue_After_Frame(TEpilogue& e, int32_t typed) {
    if (e.phase >= SKY_PAN_PHASE) {
        if (e.sky_y < 0.0f && e.sky_speed < SKY_TOP_SPEED) e.sky_speed += SKY_SPEED_STEP;
        if (e.sky_y >= 0.0f && e.sky_speed > 0.0f) e.sky_speed -= SKY_SPEED_STEP;
    }
    e.sky_y += e.sky_speed;
    e.key = typed;
    if (typed != 0 && typed != plat::KEY_ESCAPE) e.target_alpha = 0.0f;
    if (e.phase == EPILOGUE_END) e.key = plat::KEY_ESCAPE;
    if (e.stage_alpha > e.target_alpha) {
        e.stage_alpha -= EPILOGUE_FADE_STEP;
        if (e.stage_alpha <= 0.0f) {
            ++e.phase;
            e.target_alpha = 1.0f;
        }
    }
    if (e.stage_alpha < e.target_alpha) e.stage_alpha += EPILOGUE_FADE_STEP;
    e.spin += STAR_SPIN_STEP;
}

int32_t Scene_Epilogue(int32_t) {
    if (Script_Hooks().stop_sound) Script_Hooks().stop_sound();
    Sys.KillSound = 1;
    if (Pointer) Pointer->Style = 0;
    TEpilogueAssets a = Load_Assets();
    for (int32_t k = 0; k < CLOUD_PREROLL; ++k) TSmoke::Update(SMOKE_BY_CHANCE);
    TEpilogue e;
    plat::SetBlend(plat::ALPHABLEND);
    // Each stage waits for a fresh press: a key held as the scene begins, or held on after its
    // press has stepped a stage, steps nothing by its auto-repeat, while characters typed ahead
    // still step.
    plat::FlushKeyLatches();
    do {
        Draw_Frame(a, e);
        Sys.Xflip();
        TSmoke::Update(e.phase <= LAST_CLOUDY_PHASE ? SMOKE_BY_CLOCK : SMOKE_NONE);
        Epilogue_After_Frame(e, plat::TakePressedChar());
    } while (e.key != plat::KEY_ESCAPE);
    if (a.ending_channel->Playing()) a.ending_channel->Stop();
    if (a.credits_channel->Playing()) a.credits_channel->Stop();
    Sys.KillSound = 0;
    return 0;
}
