#include "script/goblin_dice.h"

#include <array>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"

namespace {

// The log colour of every line of a throw: light grey.
constexpr int32_t DICE_LOG_COLOUR = 5;
// The numbers shown rattling before the result; they play no part in it.
constexpr size_t DECOY_THROWS = 5;

}  // namespace

int32_t RollGoblinDice() {
    SFX("sfx_die_roll");
    Add_Message("Rolling....", DICE_LOG_COLOUR);
    std::array<int32_t, DECOY_THROWS> decoys{};
    for (int32_t& d : decoys) d = Rand(1, GOBLIN_DIE_FACES);
    std::string rattle;
    for (size_t i = DECOY_THROWS; i-- > 0;) rattle += std::to_string(decoys[i]) + " ... ";
    Add_Message(rattle, DICE_LOG_COLOUR);
    const int32_t result = Rand(1, GOBLIN_DIE_FACES);
    Add_Message("You rolled a " + std::to_string(result) + ".", DICE_LOG_COLOUR);
    return result;
}
