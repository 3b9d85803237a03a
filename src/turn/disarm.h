// Disarming a spotted trap: the question with its chance, the tumbler animation, and then the
// trap removed for experience or sprung on the player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TTInfo;

// What the attempt shows. The message box, the game frame and the pictures live above the turn
// engine, so the game gives them at start-up (`Connect_Interface`). Without a view (tests) the
// question is answered by `Disarm_Answer` and nothing is drawn.
struct TDisarmView {
    // Asks the question; 1 for "Yes", anything else declines.
    int32_t (*ask)(const std::string& text) = nullptr;
    // Loads the strip, the frame and the click (each may be missing).
    void (*begin)() = nullptr;
    // One pass of the tumblers: a click (strip cell 1) or not (cell 0), presented, then paused.
    void (*tumbler)(bool click) = nullptr;
    // The success burst at the highlighted object (or the trap's cell) and the held picture.
    void (*disarmed)(int32_t tile) = nullptr;
    // Releases what begin loaded.
    void (*end)() = nullptr;
};
void Set_Disarm_View(const TDisarmView& view);

// The answer used when no view asks (1 yes, 2 no). For tests; back to 2 by the reset.
extern int32_t Disarm_Answer;
void Reset_Disarm_Answer();

// The chance in percent, 1 to 99, that the player disarms a trap of this level.
int32_t Disarm_Chance(int32_t level);

// The player's attempt on the record's trap: -1 declined (nothing happened), 1 disarmed (trap
// gone, experience 25 x level, the highest level disarmed kept), 0 failed (the trap sprang on
// the player and is gone, one round spent).
int32_t DisarmTrap(const std::shared_ptr<TTInfo>& record);
