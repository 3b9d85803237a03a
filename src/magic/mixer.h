// The alchemy mixer window: a vessel slot and two reagent slots, the recipe page, and MIX.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TItem;

// The mixer's pictures in the graphics folder.
inline constexpr const char* MIXER_PICTURE_FILE = "mixer.png";
inline constexpr const char* RECIPE_PAGE_FILE = "recipe_page.png";
// Where a new mixer opens.
inline constexpr int32_t MIXER_START_X = 320;
inline constexpr int32_t MIXER_START_Y = 160;
// Where the recipe page starts, right of the mixer picture's controls.
inline constexpr int32_t MIXER_RECIPE_PAGE_X = 220;
// The recipe list shows this many rows.
inline constexpr int32_t MIXER_RECIPE_ROWS = 11;

// The slots of TMixer::Mixer_Slot (0 unused).
inline constexpr int32_t MIXER_VESSEL = 1;
inline constexpr int32_t MIXER_REAGENT_1 = 2;
inline constexpr int32_t MIXER_REAGENT_2 = 3;
inline constexpr int32_t MIXER_SLOTS = 4;

// Codes of TMixer::Focus: the element of the window under the pointer.
inline constexpr int32_t MIXER_FOCUS_NONE = 0;
inline constexpr int32_t MIXER_FOCUS_MIX = 1;
inline constexpr int32_t MIXER_FOCUS_HANDLE = 2;
inline constexpr int32_t MIXER_FOCUS_CLOSE = 3;
inline constexpr int32_t MIXER_FOCUS_BOOK = 4;
inline constexpr int32_t MIXER_FOCUS_LIST = 5;
inline constexpr int32_t MIXER_FOCUS_LIST_UP = 6;
inline constexpr int32_t MIXER_FOCUS_LIST_DOWN = 7;

// Vessel kinds of a MIX: which recipe table the vessel consults.
inline constexpr int32_t VESSEL_NONE = 0;
inline constexpr int32_t VESSEL_FLASK = 1;
inline constexpr int32_t VESSEL_WEAPON = 2;
inline constexpr int32_t VESSEL_ARMOUR = 3;
inline constexpr int32_t VESSEL_LANTERN = 4;
inline constexpr int32_t VESSEL_KEG = 5;
// A free bonus slot of the vessel not found.
inline constexpr int32_t MIX_NO_FREE_BONUS = 5;
// Entry of TItem::BonusVal that holds a reagent's code.
inline constexpr int32_t REAGENT_CODE_ENTRY = 2;

// The working values of one MIX, set afresh at every press.
struct TMixWork {
    int32_t result = 0;  // one of the MIX_ results (potion_recipes.h), MIX_FAILED until a recipe matches
    int32_t free_bonus = MIX_NO_FREE_BONUS;
    int32_t tier = 0;
    int32_t min_skill = 0;
    int32_t skill = 0;  // the player's Alchemy skill
    int32_t vessel_kind = VESSEL_NONE;
    int32_t code_sum = 0;
};

class TMixer {
public:
    std::shared_ptr<plat::Image> Mixer_Window;   // "mixer.png"
    std::shared_ptr<plat::Image> Recipe_Window;  // "recipe_page.png"
    int32_t x = MIXER_START_X;                   // top left of the window on screen
    int32_t y = MIXER_START_Y;
    int32_t width = 0;  // the window's size less one pixel, the recipe page included while open
    int32_t height = 0;
    int32_t Bite = 0;                                            // 1 while dragged by its handle
    std::array<std::shared_ptr<TItem>, MIXER_SLOTS> Mixer_Slot;  // null: an empty slot
    int32_t HL_Mixer_Item = 0;                                   // slot under the pointer, 0 none
    int32_t recipe_open = 0;                                     // 1 while the recipe page is shown
    int32_t Focus = MIXER_FOCUS_NONE;
    int32_t list_handle = 0;  // known recipes scrolled away above the list
    int32_t known_recipes = 0;
    int32_t selected_recipe = 0;  // recipe whose row is under the pointer, 0 none

    // Opens a new mixer in GUI_Mixer at (320, 160) with its hint and sound; nothing when one is
    // open. Returns 0.
    static int32_t Create();
    // Gives the slot items back to the pack and closes the mixer; when the pack cannot take them
    // all, the window stays open with what is left and says so. A mixer closing itself stays
    // valid until its own pass returns. Returns 0.
    static int32_t Close();
    // The mixer's input for one frame: dragging, the hit tests, the recipe list's scrolling, and
    // on a left press the handle, the list buttons, the fill from the recipe under the pointer,
    // the close button, the recipe book, the slot under the pointer and MIX. Returns 0.
    int32_t Do_Functions();
    // Draws the mixer, its slot icons, its drop shadow, the recipe page while open, and the
    // tooltip of the slot under the pointer. Returns 0.
    int32_t Draw_Window();

    // One MIX: the refusals, the vessel kind, the code sum, the recipe table and the result.
    void Mix();

private:
    void Draw_Recipe_List();
    void Hit_Tests();
    void Scroll_List(int32_t step);
    void Toggle_Recipe_Page();
    void Slot_Press(int32_t n);
};

// The open alchemy mixer; null while it is closed.
extern std::shared_ptr<TMixer> GUI_Mixer;

// Whether `vessel` may serve alchemy at all: a "Lantern", "Empty Flask" or "Powder Keg", a
// weapon or an armour piece or shield, and nothing whose name holds "Demon".
bool Mixer_Vessel_Fit(const TItem& vessel);
// The vessel kind of a fit vessel, the later test winning: flask, weapon, armour, lantern, keg.
int32_t Mixer_Vessel_Kind(const TItem& vessel);

// A refusal of the mixer: `text` in the log in colour 1 and the notice sound.
void Mixer_Refusal(const std::string& text);

// The mixer closed.
void Reset_Mixer_Globals();
