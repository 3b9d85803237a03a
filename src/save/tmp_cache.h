// The working folder of the running game: "tmp" inside the saved-games folder `Sys.SavePath`,
// where the visited zones are kept until a save copies them into a slot.
#pragma once

#include <cstdint>

// Deletes `Sys.SavePath` + "tmp" with everything in it and makes it again, empty; waits 100 ms
// after each step. Failing to delete ends the program with "ERROR 101: couldn't initialize cache
// directory.", failing to make it again with "ERROR 102: ...". Nothing but that one folder is
// ever deleted: a saved-games folder that is empty or not a folder path ending in "/" is refused
// with ERROR 101 before anything is touched. Returns 0.
int32_t Clear_TMP_Cache();
