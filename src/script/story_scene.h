// Scripted story scenes.
#pragma once

#include <cstdint>

// The scenes' viewing-glass flag, ViewingGlassFX, is the pointer's (ui/pointer.h): the pointer
// reads it every frame.
#include "ui/pointer.h"

// The viewing glass off.
void Reset_Story_Scene_Globals();
