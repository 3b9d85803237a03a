// Ending a game: clearing every piece of per-game state so that a new game or a loaded one starts
// from nothing, and leaving a finished game for the title screen.
#pragma once

#include <cstdint>

// Closes the open windows (the mixer is dropped even when its items cannot all go back), drops
// the hero, the inventory, the held item and the weather, empties the story and magic tables, the
// zone lists, the message log and the sound-effect cache (all through Reset_Game of the running
// game), zeroes the clock, the rules, the seed, the challenges and the statistics, forgets the
// zone's music and sound names, discards pending input and empties the working folder
// (Clear_TMP_Cache). The options, InGame, the open editor and every start-up setting stay; safe
// with no game running. Returns 0.
int32_t Clear_Game();

// Leaves a finished game for the title screen: closes the windows, silences the sound, clears the
// game and runs the title screen nested until a new or loaded game is set up. Returns 0.
int32_t EndToMenu();
