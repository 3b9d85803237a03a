// The "Null" audio driver for one test, its channels timed by `clock` (real time when none): the
// driver is shut down and the audio clock cleared when the test is done, so the next test finds
// audio as the program started it.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/audio.h"

class NullAudio {
public:
    explicit NullAudio(std::function<int64_t()> clock = nullptr) {
        plat::SetAudioClock(std::move(clock));
        plat::SetAudioDriver("Null");
    }
    ~NullAudio() {
        plat::ShutdownAudio();
        plat::SetAudioClock(nullptr);
    }
    NullAudio(const NullAudio&) = delete;
    NullAudio& operator=(const NullAudio&) = delete;
};
