// Traps on map objects and floor plates. Damage to a map object and the player's search spring
// them from here; the springing is the turn engine's (turn/traps.h), which the game connects at
// start-up (`Connect_Interface`, run again by every reset).
#pragma once

#include <cstdint>
#include <memory>

class TEntity;
class TTInfo;

// Springs the trap of the record on the victim (null when nothing in particular stands there)
// and removes the trap. Returns 0; without a connected rule nothing happens.
int32_t Deploy_Trap(const std::shared_ptr<TTInfo>& record, const std::shared_ptr<TEntity>& victim);

// The springing Deploy_Trap hands its calls to (Spring_Trap); nullptr leaves traps unsprung.
using TTrapRule = int32_t (*)(const std::shared_ptr<TTInfo>& record, const std::shared_ptr<TEntity>& victim);
void Set_Trap_Rule(TTrapRule rule);
