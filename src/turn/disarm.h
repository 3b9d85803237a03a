// Disarming a spotted trap: the question with its chance, the tumbler animation, and then the
// trap removed for experience or sprung on the player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TTInfo;

// The question is put to the player through the input requests (core/input_requests.h), with
// "Yes" and "No": only "Yes" makes the attempt. What the attempt shows, the tumbler strip put up,
// each turn of the tumblers, the success and the strip taken down, the rule asks to be seen
// through the view requests (core/view_requests.h: DISARM_BEGIN to DISARM_END).

// The chance in percent, 1 to 99, that the player disarms a trap of this level.
int32_t Disarm_Chance(int32_t level);

// The player's attempt on the record's trap: -1 declined (nothing happened), 1 disarmed (trap
// gone, experience 25 x level, the highest level disarmed kept), 0 failed (the trap sprang on
// the player and is gone, one round spent).
int32_t DisarmTrap(const std::shared_ptr<TTInfo>& record);
