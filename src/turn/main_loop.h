// The main loop: one pass per frame for as long as a game runs.
#pragma once

// Until the game's screens exist, the loop shows a test screen of the platform layer (pictures of
// the sample world, a line in each embedded font, the frame counter) and returns on a window
// close request, which ends the program.
void MainLoop();
