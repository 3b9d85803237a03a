#include "core/sound_requests.h"

namespace {

TSoundRequestPlayers Players;

}  // namespace

void Set_Sound_Request_Players(const TSoundRequestPlayers& players) {
    Players = players;
}

int32_t SFX(const std::string& name) {
    if (Players.sfx) Players.sfx(name);
    return 0;
}

int32_t ADVANCED_SFX(const std::string& name, int32_t tile) {
    if (Players.advanced_sfx) Players.advanced_sfx(name, tile);
    return 0;
}

int32_t PREPSFX(const std::string& name) {
    if (Players.prepsfx) Players.prepsfx(name);
    return 0;
}
