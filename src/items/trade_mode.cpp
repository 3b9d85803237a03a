/*
 * Runs the trade screen for one merchant visit. Trade_Mode checks the id, lets Open_Merchant fill
 * the visit and the global Merchant, then calls Trade_Frame until `leave` is set or Merchant is
 * dropped, and Leave_Trade writes the stock file and clears the trade state. Each frame, Trade_Hit
 * turns the pointer into a highlight and a slot. Right clicks enquire or repair everything, and
 * left clicks repair, sell, buy or press a menu button. Trade_Highlight, Repair_Function,
 * GUI_Paperdoll, PInv and Merchant are shared with Draw_Trade_Screen, which reads them to draw the
 * screen.
 */
#include "items/trade_mode.h"

#include <algorithm>
#include <cstdio>

#include "core/challenges.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/derived_values.h"
#include "items/eqp_sfx.h"
#include "items/inventory_transactions.h"
#include "items/inventory_window.h"
#include "items/item_tooltip.h"
#include "items/paperdoll.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/pointer_sounds.h"
#include "ui/range_selector.h"

// Set in every frame from Trade_Hit and read by Draw_Trade_Screen to outline the menu button under
// the pointer.
int32_t Trade_Highlight = TRADE_NONE;
// Loaded by Load_Trade_Pictures and dropped on leaving. Draw_Trade_Screen draws nothing while this
// or Trade_Menu is null.
std::shared_ptr<plat::Image> Inventory_Window;
std::shared_ptr<plat::Image> Trade_Menu;
std::shared_ptr<plat::Image> Trade_Menu_HL;

namespace {

// The player's net mercantile skill as the float that Worth and Cost take; 0 without a player.
float Mercantile() {
    return float(Trade_Mercantile());
}

// Layout: the two item grids (8 x 10 cells of 50 pixels), the pictures' corners and the menu.
constexpr int32_t GRID_TOP = 68;
// Hit tests use strict bounds, so only y from 69 to 566 reaches the grids, and a slot's edge pixel
// row counts as outside.
constexpr int32_t GRID_BOTTOM = 567;
constexpr int32_t PLAYER_GRID_LEFT = 24;
constexpr int32_t PLAYER_GRID_RIGHT = 424;
constexpr int32_t STOCK_GRID_LEFT = 596;
constexpr int32_t STOCK_GRID_RIGHT = 996;
constexpr int32_t PLAYER_WINDOW_X = 18;
// The stock window's picture sits 572 pixels right of the player's, the same distance as between
// the two grids' left edges.
constexpr int32_t STOCK_WINDOW_X = 590;
constexpr int32_t WINDOWS_Y = 62;
constexpr int32_t MENU_X = 430;
// Rows of the three menu buttons. A later test in Trade_Hit wins where two ranges meet.
constexpr int32_t EQUIPMENT_BUTTON_TOP = 372, EQUIPMENT_BUTTON_BOTTOM = 435;
constexpr int32_t REPAIR_BUTTON_TOP = 434, REPAIR_BUTTON_BOTTOM = 506;
constexpr int32_t LEAVE_BUTTON_TOP = 505, LEAVE_BUTTON_BOTTOM = 574;
constexpr int32_t GOLD_TEXT_Y = 556;
// Gold amounts are centred on these columns under each grid.
constexpr int32_t PLAYER_GOLD_CENTRE = 400;
constexpr int32_t STOCK_GOLD_CENTRE = 972;
// The player's belt slots come with focus codes of their own.
constexpr int32_t FOCUS_FIRST_BELT = 94;
// The pack slots a purchase may take (slot 80 shows the gold).
constexpr int32_t PACK_LAST_BUYABLE = 79;
// Log colours.
constexpr int32_t INVENTORY_LINE = 3;
constexpr int32_t PURCHASE_LINE = 4;
// The challenges lost by buying food and by buying a potion.
constexpr int32_t CHALLENGE_NO_BOUGHT_FOOD = 4;
constexpr int32_t CHALLENGE_NO_BOUGHT_POTIONS = 8;
// The index in MenuFlare that a torch purchase lights up.
constexpr size_t FLARE_TORCHES = 0;
// An unidentified item fetches this share of its price.
constexpr double UNIDENTIFIED_SHARE = 0.3;
// The repair cursor over the player's slots in repair mode.
constexpr int32_t TRADE_REPAIR_CURSOR = 15;

// 0 while the menu picture is not loaded, so the menu hit test and the outlines collapse to
// nothing.
int32_t Menu_Width() {
    return Trade_Menu ? plat::ImageWidth(Trade_Menu) : 0;
}

// Cells are 50 pixels and the layout has 8 columns, counted from slot 1. Example: x 130, y 130 on
// the player grid gives row (62 / 50) = 1 and column (106 / 50) = 2, so slot 1 * 8 + 2 + 1 = 11.
int32_t Grid_Slot(int32_t x, int32_t y, int32_t left) {
    return ((y - GRID_TOP) / ITEM_CELL) * INVENTORY_COLUMNS + (x - left) / ITEM_CELL + 1;
}

// The lowest empty stock slot, searching from slot 1; 0 when every stored slot is taken.
int32_t First_Empty_Stock_Slot() {
    // Stock slots are empty when null. Merchant must be set.
    for (int32_t s = 1; s <= MERCHANT_STORED_SLOTS; ++s)
        if (!Merchant->item[size_t(s)]) return s;
    return 0;
}

// The first pack slot from 1 to 79 with a blank item; 0 when the pack is full.
int32_t First_Free_Pack_Slot() {
    // Pack slots are never null here: an empty one holds a blank item, so the test is on its
    // description. Slot 80 is left out.
    for (int32_t s = 1; s <= PACK_LAST_BUYABLE; ++s)
        if (PInv->Item[size_t(s)]->Description.empty()) return s;
    return 0;
}

// The unit price the merchant pays for the item.
int32_t Offer_Price(const TItem& item, int32_t identified) {
    // Example: an unidentified item worth 25 fetches int(25 * 0.3) = 7. One worth 2 gives 0, which
    // the floor raises to 1.
    int32_t price = item.Worth(Mercantile());
    if (identified == 0) price = int32_t(double(price) * UNIDENTIFIED_SHARE);
    return std::max(price, 1);
}

// The merchant's checks of a sale; true when the sale may go on. Every refusal is said and
// sounded; the gold and room checks speak even after an earlier refusal.
bool Sale_Allowed(const TTradeVisit& visit, const TItem& item, int32_t price) {
    // The first three checks speak only while nothing has been refused yet, so at most one of them
    // is heard.
    bool refused = false;
    const auto refuse = [&](const std::string& text) {
        Trade_Say(visit, text);
        Play_Notice();
        refused = true;
    };
    if (!refused && item.Item_Category == IC_QUEST)
        refuse(": Hmm, that item looks important. I think you should just hang on to it.");
    if (!refused && item.Value == 0) refuse(": I'm sorry, but that item is worthless to me. I will not purchase it.");
    if (!visit.line.Deals_In(item.Group())) {
        if (!refused)
            refuse(
                ": I'm sorry, I generally don't purchase that type of merchandise. I'm sure you can find another "
                "merchant who will buy it.");
        refused = true;
    }
    // This is the unit price; Trade_Sell checks the full total again once the number of units is
    // chosen.
    if (Merchant->Gold < price)
        refuse(": I wish I could do more business with you, but I do not have enough gold. Come back next week.");
    const int32_t free_slot = First_Empty_Stock_Slot();
    // Purchases only fill slots below MERCHANT_OVERSTOCK_SLOT. A free slot at or above it counts
    // as no room.
    if (free_slot == 0 || free_slot >= MERCHANT_OVERSTOCK_SLOT)
        refuse(
            ": I'm sorry- I am overstocked right now and cannot purchase any more. Come back next week after I "
            "have a chance to sell some of my inventory.");
    return !refused;
}

// The merchant's offer for one unit; true when the player takes it.
bool Offer_Taken(const TTradeVisit& visit, const TItem& item, int32_t price, int32_t identified) {
    // MSGBox returns 1 for its first button. An unidentified item is offered for without naming
    // it.
    int32_t answer = 0;
    if (identified == 0) {
        answer = MSGBox(visit.line.Name() + ": That item really isn't worth much to me, but I'll give you ^" +
                            std::to_string(price) + " ^gold for it.",
                        "OK", "No Thanks");
    } else {
        Trade_Say(visit, ": Sure, I'll make you an offer on that...");
        answer = MSGBox(visit.line.Name() + " offers you ^" + std::to_string(price) + " ^gold for this " +
                            item.Description + ". Is this an acceptable offer?",
                        "Yes", "No");
    }
    if (answer == 1) return true;
    Trade_Say(visit, ": Hmm, you'll get no better deal from any other merchant.");
    return false;
}

// The stock file is written while Merchant still holds the stock; it is dropped only afterwards.
// The day written back is the one read at opening.
void Leave_Trade(const TTradeVisit& visit) {
    if (Pointer) Pointer->Style = POINTER_STYLE_NORMAL;
    FlushAll();
    SFX("SFX_CloseWin");
    Trade_Say(visit, ": Thank you for your business!");
    std::string why;
    if (!Write_Merchant_Stock(Merchant_Stock_Path(visit.id), *Merchant, visit.stock_day, why)) {
        // The old file stays; the merchant keeps what it held before this visit.
        Add_Message("The merchant's stock could not be saved: " + why, TRADE_WARNING_COLOUR);
        std::fprintf(stderr, "The merchant stock file of %s could not be written: %s\n", visit.id.c_str(), why.c_str());
    }
    Trade_Menu = nullptr;
    Inventory_Window = nullptr;
    // Dropping Merchant ends the loop in Trade_Mode, which then does not call this again.
    Merchant = nullptr;
    Trade_Menu_HL = nullptr;
    if (GUI_Paperdoll) TPaperdoll::Close();
    if (Player) Update_Stats(*Player);
    Overlay_Update();
    // Clearing the trade bit comes last, after the equipment window is closed and the stats and
    // overlay are updated.
    ClearBit(Sys.GUI_Mode, GUI_MODE_TRADE);
}

// The repair button does nothing when Repair_Function is 0. Otherwise it toggles between 1 and
// REPAIR_MODE_ON.
void Menu_Click(int32_t highlight, bool& leave) {
    if (highlight == TRADE_LEAVE_BUTTON) leave = true;
    if (highlight == TRADE_EQUIPMENT_BUTTON) {
        if (!GUI_Paperdoll)
            TPaperdoll::Create();
        else
            TPaperdoll::Close();
    }
    if (highlight == TRADE_REPAIR_BUTTON && Repair_Function > 0) {
        Repair_Function = Repair_Function == 1 ? REPAIR_MODE_ON : 1;
        if (SFX_Mouse_Hover) plat::PlaySound(SFX_Mouse_Hover);
    }
}

// A right click enquires about a player item or a stock item, or, on the repair button with a
// service offered, repairs everything.
void Right_Click(const TTradeVisit& visit, const TTradeHit& hit, int32_t identified) {
    if (hit.highlight == TRADE_PLAYER_SLOT && !PInv->Item[size_t(hit.slot)]->Description.empty())
        Trade_Enquire_Player_Item(visit, hit.slot, identified);
    else if (hit.highlight == TRADE_STOCK_SLOT && Merchant->item[size_t(hit.slot)])
        Trade_Enquire_Stock_Item(visit, hit.slot);
    else if (hit.highlight == TRADE_REPAIR_BUTTON && Repair_Function > 0)
        Trade_Repair_All(visit);
}

// In repair mode a left click on a player item repairs it instead of selling it. Stats are updated
// after every left click, whatever it did.
void Left_Click(const TTradeVisit& visit, const TTradeHit& hit, int32_t identified, bool& leave) {
    const bool player_item = hit.highlight == TRADE_PLAYER_SLOT && !PInv->Item[size_t(hit.slot)]->Description.empty();
    if (player_item && Repair_Function == REPAIR_MODE_ON)
        Trade_Repair_Item(visit, hit.slot);
    else if (player_item)
        Trade_Sell(visit, hit.slot, identified);
    else if (hit.highlight == TRADE_STOCK_SLOT && Merchant->item[size_t(hit.slot)])
        Trade_Buy(visit, hit.slot);
    else
        Menu_Click(hit.highlight, leave);
    if (Player) Update_Stats(*Player);
}

// One frame of the trade screen; `leave` is set by Escape or the leave button.
void Trade_Frame(const TTradeVisit& visit, bool& leave) {
    Pointer->Style = POINTER_STYLE_NORMAL;
    Pointer->UpdatePointer();
    Draw_Game_Screen();
    // With the equipment window open, Escape closes it instead of leaving, and the keys are
    // flushed.
    if (plat::KeyDown(plat::KEY_ESCAPE)) {
        if (!GUI_Paperdoll) {
            leave = true;
        } else {
            TPaperdoll::Close();
            plat::FlushKeys();
        }
    }
    const TTradeHit hit = Trade_Hit(Pointer->X, Pointer->Y, Pointer->Focus);
    Trade_Highlight = hit.highlight;
    if (hit.repair_cursor) Pointer->Style = TRADE_REPAIR_CURSOR;
    // The identification ability for the item at hit.slot in the player's inventory. Without a
    // player every item counts as identified (1).
    const int32_t identified = Player ? Player->Ability_ID(PInv->Item[size_t(hit.slot)]->Rarity) : 1;
    // Player items get tooltip mode 2 in repair mode and 3 otherwise. Stock items get mode 1.
    if (hit.highlight == TRADE_PLAYER_SLOT)
        Item_Tooltip(PInv->Item[size_t(hit.slot)], Repair_Function == REPAIR_MODE_ON ? 2 : 3);
    if (hit.highlight == TRADE_STOCK_SLOT && Merchant->item[size_t(hit.slot)])
        Item_Tooltip(Merchant->item[size_t(hit.slot)], 1);
    if (Pointer->M2 == 1) Right_Click(visit, hit, identified);
    // A right click above may have ended the trade; a left click needs Merchant, so it is checked
    // again.
    if (Pointer->M1 == 1 && Merchant) Left_Click(visit, hit, identified, leave);
    Sys.Xflip();
}

// Loads only the pictures still missing, so a later visit reuses them.
void Load_Trade_Pictures() {
    if (!Inventory_Window) Inventory_Window = Load_Core_Image("inventory_window.png", 0, 0, 0);
    if (!Trade_Menu) Trade_Menu = Load_Core_Image("trade_menu.png", 0, 0, 0);
    if (!Trade_Menu_HL) Trade_Menu_HL = Load_Core_Image("trade_menu_hl.png", 0, 0, 0);
}

// Draws the 7 inner column lines and the row lines from 118 down to 568, the grid's lower edge;
// the frame of the picture supplies the other edges.
void Draw_Grid_Lines(int32_t left) {
    plat::SetColor(65, 65, 65);
    for (int32_t c = 1; c < INVENTORY_COLUMNS; ++c) {
        const float x = float(left + 50 * c);
        plat::DrawLine(x, float(GRID_TOP), x, float(GRID_BOTTOM), true);
    }
    for (int32_t r = 1; r <= INVENTORY_ROWS; ++r) {
        const float y = float(GRID_TOP + 50 * r);
        plat::DrawLine(float(left), y, float(left + 399), y, true);
    }
}

// Centres the amount by half its text width in the current font.
void Draw_Gold(int32_t gold, int32_t centre) {
    const std::string text = std::to_string(gold);
    plat::DrawText(text, float(centre - plat::TextWidth(text) / 2), float(GOLD_TEXT_Y));
}

// A green rectangle from MENU_X across the menu's full width, between the given rows.
void Outline(int32_t top, int32_t bottom) {
    const float l = float(MENU_X), r = float(MENU_X + Menu_Width() - 1);
    plat::SetColor(100, 255, 100);
    plat::DrawLine(l, float(top), r, float(top), true);
    plat::DrawLine(r, float(top), r, float(bottom), true);
    plat::DrawLine(r, float(bottom), l, float(bottom), true);
    plat::DrawLine(l, float(bottom), l, float(top), true);
}

}  // namespace

// The merchant's name is put in front, which is why every line passed in starts with ": ".
void Trade_Say(const TTradeVisit& visit, const std::string& text) {
    Add_Message(visit.line.Name() + text, TRADE_SPEECH_COLOUR);
}

int32_t Trade_Mercantile() {
    return Player ? Player->NET_SKILL[SKILL_MERCANTILE] : 0;
}

// The tests run in order and a later match overwrites an earlier one: belt focus codes, the player
// grid (only while the equipment window is closed), the equipment boxes, the stock grid, then the
// menu buttons. A belt focus code is used as the slot number itself.
TTradeHit Trade_Hit(int32_t x, int32_t y, int32_t focus) {
    TTradeHit hit;
    bool on_player_slot = false;
    if (focus >= FOCUS_FIRST_BELT) {
        hit.slot = focus;
        hit.highlight = TRADE_PLAYER_SLOT;
        on_player_slot = true;
    }
    if (GRID_TOP < y && y < GRID_BOTTOM) {
        // While the equipment window is open it covers the player grid, so the grid is not tested.
        if (!GUI_Paperdoll && PLAYER_GRID_LEFT < x && x < PLAYER_GRID_RIGHT) {
            hit.slot = Grid_Slot(x, y, PLAYER_GRID_LEFT);
            hit.highlight = TRADE_PLAYER_SLOT;
            on_player_slot = true;
        }
        if (GUI_Paperdoll) {
            for (const TEquipSlot& e : EQUIPMENT_SLOTS) {
                const auto left = int32_t(float(e.x) + GUI_Paperdoll->x);
                const auto top = int32_t(float(e.y) + GUI_Paperdoll->y);
                if (left < x && x < left + EQUIP_SLOT_BOX && top < y && y < top + EQUIP_SLOT_BOX) {
                    hit.slot = e.slot;
                    // on_player_slot is set only on a box, so the repair cursor shows only over
                    // the equipment boxes.
                    on_player_slot = true;
                }
            }
            hit.highlight = TRADE_PLAYER_SLOT;
        }
        if (STOCK_GRID_LEFT < x && x < STOCK_GRID_RIGHT) {
            hit.slot = Grid_Slot(x, y, STOCK_GRID_LEFT);
            hit.highlight = TRADE_STOCK_SLOT;
            // A stock hit clears the player flag so the repair cursor never shows over the stock.
            on_player_slot = false;
        }
        if (MENU_X < x && x < MENU_X + Menu_Width()) {
            if (EQUIPMENT_BUTTON_TOP < y && y < EQUIPMENT_BUTTON_BOTTOM) hit.highlight = TRADE_EQUIPMENT_BUTTON;
            if (REPAIR_BUTTON_TOP < y && y < REPAIR_BUTTON_BOTTOM) hit.highlight = TRADE_REPAIR_BUTTON;
            if (LEAVE_BUTTON_TOP < y && y < LEAVE_BUTTON_BOTTOM) hit.highlight = TRADE_LEAVE_BUTTON;
        }
    }
    hit.repair_cursor = on_player_slot && Repair_Function == REPAIR_MODE_ON;
    return hit;
}

void Trade_Sell(const TTradeVisit& visit, int32_t slot, int32_t identified) {
    const std::shared_ptr<TItem> item = PInv->Item[size_t(slot)];
    const int32_t price = Offer_Price(*item, identified);
    if (!Sale_Allowed(visit, *item, price)) return;
    // Sale_Allowed already refused a full stock, so this slot is nonzero. It is chosen before the
    // offer, and no other slot changes in between.
    const int32_t stock_slot = First_Empty_Stock_Slot();
    if (!Offer_Taken(visit, *item, price, identified)) return;
    // An item with no positive quantity is not sold, even after the offer was taken.
    if (item->Quantity <= 0) return;
    // Range_Selector returns 0 when the player cancels, which ends the sale.
    const int32_t units =
        item->Quantity == 1 ? 1 : Range_Selector(item->Description, item->Quantity, price, RANGE_SELL);
    if (units == 0) return;
    // Example: selling 2 of 5 arrows at 3 gold each makes 6. The stock gets a stack of 2, the
    // player keeps 3, and 6 gold moves from the merchant to the player.
    const int32_t total = units * price;
    if (Merchant->Gold < total) {
        Trade_Say(visit, ": Oh, I'm sorry. I can't afford all of those right now.");
        Play_Notice();
        return;
    }
    Add_Message(std::to_string(units) + " " + item->Description +
                    (units > 1 ? "s removed from inventory." : " removed from inventory."),
                INVENTORY_LINE);
    auto sold = std::make_shared<TItem>();
    sold->Clone(*item);
    sold->Quantity = units;
    sold->Rarity = 1;
    // The stock gets a new copy with the sold units, so later changes to the player's item do not
    // reach it.
    Merchant->item[size_t(stock_slot)] = sold;
    item->Quantity -= units;
    // An emptied pack slot gets a new blank item rather than null, matching the pack's empty-slot
    // rule.
    if (item->Quantity <= 0) PInv->Item[size_t(slot)] = std::make_shared<TItem>();
    EQP_SFX(*sold);
    Merchant->Gold -= total;
    GoldTransaction(*PInv, total);
    Trade_Say(visit, ": Thank you for your business.");
}

namespace {

// Moves the bought goods (torches into the torch count) and logs the purchase line.
void Take_Goods(int32_t slot, int32_t pack_slot, int32_t q, bool counted) {
    // Holds its own reference, so the item stays readable for the log line after its slot is
    // cleared.
    const std::shared_ptr<TItem> stock = Merchant->item[size_t(slot)];
    const bool torch = stock->Description == "Torch";
    // counted is false for an item without a positive quantity, and the whole item moves. A torch
    // goes into the torch count, and the pack slot is left unused.
    if (!counted) {
        if (torch)
            PInv->Torches += 1;
        else
            PInv->Item[size_t(pack_slot)] = stock;
        Merchant->item[size_t(slot)] = nullptr;
        Add_Message(torch ? std::string("Torch added to inventory.") : stock->Description + " added to inventory.",
                    PURCHASE_LINE);
    } else {
        if (torch) {
            PInv->Torches += q;
        } else if (q < stock->Quantity) {
            auto bought = std::make_shared<TItem>();
            bought->Clone(*stock);
            bought->Quantity = q;
            PInv->Item[size_t(pack_slot)] = bought;
        } else {
            PInv->Item[size_t(pack_slot)] = stock;
        }
        if (q < stock->Quantity)
            stock->Quantity -= q;
        else
            Merchant->item[size_t(slot)] = nullptr;
        Add_Message(
            std::to_string(q) + " " + stock->Description + (q == 1 ? " added to inventory." : "s added to inventory."),
            PURCHASE_LINE);
    }
    if (torch) MenuFlare[FLARE_TORCHES] = 1.0f;
}

}  // namespace

void Trade_Buy(const TTradeVisit& visit, int32_t slot) {
    const std::shared_ptr<TItem> stock = Merchant->item[size_t(slot)];
    // Every way out before the goods move leaves the gold and both inventories unchanged.
    if (!stock) return;
    Trade_Say(visit, ": I'll make you a great deal on that!");
    const int32_t unit = stock->Cost(Mercantile());
    int32_t price = unit;
    int32_t q = 0;
    bool counted = false;
    bool cancelled = false;
    // Only items with a positive quantity go through the selector. Others are sold whole at the
    // unit price, with q left 0.
    if (stock->Quantity > 0) {
        q = stock->Quantity == 1 ? 1 : Range_Selector(stock->Description, stock->Quantity, unit, RANGE_BUY);
        if (q == 0) {
            cancelled = true;
        } else {
            price = q * unit;
            counted = true;
        }
    }
    if (!cancelled) {
        // Example: unit 12 and q 3 gives a price of 36 and the plural text. A single unit uses the
        // "this" text.
        const std::string text = counted && q >= 2
                                     ? visit.line.Name() + ": It'll be ^" + std::to_string(price) +
                                           " ^gold for these " + std::to_string(q) + " " + stock->Description +
                                           "s. Are you interested in purchasing them?"
                                     : visit.line.Name() + ": My price for this " + stock->Description + " is ^" +
                                           std::to_string(price) + " ^gold. Are you interested in purchasing it?";
        if (MSGBox(text, "Yes", "No") != 1) cancelled = true;
    }
    // Lacking gold gives its own line and skips the closing offer line that the other
    // cancellations share.
    if (!cancelled && PInv->Gold < price) {
        Trade_Say(visit, ": Hey, you don't have enough gold to purchase this item!");
        Play_Notice();
        return;
    }
    int32_t pack_slot = 0;
    if (!cancelled) {
        // A free pack slot is needed even for a torch, which never uses it.
        pack_slot = First_Free_Pack_Slot();
        if (pack_slot == 0) {
            Add_Message("Your inventory is full!", TRADE_WARNING_COLOUR);
            Play_Notice();
            cancelled = true;
        }
    }
    if (cancelled) {
        Trade_Say(visit, ": I'm sure we can find something that better suits you.");
        return;
    }
    EQP_SFX(*stock);
    // Gold moves before the goods, and buying food, or any potion but an empty flask, fails its
    // challenge.
    GoldTransaction(*PInv, -price);
    Merchant->Gold += price;
    Trade_Say(visit, ": Thank you!");
    if (stock->Item_Category == IC_FOOD) FailChallenge(CHALLENGE_NO_BOUGHT_FOOD);
    if (stock->Item_Category == IC_POTION && stock->Description != "Empty Flask")
        FailChallenge(CHALLENGE_NO_BOUGHT_POTIONS);
    Take_Goods(slot, pack_slot, q, counted);
}

int32_t Trade_Mode(const std::string& id) {
    // The id is checked before any stock file path is built from it.
    if (!Merchant_Id_Allowed(id)) {
        Add_Message("There is no merchant called \"" + id + "\" to trade with.", TRADE_WARNING_COLOUR);
        return 0;
    }
    plat::FlushKeys();
    if (MouseClick) plat::PlaySound(MouseClick);
    TTradeVisit visit;
    if (!Open_Merchant(id, visit)) return 0;
    if (!Pointer) TPointer::Create();
    Load_Trade_Pictures();
    bool leave = false;
    plat::FlushKeys();
    Pointer->Style = POINTER_STYLE_NORMAL;
    Trade_Highlight = TRADE_NONE;
    while (!leave && Merchant) Trade_Frame(visit, leave);
    if (Merchant) Leave_Trade(visit);
    // The last frame read the Escape that left: it belongs to the trade screen, not to the pass
    // that opened it, where it would open the options menu.
    Sys.KeyPress = 0;
    return 0;
}

// Draws nothing until the merchant, the pack and both pictures are present.
int32_t Draw_Trade_Screen() {
    if (!Merchant || !PInv || !Inventory_Window || !Trade_Menu) return 0;
    plat::SetColor(255, 255, 255);
    plat::DrawImage(Trade_Menu, float(MENU_X), float(WINDOWS_Y));
    plat::DrawImage(Inventory_Window, float(PLAYER_WINDOW_X), float(WINDOWS_Y));
    plat::DrawImage(Inventory_Window, float(STOCK_WINDOW_X), float(WINDOWS_Y));
    const int32_t window_w = plat::ImageWidth(Inventory_Window);
    const int32_t window_h = plat::ImageHeight(Inventory_Window);
    // Shades one area spanning both item windows and the menu between them.
    GUI_SHADE(PLAYER_WINDOW_X, WINDOWS_Y, 2 * window_w + Menu_Width() - 1, plat::ImageHeight(Trade_Menu) - 1);
    plat::SetImageFont(SmallFont);
    plat::SetColor(255, 255, 255);
    Draw_Gold(PInv->Gold, PLAYER_GOLD_CENTRE);
    Draw_Gold(Merchant->Gold, STOCK_GOLD_CENTRE);
    Draw_Grid_Lines(PLAYER_GRID_LEFT);
    Draw_Grid_Lines(STOCK_GRID_LEFT);
    plat::SetColor(255, 255, 255);
    for (int32_t r = 0; r < INVENTORY_ROWS; ++r) {
        for (int32_t c = 0; c < INVENTORY_COLUMNS; ++c) {
            const auto k = size_t(r * INVENTORY_COLUMNS + c + 1);
            // Icons are centred in their cells: 49 = 24 + 25 and 93 = 68 + 25 on the player grid,
            // and 621 = 596 + 25 on the stock grid.
            if (!PInv->Item[k]->Description.empty()) DrawIcon(PInv->Item[k], 49 + 50 * c, 93 + 50 * r);
            if (Merchant->item[k]) DrawIcon(Merchant->item[k], 621 + 50 * c, 93 + 50 * r);
        }
    }
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(0.65f);
    // The player window is darkened while the equipment window covers it, matching Trade_Hit,
    // which then ignores the player grid.
    if (GUI_Paperdoll) plat::DrawRect(float(PLAYER_WINDOW_X), float(WINDOWS_Y), float(window_w), float(window_h));
    // The repair button is darkened when the merchant offers no repair service.
    if (Repair_Function == 0) plat::DrawRect(float(MENU_X), float(REPAIR_BUTTON_TOP + 1), float(Menu_Width() - 1), 71);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    if (Repair_Function == REPAIR_MODE_ON && Trade_Menu_HL)
        plat::DrawImage(Trade_Menu_HL, float(MENU_X), float(REPAIR_BUTTON_TOP + 1));
    // The outline rows are written out here and lie close to the button constants that Trade_Hit
    // tests.
    if (Trade_Highlight == TRADE_EQUIPMENT_BUTTON) Outline(372, 434);
    if (Trade_Highlight == TRADE_REPAIR_BUTTON && Repair_Function > 0) Outline(434, 506);
    if (Trade_Highlight == TRADE_LEAVE_BUTTON) Outline(506, 573);
    return 0;
}

// Leaves Merchant and Repair_Function alone; Reset_Merchant_Globals drops those.
void Reset_Trade_Globals() {
    Trade_Highlight = TRADE_NONE;
    Inventory_Window = nullptr;
    Trade_Menu = nullptr;
    Trade_Menu_HL = nullptr;
}
