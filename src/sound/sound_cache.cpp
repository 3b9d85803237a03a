#include "sound/sound_cache.h"

std::map<std::string, std::shared_ptr<TSoundElement>> SoundCacheMap;

void Reset_Sound_Cache() {
    SoundCacheMap.clear();
}
