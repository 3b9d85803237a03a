// Traps on map objects and floor plates.
#pragma once

#include <cstdint>
#include <memory>

class TEntity;
class TTInfo;

// Springs the trap of the record on the victim (null when nothing in particular stands there)
// and removes the trap. Returns 0.
int32_t Deploy_Trap(const std::shared_ptr<TTInfo>& record, const std::shared_ptr<TEntity>& victim);
