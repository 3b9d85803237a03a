// The title screen's fire and smoke: one spark or puff a particle, drifting up from the crater,
// fading in, then out, and dropped once it has faded.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {
class Image;
}

// Particle kinds; any kind but fire behaves as smoke.
inline constexpr int32_t VOLCANO_FIRE = 1;
inline constexpr int32_t VOLCANO_SMOKE = 2;
// A particle whose alpha falls below this after a step is dropped.
inline constexpr float VOLCANO_GONE_ALPHA = 0.01f;

// One particle. Every field starts at 0; the title screen's spawn sets the kind, place, speeds and
// a scale of 1.
class volcano {
public:
    int32_t t = 0;   // kind: 1 fire, else smoke
    float x = 0.0f;  // centre on the screen
    float y = 0.0f;
    float r = 0.0f;   // rotation in degrees
    float xs = 0.0f;  // added to x each step
    float ys = 0.0f;  // taken from y each step (it rises)
    float rs = 0.0f;  // added to r each step
    float a = 0.0f;   // alpha
    float s = 0.0f;   // scale of smoke
    int32_t f = 0;    // 0 fading in, 1 fading out

    // One step: moves and turns; fire fades in by 0.1 and out by 0.004, smoke by 0.01 and 0.0008
    // and grows by 0.001; the fade turns once the alpha is no longer below 1. Returns 0.
    int32_t Update();
};

// The pictures a particle pass draws with; both null draws nothing (the pre-fill).
struct TVolcanoPictures {
    std::shared_ptr<plat::Image> fire;   // centred handle, drawn lit at scale 1
    std::shared_ptr<plat::Image> smoke;  // centred handle, alpha blended at scale s
};

// Every particle of the list, oldest first: drawn (rotation r, alpha a; the colour is left as it
// is), stepped, and dropped when its alpha is then below VOLCANO_GONE_ALPHA. The order of the rest
// is kept. Leaves blend, rotation, scale and alpha as the last particle set them.
void Volcano_Pass(std::vector<volcano>& list, const TVolcanoPictures& pictures);
