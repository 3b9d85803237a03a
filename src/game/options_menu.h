// The in-play options menu: a window over the running game with five buttons (the game options
// page, save, load, exit to the main menu, return), opened while the request bit
// GUI_MODE_GAME_MENU of Sys.GUI_Mode is set; and its game options page, where the eleven game
// options are read and changed and a performance rating is shown.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"

// The window picture and its strip of ten button frames (five plain, then the same lit), from
// the graphics folder.
inline constexpr const char* OPTIONS_MENU_PICTURE = "option_menu.png";
inline constexpr const char* OPTIONS_BUTTON_STRIP = "optionstext.png";
inline constexpr int32_t OPTIONS_BUTTON_W = 260;
inline constexpr int32_t OPTIONS_BUTTON_H = 48;
inline constexpr int32_t OPTIONS_BUTTONS = 5;
inline constexpr int32_t OPTIONS_BUTTON_FRAMES = 2 * OPTIONS_BUTTONS;
// The buttons, top to bottom.
inline constexpr int32_t OPTIONS_BUTTON_PAGE = 1;
inline constexpr int32_t OPTIONS_BUTTON_SAVE = 2;
inline constexpr int32_t OPTIONS_BUTTON_LOAD = 3;
inline constexpr int32_t OPTIONS_BUTTON_EXIT = 4;
inline constexpr int32_t OPTIONS_BUTTON_RETURN = 5;
// Button 1's top edge below the window's, and the step to the next button.
inline constexpr int32_t OPTIONS_FIRST_BUTTON_TOP = 78;
// A highlight's step per frame.
inline constexpr float OPTIONS_HIGHLIGHT_STEP = 0.2f;
// The held key that saves; Escape closes the menu.
inline constexpr int32_t OPTIONS_KEY_SAVE = 83;
inline constexpr const char* OPTIONS_EXIT_QUESTION =
    "Are you ready to exit to main menu? Make sure you've saved your game!";
inline constexpr const char* OPTIONS_HELD_ITEM_REFUSAL =
    "You must return held items before you can access the Options Menu.";

// The game options page: the rows' band and pitch, the back button's top, the frame-time samples.
inline constexpr int32_t OPTIONS_ROWS_TOP = 60;
inline constexpr int32_t OPTIONS_ROW_PITCH = 20;
inline constexpr int32_t OPTIONS_BACK_TOP = 320;
inline constexpr int32_t OPTIONS_FRAME_SAMPLES = 60;
inline constexpr int32_t OPTIONS_HOVER_BACK = -1;
inline constexpr const char* OPTIONS_PAGE_HINT = "Right & Left mouse clicks change values.";
// The factor that turns the sum of 60 frame times into the rating: single-precision 0.0166666,
// not 1/60, so 600 ms shows 9.
inline constexpr float OPTIONS_RATING_FACTOR = 0.0166666f;
// The steps and limits of the options the page changes.
inline constexpr int32_t OPTION_VOLUME_STEP = 10;
inline constexpr int32_t OPTION_VOLUME_MAX = 100;
inline constexpr int32_t OPTION_BRIGHTNESS_MAX = 20;

// Where the window lies for a picture of w x h: centred on (512, 384); bx is the button column.
struct TOptionsLayout {
    int32_t x0 = 0, y0 = 0, w = 0, h = 0, bx = 0;
};
TOptionsLayout Options_Layout(int32_t w, int32_t h);

// The button (1 to 5) under the pointer, 0 for none: the band of each button spans the whole
// width of the window, strict bounds, so the row where two meet belongs to neither.
int32_t Options_Hovered_Button(const TOptionsLayout& l, int32_t x, int32_t y);

// The page's hovered code: an option row 1 to Sys.NumberOfOptions, OPTIONS_HOVER_BACK over the
// back button, 0 for nothing.
int32_t Options_Page_Hovered(const TOptionsLayout& l, int32_t x, int32_t y);
// The value an option row shows ("80%", "Yes", "High", ...).
std::string Option_Value_Text(int32_t option, int32_t value);
// One click on a row: `up` true for the right button (raise), false for the left (lower). The
// click sound, the footstep preview and the volume calls as each row asks.
void Change_Option(int32_t option, bool up);
// The rating of the samples: their sum, each partial sum cut to whole milliseconds, times the
// factor, cut toward zero.
int32_t Performance_Rating(const std::array<float, OPTIONS_FRAME_SAMPLES>& samples);

// What one opening of the menu holds: its pictures, layout, highlight levels (1 to 5; level 5 is
// also the page's back button) and the page's frame-time samples.
struct TOptionsMenuState {
    std::shared_ptr<plat::Image> Window;
    std::shared_ptr<plat::Image> Strip;
    TOptionsLayout Layout;
    std::array<float, OPTIONS_BUTTONS + 1> Level{};
    std::array<float, OPTIONS_FRAME_SAMPLES> Samples{};
    int32_t Sample_Index = 0;
};

// The menu, called by the main loop while the request is set. Put off (returns at once, the
// request kept) while the player walks, strikes, shoots, is hit or casts; refused with a line
// and the request dropped while an item is held; else runs its own frames until the request is
// cleared (Escape, the return button, a confirmed exit) or a save or load has been chosen.
// Returns 0.
int32_t Options_Menu();

// The game options page inside the menu, until its back button is clicked. Returns 0.
int32_t Game_Options_Page(TOptionsMenuState& menu);
