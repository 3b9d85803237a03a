// Connects the interface in play to the layers above it: the log's panel to the log, the open
// windows to the pointer's focus, the message box to the held item, the container window and the
// character editor, the turn's slot click to the item rules, the turn's upkeep to the overlays
// and the ambience, the rules' sound requests to the sound-effect cache, and their script
// requests to the script interpreter, the story events, the turn's stages and the scene timers.
// Those sit above their callers, so they are called through hooks that this sets.
#pragma once

// Sets every hook; the start-up calls it once, before anything writes to the log. Calling it
// again changes nothing.
void Connect_Interface();
