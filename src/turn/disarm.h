// Disarming a spotted trap: the question with its chance, the tumbler animation, and then the
// trap removed for experience or sprung on the player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TTInfo;

// The question put to the player: 1 for "Yes", anything else declines. The message box lives
// above the turn engine, so the game gives it at start-up (`Connect_Interface`); without it
// (tests) the question is answered by `Disarm_Answer`. What the attempt shows, the tumbler strip
// put up, each turn of the tumblers, the success and the strip taken down, the rule asks to be
// seen through the view requests (core/view_requests.h: DISARM_BEGIN to DISARM_END).
using TDisarmQuestion = int32_t (*)(const std::string& text);
void Set_Disarm_Question(TDisarmQuestion question);

// The answer used when no question is connected (1 yes, 2 no). For tests; back to 2 by the reset.
extern int32_t Disarm_Answer;
void Reset_Disarm_Answer();

// The chance in percent, 1 to 99, that the player disarms a trap of this level.
int32_t Disarm_Chance(int32_t level);

// The player's attempt on the record's trap: -1 declined (nothing happened), 1 disarmed (trap
// gone, experience 25 x level, the highest level disarmed kept), 0 failed (the trap sprang on
// the player and is gone, one round spent).
int32_t DisarmTrap(const std::shared_ptr<TTInfo>& record);
