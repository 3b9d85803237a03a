// The title screen with its main menu: New Game, Load Game, Credits and
// Quit over the animated title picture.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/front_music.h"
#include "frontend/volcano.h"

namespace plat {
class Image;
class Sound;
class Channel;
}  // namespace plat

// What the main menu needs of the layers above it; the game's wiring sets it
// (game/interface_wiring.cpp). It is wiring, not game state: no reset drops it.
struct TFrontEndHooks {
    // The new game's set-up for the hero the character editor made: INIT_NEW_GAME.
    int32_t (*init_new_game)() = nullptr;
    // Loading a saved game from the menu: Load_Game (1 when a game was loaded). Without it the
    // menu's Load Game does nothing.
    int32_t (*load_game)() = nullptr;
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

// The title screen's pictures, loaded anew by every call of the main menu.
struct TTitlePictures {
    std::shared_ptr<plat::Image> background, fire, smoke, flare, hero, logo, clouds, range, menu, credits, credit_fade;
};

// One call of the main menu: its pictures, particles, looping sound and menu variables. Nothing of
// it outlives the call.
class TTitleScreen {
public:
    // Runs the menu until a game runs. Returns 0.
    int32_t Run();
    // The entry: input flushed, the title mode bit set, InGame 0, the game's heartbeat paused, the
    // pictures loaded, the looping title sound started, the pointer's normal cursor, then 1000
    // steps of fire and smoke without drawing.
    void Enter();
    // One pass of the frame loop up to the frame's present: the picture, the menu and its input,
    // the editor in its frame, the spawn. True when a game was loaded (the menu is left).
    bool Frame();

private:
    void Spawn(bool in_frame);
    void Draw_Picture();
    void Draw_Info_Line();
    void Draw_Entries();
    void Draw_Credits();
    void Draw_Credits_Page();
    void Draw_New_Game_Highlight();
    // True when the menu is left with a loaded game.
    bool Handle_Clicks();
    void Run_Editor();
    void Leave_For_Loaded_Game();
    void Step_Highlight(int32_t index, int32_t code);

    TTitlePictures pic_;
    std::vector<volcano> particles_;
    std::array<std::string, 2> info_;
    int32_t info_choice_ = 0;
    std::shared_ptr<plat::Sound> loop_sound_;
    std::shared_ptr<plat::Channel> loop_channel_;
    TMenuLeaving leaving_;
    int32_t hover_ = MENU_NONE;
    float cloud_x_ = 0.0f;
    float flare_ = 0.8f;
    int32_t credits_ = 0;
    float credits_alpha_ = 0.0f;
    std::array<double, 5> highlight_{};
    int32_t leave_ = 0;
};

// Fades the title music out from 0.8 by 0.01 every 20 ms without drawing, then stops it; the
// music globals become null. Nothing when there is no channel. Returns 0.
int32_t Fade_Out_Title_Music();

// The title screen and main menu. Returns 0 once a game runs: a loaded one (InGame 1) or a new
// one after the character editor, the rules screen, the prologue and the new game's set-up. Quit
// ends the program. A picture of the title that cannot be loaded is fatal, naming it; a missing
// sound is silent.
int32_t Main_Menu();
