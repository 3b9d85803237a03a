#include "items/eqp_sfx.h"

int32_t EQP_SFX(const std::shared_ptr<TItem>& /*item*/) {
    return 0;
}
