#include "script/quest_journal.h"

// The journal comes with the quests' window; until then the key does nothing.
int32_t Quest_Journal_Active() {
    return 0;
}
