// Speaking with a character: the refusals, the dialogue file or a canned reply, and the
// conversation itself, step after step in the conversation window.
#pragma once

#include <cstdint>
#include <memory>

class TEntity;

// Characters that hold conversations have ids from here; their conversation flags are
// Sys.NPCHistory[ID - 100] (0 never spoken to, 1 spoken to).
inline constexpr int32_t TALKER_FIRST_ID = 100;

// The conversation with `creature`. Refuses, each with its own log line, an unconscious
// creature (action 11), a dead one (action 0), one busy with a target and a charmed one. It
// checks neither distance nor line of sight; the map click does. Then closes the spell book and
// looks up the character's dialogue file: without one the character answers with a canned line
// in the log; with one the conversation runs, starting at branch 0 the first time and 1 later
// (for ids 100 to 199; other characters always start at 0), until END or an empty page. The
// creature is held for the whole conversation, so a script that removes it leaves it valid.
// Returns 0.
int32_t NPC_INTERACT(const std::shared_ptr<TEntity>& creature);

// The canned line of a character without a dialogue file, by its id (one draw of Rand where the
// id has several texts), and its colour.
void Canned_Reply(const TEntity& npc);
