// The trade screen: a merchant's visit as one modal screen over the game view, with the player's
// items on the left, the merchant's stock on the right and the trade menu between them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/merchant.h"

namespace plat {
class Image;
}

// What lies under the pointer on the trade screen.
inline constexpr int32_t TRADE_NONE = 0;
inline constexpr int32_t TRADE_PLAYER_SLOT = 1;
inline constexpr int32_t TRADE_STOCK_SLOT = 2;
inline constexpr int32_t TRADE_EQUIPMENT_BUTTON = 3;
inline constexpr int32_t TRADE_REPAIR_BUTTON = 4;
inline constexpr int32_t TRADE_LEAVE_BUTTON = 5;
// Repair_Function in repair mode.
inline constexpr int32_t REPAIR_MODE_ON = 2;
// Selling never fills this stock slot or any above it.
inline constexpr int32_t MERCHANT_OVERSTOCK_SLOT = 70;

// Log colours of the trade screen: the merchant's speech and the warnings.
inline constexpr int32_t TRADE_SPEECH_COLOUR = 5;
inline constexpr int32_t TRADE_WARNING_COLOUR = 1;

// The region under the pointer on the current frame (0 to 5 as above).
extern int32_t Trade_Highlight;
// The pictures of the trade screen, loaded for a visit: the item grid (drawn for both sides), the
// menu and its lit repair button.
extern std::shared_ptr<plat::Image> Inventory_Window;
extern std::shared_ptr<plat::Image> Trade_Menu;
extern std::shared_ptr<plat::Image> Trade_Menu_HL;

// Runs the visit of the merchant with the id: opening (stock loaded or restocked), the screen's
// frames until Escape or the leave button, then the stock file written back. An id that is not
// letters, digits, blanks, "_" and "-" is refused with a log line and opens nothing. Returns 0.
int32_t Trade_Mode(const std::string& id);

// Draws the trade screen over the game frame while the trade is open. Returns 0.
int32_t Draw_Trade_Screen();

// The hit test of one frame: the region and slot under the pointer (x, y, its focus code), and
// whether the repair cursor shows there.
struct TTradeHit {
    int32_t highlight = TRADE_NONE;
    int32_t slot = 0;
    bool repair_cursor = false;
};
TTradeHit Trade_Hit(int32_t x, int32_t y, int32_t focus);

// Selling the player's item in the slot (left click): the merchant's checks, the offer, the amount
// and the exchange of item and gold. `identified` is 1 when the player knows the item.
void Trade_Sell(const TTradeVisit& visit, int32_t slot, int32_t identified);
// Buying the stock item in the slot (left click): greeting, price, amount, gold before room, and
// the goods into the first free pack slot (torches into the torch count).
void Trade_Buy(const TTradeVisit& visit, int32_t slot);

// The merchant's services (trade_services.cpp). Their offers and questions are put to the player
// through `Request_Question` (core/input_requests.h), which the game answers with the message box.
// Asking the merchant about a player item (right click): when the player does not know it
// (`identified` 0), the offer to identify it for half its value less 3% a point of Mercantile
// (at least 1 gold), which names every pack, equipment and belt item of that name at once; else
// the merchant's comment.
void Trade_Enquire_Player_Item(const TTradeVisit& visit, int32_t slot, int32_t identified);
// Asking the merchant about a stock item (right click): a scroll or a potion logs its spell's
// name and description; other items say nothing.
void Trade_Enquire_Stock_Item(const TTradeVisit& visit, int32_t slot);
// The offer to repair all the player's gear or only what is worn (right click on the repair
// button), priced at the repair cost, five times that for an item the player does not know.
void Trade_Repair_All(const TTradeVisit& visit);
// Repairing one player item in repair mode (left click): only an item of the merchant's groups,
// only when worn, at the same price.
void Trade_Repair_Item(const TTradeVisit& visit, int32_t slot);

// Shared by the trade screen's files: a line of the merchant's speech (its name, then `text`,
// which begins with ": "), and the player's Mercantile rating.
void Trade_Say(const TTradeVisit& visit, const std::string& text);
int32_t Trade_Mercantile();

// The description of a spell by name, which the magic layer reads; the game's wiring sets it.
// Unset, a spell has no description. It is wiring: no reset drops it.
using TSpellDescriptionReader = std::string (*)(const std::string& spell);
void Set_Spell_Description_Reader(TSpellDescriptionReader reader);

// Drops the trade screen's highlight and pictures.
void Reset_Trade_Globals();
