// The named sound-effect cache: a sound's name to its loaded sound, filled on first use.
#pragma once

#include <map>
#include <memory>
#include <string>

class TSoundElement;

extern std::map<std::string, std::shared_ptr<TSoundElement>> SoundCacheMap;

// Empties the cache; the next use of a sound loads it again.
void Reset_Sound_Cache();
