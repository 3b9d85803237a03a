#include "creatures/creatures_reset.h"

#include "creatures/generation.h"
#include "creatures/projectiles.h"
#include "world/world_reset.h"

void Reset_Creatures_Layer(TResetScope scope) {
    // The creatures' decoded sheets belong to the data, not to the game: they go to the keeping,
    // so that the next game's zones of the same kinds take them instead of decoding them again.
    Release_Entity_Sheets(0, ENTITY_SPRITE_COUNT);
    Reset_World_Layer(scope);
    if (scope != TResetScope::Program) return;
    Reset_Entity_Sprites();
    Forget_Kept_Entity_Sheets();
    Forget_Projectile_Pictures();
}
