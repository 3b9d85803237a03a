/*
 * Moves entries of Sys.Quest between unknown (0), active, completed and negative failed states;
 * each call checks the quest number first and returns 0. Starting and completing a journal quest
 * also drive the announcements: the journal button's flare, a screen effect, a sound and a log
 * line.
 */
#include "script/quests.h"

#include <string>

#include "core/game_stats.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/quest_texts.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/experience.h"
#include "model/entity.h"
#include "world/screen_effects.h"

namespace {

bool Quest_Number(int32_t n) {
    return n >= 0 && n < SYS_QUEST_SIZE;
}

void Gain(int32_t amount) {
    if (Player) Gain_Experience(*Player, float(amount));
}

}  // namespace

int32_t TriggerQuest(int32_t n) {
    // A quest in any state other than 0, a failed one included, is never restarted here.
    if (!Quest_Number(n) || Sys.Quest[size_t(n)] != 0) return 0;
    Sys.Quest[size_t(n)] = QUEST_ACTIVE;
    // Story flags (100 and up) stop here: set active with no announcement and no news mark.
    if (n >= QUEST_FIRST_STORY_FLAG) return 0;
    MenuFlare[FLARE_QUEST_JOURNAL] = 1.0f;
    TScreenFX::Create(SCREEN_FX_QUEST_STARTED, 0, 0, 0);
    SFX("2_new_quest");
    Add_Message("The quest " + Quest_NA[size_t(n)] + " has been added To your journal.", 4);
    Sys.Quest[QUEST_JOURNAL_NEWS] = 1;
    return 0;
}

int32_t FinishQuest(int32_t n) {
    if (!Quest_Number(n)) return 0;
    int32_t& state = Sys.Quest[size_t(n)];
    // Both completed states return early, so a quest's experience is granted at most once.
    if (state == QUEST_COMPLETED || state == QUEST_COMPLETED_UNSTARTED) return 0;
    // A failed (negative) quest is not 0, so it falls through to the full announced completion
    // below.
    if (state == 0) {
        Gain(Quest_XP[size_t(n)] / 2);
        Add_Message("Your actions have gained you experience!", 5);
        state = QUEST_COMPLETED_UNSTARTED;
        return 0;
    }
    Add_Message("[Quest Complete] : '" + Quest_NA[size_t(n)] + "'", 5);
    Gain(Quest_XP[size_t(n)]);
    MenuFlare[FLARE_QUEST_JOURNAL] = 1.0f;
    TScreenFX::Create(SCREEN_FX_QUEST_COMPLETED, 0, 0, 0);
    SFX("2_fin_quest");
    ++Sys.GameStats[GAMESTAT_QUESTS_COMPLETED];
    Sys.Quest[size_t(n)] = QUEST_COMPLETED;
    return 0;
}

int32_t KillQuest(int32_t n, int32_t state) {
    if (state >= 0 || !Quest_Number(n)) return 0;
    int32_t& now = Sys.Quest[size_t(n)];
    // An unknown quest takes the state with no message, so a quest can fail before it is ever
    // started.
    if (now == 0) {
        now = state;
        return 0;
    }
    if (now == QUEST_COMPLETED) return 0;
    now = state;
    switch (state) {
    case QUEST_LOST:
        Add_Message(
            "A quest can no longer be completed. Right-click on your Quest Journal for more "
            "information.",
            2);
        SFX("sfx_negative");
        break;
    case QUEST_ABANDONED:
        Add_Message("A quest has been abandoned. Right-click on your Quest Journal for more information.", 2);
        SFX("sfx_negative");
        break;
    case QUEST_UPDATED: Add_Message("A quest has been updated.", 4); break;
    default: break;
    }
    return 0;
}
