// Scripted story scenes: the frames a scene shows while it runs inside a script's call.
#pragma once

#include <cstdint>
#include <functional>

// The scenes' viewing-glass flag, ViewingGlassFX, is the pointer's (ui/pointer.h): the pointer
// reads it every frame.
#include "ui/pointer.h"

// Draws the game frame and presents it: one step of a scene that shows its changes one by one.
void Present_Scene_Frame();
// Presents the back buffer as it stands, without drawing the game anew.
void Flip_Scene_Frame();

// Replaces both with `frame`, told whether the game frame would have been drawn first; an empty
// function brings the real frames back. For tests.
void Set_Scene_Frame(std::function<void(bool drawn)> frame);

// The viewing glass off and the real frames back.
void Reset_Story_Scene_Globals();
