/*
 * Runs the alchemy mixer window, a single instance held in GUI_Mixer, with a vessel slot, two
 * reagent slots, a MIX button and a recipe page that folds out. Each frame, Do_Functions hit-tests
 * the pointer and then acts on a press: dragging by the handle, scrolling the list, quick-filling
 * a recipe, closing, moving an item between hand and slot, or mixing. Mix checks the slots and
 * sums the reagents' codes. It sends flasks to Match_Potion_Recipe and other vessels to
 * Imbuing_Recipes, and Mix_Results carries the result out. Draw_Window paints the window, slot
 * icons, recipe list and tooltip from the same fields that Do_Functions sets.
 */
#include "magic/mixer.h"

#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/recipes.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "items/eqp_sfx.h"
#include "items/forging.h"
#include "items/inventory_transactions.h"
#include "items/inventory_window.h"
#include "items/item_tooltip.h"
#include "magic/mix_results.h"
#include "magic/potion_recipes.h"
#include "magic/recipe_fill.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

// Create, Close and Reset_Mixer_Globals manage this pointer. It is non-null while the window is
// open, and a second Create does nothing.
std::shared_ptr<TMixer> GUI_Mixer;

namespace {

// Where the pointer holds the window while it is dragged.
constexpr int32_t kMixerDragGrip = 12;

// A hit area, every bound exclusive, relative to the window's corner.
struct TBox {
    int32_t left, right, top, bottom;
    // For example, kMixButton holds rx 23 to 150 and ry 174 to 200.
    bool Holds(int32_t rx, int32_t ry) const { return left < rx && rx < right && top < ry && ry < bottom; }
};
// Entry 0 is never hit-tested: the slot loops start at MIXER_VESSEL.
constexpr TBox kSlotBox[MIXER_SLOTS] = {{0, 0, 0, 0}, {67, 113, 40, 86}, {30, 76, 101, 147}, {102, 148, 101, 147}};
constexpr TBox kMixButton{22, 151, 173, 201};
constexpr TBox kHandle{0, 24, 0, 24};
constexpr TBox kCloseButton{160, 180, 0, 24};
constexpr TBox kRecipeBook{180, 220, 0, 220};
// Reaches the list only while the page is open, as Hit_Tests checks recipe_open.
constexpr TBox kRecipeList{220, 595, 0, 220};
constexpr TBox kListUp{600, 615, 12, 25};
constexpr TBox kListDown{600, 615, 195, 210};
// Centres of the slot icons.
constexpr int32_t kSlotIconX[MIXER_SLOTS] = {0, 90, 53, 125};
constexpr int32_t kSlotIconY[MIXER_SLOTS] = {0, 63, 124, 124};

void Refuse_Box(const std::string& text) {
    MSGBox(text, "Ok", MSGBOX_ONE_BUTTON);
}

}  // namespace

void Mixer_Refusal(const std::string& text) {
    Add_Message(text, 1);
    Play_Notice();
}

int32_t TMixer::Create() {
    if (GUI_Mixer) return 0;
    auto mixer = std::make_shared<TMixer>();
    GUI_Mixer = mixer;
    mixer->Mixer_Window = plat::LoadImage(GFXpath + MIXER_PICTURE_FILE);
    mixer->Recipe_Window = plat::LoadImage(GFXpath + RECIPE_PAGE_FILE);
    // One less than the picture's size. The recipe page toggle later widens width.
    mixer->width = plat::ImageWidth(mixer->Mixer_Window) - 1;
    mixer->height = plat::ImageHeight(mixer->Mixer_Window) - 1;
    SFX("SFX_Magic");
    Add_Message(
        "Place Reagents in the appropriate slots and an object (such as an empty flask) in the Vessel slot. Press MIX "
        "to combine the reagents in the vessel. Click the Recipe book to quick-mix any previously found recipes.",
        7);
    return 0;
}

int32_t TMixer::Close() {
    if (!GUI_Mixer) return 0;
    TMixer& m = *GUI_Mixer;
    bool left = false;
    // A slot is cleared only when AddToInventory returns 1. Anything else stays in the mixer.
    for (int32_t s = MIXER_VESSEL; s <= MIXER_REAGENT_2; ++s) {
        auto& slot = m.Mixer_Slot[size_t(s)];
        if (!slot) continue;
        if (PInv && AddToInventory(*PInv, slot) == 1) slot.reset();
        if (slot) left = true;
    }
    // The window stays open with its leftovers, and GUI_Mixer is kept.
    if (left) {
        Mixer_Refusal(
            "Unable to return all mixer items to inventory because it is full. You must manually return or drop "
            "mixer items before closing the mixer window.");
        return 0;
    }
    GUI_Mixer.reset();
    if (Pointer) Pointer->ClearMouse();
    return 0;
}

void TMixer::Hit_Tests() {
    // Recomputed from scratch every frame. Where boxes overlap, a later test overrides an earlier
    // one.
    Focus = MIXER_FOCUS_NONE;
    HL_Mixer_Item = 0;
    const int32_t rx = Pointer->X - x, ry = Pointer->Y - y;
    for (int32_t s = MIXER_VESSEL; s <= MIXER_REAGENT_2; ++s)
        if (kSlotBox[s].Holds(rx, ry)) HL_Mixer_Item = s;
    if (kMixButton.Holds(rx, ry)) Focus = MIXER_FOCUS_MIX;
    if (kHandle.Holds(rx, ry)) Focus = MIXER_FOCUS_HANDLE;
    if (kCloseButton.Holds(rx, ry)) Focus = MIXER_FOCUS_CLOSE;
    if (kRecipeBook.Holds(rx, ry)) Focus = MIXER_FOCUS_BOOK;
    if (recipe_open == 1 && kRecipeList.Holds(rx, ry)) Focus = MIXER_FOCUS_LIST;
    if (kListUp.Holds(rx, ry)) Focus = MIXER_FOCUS_LIST_UP;
    if (kListDown.Holds(rx, ry)) Focus = MIXER_FOCUS_LIST_DOWN;
    // Recounted every frame for Scroll_List and the scroll bar.
    known_recipes = 0;
    for (int32_t k = 1; k <= RECIPE_COUNT; ++k)
        if (Sys.Recipe[size_t(k)] == 1) ++known_recipes;
}

// +1 scrolls back (up), -1 on (down), within 0 to known_recipes - 11.
void TMixer::Scroll_List(int32_t step) {
    if (step > 0 && list_handle > 0) --list_handle;
    // For example, with 15 known recipes and 11 rows, list_handle stops at 4.
    if (step < 0 && known_recipes > MIXER_RECIPE_ROWS && list_handle + MIXER_RECIPE_ROWS < known_recipes) ++list_handle;
}

void TMixer::Toggle_Recipe_Page() {
    if (recipe_open == 1) {
        recipe_open = 0;
        width = plat::ImageWidth(Mixer_Window) - 1;
    } else {
        recipe_open = 1;
        // Widened so that GUI_SHADE and the scroll bar's right-hand position cover the recipe
        // page.
        width = plat::ImageWidth(Recipe_Window) + plat::ImageWidth(Mixer_Window) - 1;
    }
}

void TMixer::Slot_Press(int32_t n) {
    auto& slot = Mixer_Slot[size_t(n)];
    if (Held_Item) {
        bool refused = false;
        // A stack is refused whether or not the slot is occupied.
        if (Held_Item->Quantity > 1) {
            Mixer_Refusal(
                "You can only place one item into each mixer slot. Right-click on this stack of items in the "
                "inventory window to pick up just one.");
            refused = true;
        }
        if (slot) {
            // An occupied slot trades places with the hand. The reagent category is checked only
            // when filling an empty slot.
            if (!refused) std::swap(slot, Held_Item);
        } else {
            // Only the first reagent slot checks the category.
            if (n == MIXER_REAGENT_1 && Held_Item->Item_Category != IC_REAGENT) {
                Mixer_Refusal("You can only put Reagents in this slot.");
                refused = true;
            }
            if (!refused) {
                slot = Held_Item;
                EQP_SFX(*slot);
                Held_Item.reset();
            }
        }
        Pointer->ClearMouse();
    }
    // Picking up needs an empty hand. This runs after the placing branch, in the same call.
    if (Pointer->M1 == BUTTON_PRESSED && !Held_Item && slot) {
        Held_Item = slot;
        slot.reset();
        SFX("2_pickup");
    }
}

bool Mixer_Vessel_Fit(const TItem& v) {
    const std::string& name = v.Description;
    const bool fit = name == "Lantern" || name == "Empty Flask" || name == "Powder Keg" ||
                     v.Item_Category == IC_WEAPON || v.Skill_Req == SKILL_ARMOR_LIGHT ||
                     v.Skill_Req == SKILL_ARMOR_HEAVY || v.Skill_Req == SKILL_ARMOR_SHIELDS;
    // Any name containing "Demon" is refused, even when it otherwise fits.
    return fit && name.find("Demon") == std::string::npos;
}

int32_t Mixer_Vessel_Kind(const TItem& v) {
    // Later checks override earlier ones. For example, a weapon whose name is "Lantern" counts as
    // a lantern.
    int32_t kind = VESSEL_NONE;
    if (v.Description == "Empty Flask") kind = VESSEL_FLASK;
    if (v.Item_Category == IC_WEAPON) kind = VESSEL_WEAPON;
    if (v.Skill_Req == SKILL_ARMOR_LIGHT || v.Skill_Req == SKILL_ARMOR_HEAVY || v.Skill_Req == SKILL_ARMOR_SHIELDS)
        kind = VESSEL_ARMOUR;
    if (v.Description == "Lantern") kind = VESSEL_LANTERN;
    if (v.Description == "Powder Keg") kind = VESSEL_KEG;
    return kind;
}

void TMixer::Mix() {
    if (!Mixer_Slot[MIXER_VESSEL]) {
        Refuse_Box(
            "You must place an item (such as an empty flask) in the Vessel slot before you can attempt to &MIX "
            "components.");
        return;
    }
    if (!Mixer_Slot[MIXER_REAGENT_1] || !Mixer_Slot[MIXER_REAGENT_2]) {
        Refuse_Box("You must use 2 reagents in a mixure before a potion can be created.");
        return;
    }
    const TItem& vessel = *Mixer_Slot[MIXER_VESSEL];
    if (!Mixer_Vessel_Fit(vessel)) {
        Refuse_Box("You cannot add imbuments to this item or use this item as an alchemy vessel.");
        return;
    }
    TMixWork work;
    work.skill = Player ? Player->NET_SKILL[SKILL_ALCHEMY] : 0;
    work.vessel_kind = Mixer_Vessel_Kind(vessel);
    // Plain 32-bit addition of the two codes, wrapping as such for codes no reagent has.
    work.code_sum = int32_t(uint32_t(Mixer_Slot[MIXER_REAGENT_1]->BonusVal[REAGENT_CODE_ENTRY]) +
                            uint32_t(Mixer_Slot[MIXER_REAGENT_2]->BonusVal[REAGENT_CODE_ENTRY]));
    if (work.vessel_kind == VESSEL_FLASK) {
        const TPotionMatch match = Match_Potion_Recipe(work.code_sum, work.skill);
        work.min_skill = match.min_skill;
        work.result = match.result;
        // The flask is replaced by the product before Mix_Results runs. Potion_Made then works on
        // that new item.
        if (match.result == MIX_PRODUCT) Mixer_Slot[MIXER_VESSEL] = Forge_Specific(match.product, Sys.Rules, 0);
    } else {
        Imbuing_Recipes(*this, work);
    }
    // The result handlers may close the window; it stays valid until this pass returns.
    Mix_Results(*this, work);
}

int32_t TMixer::Do_Functions() {
    // The mixer may close itself below; it stays alive until this pass returns.
    const std::shared_ptr<TMixer> self = GUI_Mixer;
    if (!Pointer) return 0;
    // While dragging, the window follows the pointer and nothing else is handled until the button
    // is released.
    if (Bite == 1) {
        x = Pointer->X - kMixerDragGrip;
        y = Pointer->Y - kMixerDragGrip;
        if (Pointer->M1 == BUTTON_UP) Bite = 0;
        return 0;
    }
    Hit_Tests();
    // The wheel scrolls the list without a press.
    if (Focus == MIXER_FOCUS_LIST && Pointer->Wheel != 0) Scroll_List(Pointer->Wheel);
    if (Pointer->M1 != BUTTON_PRESSED) return 0;
    if (Focus == MIXER_FOCUS_HANDLE) Bite = 1;
    if (Focus == MIXER_FOCUS_LIST_UP) Scroll_List(1);
    if (Focus == MIXER_FOCUS_LIST_DOWN) Scroll_List(-1);
    // selected_recipe is the row the last Draw_Recipe_List found under the pointer.
    if (Focus == MIXER_FOCUS_LIST && selected_recipe != 0) Recipe_Fill(*this, selected_recipe);
    if (Focus == MIXER_FOCUS_CLOSE) {
        // Returns even when Close fails and the window stays open.
        Close();
        return 0;
    }
    if (Focus == MIXER_FOCUS_BOOK) Toggle_Recipe_Page();
    if (HL_Mixer_Item > 0) Slot_Press(HL_Mixer_Item);
    if (Focus == MIXER_FOCUS_MIX) Mix();
    return 0;
}

// The recipe page over its picture: the known recipes in index order, eleven rows 17 pixels
// apart after the ones scrolled away, the row under the pointer highlighted and selected, and a
// scroll bar when more than eleven are known.
void TMixer::Draw_Recipe_List() {
    constexpr int32_t kRowH = 17, kRowTop = 18, kFirstRowY = 19;
    constexpr int32_t kBarX = 228, kBarW = 371, kTextX = 232, kTextY = 16;
    constexpr int32_t kTrackRight = 17, kTrackTop = 26, kTrackW = 13, kTrackH = 170;
    int32_t under = -1;
    if (Focus == MIXER_FOCUS_LIST && Pointer && Pointer->Y >= y + kFirstRowY) {
        // Rows are counted from the window's top. For example, a pointer 52 pixels below y gives
        // (52 − 18) / 17 = 2.
        under = (Pointer->Y - y - kRowTop) / kRowH;
        if (under >= MIXER_RECIPE_ROWS) under = -1;
    }
    plat::SetImageFont(GameFont);
    selected_recipe = 0;
    int32_t skipped = 0, row = 0;
    for (int32_t k = 1; k <= RECIPE_COUNT; ++k) {
        if (Sys.Recipe[size_t(k)] != 1) continue;
        // The first list_handle known recipes are skipped, which scrolls the list.
        if (skipped < list_handle) {
            ++skipped;
            continue;
        }
        if (row == under) {
            plat::SetColor(100, 40, 0);
            plat::DrawRect(float(x + kBarX), float(y + kTextY + 1 + kRowH * row), float(kBarW), float(kRowH));
            plat::SetColor(255, 255, 255);
            selected_recipe = k;
        } else {
            plat::SetColor(60, 40, 0);
        }
        // Known recipes past the eleventh visible row are still walked but not drawn.
        if (row < MIXER_RECIPE_ROWS) {
            plat::DrawText(Recipe_Description[size_t(k)], float(x + kTextX), float(y + kTextY + kRowH * row));
            ++row;
        }
    }
    if (known_recipes > MIXER_RECIPE_ROWS) {
        // The thumb's height shrinks as more recipes are known. For example, 15 known give 170 / 5
        // = 34 pixels, and list_handle 4 puts its top 136 down, so it ends at 170.
        const int32_t t = kTrackH / (known_recipes - (MIXER_RECIPE_ROWS - 1));
        const float left = float(x + width - kTrackRight), top = float(y + kTrackTop + list_handle * t);
        plat::SetColor(80, 50, 30);
        plat::DrawRect(left, float(y + kTrackTop), float(kTrackW), float(kTrackH));
        plat::SetColor(40, 20, 0);
        plat::DrawRect(left, top, float(kTrackW), float(t));
        plat::SetColor(210, 201, 188);
        plat::DrawRect(left + 1, top + 1, float(kTrackW - 2), float(t - 2));
    }
    plat::SetColor(255, 255, 255);
}

int32_t TMixer::Draw_Window() {
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::DrawImage(Mixer_Window, float(x), float(y));
    for (int32_t s = MIXER_VESSEL; s <= MIXER_REAGENT_2; ++s)
        if (Mixer_Slot[size_t(s)]) DrawIcon(Mixer_Slot[size_t(s)], x + kSlotIconX[s], y + kSlotIconY[s]);
    GUI_SHADE(x, y, width, height);
    if (recipe_open == 1) {
        plat::DrawImage(Recipe_Window, float(x + MIXER_RECIPE_PAGE_X), float(y));
        Draw_Recipe_List();
    }
    // The tooltip is for the slot Hit_Tests marked this frame. An empty slot passes a null item.
    if (HL_Mixer_Item > 0) Item_Tooltip(Mixer_Slot[size_t(HL_Mixer_Item)], 0);
    return 0;
}

void Reset_Mixer_Globals() {
    // Drops the window without returning its slot items to the pack, unlike Close.
    GUI_Mixer.reset();
}
