// Story event 20, the end sequence: fourteen slides shown one at a time over the prologue's
// music, the hero's portrait set into the fourth and the sixth, and after the seventh the swirl of
// sparks behind the rest. A typed key or a left click steps on; the music fades when the last
// slide is dismissed.
#include <array>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/swirl_sparks.h"
#include "script/conversation_window.h"
#include "script/script_hooks.h"
#include "script/story_events.h"
#include "ui/pointer.h"
#include "ui/slideshow.h"

namespace {

constexpr int32_t END_SLIDES = 14;
// The slide after which the sparks swirl behind the rest.
constexpr int32_t SWIRL_AFTER_SLIDE = 7;
constexpr int32_t END_SLIDE_CENTRE_X = 512;
constexpr int32_t END_SLIDE_CENTRE_Y = 378;
// The slides that show the hero's portrait, and where.
constexpr int32_t PORTRAIT_SLIDE_A = 4;
constexpr int32_t PORTRAIT_SLIDE_B = 6;
constexpr float END_PORTRAIT_X = 262.0f;
constexpr float END_PORTRAIT_Y = 219.0f;
constexpr float END_MUSIC_VOLUME = 0.7f;
constexpr int32_t END_MUSIC_FADE_MS = 15;
constexpr const char* END_MUSIC = "quendrith_into_the_breach_bs.ogg";

void Draw_Slide(const std::shared_ptr<plat::Image>& slide, const std::shared_ptr<plat::Image>& portrait,
                int32_t number) {
    plat::Cls();
    if (!TSparkElement::SparkList.IsEmpty())
        TSparkElement::DrawAll(float(Pointer ? Pointer->X : 0), float(Pointer ? Pointer->Y : 0), 0);
    // Slides and portrait untinted, opaque, unscaled, whatever the state the scene began with.
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0f);
    plat::SetScale(1.0f, 1.0f);
    plat::SetRotation(0.0f);
    if (slide)
        plat::DrawImage(slide, float(END_SLIDE_CENTRE_X - plat::ImageWidth(slide) / 2),
                        float(END_SLIDE_CENTRE_Y - plat::ImageHeight(slide) / 2));
    if (number == PORTRAIT_SLIDE_A || number == PORTRAIT_SLIDE_B)
        plat::DrawImage(portrait, END_PORTRAIT_X, END_PORTRAIT_Y);
}

}  // namespace

int32_t Scene_End_Sequence(int32_t) {
    Sys.ScreenFade = 1.0f;
    const std::shared_ptr<plat::Image> portrait = Player_Portrait_Image();
    if (Script_Hooks().stop_sound) Script_Hooks().stop_sound();
    const std::shared_ptr<plat::Sound> music = plat::LoadSound(MUSpath + END_MUSIC, false);
    const std::shared_ptr<plat::Channel> channel = plat::AllocChannel();
    plat::CueSound(music, channel);
    channel->SetVolume(END_MUSIC_VOLUME);
    channel->Resume();
    std::array<std::shared_ptr<plat::Image>, END_SLIDES + 1> slides;
    for (int32_t i = 1; i <= END_SLIDES; ++i)
        slides[size_t(i)] = Slide_Picture("end_sequence" + std::to_string(i) + ".png", "end sequence");
    // The click that started the scene is no step: only a press from here on counts. A key held
    // as the scene begins (Space held through the last blow) steps nothing by its auto-repeat,
    // while characters typed ahead of the scene still step.
    plat::MouseHit(1);
    plat::FlushKeyLatches();

    for (int32_t i = 1; i <= END_SLIDES; ++i) {
        bool advanced = false;
        while (!advanced) {
            Draw_Slide(slides[size_t(i)], portrait, i);
            plat::Flip(true);
            // Read both, so that a click does not wait over into the next slide. A key held on
            // after its press has stepped its slide steps no more.
            const bool typed = plat::TakePressedChar() != 0;
            advanced = plat::MouseHit(1) > 0 || typed;
        }
        // A slide passed is not shown again: it need not be held through the rest.
        slides[size_t(i)].reset();
        if (i == SWIRL_AFTER_SLIDE) {
            SFX("bigport");
            SFX("sfx_energize");
            StartBlobs();
        }
    }

    Fade_Slide_Music(channel, END_MUSIC_VOLUME, END_MUSIC_FADE_MS);
    channel->Stop();
    ViewingGlassFX = 0;
    EndBlobs();
    Sys.ScreenFade = 1.0f;
    return 0;
}
