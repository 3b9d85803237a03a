// Springing traps: the turn engine's rule behind Deploy_Trap (world/traps.h).
#pragma once

#include <cstdint>
#include <memory>

class TEntity;
class TTInfo;

// The springing of Deploy_Trap (world/traps.h describes it). Returns 0.
int32_t Spring_Trap(const std::shared_ptr<TTInfo>& record, const std::shared_ptr<TEntity>& victim);
