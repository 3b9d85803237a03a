// The main loop: one pass per frame for as long as a game runs.
#pragma once

// Never returns: the program ends through a quit request answered by the frame present.
[[noreturn]] void MainLoop();
