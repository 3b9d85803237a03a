/*
 * Failing a challenge clears its bit in Sys.Challenges. When game option 11 is set, it also adds
 * the challenge's failure line to the message log and requests "SFX_Negative". Failure_Line maps a
 * challenge number to its text. Numbers it has no text for (0, 10, 11, 13 and 14 to 31) still
 * clear their bit and play the sound; only the log line is left out.
 */
#include "core/challenges.h"

#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "resources/tw_framework.h"

namespace {

// The line of each challenge that play can fail; 10, 11 and 13 are decided by the game's state
// instead and have none.
const char* Failure_Line(int32_t n) {
    switch (n) {
    case 1:
        return "Challenge Failed: The True Thief (A locked object was forced open, or you have "
               "been caught by a trap, or someone saw you commit a crime)";
    case 2: return "Challenge Failed: The True Mage (you have physically attacked a creature)";
    case 3:
        return "Challenge Failed: The True Warrior (a spell has been cast, or you have equipped a "
               "ring or amulet, or you have performed Alchemy)";
    case 4:
        return "Challenge Failed: The True Ranger (you have allowed your Total Kills by Bow "
               "percentage to drop below 80%, or you have bought food)";
    case 5:
        return "Challenge Failed: The True Healer (you have recieved healing from a Priest, or "
               "have allowed a friendly-aligned person to be killed)";
    case 6: return "Challenge Failed: The Journeymaster (you have used the Quick Travel function)";
    case 7:
        return "Challenge Failed: The Untouchable (you have equipped a piece of armor or clothing "
               "which adds to your base armor rating)";
    case 8:
        return "Challenge Failed: The Alchemist (a spell has been cast, or a potion has been "
               "purchased)";
    case 9:
        return "Challenge Failed: The Immaculate (you have contracted a disease or have been "
               "cursed)";
    case 12: return "Challenge Failed: The Pacifist (you have killed more than 20 creatures)";
    default: return nullptr;
    }
}

}  // namespace

int32_t FailChallenge(int32_t n) {
    // An n outside 0 to 31 returns before it is used as a bit index. A challenge whose bit is
    // already clear also returns here, so each challenge is reported at most once: a second call
    // with n = 2 finds the bit clear and does nothing.
    if (n < 0 || n > 31 || !CheckBit(Sys.Challenges, n)) return 0;
    ClearBit(Sys.Challenges, n);
    if (Sys.GameOption[11] != 0) {
        if (const char* line = Failure_Line(n)) Add_Message(line, 2);
        SFX("SFX_Negative");
    }
    return 0;
}
