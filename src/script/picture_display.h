// A picture of the graphics folder shown over the game screen until the player dismisses it: the
// "display" command, and any scene that shows a picture the same way.
#pragma once

#include <cstdint>
#include <string>

// The picture fades in by this much per frame, from fully transparent.
inline constexpr float PICTURE_FADE_STEP = 0.1f;
// The colour of the line that says a picture could not be found.
inline constexpr int32_t PICTURE_MISSING_COLOUR = 1;

// Where a picture of w x h pixels stands on the screen: a picture of exactly the world view's
// size covers the world view from the corner; any other is centred on the screen (the odd pixel
// right of and below the centre lines).
void Picture_Place(int32_t w, int32_t h, int32_t& x, int32_t& y);

// Shows GFXpath + name, drawn over a fresh game frame each frame and fading in over the first ten,
// until a typed character or a fresh press of the first or second button; then the input is
// flushed. The name may name a picture in a subfolder of the graphics folder ("scenes/map.png"),
// never one outside it. Returns false, with "Asked to display, graphic not found: " and the path
// in the log and nothing shown, when no picture loads from there.
bool Display_Picture(const std::string& name);
