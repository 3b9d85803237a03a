// Projectiles: arrows, bolts, thrown weapons and spell missiles in flight. A projectile is purely
// visual and a timer for its shooter's hit: it flies a straight integer line in the view pixels of
// its launch, carries no damage and tests no obstacle. The world pass moves it (render/), and on
// arrival tells the shooter by setting its ActionStage to 10.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"

class TEntity;

// The shooter's action stages around a flight: waiting for the projectile, and told of its
// arrival (also at once when a launch is refused).
inline constexpr int32_t STAGE_PROJECTILE_FLYING = 9;
inline constexpr int32_t STAGE_PROJECTILE_ARRIVED = 10;

// The launch point's accepted rectangle for the target point, in view pixels.
inline constexpr int32_t PROJECTILE_TARGET_MIN_X = -32;
inline constexpr int32_t PROJECTILE_TARGET_MAX_X = 736;
inline constexpr int32_t PROJECTILE_TARGET_MIN_Y = -16;
inline constexpr int32_t PROJECTILE_TARGET_MAX_Y = 768;
// A projectile is drawn this far above its ground point.
inline constexpr int32_t PROJECTILE_HEIGHT = 32;

class TLinePlot {
public:
    int32_t Glow = 0;                     // 0: no light; else the TTile.Light bit it lights, and drawn white, additive
    int32_t CurrentTile = 0;              // tile under the ground point as last tracked; carries flag bit 9
    int32_t Speed = 0;                    // line steps per projectile step
    int32_t Steep = 0;                    // 1: x, y, EndX, the deltas and steps hold screen y and x swapped
    int32_t DeltaX = 0;                   // major-axis length
    int32_t DeltaY = 0;                   // minor-axis length
    int32_t error = 0;                    // running error of the line
    int32_t DeltaError = 0;               // added to error per line step (DeltaY)
    int32_t x = 0;                        // major-axis coordinate of the ground point
    int32_t y = 0;                        // minor-axis coordinate of the ground point
    int32_t XStep = 0;                    // +1 or -1 along the major axis
    int32_t YStep = 0;                    // +1 or -1 along the minor axis
    int32_t EndX = 0;                     // the flight ends at the line step on which x reaches it
    std::shared_ptr<TEntity> OriginEnt;   // the shooter, told of the arrival; may be null
    float Angle = 0;                      // drawing rotation, degrees clockwise, 0 straight up the screen
    std::shared_ptr<plat::Image> GFXObj;  // the kind's own picture, handle at its centre; may be null
    int32_t Rotation = 0;                 // degrees added to Angle per projectile step

    // Bookkeeping of our own. The tile whose Light bit Glow this projectile set itself (-1 none):
    // a bit the tile had of its own is left to it when the projectile moves on.
    int32_t Lit_Tile = -1;
    // Whether the world pass stepped the projectile in the frame being drawn; one left unstepped
    // is stepped once, undrawn, after the pass, so no flight waits on the view.
    bool Stepped_This_Frame = false;

    // Launches one projectile from tile `from` to tile `to` for `origin` (may be null); the kind
    // names the picture, speed, light, spin and launch sound, and the shooter's NPC_ProjectileType
    // 1 to 17 overrides it. Equal tiles or a target point outside -32..736 x -16..768 launch
    // nothing and set the shooter's ActionStage to 10 at once. Returns 0.
    static int32_t Create(int32_t from, int32_t to, const std::string& kind, const std::shared_ptr<TEntity>& origin);
};

// One row of the kind table.
struct TProjectileKind {
    const char* name;
    const char* image;  // in the graphics folder
    int32_t speed;
    int32_t glow;
    int32_t rotation;
    const char* sound;  // launch sound, or empty
};

// The picture of a projectile kind, loaded from the graphics folder at its first launch and kept
// for the run, so that a launch neither reads the file again nor makes a new texture (nor does an
// arrival destroy one while the frame still draws with it). Null when the file does not load (the
// load is tried again at the next launch).
std::shared_ptr<plat::Image> Projectile_Picture(const std::string& file);
// Drops the kept pictures.
void Forget_Projectile_Pictures();

// The kind that `name` names, after the shooter's projectile type (0 for none) has replaced it when
// 1 to 17; the catch-all arrow for any other text.
const TProjectileKind& Projectile_Kind(const std::string& name, int32_t projectile_type);

// The ground point of tile t in the view pixels of the current view origin, without view shift
// or walk slide: the centre of its diamond.
int32_t Projectile_Ground_X(int32_t t);
int32_t Projectile_Ground_Y(int32_t t);
