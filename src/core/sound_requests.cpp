#include "core/sound_requests.h"

int32_t SFX(const std::string& /*name*/) {
    return 0;
}

int32_t ADVANCED_SFX(const std::string& /*name*/, int32_t /*tile*/) {
    return 0;
}

int32_t PREPSFX(const std::string& /*name*/) {
    return 0;
}
