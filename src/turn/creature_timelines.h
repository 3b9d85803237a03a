// The creatures' timed actions, played frame by frame by the animation pass (Anim_Creature_Pass,
// declared with the pass's other steps in turn/animation_steps.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TEntity;

// Ticks after its attack begins at which each creature that began in the same tick is moved back
// behind the one before it in the list, so that a pack does not strike as one.
inline constexpr int32_t CREATURE_STAGGER_TICKS = 6;

// One frame of a walking creature (creature_walk.cpp): its walk frame, its slide toward the tile
// it steps to and, when the slide covers the step, its arrival there (the floor's splash, trap and
// trigger). Nothing for a creature that is not walking. `now` is the 60 Hz tick count.
void Creature_Walk_Timeline(const std::shared_ptr<TEntity>& c, int32_t now);

// The script of a floor trigger a creature steps onto runs through the script interpreter, which
// sits above the turn engine: the game's wiring sets the runner (game/interface_wiring.cpp). It
// runs the script as Parse_Script(script, tile, 0, 0) does: no inventory slot, no narratives. It
// is wiring, not game state: no reset drops it. Unset, a trigger's script does nothing.
using TTriggerScriptRunner = void (*)(const std::string& script, int32_t tile);
void Set_Trigger_Script_Runner(TTriggerScriptRunner runner);
