/*
 * Marks challenge n (0 to 30) failed by clearing its bit in Sys.Challenges, only if it was set;
 * with game option 11 nonzero it plays a negative sound and, for challenge 1, also logs why.
 */
#include "script/challenges.h"

#include "core/system.h"
#include "resources/tw_framework.h"
#include "sound/sound_engine.h"
#include "ui/message_log.h"

int32_t FailChallenge(int32_t n) {
    if (n < 0 || n > 30 || !CheckBit(Sys.Challenges, n)) return 0;
    ClearBit(Sys.Challenges, n);
    if (Sys.GameOption[11] != 0) {
        if (n == 1)
            Add_Message("Challenge Failed: The True Thief (A locked object was forced open, or you "
                        "have been caught by a trap, or someone saw you commit a crime)",
                        2);
        SFX("SFX_Negative");
    }
    return 0;
}
