// The creatures' timed actions, played frame by frame by the animation pass (Anim_Creature_Pass,
// declared with the pass's other steps in turn/animation_steps.h).
#pragma once

#include <cstdint>
#include <memory>

class TEntity;

// Ticks after its attack begins at which each creature that began in the same tick is moved back
// behind the one before it in the list, so that a pack does not strike as one.
inline constexpr int32_t CREATURE_STAGGER_TICKS = 6;

// One frame of a walking creature (creature_walk.cpp): its walk frame, its slide toward the tile
// it steps to and, when the slide covers the step, its arrival there (the floor's splash, trap and
// trigger). Nothing for a creature that is not walking. `now` is the 60 Hz tick count.
void Creature_Walk_Timeline(const std::shared_ptr<TEntity>& c, int32_t now);
