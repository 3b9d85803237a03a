// Visual effects: particles bound to map tiles, projectiles, smoke, sparks and screen effects.
// The rules of every layer start them, so their lists live with the map; drawing them is the
// renderer's work (render/).
#pragma once

#include <cstdint>
#include <string>

#include "core/tlist.h"

class Tfx;        // one effect particle bound to a map tile
class TLinePlot;  // one projectile in flight
class TSmoke;     // one smoke puff of a scripted scene

// One spark of the scripted swirl effect.
class TSparkElement {
public:
    static TList<TSparkElement> SparkList;
};

// One particle, icon or text drawn over the interface by the frame present.
class TScreenFX {
public:
    static TList<TScreenFX> List;

    // Advances, draws and expires the particles of List, over everything drawn this frame.
    // Returns 0.
    static int32_t Draw();
    // Creates the screen particles of effect kind `kind` at (x, y) with a kind-specific value
    // (kind 8: the glow of a torch being lit). Returns 0.
    static int32_t Create(int32_t kind, int32_t x, int32_t y, int32_t value);
};

extern TList<Tfx> FX_List;
extern TList<TLinePlot> Projectile_List;
extern TList<TSmoke> smoke_list;

// Empties the lists of the running game: the map particles, the projectiles, the smoke and the
// sparks.
void Reset_Effect_Lists();
// Empties TScreenFX::List, which lives for the whole run: a game's end leaves it as it is.
void Reset_Screen_Effects();

// Creates the particles of the named map effect on the tile; the variant picks colour, size or,
// for "Floatie", the number shown. Returns 0.
int32_t Add_Effect(const std::string& name, int32_t tile, int32_t variant);
