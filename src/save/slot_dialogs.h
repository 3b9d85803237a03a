// The rules of the save and load dialogs, apart from their frames: the slot lists, the rows under
// the pointer, the row colours and the typing of a save's name. The dialogs themselves are in
// save_game.h (Save_Game) and game/load_game.h (Load_Game).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "save/save_slots.h"

// What a slot holds, kept apart from the label shown: a save named "EMPTY" or "ERROR: ..." is a
// save all the same, chosen, loaded and deleted as any other.
enum class TSlot_State : int32_t {
    Empty,  // no save (a missing slot folder reads so, and is made again)
    Save,   // a save that can be chosen
    Error,  // cannot be read, or not a saved game of this edition: neither chosen nor deleted
};

// One row of a slot list.
struct TSlot_Row {
    TSlot_State State = TSlot_State::Empty;
    std::string Label;
    std::string Date;
    std::string Time;
    std::string Edition;  // the load dialog's line 4
};
// Rows 1 to 20; entry 0 is never used.
using TSlot_List = std::array<TSlot_Row, SAVE_SLOTS + 1>;

// Labels of the lists.
inline constexpr const char* SLOT_EMPTY_LABEL = "EMPTY";
inline constexpr const char* SLOT_UNREADABLE_LABEL = "ERROR: Cannot read folder";
inline constexpr const char* SLOT_CORRUPT_HEADER_LABEL = "ERROR: Saved game corrupt";
inline constexpr const char* SLOT_CORRUPT_FOLDER_LABEL = "ERROR: Corrupt game. Delete Slot ";
inline constexpr const char* SLOT_INVALID_LABEL = "ERROR: Invalid saved game";

// The save dialog's list: a slot without "savename" is "EMPTY" ("QuickSave" for slot 1); a header
// that cannot be opened is "ERROR: Saved game corrupt"; otherwise the header's lines 1 to 3.
TSlot_List Read_Save_Slot_List();
// The load dialog's list: a folder holding nothing is "EMPTY" (slot 1 too); entries but no
// "savename" "ERROR: Corrupt game. Delete Slot " + n; a header whose line 4 fails the edition test
// "ERROR: Invalid saved game"; otherwise the save name, with lines 2 to 4. Each error row names its
// file and the reason in one line on standard error.
TSlot_List Read_Load_Slot_List();

// The dialog pictures are laid out for 512 pixels of height, centred on the 1024 x 768 screen.
inline constexpr int32_t SLOT_DIALOG_SCREEN_W = 1024;
inline constexpr int32_t SLOT_DIALOG_SCREEN_H = 768;
// Row geometry, from the picture's own top-left corner.
inline constexpr int32_t SLOT_ROW_TOP = 99;       // row 1's top
inline constexpr int32_t SLOT_ROW_STEP = 19;      // rows 19 pixels apart and high
inline constexpr int32_t SLOT_LIST_BOTTOM = 479;  // the hit area's last pixel line
inline constexpr int32_t SLOT_HIT_LEFT = 161;     // pointer x beyond this ...
inline constexpr int32_t SLOT_HIT_RIGHT = 485;    // ... and below this
inline constexpr int32_t SLOT_HIGHLIGHT_W = 324;  // from SLOT_HIT_LEFT
inline constexpr int32_t SLOT_LABEL_X = 167;
inline constexpr int32_t SAVE_DATE_RIGHT = 470;  // date and time end here in the save dialog
inline constexpr int32_t LOAD_DATE_RIGHT = 482;  // and here in the load dialog
inline constexpr int32_t QUILL_BOTTOM = 11;      // the quill's bottom below the chosen row's top
// A name is typed on while it is narrower than this in the game font.
inline constexpr int32_t SAVE_NAME_WIDTH = 180;
// The picture's top-left corner for its size: (512 - width / 2, 384 - height / 2).
int32_t Slot_Dialog_X0(int32_t width);
int32_t Slot_Dialog_Y0(int32_t height);
// The row 1 to 20 under the pointer, counted from the picture's own top; 0 outside the hit area.
// The pixel line just below row 20 counts as row 20.
int32_t Slot_Row_At(int32_t x0, int32_t y0, int32_t px, int32_t py);
// The top of row `row` on the screen.
int32_t Slot_Row_Y(int32_t y0, int32_t row);

struct TRGB {
    int32_t r, g, b;
};
// A row's colour by what the slot holds: empty white, error red, a save (60, 200, 255).
TRGB Slot_Row_Colour(TSlot_State state);

// Draws the twenty rows of a list over a dialog picture whose corner is (x0, y0): the hovered
// row's highlight first (none for 0), then each row but `skip` in the game font, its label from
// column 167 and its date and time ending at `date_right`.
void Draw_Slot_Rows(const TSlot_List& rows, int32_t x0, int32_t y0, int32_t hovered, int32_t skip, int32_t date_right);

// What a typed character does to a name being entered.
enum class TName_Key : int32_t {
    None,     // ignored
    Added,    // appended: a scribble sound
    Refused,  // too wide already: the notice sound
    Removed,  // Backspace took the last character: "2_pickup"
    Finish,   // Enter
    Cancel,   // Escape
};
// Applies the typed character `c` to `name`; `width` gives a text's width in the game font.
TName_Key Save_Name_Key(std::string& name, int32_t c, const std::function<int32_t(const std::string&)>& width);

// The hours of play as the success and load messages give them: round(seconds / 3600), one
// decimal ("1.5" for 5,400 seconds, "0.0" below 180).
std::string Played_Hours(int32_t total_secs);
