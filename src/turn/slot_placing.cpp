#include "turn/slot_placing.h"

#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "model/entity.h"
#include "turn/stage.h"

namespace {

TSlotPlacer slot_placer = nullptr;

// The pacing of owed rounds while a hostile creature is in view: more than this many 60 Hz ticks
// after the last try.
constexpr int32_t OWED_ROUND_TICKS = 30;
constexpr int32_t OWED_ROUND_COLOUR = 2;

// Pays one owed round: a round of standing still in the player's stage.
void Pay_One_Round() {
    Add_Message("Round used...[" + std::to_string(Sys.Skip_Turns) + "]", OWED_ROUND_COLOUR);
    Player->ActionLastTurn = ACTION_IDLE;
    AreaCheck(*Player);
    Advance_Stage();
    --Sys.Skip_Turns;
}

}  // namespace

void Set_Slot_Placer(TSlotPlacer placer) {
    slot_placer = placer;
}

void Place_Held_Item(int32_t slot) {
    if (slot_placer) slot_placer(slot);
}

bool Pay_Owed_Rounds() {
    if (Sys.Skip_Turns <= 0) return false;
    if (Sys.EntityNearPlayer == 0) {
        EndOfTurn(Sys.Skip_Turns);
        Sys.Skip_Turns = 0;
        return false;
    }
    const int32_t now = Sys._60hz ? Sys._60hz->Ticks() : 0;
    if (now <= Sys.TurnDelay + OWED_ROUND_TICKS) return false;
    Sys.TurnDelay = now;
    Sys.ConstWalk = 0;
    if (Sys.STAGE == 1 && Player && Player->Action == ACTION_IDLE) Pay_One_Round();
    return true;
}
