#include "script/story_events.h"

#include "core/system.h"

int32_t Special_Event(int32_t n, int32_t /*arg*/) {
    if (n == 5) Sys.Quest[QUEST_FLAG_CRUX_LIFTED] = 1;
    return 0;
}
