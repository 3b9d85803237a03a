// The main road's quest, "Tobin's Locket" (quest 7): Old Tobin in Rockhammer ("5050") asks for his
// wife's locket; a bandit in the woods ("5049") carries the foreman's key; the locket lies in the
// foreman's strongbox in the old mine's inner chamber ("old_mine"), behind a portcullis that a
// lever lifts, with skeletons, powder kegs and traps on the way.
#pragma once

#include "zones.h"

namespace sample {

// The quest's number in "quests.txt" and its two items in "general_items.csv".
inline constexpr int kTobinsQuest = 7;
inline constexpr const char* kForemansKey = "Foreman's Key";
inline constexpr const char* kTobinsLocket = "Tobin's Locket";

// "5050" with Old Tobin (creature 105, dialogue "old_tobin.txt") beside the square.
SampleZone With_Old_Tobin(SampleZone zone);
// "5049" with the bandit who drops the foreman's key when he dies, by the camp.
SampleZone With_Key_Bandit(SampleZone zone);
// "old_mine" with its inner chamber, the gate, the lever, the undead, the kegs, the traps and the
// foreman's strongbox. Throws SampleError when the gate does not close the chamber off.
SampleZone With_Mine_Depths(SampleZone zone);

}  // namespace sample
