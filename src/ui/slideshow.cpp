#include "ui/slideshow.h"

#include <cstdio>

#include "core/program_state.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/timers.h"

namespace {

constexpr float SLIDE_MUSIC_FADE_STEP = 0.01f;

}  // namespace

std::shared_ptr<plat::Image> Slide_Picture(const std::string& file, const char* show, bool centred, int32_t w,
                                           int32_t h, int32_t cells) {
    const std::string path = GFXpath + file;
    std::shared_ptr<plat::Image> image;
    if (plat::FileType(path) == plat::FILETYPE_FILE)
        image = cells == 0 ? plat::LoadImage(path) : plat::LoadAnimImage(path, w, h, 0, cells);
    if (!image) std::fprintf(stderr, "The %s's picture %s is missing; it is not drawn.\n", show, path.c_str());
    if (image && centred) plat::MidHandleImage(image);
    // A show loads all its pictures before its first and draws a few at a time: decoded here so
    // that a damaged one is told now, held as the renderer's copy only from its first draw.
    plat::LeavePixelsUntilDrawn(image);
    return image;
}

int32_t Fade_Slide_Music(const std::shared_ptr<plat::Channel>& channel, float from, int32_t pause_ms) {
    for (float volume = from; !(volume < 0.0f); volume -= SLIDE_MUSIC_FADE_STEP) {
        if (channel) channel->SetVolume(volume);
        plat::Delay(pause_ms);
    }
    return 0;
}
