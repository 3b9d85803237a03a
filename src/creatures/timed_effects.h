// Timed effects started and ended on a creature.
#pragma once

#include <cstdint>

class TEntity;

// Starts (or restarts) timed effect `id` with a level and a duration in turns. A level below
// 0 leaves the derived values alone. Returns 0.
int32_t Apply_Effect(TEntity& self, int32_t id, int32_t level, int32_t duration);
// Undoes the side changes of effect `id` as it ends. Returns 0.
int32_t Remove_Effect(TEntity& self, int32_t id);
