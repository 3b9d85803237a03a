// The texts that name what currently affects the player, for the status icons of the right
// panel: a timed effect by its effect id, a condition by its bit in TEntity.FLAG. Built once at
// start-up and never written afterwards. Also the status slots: the order in which the player's
// active effects and conditions take icons, and the log line a click on an icon writes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// Index = effect id 0 to 30. Ids 1 to 28 hold "<name>, Remaining turns: ", ready for the number
// of turns left to be appended; 0, 29 and 30 are empty.
extern std::array<std::string, 31> EFFECT_DESCRIPTION;
// Index = bit number 0 to 26 of TEntity.FLAG. Bits 1 to 26 hold the condition's text; 0 is empty.
// Bits 27 to 31 have no text.
extern std::array<std::string, 27> BitFlag_Description;

// Fills both tables. Start-up calls it once, after the quick-travel destinations.
void Init_Effect_Texts();

// Makes every text of both tables empty again.
void Reset_Effect_Texts();

// One status slot: an active effect (Effect_Id 1 to 30, Flag_Bit 0) or a set condition bit
// (Flag_Bit 1 to 26, Effect_Id 0).
struct TStatusSlot {
    int32_t Effect_Id = 0;
    int32_t Flag_Bit = 0;
};

// The player's status slots, counted from 0: first every effect id 1 to 30 whose value is above
// 0, in rising order, then every set bit 1 to 26 of FLAG, in rising order.
struct TStatusSlots {
    int32_t Count = 0;
    std::array<TStatusSlot, 30 + 26> Slot{};
};

// Enumerates the status slots of a creature's effect values (indexed by effect id; ids beyond the
// end of `effect` count as inactive) and its FLAG bit set. Made afresh each frame, so slots move
// as effects begin and end.
TStatusSlots Status_Slots(std::span<const int32_t> effect, int32_t flag);

// The cell of the status icon sheet that shows a slot: effect id i is cell i, condition bit n is
// cell n + 31.
int32_t Status_Icon(const TStatusSlot& slot);

// The message-log line for status slot k of the player and its colour code. An effect gives its
// text followed by the turns left (for poison, which counts steps of 8 turns, 8 x steps minus
// TGTurns mod 8); a condition gives its text alone. Colour 3 for effects and bits 18 to 26,
// colour 1 for bits 1 to 17. False, and nothing written, when slot k is not occupied.
bool Status_Slot_Line(std::span<const int32_t> effect, int32_t flag, int32_t tgturns, int32_t k, std::string& line,
                      int32_t& colour);
