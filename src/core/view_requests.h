// The view requests every rule may make: one whole game frame drawn and presented at once (a
// blast reaching a map object, a trap's chain of bomblets, the blow of an ordinary melee swing, a
// new light that shows before anything else happens), and the hero's equipment overlay chosen
// anew. Drawing lives above the rules, so the game gives the presenter and the chooser at start-up
// (`Connect_Interface`); without one (tests, tools) no frame is shown and the rule simply runs on.
#pragma once

#include <cstdint>

using TFramePresenter = void (*)();
// Sets the presenter; calling it again replaces it, nullptr removes it.
void Set_Frame_Presenter(TFramePresenter presenter);

// Draws and presents one frame through the presenter, if there is one.
void Show_Frame_At_Once();

// Chooses the player's equipment overlay pictures (helm, torso, legs, boots, weapon, shield,
// torch or lantern) from the worn items and the player's light, through the chooser the game
// sets (the renderer's, render/equipment_overlays.h); without one nothing changes. Returns 0.
int32_t Overlay_Update();
using TOverlayChooser = void (*)();
// Sets the chooser; nullptr removes it.
void Set_Overlay_Chooser(TOverlayChooser chooser);
