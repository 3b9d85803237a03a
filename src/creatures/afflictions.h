// The creature rules of afflictions: curses, diseases, poison and charm.
#pragma once

#include <cstdint>

class TEntity;

// Afflictions: the curse (FLAG bit 6), the diseases (bits 7 to 11), the poison cure and the
// charm of a creature. Each decides by its save, changes the record and reports in the log.
// Curse: a Wisdom check against the player's net Wisdom (atheists and Protection From Curses
// are spared). Returns 0.
int32_t Curse(TEntity& self);
// Lifts the curse, if there is one. Returns 0.
int32_t Remove_Curse(TEntity& self);
// Exposure to disease `id` (7 to 11; any other id picks one by the player's level). A
// creature only shows the signs. Returns 0.
int32_t Catch_Disease(TEntity& self, int32_t id);
// Cures disease bits 7 up to level + 7 (at most 11), then recomputes the derived values.
// Returns 0.
int32_t Cure_Disease(TEntity& self, int32_t level);
// Shortens or ends poison (EFFECT_POISONED) by a cure level 1 to 6. Returns 0.
int32_t Cure_Poison(TEntity& self, int32_t level);
// Charms a creature for `duration` turns unless it is too strong or saves. Returns 0.
int32_t Charm(TEntity& self, int32_t level, int32_t duration);
