// Speaking with a creature: the conversation started by a click on a peaceful character.
#pragma once

#include <cstdint>
#include <memory>

class TEntity;

// The conversation with `creature`. Refuses, each with its own log line, an unconscious
// creature (action 11), a dead one (action 0), one busy with a target and a charmed one. It
// checks neither distance nor line of sight; the map click does. Returns 0.
//
// For now the conversation itself (the dialogue window or the canned line) is not held: past
// the refusals the call does nothing.
int32_t NPC_INTERACT(const std::shared_ptr<TEntity>& creature);
