/*
 * Resets this layer's globals and, through Reset_Model_Layer, those below, keeping start-up state
 * unless the scope is the program.
 */
#include "world/world_reset.h"

#include "model/model_reset.h"
#include "world/automap.h"
#include "world/blast.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/screen_effects.h"
#include "world/weather.h"
#include "world/zone_files.h"

void Reset_World_Layer(TResetScope scope) {
    Reset_Effect_Lists();
    Reset_Map_Cells();
    Reset_Zone_Header();
    Reset_Automap();
    Reset_Map_Handle();
    Reset_Weather();
    Reset_Model_Layer(scope);
    // Any other scope stops here, so screen effects and start-up pictures outlive a game reset.
    if (scope != TResetScope::Program) return;
    Reset_Effect_Pictures();
    Reset_Automap_Pixmap();
    Reset_Geometry();
    Reset_Screen_Effects();
    Reset_Blast_Probe();
}
