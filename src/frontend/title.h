// The intro slideshow and the title screen with its main menu: New Game, Load Game, Credits and
// Quit over the animated title picture.
#pragma once

#include <cstdint>
#include <memory>

namespace plat {
class Sound;
class Channel;
}

// The one piece of front-end music (the intro's title music, the character editor's music) and
// the channel that plays it; both null when none plays, and always while a game runs.
extern std::shared_ptr<plat::Sound> Title_Track;
extern std::shared_ptr<plat::Channel> Title_Channel;

// Title_Track and Title_Channel back to null (the channel stopped first).
void Reset_Title_Globals();

// What the main menu needs of the layers above it; the game's wiring sets it
// (game/interface_wiring.cpp). It is wiring, not game state: no reset drops it.
struct TFrontEndHooks {
    // The new game's set-up for the hero the character editor made: INIT_NEW_GAME.
    int32_t (*init_new_game)() = nullptr;
};
void Set_Front_End_Hooks(const TFrontEndHooks& hooks);

// Menu elements under the pointer.
inline constexpr int32_t MENU_NONE = 0;
inline constexpr int32_t MENU_NEW_GAME = 1;
inline constexpr int32_t MENU_LOAD_GAME = 2;
inline constexpr int32_t MENU_CREDITS = 3;
inline constexpr int32_t MENU_QUIT = 4;
inline constexpr int32_t MENU_INFO_LINE = 6;

// Menu states.
inline constexpr int32_t MENU_CHOOSING = 0;
inline constexpr int32_t MENU_LEAVING = 1;
inline constexpr int32_t MENU_EDITOR = 2;

// The menu element under the pointer at (x, y): the four entries' bands (X 51 to 499), the info
// line (Y 721 to 739, any X), none while the credits are shown.
int32_t Menu_Hover(int32_t x, int32_t y, int32_t credits_shown);

// The fade of a new game's leaving, stepped once a frame while the menu state is MENU_LEAVING.
struct TMenuLeaving {
    int32_t state = MENU_LEAVING;
    float black_alpha = 0.0f;  // the black overlay
    float entry_scale = 1.0f;  // the New Game highlight's scale
    float entry_alpha = 1.0f;  // the New Game highlight's alpha once it fades
    float music_volume = 0.0f;
};
// One leaving step: darker, the label larger, the title music lowered with the overlay (stopped
// and released once its volume is 0 or below), the label fading once the overlay is above 0.7;
// the state becomes MENU_EDITOR once the label's alpha is 0 or below.
void Menu_Leaving_Step(TMenuLeaving& leaving);

// The crater's glow after a frame's sinking: 0.005 less while it is above 0.3.
float Title_Flare_Sink(float alpha);

// Fades the title music out from 0.8 by 0.01 every 20 ms without drawing, then stops it; the
// music globals become null. Nothing when there is no channel. Returns 0.
int32_t Fade_Out_Title_Music();

// The timed title slideshow; returns at once for now. Returns 0.
int32_t Intro();

// The title screen and main menu. Returns 0 once a game runs: a loaded one (InGame 1) or a new
// one after the character editor, the rules screen, the prologue and the new game's set-up. Quit
// ends the program. A picture of the title that cannot be loaded is fatal, naming it; a missing
// sound is silent.
int32_t Main_Menu();
