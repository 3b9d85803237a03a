/*
 * Holds one set of request players in file-local state and forwards each request to its player
 * when one is set. Every request returns 0 whatever the player returns, so callers never see the
 * player's result.
 */
#include "core/script_requests.h"

namespace {

TScriptRequestPlayers Script_Players;

}  // namespace

void Set_Script_Request_Players(const TScriptRequestPlayers& players) {
    Script_Players = players;
}

const TScriptRequestPlayers& Script_Request_Players() {
    return Script_Players;
}

int32_t Script_Request(const std::string& script, int32_t tile, int32_t slot, int32_t narratives) {
    if (Script_Players.script) Script_Players.script(script, tile, slot, narratives);
    return 0;
}

int32_t Story_Event_Request(int32_t id, int32_t tile) {
    if (Script_Players.story_event) Script_Players.story_event(id, tile);
    return 0;
}

int32_t Stage_Close_Request() {
    if (Script_Players.stage_close) Script_Players.stage_close();
    return 0;
}

int32_t Scene_Timers_Request() {
    if (Script_Players.scene_timers) Script_Players.scene_timers();
    return 0;
}
