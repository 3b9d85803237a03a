// The working folder of the running game: "tmp" inside the saved-games folder `Sys.SavePath`,
// where the visited zones are kept until a save copies them into a slot.
#pragma once

#include <cstdint>

// Deletes `Sys.SavePath` + "tmp" with everything in it and makes it again, empty; waits 100 ms
// after each step. Failing to delete ends the program with "ERROR 101: couldn't initialize cache
// directory.", failing to make it again with "ERROR 102: ...". Nothing but that one folder is
// ever deleted: a saved-games folder that is empty or not a folder path ending in "/" is refused
// with ERROR 101 before anything is touched. The saved-games folder can be any folder of the
// player's (general.cfg), so its "tmp" is emptied only when it is the game's: the folder carries
// the game's mark ".quendrith-saves" (left there by the first clearing), it is the game's default
// saved-games folder, or "tmp" is missing or empty; any other "tmp" is left alone and the start
// ends with ERROR 101 and the reason. Returns 0.
int32_t Clear_TMP_Cache();
