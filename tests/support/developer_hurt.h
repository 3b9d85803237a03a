// Developer mode in a scripted run, and its F4 hurting the hero a point at a time.
#pragma once

#include <cstdint>
#include <string>

// Backspace with Page Down held over frames `frame` to `frame` + 2 switch developer mode.
inline std::string Developer_Mode_Keys(int64_t frame) {
    const std::string down = std::to_string(frame), up = std::to_string(frame + 2);
    return down + " keydown 8\n" + down + " keydown 34\n" + up + " keyup 34\n" + up + " keyup 8\n";
}

// Frames a point of developer damage takes in Developer_Hurt.
inline constexpr int64_t DEVELOPER_HURT_FRAMES = 6;

// F4 from frame `frame` on, `points` times a point of damage. F4 first opens the playing tip,
// whose flush lets the key up; the developer's F4, tested after the tip, sees the key only when
// it was pressed again while the box was open and is held as the box closes by its Exit button
// (typed "e"). Still held, F4 opens the next tip on the next frame. After the last point F4 is
// let go and Escape closes that last tip, which hurts no more; all is done by frame `frame` + 4 +
// DEVELOPER_HURT_FRAMES * `points`.
inline std::string Developer_Hurt(int64_t frame, int32_t points) {
    std::string script = std::to_string(frame) + " keydown 115\n";
    int64_t f = frame + 2;
    for (int32_t i = 0; i < points; ++i, f += DEVELOPER_HURT_FRAMES) {
        script += std::to_string(f) + " keyup 115\n";
        script += std::to_string(f + 1) + " keydown 115\n";
        script += std::to_string(f + 2) + " type e\n";
    }
    return script + std::to_string(f) + " keyup 115\n" + std::to_string(f) + " keydown 27\n" + std::to_string(f + 1) +
           " keyup 27\n";
}
