// The virtual clock for one test or fixture: switched on when made, back to the real clock (the
// program's start) when it goes, so no test after it finds time standing still.
#pragma once

#include <cstdint>

#include "platform/timers.h"

class VirtualClock {
public:
    explicit VirtualClock(int64_t start_ms = 0) { plat::UseVirtualClock(start_ms); }
    ~VirtualClock() { plat::UseRealClock(); }
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
};
