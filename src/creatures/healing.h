// Healing, mana, water and the heartbeat.
#pragma once

#include <cstdint>

class TEntity;

// Adds hit points up to MAX_HP; unless quiet, with sparkles and the log line "+n Hit Points
// (hp/max)". Then updates the heartbeat. Nothing at all when already at the maximum. Returns 0.
int32_t Heal(TEntity& self, int32_t amount, int32_t quiet);
// Adds mana points up to MAX_MP with sparkles and the log line "+n Mana Points (mp/max)";
// nothing when already at the maximum. Returns 0.
int32_t Restore(TEntity& self, int32_t amount);
// The player (whichever creature is passed) drinks: Thirst rises, at most to 1000.
// Returns 0.
int32_t Drink_Water(TEntity& self, int32_t amount);
// Sets the heartbeat's volume and rate from the player's hit points. Returns 0.
int32_t AdjHeartBeat(TEntity& self);
