// The view requests every rule may make. A rule never draws, presents a frame or waits: where
// something must be seen before the rule goes on (a new light, the blow of a swing, a blast, a
// repaired item's pop), it names the moment, and the view player that the game connects at
// start-up (`Connect_Interface`) plays it at once with its frames and pauses. Without a player
// (tests, tools) a request does nothing and the rule simply runs on. The hero's equipment
// overlays are asked for the same way, through the chooser the game sets. The rules' input requests
// (a flush of the pending input, a question) are core/input_requests.h's.
#pragma once

#include <cstdint>

// What a rule asks to be seen before it goes on.
enum class TViewMoment : int32_t {
    NEW_LIGHT,          // the player's new light, before anything else happens
    SWING_BLOW,         // the blow of an ordinary swing, landing on the image of the swing
    OBJECT_BLASTED,     // a map object that a blast has just changed
    BOMBLET_BURST,      // one bomblet of a trap's chain, with a pause before the next
    INCINERATOR_BURST,  // one fire burst or blast of a flask of incinerator fuel
    SUPERNOVA_FLARE,    // the flare of "Supernova" at its caster, before the first hit
    SUPERNOVA_HIT,      // one hit of "Supernova", with a pause before the next
    REPAIR_POP,         // a repaired item popping on the trade screen
    FADE_FRAME,         // one frame of a fade of the black cover over the world view
    SCENE_FRAME,        // one step of a story scene: the game frame drawn anew
    SCENE_FLIP,         // one step of a story scene: what the scene drew itself, as it stands
    DISARM_BEGIN,       // the tumbler strip of a disarming put up (its pictures and click made ready)
    DISARM_TURN,        // one turn of the tumblers, without a click
    DISARM_CLICK,       // one turn of the tumblers that clicks
    TRAP_DISARMED,      // the burst of a disarmed trap at its cell, and the strip held a while
    DISARM_END,         // the tumbler strip taken down
};

// Asks the view player to show the moment, at `tile` for a moment that shows at a cell (0 for
// the others); it returns once the moment has been shown (at once, in the middle of the rule),
// or at once when no player is connected.
void Request_View(TViewMoment moment, int32_t tile = 0);

using TViewPlayer = void (*)(TViewMoment moment, int32_t tile);
// Sets the player (the game's, game/view_player.h); calling it again replaces it, nullptr
// removes it.
void Set_View_Player(TViewPlayer player);

// Chooses the player's equipment overlay pictures (helm, torso, legs, boots, weapon, shield,
// torch or lantern) from the worn items and the player's light, through the chooser the game
// sets (the renderer's, render/equipment_overlays.h); without one nothing changes. Returns 0.
int32_t Overlay_Update();
using TOverlayChooser = void (*)();
// Sets the chooser; nullptr removes it.
void Set_Overlay_Chooser(TOverlayChooser chooser);
