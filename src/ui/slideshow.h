// What the game's slideshows share (the intro, the final score screen, the end sequence and the
// epilogue): their pictures, loaded when a show starts and left out when missing, the fade of
// their music, and the test of their timelines (the prologue's too).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class Image;
class Channel;
}  // namespace plat

// The picture `file` of the graphics folder, cut into `cells` cells of w x h when `cells` is
// above 0, with its handle at its centre when `centred`. A picture that is missing or cannot be
// read is told on standard error, naming `show`, and gives null, which draws nothing. On a
// renderer that draws from textures the picture's pixels wait for its first draw.
std::shared_ptr<plat::Image> Slide_Picture(const std::string& file, const char* show, bool centred = false,
                                           int32_t w = 0, int32_t h = 0, int32_t cells = 0);

// Lowers the channel's volume from `from` by 0.01 every `pause_ms` ms while it is not below 0,
// drawing nothing and reading no input, whether or not a sound still plays on it (a null channel
// only waits). Returns 0.
int32_t Fade_Slide_Music(const std::shared_ptr<plat::Channel>& channel, float from, int32_t pause_ms);

// True while `t` lies between the marks `from` and `to` of a show's timeline, both bounds strict:
// a pass exactly on a mark draws neither side of it.
inline bool Between_Marks(int32_t t, int32_t from, int32_t to) {
    return from < t && t < to;
}
