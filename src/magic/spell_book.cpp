/*
 * Runs the spell book window, one book at a time held in GUI_Spell: Create builds it on the page
 * saved in SpellSelectorRealm, and Close drops it after saving its page back. Each frame
 * Do_Functions rebuilds the known list from Sys.Spell and runs the hit tests, which set the
 * highlighted row, level and ssFocus. It then handles keys, scrolling, descriptions and clicks,
 * and readies or binds the chosen spell into Player->Readied_Spell. Both realms share one known
 * list. Spell_List_Handle is an offset into it, and the Divination page's offset starts at
 * Known_E_Spells. Draw_Window draws from the same state: the growing outline, then the tablet,
 * thumb, quick keys, list and level buttons.
 */
#include "magic/spell_book.h"

#include <algorithm>
#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "magic/magick_description.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/spell.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/window_drawing.h"
#include "world/effects.h"
#include "world/zone_files.h"

std::shared_ptr<TSpell_Selector> GUI_Spell;
int32_t SpellSelectorRealm = REALM_ELEMENTAL;

namespace {

// Hit areas in window coordinates, inclusive.
struct TArea {
    int32_t left, right, top, bottom;
    bool Holds(int32_t rx, int32_t ry) const { return left <= rx && rx <= right && top <= ry && ry <= bottom; }
};
// The list spans 144 pixel rows, so (ry - 100) / 16 gives rows 0 to 8: ry 243 gives 143 / 16 = 8,
// matching the nine rows of SPELL_BOOK_ROWS.
constexpr TArea kList{14, 276, 100, 243};
// A level is rx / 50 + 1, so rx 14 to 49 gives level 1 and rx 289 gives level 6, the six of
// SPELL_BOOK_LEVELS.
constexpr TArea kLevels{14, 289, 270, 319};
constexpr TArea kTabElemental{21, 144, 41, 69};
constexpr TArea kTabDivination{156, 289, 41, 69};
constexpr TArea kScrollUp{281, 295, 99, 111};
constexpr TArea kScrollDown{281, 295, 225, 236};
constexpr TArea kDragHandle{1, 22, 1, 21};
// The close box's right edge is the window's WIDE, which is read when the hit test runs.
constexpr int32_t kCloseLeft = 284, kCloseTop = 1, kCloseBottom = 21;
// The ready strip runs across the whole width, from this row down to HIGH.
constexpr int32_t kReadyTop = 319;
// Where the drag handle holds the pointer while the book is dragged.
constexpr int32_t kBookDragGrip = 12;
// Width of one level button's column, and the top of the button row.
constexpr int32_t kLevelColumn = 50;
constexpr int32_t kLevelTop = 266;
// Where the realm tabs are drawn.
constexpr int32_t kTabTop = 39;
// The list's text: the first row's line, the name's and the centred mana cost's x, and the width
// of the bars under the rows.
constexpr int32_t kListText = 98;
constexpr int32_t kNameX = 22;
constexpr int32_t kCostX = 260;
constexpr float kBarW = 263;
// The scroll thumb's column, width, and the 108-pixel track below its top.
constexpr int32_t kThumbX = 283;
constexpr int32_t kThumbW = 10;
constexpr int32_t kThumbTop = 114;
constexpr int32_t kThumbTrack = 108;
// The quick keys beside the book: the labels centred on one x, the bindings from another, rows
// 20 pixels apart below the top (key k on row k).
constexpr int32_t kQuickLabelX = 318;
constexpr int32_t kQuickEntryX = 338;
constexpr int32_t kQuickTop = 39;
constexpr int32_t kQuickRowH = 20;

// A refusal: the line in colour 1 and the notice sound played directly.
void Refuse(const std::string& text) {
    Add_Message(text, 1);
    Play_Notice();
}

// Bounds-checked lookup into Master_Spell; an index outside 0 to SYS_SPELL_SIZE - 1 gives null
// rather than reading past the table.
const TSpell* Master(int32_t index) {
    if (index < 0 || index >= SYS_SPELL_SIZE) return nullptr;
    return Master_Spell[size_t(index)].get();
}

// Gives 0 for a missing spell, which matches neither page (1 Elemental, 2 Divination), so such an
// index is never shown or chosen.
int32_t Master_Realm(int32_t index) {
    const TSpell* s = Master(index);
    return s ? s->Realm : 0;
}

// The known list's entry `k`; past its end an empty entry.
int32_t Known_Entry(const TSpell_Selector& book, int32_t k) {
    if (k < 0 || k >= SYS_SPELL_SIZE) return 0;
    return book.Known_Spell[size_t(k)];
}

}  // namespace

// Compares spell.Skill_Req(level) with the player's net skill for the spell's realm. The Virtuous
// exception covers only Bless at level 1 and is tested before the skill. A spell of any other
// realm passes. For example, a requirement of 12 at level 3 gives "Elemental skill of [12] is
// required to cast <name> at level 3."
bool Spell_Book_Skill_Test(const TSpell& spell, int32_t level) {
    const int32_t req = spell.Skill_Req(level);
    const std::string tail = "] is required to cast " + spell.Name + " at level " + std::to_string(level) + ".";
    if (spell.Realm == REALM_ELEMENTAL) {
        if (Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] >= req) return true;
        Refuse("Elemental skill of [" + std::to_string(req) + tail);
        return false;
    }
    if (spell.Realm == REALM_DIVINATION) {
        if (Player->Axiom == AXIOM_VIRTUOUS && spell.Name == SPELL_BLESS && level == 1) return true;
        if (Player->NET_SKILL[SKILL_ARCANE_DIVINATION] >= req) return true;
        Refuse("Divination skill of [" + std::to_string(req) + tail);
        return false;
    }
    return true;
}

int32_t TSpell_Selector::Create() {
    auto book = std::make_shared<TSpell_Selector>();
    book->Selected_Realm = SpellSelectorRealm;
    // The book is published in GUI_Spell before its pictures load, so every size below comes from
    // the loaded tablet.
    GUI_Spell = book;
    TSpell_Selector& w = *book;
    w.Spell_Tablet = Load_Window_Image(SPELL_BOOK_TABLET_FILE, 0, 0, 0);
    w.Spell_Realm_But = Load_Window_Image(SPELL_BOOK_TABS_FILE, SPELL_BOOK_TAB_W, SPELL_BOOK_TAB_H, 2);
    w.Spell_Levels =
        Load_Window_Image(SPELL_BOOK_LEVELS_FILE, SPELL_BOOK_LEVEL_BOX, SPELL_BOOK_LEVEL_BOX, SPELL_BOOK_LEVELS);
    w.WIDE = plat::ImageWidth(w.Spell_Tablet) - 1;
    w.HIGH = plat::ImageHeight(w.Spell_Tablet) - 1;
    // Centres the book: a tablet 300 pixels wide gives WIDE 299 and x = 400 - 149 = 251.
    w.x = SPELL_BOOK_CENTRE_X - w.WIDE / 2;
    w.y = SPELL_BOOK_CENTRE_Y - w.HIGH / 2;
    // The outline starts as a single point at the centre and grows by a tenth of the half-size per
    // frame: a half-width of 149 gives an XStep of 14.
    w.X1 = w.X2 = float(w.x + w.WIDE / 2);
    w.Y1 = w.Y2 = float(w.y + w.HIGH / 2);
    w.XStep = float((w.WIDE / 2) / 10);
    w.YStep = float((w.HIGH / 2) / 10);
    // Reopening on the Divination page starts the offset after the known Elemental spells, as the
    // Divination tab does in Left_Click. It counts straight from Sys.Spell because the known list
    // is not built yet.
    if (SpellSelectorRealm == REALM_DIVINATION) {
        for (int32_t k = 1; k < SYS_SPELL_SIZE; ++k)
            if (Sys.Spell[size_t(k)] == 1 && Master_Realm(k) == REALM_ELEMENTAL) ++w.Spell_List_Handle;
    }
    Add_Message("Left-click to select a spell and casting level. Right-click on a Spell for a description.", 7);
    Add_Message("Press a number key (0-9) to Quick Set the spell into the corresponding hotkey.", 7);
    SFX("SFX_Magic");
    return 0;
}

int32_t TSpell_Selector::Close() {
    // Close is static, so it acts on GUI_Spell; with no book open it does nothing. The page is
    // saved before the reset drops the book.
    if (!GUI_Spell) return 0;
    SpellSelectorRealm = GUI_Spell->Selected_Realm;
    GUI_Spell.reset();
    if (Pointer) Pointer->ClearMouse();
    return 0;
}

// Runs every frame before the hit tests. It clears the focus and highlights, so only what this
// frame's hit tests set counts. Known_Spell[1..Total_Known_Spells] gets every known spell of both
// realms in ascending master index; slot 0 stays unused. Selected_Spell and Selected_Level survive
// the rebuild.
void TSpell_Selector::Build_Known_List() {
    ssFocus = SS_NONE;
    Highlighted_Spell = Highlighted_Level = Selector_HL = 0;
    Total_Known_Spells = Known_E_Spells = Known_D_Spells = 0;
    for (int32_t k = 1; k < SYS_SPELL_SIZE; ++k) Known_Spell[size_t(k)] = 0;
    for (int32_t i = 1; i < SYS_SPELL_SIZE; ++i) {
        if (Sys.Spell[size_t(i)] != 1) continue;
        Known_Spell[size_t(++Total_Known_Spells)] = i;
        const int32_t realm = Master_Realm(i);
        if (realm == REALM_ELEMENTAL) ++Known_E_Spells;
        if (realm == REALM_DIVINATION) ++Known_D_Spells;
    }
}

void TSpell_Selector::Hit_Tests(int32_t rx, int32_t ry) {
    if (kList.Holds(rx, ry)) {
        // rx and ry are relative to the window. For example, ry 133 gives row (133 - 100) / 16 =
        // 2, whose entry is Known_Spell[2 + 1 + Spell_List_Handle].
        Selector_HL = (ry - kList.top) / SPELL_BOOK_ROW_H;
        const int32_t entry = Known_Entry(*this, Selector_HL + 1 + Spell_List_Handle);
        // An entry of the other realm can still become highlighted; Describe, Left_Click and
        // Draw_List each check the realm before using it.
        if (entry != 0) Highlighted_Spell = entry;
    }
    // The tests run in this order and each overwrites ssFocus, so where areas meet the later test
    // wins.
    if (kTabElemental.Holds(rx, ry)) ssFocus = SS_TAB_ELEMENTAL;
    if (kTabDivination.Holds(rx, ry)) ssFocus = SS_TAB_DIVINATION;
    // Measured from the window's left edge, not from kLevels.left: rx 120 gives level 3.
    if (kLevels.Holds(rx, ry)) Highlighted_Level = rx / kLevelColumn + 1;
    if (kScrollUp.Holds(rx, ry)) ssFocus = SS_SCROLL_UP;
    if (kScrollDown.Holds(rx, ry)) ssFocus = SS_SCROLL_DOWN;
    if (kDragHandle.Holds(rx, ry)) ssFocus = SS_DRAG;
    if (rx >= kCloseLeft && rx <= WIDE && ry >= kCloseTop && ry <= kCloseBottom) ssFocus = SS_CLOSE;
    if (rx >= 0 && rx <= WIDE && ry >= kReadyTop && ry <= HIGH) ssFocus = SS_READY;
}

int32_t TSpell_Selector::Detect_Quick_Key() {
    int32_t key = QUICK_KEY_NONE;
    // Scans slots 1 to 10, digit n for slot n and digit 0 for slot 10. The last key found down
    // wins. The keyboard is flushed on each hit, so one press binds once.
    for (int32_t n = 1; n <= QUICK_KEY_ZERO_SLOT; ++n) {
        if (!plat::KeyDown(Quick_Key_Code(n))) continue;
        key = n;
        plat::FlushKeys();
    }
    return key;
}

void TSpell_Selector::Forget_Spell() {
    const int32_t answer = MSGBox(
        "Do you wish to forget the selected spell? ||^WARNING: Forgetting a spell will cause it to be gone forever. "
        "You can re-learn spell only by reading the appropriate scroll.",
        "Forget", "Cancel");
    // Button 1 is "Forget"; Cancel or any other answer leaves everything as it was.
    if (answer != 1) return;
    Sys.Spell[size_t(Selected_Spell)] = 0;
    const TSpell* spell = Master(Selected_Spell);
    const std::string name = spell ? spell->Name : "";
    // Only quick slots 1 to 10 are searched, matched by the spell's name; readied slot 0 is not
    // touched here.
    for (int32_t k = 1; k <= QUICK_KEY_ZERO_SLOT; ++k) {
        if (Player->Readied_Spell[size_t(k)] != name) continue;
        Player->Readied_Spell[size_t(k)].clear();
        Player->Readied_Spell_Level[size_t(k)] = 0;
    }
    SFX("sfx_negative");
    Add_Effect("Shower", Player->Tile, 1);
    Add_Message("The knowledge of this spell has left your mind...", 1);
}

void TSpell_Selector::Scroll_On() {
    if (Selected_Realm == REALM_ELEMENTAL) {
        // The Elemental offset tops out at Known_E_Spells - 9: with 12 known spells it stops at 3,
        // showing entries 4 to 12.
        if (Spell_List_Handle < Known_E_Spells - SPELL_BOOK_ROWS) ++Spell_List_Handle;
    } else if (Selected_Realm == REALM_DIVINATION) {
        // Divination scrolls only with more than nine known Divination spells, up to the end of
        // the combined list.
        if (Known_D_Spells > SPELL_BOOK_ROWS && Spell_List_Handle < Known_E_Spells + Known_D_Spells - SPELL_BOOK_ROWS)
            ++Spell_List_Handle;
    }
}

void TSpell_Selector::Scroll_Back(bool by_arrow) {
    if (Selected_Realm == REALM_ELEMENTAL) {
        // Elemental scrolls back no further than 0; Divination scrolls back no further than its
        // first offset, Known_E_Spells.
        if (Spell_List_Handle > 0) --Spell_List_Handle;
    } else if (Selected_Realm == REALM_DIVINATION) {
        // The wheel (by_arrow false) needs more than nine Divination spells before it scrolls
        // back; a held arrow does not.
        if ((by_arrow || Known_D_Spells > SPELL_BOOK_ROWS) && Spell_List_Handle > Known_E_Spells) --Spell_List_Handle;
    }
}

void TSpell_Selector::Describe() {
    // Acts only on the frame the right button goes down, and only for a spell of the shown page.
    // The name goes in colour 5 and the description in colour 3.
    if (Pointer->M2 != BUTTON_PRESSED || Highlighted_Spell <= 0) return;
    const TSpell* spell = Master(Highlighted_Spell);
    if (!spell || spell->Realm != Selected_Realm) return;
    Add_Message(".: " + spell->Name + " :.", 5);
    // A spell the descriptions leave out gets its name alone.
    const std::string text = Magick_Description(spell->Name);
    if (!text.empty()) Add_Message(text, 3);
}

void TSpell_Selector::Left_Click() {
    // A click takes over whatever the hit tests highlighted this frame, as long as the spell
    // belongs to the shown page.
    if (Highlighted_Spell > 0 && Master_Realm(Highlighted_Spell) == Selected_Realm) Selected_Spell = Highlighted_Spell;
    if (Highlighted_Level > 0) Selected_Level = Highlighted_Level;
    // Switching tabs moves the offset to the new page's start and drops the chosen spell; clicking
    // the tab already shown changes nothing.
    if (ssFocus == SS_TAB_ELEMENTAL && Selected_Realm != REALM_ELEMENTAL) {
        Selected_Realm = REALM_ELEMENTAL;
        Spell_List_Handle = 0;
        Selected_Spell = 0;
    }
    if (ssFocus == SS_TAB_DIVINATION && Selected_Realm != REALM_DIVINATION) {
        Selected_Realm = REALM_DIVINATION;
        Spell_List_Handle = Known_E_Spells;
        Selected_Spell = 0;
    }
    if (ssFocus == SS_DRAG && Bite == 0) Bite = 1;
    // Close resets GUI_Spell; this object lives on through the reference Do_Functions holds for
    // the pass.
    if (ssFocus == SS_CLOSE) Close();
}

bool TSpell_Selector::Cast_Portal(const TSpell& s, int32_t level) {
    // Returns true whenever the attempt reaches a verdict, including a refusal by the zone flag or
    // for lack of mana. It returns false only when the anchor question is dismissed.
    if (CheckBit(Map_Flags, ZONE_FLAG_PORTAL) == 0) {
        Add_Message("Some kind of magick dampener in this area is preventing the Portal spell from working.", 1);
        SFX("SFX_SpellFail");
        return true;
    }
    if (s.Mana_Cost(level) > Player->Current_MP) {
        Play_Notice();
        Add_Message("Unable to cast! The power of the spell exceeds your available Mana Points.", 1);
        return true;
    }
    std::string name = "Portal Set";
    // The casting level doubles as the anchor slot: level 2 reads Portal_MapFile[2].
    const size_t slot = size_t(level);
    if (slot < Player->Portal_MapFile.size() && !Player->Portal_MapFile[slot].empty()) {
        const int32_t answer =
            MSGBox("You are casting ^Portal. The slot you have selected has already been anchored in '" +
                       Player->Portal_MapName[slot] +
                       "'. Do you wish to open a portal to that location or set a new anchor point? ||You may "
                       "cancel this spell by pressing *ESC.",
                   "Set Anchor", "Open Portal");
        // Answer 1 ("Set Anchor") keeps "Portal Set", answer 2 ("Open Portal") becomes "Portal
        // Recall", and anything else, such as ESC, gives up without casting.
        if (answer == 2) {
            name = "Portal Recall";
        } else if (answer != 1) {
            return false;
        }
    }
    // Builds a new spell under the name the effect table dispatches on, not the book's "Portal"
    // entry. It hands that spell to the player as Casting_Spell and starts the cast action.
    auto cast = std::make_shared<TSpell>();
    cast->Realm = REALM_ELEMENTAL;
    cast->Difficulty = 3;
    cast->Condition = 0;
    cast->Name = name;
    cast->Level = level;
    cast->Failure = 0;
    Player->Casting_Spell = cast;
    Player->SetAction(ACTION_CAST);
    return true;
}

bool TSpell_Selector::Ready(int32_t quick_key) {
    // Needs both a chosen spell and a level; the skill test follows and writes its own refusal.
    if (Selected_Spell == 0 || Selected_Level == 0) {
        Refuse("Both a Spell and a Casting Level must be selected before the spell can be readied for use.");
        return false;
    }
    const TSpell* s = Master(Selected_Spell);
    if (!s || !Spell_Book_Skill_Test(*s, Selected_Level)) return false;
    const int32_t level = Selected_Level;
    // The book closes before the Portal cast or the readying, so either happens with GUI_Spell
    // already null.
    Close();
    if (s->Name == SPELL_PORTAL) return Cast_Portal(*s, level);
    // With a digit key down the click only closes the book; Do_Functions then binds the spell to
    // that key.
    if (quick_key != QUICK_KEY_NONE) return false;
    // Slot 0 holds the spell readied for the right-click. Both quick-spell selections go back to 0
    // so that slot is the one in use.
    Player->Readied_Spell[0] = s->Name;
    Player->Readied_Spell_Level[0] = level;
    Sys.SelectQuickSpell = 0;
    Sys.Old_SelectedQuickSpell = 0;
    Add_Message(s->Name + ", Level " + std::to_string(level) + " has been readied. Right-click to cast.", 5);
    return false;
}

void TSpell_Selector::Bind(int32_t quick_key) {
    if (Selected_Spell == 0 || Selected_Level == 0) {
        Refuse(
            "You must have the Spell and Casting Level selected before you press the key that you want to bind the "
            "spell to.");
        return;
    }
    const TSpell* s = Master(Selected_Spell);
    if (!s) return;
    // The skill test runs before the Portal check, so an unskilled Portal attempt shows both
    // refusals.
    const bool skilled = Spell_Book_Skill_Test(*s, Selected_Level);
    if (s->Name == SPELL_PORTAL) {
        Refuse("Sorry! Due to the special requirements of the Portal spell, it cannot be linked to a Quick Key.");
        return;
    }
    if (!skilled) return;
    Player->Readied_Spell[size_t(quick_key)] = s->Name;
    Player->Readied_Spell_Level[size_t(quick_key)] = Selected_Level;
    // Slot 10 is shown as key 0; slots 1 to 9 keep their number.
    const int32_t label = quick_key % QUICK_KEY_ZERO_SLOT;
    Add_Message(s->Name + ", Level " + std::to_string(Selected_Level) + " has been bound to number key " +
                    std::to_string(label) + ".",
                4);
}

int32_t TSpell_Selector::Do_Functions() {
    // The book may close itself below; it stays alive until this pass returns.
    const std::shared_ptr<TSpell_Selector> self = GUI_Spell;
    if (!Pointer || !Player) return 0;
    const int32_t rx = Pointer->X - x, ry = Pointer->Y - y;
    // While dragged, the book follows the pointer, held 12 pixels in from its corner. Releasing
    // the left button ends the drag, and nothing else runs that frame.
    if (Bite == 1) {
        x = Pointer->X - kBookDragGrip;
        y = Pointer->Y - kBookDragGrip;
        if (Pointer->M1 == BUTTON_UP) Bite = 0;
        return 0;
    }
    // While an item is carried, the book ignores all input.
    if (Held_Item) return 0;
    Build_Known_List();
    const bool inside = Pointer->Focus == FOCUS_SPELL_BOOK;
    if (inside) Hit_Tests(rx, ry);
    const int32_t quick_key = Detect_Quick_Key();
    // Delete forgets only when no digit key is down this frame and a spell is chosen.
    if (quick_key == QUICK_KEY_NONE && plat::KeyDown(plat::KEY_DELETE) && Selected_Spell != 0) Forget_Spell();
    // Wheel -1 scrolls down the list, +1 back up, and only while the pointer is over the book.
    if (inside && Pointer->Wheel == -1) Scroll_On();
    if (inside && Pointer->Wheel == 1) Scroll_Back(false);
    if (Pointer->M1 == BUTTON_HELD && (ssFocus == SS_SCROLL_UP || ssFocus == SS_SCROLL_DOWN)) {
        // Holding an arrow waits on the 10 Hz timer before each step, so a held arrow scrolls at
        // that pace rather than once per frame.
        if (Sys._10hz) Sys._10hz->Wait();
        if (ssFocus == SS_SCROLL_UP) Scroll_Back(true);
        if (ssFocus == SS_SCROLL_DOWN) Scroll_On();
    }
    Describe();
    // Clicks count only when the pointer's focus is the book itself.
    if (Pointer->M1 == BUTTON_PRESSED && inside) {
        Left_Click();
        // A Portal attempt that got as far as its zone test ends the pass there.
        if (ssFocus == SS_READY && Ready(quick_key)) return 0;
    }
    // Also runs after a Ready click made with a digit key down, which closed the book first.
    if (quick_key != QUICK_KEY_NONE) Bind(quick_key);
    return 0;
}

// The scroll thumb: a 108-pixel track split into one step per spell beyond eight on the page,
// moved down by the page's scroll position.
void TSpell_Selector::Draw_Thumb() const {
    const bool elemental = Selected_Realm == REALM_ELEMENTAL;
    const int32_t known = elemental ? Known_E_Spells : Known_D_Spells;
    const int32_t first = elemental ? 0 : Known_E_Spells;
    // There are known - 8 steps, at least 1: 12 known spells give 4 steps of 27 pixels, and an
    // offset of 2 into the page moves the thumb down 54.
    const int32_t steps = std::max(known - (SPELL_BOOK_ROWS - 1), 1);
    const float thumb = float(kThumbTrack) / float(steps);
    const float offset = float(Spell_List_Handle - first) * thumb;
    plat::SetColor(255, 255, 255);
    plat::DrawRect(float(x + kThumbX), float(y + kThumbTop + 1) + offset, float(kThumbW), thumb - 2);
}

// The ten quick keys beside the book, labelled 1 to 9 and 0, each over its shadow.
void TSpell_Selector::Draw_Quick_Keys() const {
    for (int32_t k = 1; k <= QUICK_KEY_ZERO_SLOT; ++k) {
        const std::string label = std::to_string(k % QUICK_KEY_ZERO_SLOT);
        const std::string& name = Player->Readied_Spell[size_t(k)];
        const std::string bound =
            name.empty() ? std::string("none") : name + ", L-" + std::to_string(Player->Readied_Spell_Level[size_t(k)]);
        const int32_t label_x = kQuickLabelX - plat::TextWidth(label) / 2;
        // Row k sits 20 pixels per slot below the top, so slot 1 is at 59 and slot 10 at 239.
        const int32_t row_y = kQuickTop + kQuickRowH * k;
        // Each label and binding is drawn first in near-black one pixel down and right, then in
        // gold on top, giving the shadow.
        plat::SetColor(5, 5, 5);
        plat::DrawText(label, float(x + label_x + 1), float(y + row_y + 1));
        plat::DrawText(bound, float(x + kQuickEntryX + 1), float(y + row_y + 1));
        plat::SetColor(220, 180, 60);
        plat::DrawText(label, float(x + label_x), float(y + row_y));
        plat::DrawText(bound, float(x + kQuickEntryX), float(y + row_y));
    }
}

// The Portal row's note while Portal is chosen and a level is under the pointer or chosen: the
// anchor of that level.
std::string TSpell_Selector::Portal_Note() const {
    // The level under the pointer wins over the chosen level, so the note previews the anchor of
    // whichever level button is being pointed at.
    const int32_t level = Highlighted_Level > 0 ? Highlighted_Level : Selected_Level;
    if (Selected_Spell != SPELL_PORTAL_INDEX || level <= 0 || !Player) return "";
    if (Player->Portal_MapFile[size_t(level)].empty()) return " (Anchor not set)";
    return " (" + Player->Portal_MapName[size_t(level)] + ")";
}

// The bar under the pointer, then the nine rows from the scroll position: the chosen spell on
// its bar, the page's own spells with their mana cost (the chosen spell's at the level under the
// pointer or the chosen level, every other at level 1).
void TSpell_Selector::Draw_List() const {
    const TSpell* lit = Master(Highlighted_Spell);
    // The pointer's bar is drawn only for a spell of the shown page, at the row the hit test
    // found.
    if (Highlighted_Spell > 0 && lit && lit->Realm == Selected_Realm) {
        plat::SetColor(0, 60, 220);
        plat::DrawRect(float(x + kList.left), float(y + kList.top + SPELL_BOOK_ROW_H * Selector_HL), kBarW,
                       float(SPELL_BOOK_ROW_H));
    }
    for (int32_t row = 0; row < SPELL_BOOK_ROWS; ++row) {
        // Row r shows known entry Spell_List_Handle + 1 + r; rows past the list read 0 and stay
        // empty.
        const int32_t index = Known_Entry(*this, Spell_List_Handle + 1 + row);
        if (Selected_Spell > 0 && index == Selected_Spell) {
            plat::SetColor(150, 20, 0);
            plat::DrawRect(float(x + kList.left), float(y + kList.top + SPELL_BOOK_ROW_H * row), kBarW,
                           float(SPELL_BOOK_ROW_H));
        }
        if (Selected_Realm == REALM_ELEMENTAL)
            plat::SetColor(255, 230, 180);
        else
            plat::SetColor(180, 230, 255);
        const TSpell* s = Master(index);
        // Empty rows and rows holding the other realm's spells are skipped, leaving a blank row.
        if (index <= 0 || !s || s->Realm != Selected_Realm) continue;
        int32_t level = 1;
        // Only the chosen spell's cost follows the level being pointed at or chosen; every other
        // row shows its level 1 cost.
        if (index == Selected_Spell && Highlighted_Level > 0)
            level = Highlighted_Level;
        else if (index == Selected_Spell && Selected_Level > 0)
            level = Selected_Level;
        const int32_t ty = kListText + SPELL_BOOK_ROW_H * row;
        const std::string cost = std::to_string(s->Mana_Cost(level));
        plat::DrawText(cost, float(x + kCostX - plat::TextWidth(cost) / 2), float(y + ty + 1));
        std::string name = s->Name;
        if (name == SPELL_PORTAL) name += Portal_Note();
        plat::DrawText(name, float(x + kNameX), float(y + ty));
    }
}

// The six level buttons: dark, white under the pointer, red when chosen (chosen wins).
void TSpell_Selector::Draw_Levels() const {
    for (int32_t i = 0; i < SPELL_BOOK_LEVELS; ++i) {
        plat::SetColor(10, 10, 10);
        if (Highlighted_Level == i + 1) plat::SetColor(255, 255, 255);
        if (Selected_Level == i + 1) plat::SetColor(170, 40, 0);
        // Frame i of the levels strip sits at column 50 * i, matching the hit test's rx / 50.
        plat::DrawImage(Spell_Levels, float(x + kLevelColumn * i), float(y + kLevelTop), i);
    }
}

int32_t TSpell_Selector::Draw_Window() {
    // Nothing else is drawn while the outline is still growing.
    if (Draw_Pop_Up_Outline(*this, SPELL_BOOK_POPUP_FRAMES)) return 0;
    plat::SetImageFont(GameFont);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::DrawImage(Spell_Tablet, float(x), float(y));
    // Tab frame 1 shows Divination, frame 0 Elemental.
    plat::DrawImage(Spell_Realm_But, float(x), float(y + kTabTop), Selected_Realm == REALM_DIVINATION ? 1 : 0);
    GUI_SHADE(x, y, WIDE, HIGH);
    Draw_Thumb();
    if (Player) Draw_Quick_Keys();
    Draw_List();
    Draw_Levels();
    return 0;
}

void Reset_Spell_Book_Globals() {
    GUI_Spell.reset();
}

void Reset_Spell_Book_Page() {
    SpellSelectorRealm = REALM_ELEMENTAL;
}
