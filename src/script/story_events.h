// The numbered story events: one entry point runs the scene of an id inside the call of a
// script ("special_event"), of the turn upkeep (the scene timers) or of the player's derived
// values (the Crux of Terra).
#pragma once

#include <cstdint>
#include <vector>

// The scene timers: Sys.Quest entries from here to STORY_TIMER_LAST count turn-upkeep passes
// down to the story event of the same number (0: not running).
inline constexpr int32_t STORY_TIMER_FIRST = 280;
inline constexpr int32_t STORY_TIMER_LAST = 284;
// The timers from STORY_TIMER_FIRST to here bring the final battle's waves; the last has no scene.
inline constexpr int32_t STORY_WAVE_LAST = 283;

// The story flags the scenes keep in Sys.Quest: 0 before, 1 after.
inline constexpr int32_t QUEST_FLAG_FIRES_LIT = 111;         // the row of fires is lit
inline constexpr int32_t QUEST_FLAG_WOOD_PATH = 116;         // the path through the woods is open
inline constexpr int32_t QUEST_FLAG_KORREN_BROUGHT = 121;    // the viewing glass brought Korren
inline constexpr int32_t QUEST_FLAG_LAVA_PATH_GROUND = 135;  // 1: the lava path is ground

// Runs the scene of story event `id` (1 to 21, 280 to 283) to its end; `tile` is the place of
// the object or creature whose script started it (0 none), used by event 15. Any other id does
// nothing. Returns 0.
int32_t Special_Event(int32_t id, int32_t tile);

// One pass of the scene timers, the last step of the turn upkeep: each running timer 280 to 284,
// in increasing order, is lowered by 1, and one that has just reached 0 runs its story event at
// once, before the next timer is looked at.
void Run_Scene_Timers();

// The scenes, one entry each; each returns 0. The final battle (17 to 19 and the waves 280 to 283)
// is staged in final_battle.cpp, the end sequence (20) in end_sequence.cpp, the epilogue (21) in
// epilogue.cpp.
int32_t Scene_Fires_Lit(int32_t tile);                     // 1
int32_t Scene_Woodland_Path(int32_t tile);                 // 2
int32_t Scene_Viewing_Glass(int32_t tile);                 // 3
int32_t Scene_Own_Bed(int32_t tile);                       // 4
int32_t Scene_Crux_Lifted(int32_t tile);                   // 5: sets the story flag QUEST_FLAG_CRUX_LIFTED
int32_t Scene_Kingspawn_Head(int32_t tile);                // 6
int32_t Scene_Grandfather_Tree(int32_t tile);              // 7
int32_t Scene_Gem_Guardians(int32_t tile);                 // 8
int32_t Scene_Lava_Path(int32_t tile);                     // 9
int32_t Scene_Nectar_Elixir(int32_t tile);                 // 10
int32_t Scene_Blast_Chain(int32_t tile);                   // 11
int32_t Scene_Floor_Code(int32_t tile);                    // 12
int32_t Scene_Karamiklan_Greeting(int32_t tile);           // 13
int32_t Scene_Dice_Game(int32_t tile);                     // 14
int32_t Scene_Trap_Burst(int32_t tile);                    // 15
int32_t Scene_Blasts_And_Fires(int32_t tile);              // 16
int32_t Scene_Choice_Of_Side(int32_t tile);                // 17
int32_t Scene_Erubor_Eye_Slain(int32_t tile);              // 18
int32_t Scene_Malkur_Eye_Slain(int32_t tile);              // 19
int32_t Scene_End_Sequence(int32_t tile);                  // 20
int32_t Scene_Epilogue(int32_t tile);                      // 21
int32_t Scene_Reinforcements(int32_t wave, int32_t tile);  // 280 to 283

// What the dispatcher ran, in order, while watching is on (tests): each id that had a scene.
void Watch_Story_Events(bool on);
const std::vector<int32_t>& Story_Events_Run();
// Watching off, nothing recorded.
void Reset_Story_Event_Globals();
