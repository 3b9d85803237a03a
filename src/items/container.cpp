/*
 * Runs the container window over the record in Selected_Ext_Tile. Create loads the picture for the
 * kind, lays out the slot grid and has a never-opened object's contents generated. Each frame,
 * Do_Functions turns input into Take_All, Put_Held_Item or Take_With_Empty_Hand, and
 * Draw_Container draws the window. Those three move items through Xfer_Item or by swapping a slot
 * with Held_Item, and Finish then runs the object's script and updates the player's stats. Close
 * resets GUI_Container, so the methods that may close the window hold a shared_ptr to it until
 * they return.
 */
#include "items/container.h"

#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "creatures/damage.h"
#include "creatures/derived_values.h"
#include "items/container_contents.h"
#include "items/eqp_sfx.h"
#include "items/inventory_transactions.h"
#include "items/inventory_window.h"
#include "items/item_tooltip.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/stage.h"
#include "ui/pointer.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/screen_effects.h"

std::shared_ptr<TContainer> GUI_Container;

// Create reads an entry only for kinds 1 to 4, so entry 0 is never loaded.
const char* const Container_Picture_File[CONTAINER_KINDS + 1] = {"", "container_chest.png", "container_rock.png",
                                                                 "container_remains.png", "container_clam.png"};

namespace {

// The flying icon of a taken item.
// Entries of MenuFlare the window starts (the inventory's own are FLARE_INVENTORY and
// FLARE_KEY_RING).
constexpr size_t FLARE_TORCH = 0;
// The floor decal an emptied pile leaves behind, cleared with it.
constexpr int32_t DECAL_PILE = 89;
// The clam's bite: a speed check of this difficulty, else 1d5 + 3 bludgeoning.
constexpr int32_t CLAM_DIFFICULTY = 50;
constexpr int32_t CLAM_BITE_BASE = 3;
constexpr int32_t CLAM_BITE_DIE = 5;
// The flying icon starts this far left of the slot's icon.
constexpr int32_t TAKEN_ICON_DX = 21;
// Log colours.
constexpr int32_t COLOUR_REFUSAL = 1;
constexpr int32_t COLOUR_ITEM = 4;
constexpr int32_t COLOUR_ESCAPE = 5;

// A slot counts as empty when it is null or its item has no name. Slots are blanked with a fresh
// TItem rather than null.
bool Empty(const std::shared_ptr<TItem>& item) {
    return !item || item->Description.empty();
}

// There is no check here: callers must already have a non-null Selected_Ext_Tile and s in 0 to 7.
// Assigning through the reference replaces the record's item.
std::shared_ptr<TItem>& Slot(int32_t s) {
    return Selected_Ext_Tile->Item[size_t(s)];
}

// These three go straight into the player's possessions rather than onto the pointer.
bool Is_Gold_Torch_Or_Key(const TItem& item) {
    return item.Item_Category == IC_GOLD || item.Item_Category == IC_TORCH || item.Item_Category == IC_KEY;
}

void Notice(const std::string& text) {
    Play_Notice();
    Add_Message(text, COLOUR_REFUSAL);
}

// Whether the key ring takes this name: it is on the ring already, or a place is free.
bool Ring_Takes(const std::string& name) {
    // Returns true at the first entry that matches the name or is free, so a key already on the
    // ring is accepted again.
    for (const std::string& k : PInv->Keys)
        if (k == name || k.empty()) return true;
    return false;
}

void Run_Script() {
    const auto rec = Selected_Ext_Tile;
    if (rec && !rec->Script.empty()) Script_Request(rec->Script, rec->Tile, 0, 1);
}

// A pile of dropped items emptied to the last slot leaves the map: every record of its cell and
// the cell's object, pile decal and barrier.
void Remove_Empty_Pile() {
    // Only piles vanish, and the first slot that still holds an item stops it.
    const auto rec = Selected_Ext_Tile;
    if (!rec || rec->XT_FLAG != XT_PILE) return;
    for (const auto& item : rec->Item)
        if (!Empty(item)) return;
    // The tile is read once, and every record on it is removed, the selected one included.
    const int32_t t = rec->Tile;
    for (auto it = Ext_Tile_List.begin(); it != Ext_Tile_List.end(); ++it)
        if ((*it)->Tile == t) Ext_Tile_List.Remove(it);
    if (!Valid_Tile(t)) return;
    TTile& cell = Map_Tile[size_t(t)];
    cell.Tile_Code = 0;
    cell.Obj = 0;
    // Only the pile decal is cleared; any other decal on the cell stays.
    if (cell.Base_Decal == DECAL_PILE) cell.Base_Decal = 0;
    cell.Barrier = 0;
}

}  // namespace

int32_t TContainer::Create(int32_t kind) {
    // Replaces a window that is already open without calling Close, so no close sound plays and no
    // pile is removed.
    GUI_Container = std::make_shared<TContainer>();
    TContainer& w = *GUI_Container;
    if (kind >= 1 && kind <= CONTAINER_KINDS)
        w.Container_Window = plat::LoadImage(GFXpath + Container_Picture_File[kind]);
    // WIDE and HIGH serve as the right and bottom offsets in GUI_SHADE and in Do_Functions' button
    // hit tests.
    w.WIDE = plat::ImageWidth(w.Container_Window) - 1;
    w.HIGH = plat::ImageHeight(w.Container_Window) - 1;
    w.x = CONTAINER_X;
    w.y = CONTAINER_Y;
    // With the header's values the grid corner lies at (440 + 26, 44 + 16) = (466, 60).
    w.SLOTx = w.x + CONTAINER_GRID_DX;
    w.SLOTy = w.y + CONTAINER_GRID_DY;
    if (Selected_Ext_Tile) {
        const auto& first = Selected_Ext_Tile->Item[0];
        // A name with category 0 is a bare name from the map. Generate_Contents replaces it, so
        // this branch runs only on the first opening.
        if (!Empty(first) && first->Item_Category == 0) Generate_Contents();
    }
    return 0;
}

int32_t TContainer::ClamSlam() {
    const auto rec = Selected_Ext_Tile;
    Add_Message("The clam instinctively snaps closed when it feels you reach into the shell!", COLOUR_REFUSAL);
    if (Player) {
        // A check result of 0 counts as failure. The bite is Rand(1, 5) + 3, so a roll of 2 deals
        // 5 points.
        if (Attribute_Check(*Player, ATT_SPEED, CLAM_DIFFICULTY) == 0)
            Trauma(*Player, Rand(1, CLAM_BITE_DIE) + CLAM_BITE_BASE, DAMAGE_BLUDGEON, 0, 0, "");
        else
            Add_Message("You pull your hand out just in time!", COLOUR_ESCAPE);
    }
    // With no record the snap only hurts; there is no effect and no map change.
    if (!rec) return 0;
    Add_Effect("Trap Blast", rec->Tile, 0);
    Alter_Map(MAP_CONTAINER_CLOSE, rec->Tile, rec);
    return 0;
}

int32_t TContainer::Close() {
    // Held until the end: a caller may be the window's own step.
    const std::shared_ptr<TContainer> window = GUI_Container;
    // Runs while Selected_Ext_Tile still names the container, before the global's hold on the
    // window is dropped.
    Remove_Empty_Pile();
    SFX("SFX_CloseWin");
    GUI_Container.reset();
    return 0;
}

void TContainer::Crime_Check() {
    const auto rec = Selected_Ext_Tile;
    // Only cells whose tile code is TC_CONTAINER are checked, so nothing here touches the player's
    // flags for other objects.
    if (!rec || !Valid_Tile(rec->Tile) || Map_Tile[size_t(rec->Tile)].Tile_Code != TC_CONTAINER) return;
    Run_Script();
    if (!Player) return;
    // A set EFLAG_NO_CRIME excuses exactly one take and is cleared; otherwise EFLAG_CRIME is set.
    // This runs on every Xfer_Item call, even one that moved nothing.
    if (CheckBit(Player->FLAG, EFLAG_NO_CRIME) != 0)
        ClearBit(Player->FLAG, EFLAG_NO_CRIME);
    else
        SetBit(Player->FLAG, EFLAG_CRIME);
    Player->ActionLastTurn = ACTION_IDLE;
}

int32_t TContainer::Xfer_Item(int32_t mode, int32_t slot) {
    if (!Selected_Ext_Tile || slot < 0 || slot >= CONTAINER_SLOTS || !PInv) return 0;
    // shared_from_this needs the window owned by a shared_ptr, which Create ensures with
    // make_shared.
    const std::shared_ptr<TContainer> self = shared_from_this();
    // The item is copied out so that blanking the slot does not drop it before it reaches the
    // inventory.
    const std::shared_ptr<TItem> item = Slot(slot);
    if (mode == XFER_TO_INVENTORY && item) {
        for (int32_t k = 0; k < CONTAINER_SLOTS; ++k) {
            // For slot 6: k % 4 = 2 and k / 4 = 1, so Sx = SLOTx + 21 + 100 and Sy = SLOTy + 25 +
            // 50. That is 4 pixels left of the icon centre at SLOTx + 125.
            Sx[size_t(k)] = SLOTx + TAKEN_ICON_DX + ITEM_CELL * (k % CONTAINER_COLUMNS);
            Sy[size_t(k)] = SLOTy + ITEM_CELL / 2 + ITEM_CELL * (k / CONTAINER_COLUMNS);
        }
        const auto fly = [&] { TScreenFX::Create(SCREEN_FX_TAKEN_ITEM, Sx[size_t(slot)], Sy[size_t(slot)], slot); };
        switch (item->Item_Category) {
        case IC_KEY:
            // The ring's own refusal leaves the key in its slot.
            if (Ring_Takes(item->Description)) fly();
            // The slot is blanked only when AddToInventory returns 1; otherwise the key stays
            // where it is.
            if (AddToInventory(*PInv, item) == 1) Slot(slot) = std::make_shared<TItem>();
            break;
        case IC_GOLD:
            fly();
            // The purse grows by the pile's Value.
            GoldTransaction(*PInv, item->Value);
            Slot(slot) = std::make_shared<TItem>();
            MenuFlare[FLARE_INVENTORY] = 1.0f;
            break;
        case IC_TORCH:
            fly();
            Slot(slot) = std::make_shared<TItem>();
            ++PInv->Torches;
            MenuFlare[FLARE_TORCH] = 1.0f;
            Add_Message("Torch added to inventory.", COLOUR_ITEM);
            SFX("equip_small");
            break;
        default:
            // With no room in the pack the item stays in its slot, and neither a sound nor a
            // flying icon follows.
            if (AddToInventory(*PInv, item) == 1) {
                EQP_SFX(*item);
                fly();
                Slot(slot) = std::make_shared<TItem>();
            }
        }
    } else if (mode != XFER_TO_INVENTORY) {
        // Pointer mode takes whatever the slot holds, even an empty item.
        Held_Item = item;
        Slot(slot) = std::make_shared<TItem>();
        SFX("2_pickup");
    }
    Crime_Check();
    return 0;
}

int32_t TContainer::Draw_Container() {
    plat::SetColor(255, 255, 255);
    plat::SetImageFont(SmallFont);
    plat::DrawImage(Container_Window, float(x), float(y));
    GUI_SHADE(x, y, WIDE, HIGH);
    const auto rec = Selected_Ext_Tile;
    if (rec) {
        // Each column draws its top slot c and its bottom slot c + 4, centred in its 50-pixel
        // cell.
        for (int32_t c = 0; c < CONTAINER_COLUMNS; ++c) {
            const int32_t ix = SLOTx + ITEM_CELL / 2 + ITEM_CELL * c;
            if (!Empty(rec->Item[size_t(c)])) DrawIcon(rec->Item[size_t(c)], ix, SLOTy + ITEM_CELL / 2);
            const auto& below = rec->Item[size_t(c + CONTAINER_COLUMNS)];
            if (!Empty(below)) DrawIcon(below, ix, SLOTy + ITEM_CELL + ITEM_CELL / 2);
        }
    }
    plat::SetImageFont(GameFont);
    // The tooltip appears only for a real slot, never for CONTAINER_NO_SLOT.
    if (rec && Item_Pointer >= 0 && Item_Pointer < CONTAINER_SLOTS) Item_Tooltip(rec->Item[size_t(Item_Pointer)], 0);
    return 0;
}

int32_t TContainer::Slot_At(int32_t px, int32_t py) const {
    // The bounds are strict, so the grid's edge lines count as outside.
    if (!(SLOTx < px && px < SLOTx + CONTAINER_COLUMNS * ITEM_CELL)) return CONTAINER_NO_SLOT;
    if (!(SLOTy < py && py < SLOTy + 2 * ITEM_CELL)) return CONTAINER_NO_SLOT;
    // For (SLOTx + 120, SLOTy + 70): row 70 / 50 = 1 and column 120 / 50 = 2, giving slot 4 * 1 +
    // 2 = 6.
    return CONTAINER_COLUMNS * ((py - SLOTy) / ITEM_CELL) + (px - SLOTx) / ITEM_CELL;
}

int32_t TContainer::Do_Functions() {
    // Held until the step returns: closing the window drops the global's hold on it.
    const std::shared_ptr<TContainer> self = shared_from_this();
    if (!Pointer || !PInv || !Selected_Ext_Tile) return 0;
    if (Sys.KeyPress != 0 && Sys.KeyPress == Sys.Key_GetAll) {
        Take_All();
        return 0;
    }
    // Cleared before the focus test so the tooltip disappears once the pointer leaves the window.
    Item_Pointer = CONTAINER_NO_SLOT;
    const TPointer& p = *Pointer;
    if (p.Focus != FOCUS_CONTAINER) return 0;
    Item_Pointer = Slot_At(p.X, p.Y);
    if (p.M1 != BUTTON_PRESSED) return 0;
    const bool button_strip = p.X > x + WIDE - CONTAINER_BUTTON_STRIP;
    // With y + 19 as the boundary, a press exactly on that row hits neither the close box nor the
    // take-all button.
    if (button_strip && p.Y < y + CONTAINER_BUTTON_STRIP) {
        Close();
        // Clears the press so it does not reach whatever lies under the closed window.
        Pointer->ClearMouse();
        return 0;
    }
    if (button_strip && y + CONTAINER_BUTTON_STRIP < p.Y && p.Y < y + CONTAINER_TAKE_ALL_BOTTOM) {
        Take_All();
        return 0;
    }
    if (Item_Pointer == CONTAINER_NO_SLOT) return 0;
    if (Held_Item)
        Put_Held_Item(Item_Pointer);
    else
        Take_With_Empty_Hand(Item_Pointer);
    return 0;
}

void TContainer::Take_All() {
    const auto rec = Selected_Ext_Tile;
    // The screen is redrawn after each slot, empty ones included, so items leave one by one.
    for (int32_t s = 0; s < CONTAINER_SLOTS; ++s) {
        if (!Empty(rec->Item[size_t(s)])) Xfer_Item(XFER_TO_INVENTORY, s);
        Draw_Game_Screen();
        Sys.Xflip();
    }
    // A clam snaps only after everything has been taken, and the whole sweep costs one stage.
    if (rec->XT_FLAG == XT_CLAM) ClamSlam();
    Close();
    if (Pointer) Pointer->ClearMouse();
    Advance_Stage();
}

void TContainer::Put_Held_Item(int32_t s) {
    const std::shared_ptr<TItem> held = Held_Item;
    // Any held item whose name contains "Crux" is refused and stays on the pointer.
    if (held->Description.find("Crux") != std::string::npos) {
        Notice("This priceless artifact should not be left here. Keep it with you, always!");
        return;
    }
    const std::shared_ptr<TItem> there = Slot(s);
    if (Empty(there)) {
        Slot(s) = held;
        EQP_SFX(*held);
        Held_Item.reset();
    } else if (TItem::CanCombine(*held, *there) == 1 && int64_t(there->Quantity) + held->Quantity <= ITEM_SHORT_MAX) {
        if (held->Combinable == 1 && there->Combinable == 1) {
            there->Quantity += held->Quantity;
            EQP_SFX(*held);
            Held_Item.reset();
        }
    } else if (Is_Gold_Torch_Or_Key(*there)) {
        Xfer_Item(XFER_TO_INVENTORY, s);
        if (!Selected_Ext_Tile) return;  // the object's script ended the game
        Held_Item.reset();
        const std::shared_ptr<TItem> left = Slot(s);
        Slot(s) = held;
        // A key the full ring refused stays the player's to carry: it swaps onto the pointer.
        if (!Empty(left)) {
            EQP_SFX(*held);
            Held_Item = left;
        }
    } else {
        // Items that do not stack, or a stack that would pass what the item record holds, swap.
        Slot(s) = held;
        EQP_SFX(*held);
        Held_Item = there;
    }
    // The window is closed after a put to a clam, but Finish still runs. Do_Functions holds the
    // window, so this object stays valid.
    if (Selected_Ext_Tile->XT_FLAG == XT_CLAM) {
        ClamSlam();
        Close();
        if (Pointer) Pointer->ClearMouse();
    }
    Finish();
}

void TContainer::Take_With_Empty_Hand(int32_t s) {
    const std::shared_ptr<TItem> there = Slot(s);
    // Clicking an empty slot only runs the script and updates the stats.
    if (Empty(there)) {
        Finish();
        return;
    }
    // The clam snaps and closes the window, yet the take below still goes ahead.
    if (Selected_Ext_Tile->XT_FLAG == XT_CLAM) {
        ClamSlam();
        Close();
        if (Pointer) Pointer->ClearMouse();
    }
    if (Is_Gold_Torch_Or_Key(*there)) {
        Xfer_Item(XFER_TO_INVENTORY, s);
        // Gold, torches and keys cost a stage but skip Finish.
        Advance_Stage();
        return;
    }
    if (!PInv) return;
    // While the inventory window is open, the item goes to the pointer; otherwise it goes straight
    // into the pack.
    Xfer_Item(GUI_Inventory.gui != 0 ? XFER_TO_POINTER : XFER_TO_INVENTORY, s);
    Advance_Stage();
    Finish();
}

void TContainer::Finish() {
    Run_Script();
    if (Player) Update_Stats(*Player);
}

void Reset_Container_Globals() {
    GUI_Container.reset();
}
