// The one reset of the game: every global of the game back to its starting state, in one fixed
// order, layer by layer (core/core_reset.h): the reset of the top layer, game/, which has each
// layer below it reset in turn.
//
// Clearing a game, a new game and loading a saved game begin with Reset_Game(TResetScope::Game);
// the tests begin every case with the reset of the top layer their program links, which for the
// programs that link game/ is Reset_Game(TResetScope::Program) (tests/support/game_state.h).
#pragma once

#include "core/core_reset.h"

// Returns the globals of `scope` to their starting state. Each layer's reset clears its own
// running game, has the layer below it reset, and then, in the program scope, clears what the
// start-up set in it; so the whole running game is cleared first, top layer first, and then the
// start-up's state, bottom layer first:
//   the running game:
//   - game/: the zone's images (parallax, fog, clouds, spell pictures);
//   - frontend/: the character editor;
//   - magic/: the spell book and the mixer;
//   - script/: the scripted scene's view, the story events, the conversation, the text entry,
//     the narrative, the screen fade;
//   - items/: the inventory window, the open container, the merchant and the trade, the
//     equipment window;
//   - ui/: the statistics window, the viewing glass;
//   - render/: the highlighted creature and the drawing marks, the right-hand panel, the
//     player's figure, the swirling sparks;
//   - creatures/: the creatures' sprite sheets let go into the keeping of decoded sheets
//     (creatures/generation.h), which a game reset keeps: the sheets are the data's, decoded
//     once, and the next game's zones take them back;
//   - world/: the projectiles and the other effect lists, the zone's cells and object records,
//     its header, the automap, the view handle, the weather;
//   - model/: the player and the creatures (their targets dropped first, as creatures and map
//     objects may hold each other), the inventory and the held item;
//   - core/: the screen's shake and flare, the message log, "no game started";
//   then, in the program scope only, what the start-up made, loaded and set:
//   - core/: the system record, the names and texts, the quick-travel points, the
//     configuration's language, the version text and the data folders, the symbolic constants
//     and the framework started flags, the work probe, the platform's file-fault hook, present
//     watchers and scripted run's renderer, the random generator's seed;
//   - model/: the spells and the master items;
//   - world/: the effect pictures, the automap picture, the geometry, the screen effects, the
//     explosion probe;
//   - creatures/: the sprite sheets and the kept ones, the projectiles' pictures;
//   - turn/: the disarming and lock picking answers;
//   - render/: the map and icon sheets, the start-up pictures and fonts (the mouse map with
//     them);
//   - ui/: the pointer, the message box's and quantity slider's answers, the log panel's
//     offsets, the pointer's sounds;
//   - magic/: the spell book's page;
//   - sound/: the sound engine, the start-up sounds;
//   - save/: the load dialog's hooks;
//   - frontend/: the launcher's values;
//   - game/: the interface layer, the start-up's program body, the disarming view,
//     the object use, the main loop's calls, the script console's last line, the death title;
//   and last, in either scope, the interface's hooks into the layers above it are connected
//   (game/interface_wiring.h), as the start-up connects them. No lower layer's reset connects
//   them: a program that links only the layers below game/ has them unconnected, and every
//   unconnected hook does nothing.
void Reset_Game(TResetScope scope);
