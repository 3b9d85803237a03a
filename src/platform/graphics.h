// The 2D drawing layer in one include: the window or headless frame (window.h), images and the
// overlap test (image.h), and the drawing state and calls (draw.h).
#pragma once

#include "platform/draw.h"
#include "platform/image.h"
#include "platform/window.h"
