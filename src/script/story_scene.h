// Scripted story scenes: the frames a scene shows while it runs inside a script's call.
#pragma once

// The scenes' viewing-glass flag, ViewingGlassFX, is the pointer's (ui/pointer.h): the pointer
// reads it every frame.
#include "ui/pointer.h"

// One step of a scene that shows its changes one by one, asked of the view player
// (core/view_requests.h): the game frame drawn anew and presented (SCENE_FRAME), or the back buffer
// presented as the scene drew it (SCENE_FLIP). Unconnected, nothing is shown and the scene runs on.
void Present_Scene_Frame();
void Flip_Scene_Frame();

// The viewing glass off.
void Reset_Story_Scene_Globals();
