// The loading bar shown while a zone or the music loads.
#pragma once

#include <cstdint>

// Draws the loading bar one step further and presents the frame. Returns 0.
int32_t WaitBar();
