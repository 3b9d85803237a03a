// Quest progress: starting, completing and failing quests in Sys.Quest, with their announcements
// and experience. Losing a challenge is FailChallenge (core/challenges.h).
#pragma once

#include <cstddef>
#include <cstdint>

// The entry of MenuFlare over the quest-journal button.
inline constexpr size_t FLARE_QUEST_JOURNAL = 4;
// Quest numbers from this one up are story flags: started silently. The ones below are the
// journal's quests.
inline constexpr int32_t QUEST_FIRST_STORY_FLAG = 100;
inline constexpr int32_t LAST_JOURNAL_QUEST = QUEST_FIRST_STORY_FLAG - 1;
// Quest states that TriggerQuest, FinishQuest and KillQuest name; a quest under way is at one of
// its steps QUEST_ACTIVE to QUEST_LAST_STEP.
inline constexpr int32_t QUEST_ACTIVE = 1;
inline constexpr int32_t QUEST_LAST_STEP = 8;
inline constexpr int32_t QUEST_COMPLETED = 9;
inline constexpr int32_t QUEST_COMPLETED_UNSTARTED = 10;  // done before it was started
inline constexpr int32_t QUEST_LOST = -1;                 // can no longer be completed
inline constexpr int32_t QUEST_ABANDONED = -2;
inline constexpr int32_t QUEST_UPDATED = -3;
// The secret areas 1 to 30, story flags: secret n is found while entry QUEST_SECRET_BASE + n is 1.
inline constexpr int32_t QUEST_SECRET_BASE = 249;
inline constexpr int32_t SECRET_AREAS = 30;

// Starts quest n (0 to 300) when it is unknown (state 0); below 100 it is announced and the
// journal's news mark set. A quest known in any way is left alone. Returns 0.
int32_t TriggerQuest(int32_t n);
// Completes quest n once: unstarted, it gets half its experience silently (state 10); otherwise
// the announcement, the full experience and the count (state 9). Returns 0.
int32_t FinishQuest(int32_t n);
// Sets quest n to the negative state `state`: silently for an unknown quest, reported for a known
// one; a completed quest (9) stays completed, and a state of 0 or more changes nothing. Returns 0.
int32_t KillQuest(int32_t n, int32_t state);
