// Visual effects: particles bound to map tiles, projectiles and smoke (the screen effects:
// world/screen_effects.h).
// The rules of every layer start them, so their lists live with the map; drawing them is the
// renderer's work (render/).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/tlist.h"
#include "platform/image.h"

class TLinePlot;  // one projectile in flight (creatures/projectiles.h: its shooter is a creature)
class TSmoke;     // one smoke puff of a scripted scene

// One effect particle bound to a map tile: a spark, puff, splinter, drop, glow, firefly, label
// image or floating number. The world pass steps, draws and expires it in its tile's turn, so it
// is drawn in depth order with the tile's content; a step is one visit of its tile.
class Tfx {
public:
    int32_t Tile = 0;                // tile index (Y x 100 + X) the particle belongs to
    int32_t Bitmap = 0;              // index into FX_Bitmap (0 to 30), drawn while text is empty
    std::string text;                // when not empty, shown as a row of tiny digits instead
    int32_t Age = 0;                 // steps taken so far
    int32_t Birth = 0;               // while above Age, a step only ages the particle
    int32_t Death = 0;               // after drawing, a particle whose Age is above it is removed
    int32_t Glow = 0;                // not 0: drawn white with light blending; 0: tinted, alpha blended
    float FX_OriginX = 0;            // handle offset from the cell's horizontal centre (x + 32)
    float FX_OriginY = 0;            // handle (or digits' top) offset from the cell's top edge
    float Xspeed = 0;                // added to FX_OriginX per step
    float Yspeed = 0;                // added to FX_OriginY per step, after gravity
    float alpha = 0;                 // opacity, 0 to 1
    float Alpha_Tick = 0;            // added to alpha per step
    float Rotation = 0;              // degrees, clockwise on screen
    float Rotation_Tick = 0;         // added to Rotation per step
    float Scale = 0;                 // uniform scale
    float Scale_Tick = 0;            // added to Scale per step
    float Gravity = 0;               // added to Yspeed per step; positive pulls down the screen
    int32_t Sparkle = 0;             // 1: drawn at half scale in a random half of its steps
    int32_t cR = 0, cG = 0, cB = 0;  // colour of a plain particle

    // A new particle: alpha 1, scale 1, white, everything else as constructed. It is in no list
    // and marks no tile: the caller appends it to FX_List and marks its tile.
    static std::shared_ptr<Tfx> NewFX();
};

// The effect pictures by index (0 to 30), all single pictures, loaded by the start-up's second
// stage; the particles name them by index, the renderer draws them.
inline constexpr int32_t FX_BITMAP_COUNT = 31;
extern std::array<std::shared_ptr<plat::Image>, FX_BITMAP_COUNT> FX_Bitmap;
// Every effect picture back to absent.
void Reset_Effect_Pictures();

// The firefly picture of FX_Bitmap fades in and out by its own rule.
inline constexpr int32_t FX_BITMAP_FIREFLY = 17;
// The sweeping strokes shown over the player at the second blow of a Double Strike.
inline constexpr int32_t FX_BITMAP_RAPID_STRIKE = 26;

extern TList<Tfx> FX_List;
extern TList<TLinePlot> Projectile_List;
extern TList<TSmoke> smoke_list;

// Empties the lists of the running game: the map particles, the projectiles and the smoke.
void Reset_Effect_Lists();
// Shows the named map effect on the tile: appends its particles to FX_List, which the frame
// drawing steps from the next frame on. The variant picks colour, count, picture or, for
// "Floatie", the number shown. Returns 0 on every path.
//
// Nothing at all happens for a tile more than 8 columns or 17 rows from the player's, nor for an
// index off the map. Otherwise the tile is marked as carrying particles before the name is
// looked at (exact, case-sensitive); a name no effect has writes "<name> effect not
// recognized!!" to the log in colour 2. The recipes draw from the game's one generator in a fixed
// order; "Footsplash" also plays a step sound at the tile.
int32_t Add_Effect(const std::string& name, int32_t tile, int32_t variant);

// The variants of "Footsplash": water drops, swamp mud, glowing lava.
inline constexpr int32_t SPLASH_WATER = 0;
inline constexpr int32_t SPLASH_MUD = 1;
inline constexpr int32_t SPLASH_LAVA = 2;

// The player as the spawner sees it: the column and row it stands on, and whether the item in its
// weapon slot is a bow (a deflected shot then shows an arrow). The player and the inventory live
// above the map's layer, so the game gives the source at start-up (`Connect_Interface`); with no
// source, or a source that answers false (no player), no effect is made.
struct TEffectViewer {
    int32_t X = 0;
    int32_t Y = 0;
    bool Bow = false;
};
using TEffectViewerSource = bool (*)(TEffectViewer& viewer);
void Set_Effect_Viewer_Source(TEffectViewerSource source);
