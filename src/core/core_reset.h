// The resets by layer. Each layer of src/ above the platform (the core, which holds src/core/ and
// src/resources/, then every folder above it) has one reset, Reset_<Folder>_Layer in
// <folder>/<folder>_reset.h, which returns that layer's globals to their starting state through
// the reset each of its headers declares beside its globals, and then has the layers below it
// reset too. So the reset of a layer is the whole reset of a program that links that layer and
// the ones below it, such as a test program; the top one, Reset_Game (game/game_reset.h), is the
// game's, and its documentation gives the whole order.
//
// The rule: a header that declares a global (an `extern` variable or a static data member of a
// class) also declares a reset for it (a function named Reset_... or Clear_...), and the reset of
// the header's own layer calls it in one of its two scopes. tests/core/reset_coverage_test.cpp
// fails on a header whose globals its layer's reset does not cover, and on a layer's reset that
// does not call the one below it.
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

// The core's reset, the bottom of the chain: in either scope the screen's shake and flare, the
// message log and "no game started"; in the program scope the system record, the names and texts
// (skills, quests, effects, recipes, traps and locks), the quick-travel points, the configuration's
// language, the version text and the data folders, the symbolic constants and the framework's
// started flags, the work probe, the platform's file-fault hook, present watchers and scripted
// run's renderer, and last the random generator's seed.
void Reset_Core_Layer(TResetScope scope);
