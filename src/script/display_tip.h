// The playing tips, shown one after another in message boxes.
#pragma once

#include <cstdint>
#include <string>

// The tips, numbered 1 to TIP_COUNT; the cycle starts again at 1 after the last.
inline constexpr int32_t TIP_COUNT = 21;

// The text of tip `number` (1 to TIP_COUNT), with the message box's colour and line marks;
// empty for any other number.
std::string Tip_Text(int32_t number);

// Shows the tip after the last one shown (Sys.TipCount), and the following ones while the player
// asks for the next; "Exit" or Escape returns. The count runs on across games for the whole run
// of the program. Returns 0.
int32_t Display_Tip();
