// The swirl of sparks of the viewing glass and the ending's slides: 700 glowing sparks scattered
// over the screen stream toward one point near its middle, each turned along its path and
// pulsing in size; a spark that reaches the point or leaves the screen is replaced at once by a
// new one at a random place, so the stream never thins. Every call of DrawAll is one step.
#pragma once

#include <cstdint>
#include <memory>

#include "core/tlist.h"

namespace plat {
class Sound;
}

class TSparkElement : public std::enable_shared_from_this<TSparkElement> {
public:
    float xpos = 0;  // screen position of the spark's centre
    float ypos = 0;
    float osize = 0;        // the size it settles at; drawn at size / 15
    float ospeed = 0;       // pixels per step toward the centre point
    float angle = 0;        // stays 0: the heading is worked out afresh every step
    float pulse_angle = 0;  // phase of the size pulse in degrees, between 180 and 360
    int32_t pdir = 0;       // 1 while pulse_angle grows, 0 while it falls
    float startsize = 0;    // the current size: 9 when placed, falling toward osize

    static TList<TSparkElement> SparkList;

    // A spark with every field 0, appended to SparkList.
    static std::shared_ptr<TSparkElement> New();
    // Places the spark: position, settling size, speed and pulse phase; size 9. Returns it.
    TSparkElement& Create(float x, float y, float size, float speed, float pulse);
    // Moves, replaces when due, and draws this spark; the arguments have no effect (every spark
    // heads for the centre point). Returns 0.
    int32_t Draw(int32_t x, int32_t y, int32_t mode);
    // One step of the whole swirl, with light blending, over whatever the frame holds; the
    // colour and alpha in force are used. Returns 0.
    static int32_t DrawAll(float x, float y, int32_t mode);
};

// The point every spark heads for, the middle of the ending's slides.
inline constexpr float SWIRL_CENTRE_X = 512;
inline constexpr float SWIRL_CENTRE_Y = 378;
inline constexpr int32_t SWIRL_SPARKS = 700;

// The sound of the swirl ("2_vglass.wav"), kept from its start until the next.
extern std::shared_ptr<plat::Sound> VGsound;

// Starts the swirl: 700 more sparks (sparks already there stay) and its sound once, at full
// volume whatever the sound option. Returns 0. A sound file that cannot be read leaves the swirl
// silent.
int32_t StartBlobs();
// Empties SparkList; the sound plays on. Returns 0.
int32_t EndBlobs();
// The heading in degrees, in (0, 360], from (x2, y2) toward (x1, y1) on the screen (y down):
// 0 points right, 90 down.
float AngleFromPoints(float x1, float y1, float x2, float y2);

// No sparks and no sound kept.
void Reset_Swirl_Sparks();
