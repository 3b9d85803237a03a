// The one reset of the game: every global of the game back to its starting state, in one fixed
// order, through the reset that each subsystem declares beside its globals.
//
// Clearing a game, a new game and loading a saved game, when they come, begin with
// Reset_Game(TResetScope::Game); the tests begin every case with Reset_Game(TResetScope::Program)
// (tests/support/game_state.h).
//
// The rule: a header that declares a global (an `extern` variable or a static data member of a
// class) also declares a reset for it (a function named Reset_... or Clear_...), and
// Reset_Game calls that reset in one of its two scopes. tests/core/reset_coverage_test.cpp
// fails on a header whose globals no called reset covers.
#pragma once

// How much a reset returns to the start.
enum class TResetScope {
    // The running game: whatever a game in play changes (the player and the creatures, the
    // inventory, the zone's cells, header, images and lists, the message log, the sound cache,
    // the weather, the drawing marks, the open editor and scene). What the program loaded or
    // set once at start-up stays, and so do the creatures' decoded sheets (the data's, kept
    // for the next game), so the running program can start or load another game.
    // The system record and the sound engine stay too: each holds start-up state (the options,
    // key bindings, view bounds, saved-games folder and timers; the loops the start-up loaded)
    // beside the running game's, so clearing a game clears their game fields itself. The random
    // generator, seeded once from the clock at start-up, goes on.
    Game,
    // The game as above, then everything the start-up loads or sets: the system record, the
    // sound engine, the pointer, the tables and texts, the images, fonts and sounds, the data
    // folders, the configuration, the random generator and the test hooks. The program is then
    // as it was before its start-up ran.
    Program,
};

// Returns the globals of `scope` to their starting state in this order:
//   the running game:
//   - the creatures and whatever holds them: the highlighted creature and the drawing marks,
//     the creatures (their targets dropped first, as creatures and map objects may hold each
//     other), the projectiles and the other effect lists; the creatures' sprite sheets let go
//     into the keeping of decoded sheets (creatures/generation.h), which a game reset keeps:
//     the sheets are the data's, decoded once, and the next game's zones take them back;
//   - the player's things: the inventory and the held item, the open windows (container,
//     equipment, statistics, spell book, mixer), the character editor, the scripted scene's
//     view;
//   - the zone: its cells and object records, its header, its images, the automap picture,
//     the view handle, the weather;
//   - the record of play: the message log, the sound cache, "no game started";
//   then, in the program scope only:
//   - what the start-up made: the pointer, the message box's answer, the log panel's
//     offsets, the system record, the sound engine;
//   - what it loaded: the spells, the master items, the names and texts, the quick-travel
//     points, the images, the start-up pictures, fonts and sounds (the mouse map with them),
//     the kept creature sheets, the screen effects;
//   - what it set: the configuration's language, the launcher's values, the data folders,
//     the symbolic constants and the framework started flags, the explosion probe, the work
//     probe, the present's watchers and the scripted run's renderer, the main loop's calls, the
//     script console's last line, the random generator's seed;
//   and last, in either scope, the interface's hooks into the layers above it are connected
//   (game/interface_wiring.h), as the start-up connects them.
void Reset_Game(TResetScope scope);
