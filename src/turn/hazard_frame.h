// One whole game frame drawn and presented from inside a hazard (a blast reaching a map object,
// a trap's chain of bomblets) or an action's timeline (the blow of an ordinary melee swing). Drawing the game screen lives above the turn engine, so the game
// gives the presenter at start-up (`Connect_Interface`); without one (tests, tools) no frame is
// shown and the hazard simply runs on.
#pragma once

using THazardFrame = void (*)();
void Set_Hazard_Frame(THazardFrame presenter);

// Draws and presents one frame through the presenter, if there is one.
void Show_Hazard_Frame();
