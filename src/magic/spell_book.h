// The spell book window: the known spells of one realm at a time, a chosen spell and casting
// level, readying, binding to the number keys, forgetting, and the Portal spell's anchors.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/system.h"

namespace plat {
class Image;
}
class TSpell;

// The book's pictures in the graphics folder, and the frames of its two strips.
inline constexpr const char* SPELL_BOOK_TABLET_FILE = "spell_tablet.png";
inline constexpr const char* SPELL_BOOK_TABS_FILE = "sp_journal_buttons.png";
inline constexpr const char* SPELL_BOOK_LEVELS_FILE = "spell_levels.png";
inline constexpr int32_t SPELL_BOOK_TAB_W = 300;  // the realm tabs: 2 frames of 300 x 42
inline constexpr int32_t SPELL_BOOK_TAB_H = 42;
inline constexpr int32_t SPELL_BOOK_LEVEL_BOX = 46;  // the level buttons: 6 frames of 46 x 46
inline constexpr int32_t SPELL_BOOK_LEVELS = 6;
// Whether a level is one of the book's, which index the spells' tables by level.
inline constexpr bool In_Spell_Book(int32_t level) {
    return level >= 1 && level <= SPELL_BOOK_LEVELS;
}
// The point the book is centred on when it opens.
inline constexpr int32_t SPELL_BOOK_CENTRE_X = 400;
inline constexpr int32_t SPELL_BOOK_CENTRE_Y = 300;
// Frames of the growing outline before the book itself is drawn.
inline constexpr int32_t SPELL_BOOK_POPUP_FRAMES = 10;
// Rows of the spell list, and the pixel height of one.
inline constexpr int32_t SPELL_BOOK_ROWS = 9;
inline constexpr int32_t SPELL_BOOK_ROW_H = 16;

// Codes of TSpell_Selector::ssFocus: the element of the book under the pointer.
inline constexpr int32_t SS_NONE = 0;
inline constexpr int32_t SS_SCROLL_UP = 100;
inline constexpr int32_t SS_SCROLL_DOWN = 101;
inline constexpr int32_t SS_DRAG = 102;
inline constexpr int32_t SS_CLOSE = 103;
inline constexpr int32_t SS_READY = 104;
inline constexpr int32_t SS_TAB_ELEMENTAL = 105;
inline constexpr int32_t SS_TAB_DIVINATION = 106;

// Key codes the book polls: Delete forgets, the digit keys 0 to 9 bind.
inline constexpr int32_t KEY_CODE_DIGIT_0 = 48;
// The quick key of a call with no digit key down; digit 0 stands for slot 10.
inline constexpr int32_t QUICK_KEY_NONE = 11;
inline constexpr int32_t QUICK_KEY_ZERO_SLOT = 10;
// The key code of the digit key of quick slot `slot` (1 to 10): key n for slot n, key 0 for
// slot 10.
constexpr int32_t Quick_Key_Code(int32_t slot) {
    return KEY_CODE_DIGIT_0 + slot % QUICK_KEY_ZERO_SLOT;
}

// The Portal spell's name in the table, the spell a Virtuous character readies without the test,
// and the Portal spell's place in the table (the book names the anchor beside it).
inline constexpr const char* SPELL_PORTAL = "Portal";
inline constexpr const char* SPELL_BLESS = "Bless";
inline constexpr int32_t SPELL_PORTAL_INDEX = 23;

class TSpell_Selector {
public:
    std::shared_ptr<plat::Image> Spell_Tablet;          // "spell_tablet.png"
    std::shared_ptr<plat::Image> Spell_Levels;          // 6 frames: the casting-level buttons
    std::shared_ptr<plat::Image> Spell_Realm_But;       // 2 frames: the realm tabs
    int32_t Selected_Spell = 0;                         // master index of the chosen spell; 0 none
    int32_t Selected_Level = 0;                         // chosen casting level 1 to 6; 0 none
    int32_t Selected_Realm = 0;                         // page shown: 1 Elemental, 2 Divination
    int32_t Highlighted_Spell = 0;                      // master index of the row under the pointer
    int32_t Highlighted_Level = 0;                      // level button under the pointer
    int32_t Spell_List_Handle = 0;                      // known spells scrolled away above row 0
    std::array<int32_t, SYS_SPELL_SIZE> Known_Spell{};  // 1..Total_Known_Spells: master indices
    int32_t Total_Known_Spells = 0;
    int32_t Total_E_Spells = 0;  // never used
    int32_t Total_D_Spells = 0;  // never used
    int32_t Known_E_Spells = 0;  // known spells of realm 1
    int32_t Known_D_Spells = 0;  // known spells of realm 2
    int32_t x = 0;               // top left of the window on screen
    int32_t y = 0;
    int32_t WIDE = 0;  // the picture's size less one pixel
    int32_t HIGH = 0;
    int32_t Bite = 0;                      // 1 while dragged by its handle
    int32_t Selector_HL = 0;               // list row under the pointer, 0 to 8
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // the growing outline
    float XStep = 0, YStep = 0;
    int32_t nul = 0;
    int32_t PopUpLoop = 0;       // outline frames drawn so far
    int32_t LastScrollTime = 0;  // never used
    int32_t ssFocus = SS_NONE;

    // Opens a new book in GUI_Spell centred on (400, 300), on the page SpellSelectorRealm, with
    // its two hints and sound. Returns 0.
    static int32_t Create();
    // Closes GUI_Spell: its page is remembered, pending mouse input dropped, no sound. A book
    // closing itself stays valid until its own pass returns. Returns 0.
    static int32_t Close();
    // The book's input for one frame: dragging, the known list, the hit tests, the number keys,
    // forgetting, scrolling, the description, choosing, readying and binding. Returns 0.
    int32_t Do_Functions();
    // Draws the outline while it grows, then the book: tablet, tab, shadow, scroll thumb, quick
    // keys, list and level buttons.
    int32_t Draw_Window();

private:
    void Build_Known_List();
    void Hit_Tests(int32_t rx, int32_t ry);
    int32_t Detect_Quick_Key();
    void Forget_Spell();
    void Scroll_On();
    void Scroll_Back(bool by_arrow);
    void Describe();
    void Left_Click();
    // Readies the chosen spell; true when a Portal attempt ends the pass.
    bool Ready(int32_t quick_key);
    void Bind(int32_t quick_key);
    bool Cast_Portal(const TSpell& s, int32_t level);
    void Draw_Thumb() const;
    void Draw_Quick_Keys() const;
    std::string Portal_Note() const;
    void Draw_List() const;
    void Draw_Levels() const;
};

// The open spell book window; null while it is closed.
extern std::shared_ptr<TSpell_Selector> GUI_Spell;
// The realm page the book opens on (1 Elemental, 2 Divination); kept for the whole run.
extern int32_t SpellSelectorRealm;

// The realm skill test of readying and binding `spell` at `level`: true when the player may
// cast it; a failure writes its message with the notice sound.
bool Spell_Book_Skill_Test(const TSpell& spell, int32_t level);

// The spell book closed. The page it opens on is kept: it lasts the whole run.
void Reset_Spell_Book_Globals();
// The page the book opens on back to Elemental, as at program start.
void Reset_Spell_Book_Page();
