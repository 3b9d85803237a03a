// The script command that feeds the player: "eat" food water.
#include <algorithm>
#include <cstdint>

#include "creatures/entity.h"
#include "script/script_commands.h"

namespace {

// A positive amount first lifts the store out of any deficit, then fills it, never past full. In
// 64 bits, so any amount a script may pass stays in range.
void Fill(int32_t& store, int32_t amount) {
    if (amount <= 0) return;
    store = int32_t(std::min<int64_t>(int64_t(std::max(store, 0)) + amount, STORE_FULL));
}

}  // namespace

TScriptEnd Cmd_Eat(TScriptRun& run) {
    const int32_t food = run.Next_Int();
    const int32_t water = run.Next_Int();
    if (!Player) return TScriptEnd::Go_On;
    Fill(Player->Hunger, food);
    Fill(Player->Thirst, water);
    return TScriptEnd::Go_On;
}
