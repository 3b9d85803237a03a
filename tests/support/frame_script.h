// Scripted input for tests that present frames: each command at a frame counted from the next
// frame presented, shots and dumps written to `dir`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/scripted_run.h"
#include "platform/timers.h"

using TFrameScript = std::vector<std::pair<int, std::string>>;

inline void Run_Frame_Script(const TFrameScript& lines, const std::string& dir = ".") {
    std::ostringstream text;
    // Starting a script restarts the frame count (and the virtual clock): frame 1 is the next
    // frame presented, whatever was presented before.
    for (const auto& [frame, command] : lines) text << frame << " " << command << "\n";
    std::string error;
    ASSERT_TRUE(plat::StartScriptText(text.str(), dir, error)) << error;
}
