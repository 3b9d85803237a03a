/*
 * Drives the swirl of sparks. StartBlobs appends 700 randomly placed sparks to the shared
 * SparkList and plays the swirl sound. Each DrawAll call moves every spark one step toward the
 * centre point and draws it. A spark that arrives or leaves the screen removes itself inside its
 * own Draw and appends a replacement, which keeps the count. EndBlobs or Reset_Swirl_Sparks
 * empties the list.
 */
#include "render/swirl_sparks.h"

#include <cmath>
#include <numbers>

#include "core/program_state.h"
#include "core/random.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "render/startup_assets.h"

// Shared by every spark; Draw removes its own spark from this list while DrawAll is walking it.
TList<TSparkElement> TSparkElement::SparkList;
std::shared_ptr<plat::Sound> VGsound;

namespace {

constexpr double DEGREES_PER_RADIAN = 180.0 / std::numbers::pi;
// A new spark's size, and how fast it shrinks to its own.
constexpr float START_SIZE = 9;
// From 9 down to a settling size of 4, this takes about 72 steps (5 / 0.07 ≈ 71.4).
constexpr float SHRINK = 0.07f;
// Drawn scale is (startsize + sin(pulse)) / 15; for example, size 9 at phase 270 gives 8 / 15 ≈
// 0.53.
constexpr float SCALE_DIVISOR = 15;
// A spark this close to the centre point on both axes has arrived.
constexpr float ARRIVED = 5;
// A spark beyond these edges has left the screen.
constexpr float LEFT_EDGE = -10, TOP_EDGE = -10, RIGHT_EDGE = 1024, BOTTOM_EDGE = 768;
// Pulse phase limits and step.
constexpr float PULSE_LOW = 180, PULSE_HIGH = 360, PULSE_STEP = 5;

// A new spark placed at (x, y), with the replacement's size, speed and phase drawn after it.
void Replace(float x, float y) {
    const float size = float(Rnd(2.5, 6));
    const float speed = float(Rnd(3.5, 6));
    const float pulse = float(Rnd(180, 360));
    // Create resets startsize to 9, so every replacement starts large and shrinks again.
    TSparkElement::New()->Create(x, y, size, speed, pulse);
}

}  // namespace

std::shared_ptr<TSparkElement> TSparkElement::New() {
    auto spark = std::make_shared<TSparkElement>();
    SparkList.AddLast(spark);
    return spark;
}

TSparkElement& TSparkElement::Create(float x, float y, float size, float speed, float pulse) {
    xpos = x;
    ypos = y;
    osize = size;
    ospeed = speed;
    pulse_angle = pulse;
    startsize = START_SIZE;
    return *this;
}

float AngleFromPoints(float x1, float y1, float x2, float y2) {
    // atan2 points from (x1, y1) to (x2, y2), and adding 180 turns it back; a spark at (612, 378)
    // gets 0 + 180 = 180, heading left to the centre.
    return float(std::atan2(double(y2 - y1), double(x2 - x1)) * DEGREES_PER_RADIAN + 180.0);
}

int32_t TSparkElement::Draw(int32_t, int32_t, int32_t) {
    const float a = AngleFromPoints(SWIRL_CENTRE_X, SWIRL_CENTRE_Y, xpos, ypos);
    if (startsize > osize) startsize -= SHRINK;
    // The sine of a phase between 180 and 360 degrees is at most 0, so the pulse can only shrink
    // the size, by up to 1.
    const float s = float((double(startsize) + std::sin(double(pulse_angle) / DEGREES_PER_RADIAN)) / SCALE_DIVISOR);
    xpos = float(double(xpos) + std::cos(double(a) / DEGREES_PER_RADIAN) * double(ospeed));
    ypos = float(double(ypos) + std::sin(double(a) / DEGREES_PER_RADIAN) * double(ospeed));
    // Removing the spark being drawn is safe: the walk has stepped past it.
    const auto self = shared_from_this();
    if (xpos > SWIRL_CENTRE_X - ARRIVED && xpos < SWIRL_CENTRE_X + ARRIVED && ypos > SWIRL_CENTRE_Y - ARRIVED &&
        ypos < SWIRL_CENTRE_Y + ARRIVED) {
        SparkList.Remove(self);
        const float x = float(Rand(0, 1034));
        const float y = float(Rand(0, 778));
        Replace(x, y);
    }
    if (xpos < LEFT_EDGE || xpos > RIGHT_EDGE || ypos < TOP_EDGE || ypos > BOTTOM_EDGE) {
        SparkList.Remove(self);
        const float x = float(Rand(-9, 1034));
        const float y = float(Rnd(-10, 778));
        Replace(x, y);
    }
    plat::SetRotation(a);
    plat::SetScale(s, s);
    plat::DrawImage(Swirl, xpos, ypos, 0);
    // The flip is tested before the step, so the phase can overshoot by one step, running between
    // about 175 and 365.
    if (pulse_angle >= PULSE_HIGH || pulse_angle <= PULSE_LOW) pdir = 1 - pdir;
    pulse_angle += pdir == 1 ? PULSE_STEP : -PULSE_STEP;
    return 0;
}

int32_t TSparkElement::DrawAll(float x, float y, int32_t mode) {
    plat::SetBlend(plat::LIGHTBLEND);
    for (const auto& spark : SparkList) spark->Draw(int32_t(x), int32_t(y), mode);
    // Restores rotation, scale and blending so that later drawing is not turned or lit.
    plat::SetRotation(0);
    plat::SetScale(1, 1);
    plat::SetBlend(plat::ALPHABLEND);
    return 0;
}

int32_t StartBlobs() {
    for (int32_t i = 0; i < SWIRL_SPARKS; ++i) {
        auto spark = TSparkElement::New();
        const float x = float(Rnd(-9, 1034));
        const float y = float(Rnd(-10, 778));
        const float size = float(Rnd(2, 6.5));
        const float speed = float(Rnd(2.5, 7));
        const float pulse = float(Rnd(180, 360));
        spark->Create(x, y, size, speed, pulse);
    }
    // Loaded afresh on every start, replacing the previous sound.
    VGsound = plat::LoadSound(SNDpath + "2_vglass.wav", false);
    if (VGsound) plat::PlaySound(VGsound);
    return 0;
}

int32_t EndBlobs() {
    TSparkElement::SparkList.Clear();
    return 0;
}

void Reset_Swirl_Sparks() {
    TSparkElement::SparkList.Clear();
    VGsound.reset();
}
