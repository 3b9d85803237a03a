// The merchant's services on the trade screen: identification and enquiries (right clicks on the
// items) and repairs (the repair button and repair mode).
#include <cstdint>
#include <memory>
#include <string>

#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/view_requests.h"
#include "items/inventory_transactions.h"
#include "items/paperdoll.h"
#include "items/trade_mode.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"

namespace {

// Set only through Set_Spell_Description_Reader; while it is null, Show_Spell logs an empty line
// where the spell's description would go.
TSpellDescriptionReader g_spell_description = nullptr;

// Log colours.
constexpr int32_t SPELL_TEXT = 3;
// Colour of the closing "Good as new!" line after a repair of all gear, apart from the speech
// colour used by Trade_Say.
constexpr int32_t REPAIRED_ALL = 4;
// The identification price: half the value, less this share per point of Mercantile.
constexpr double IDENTIFY_SHARE = 0.5;
// Worked example: an item of value 200 gives a base of 100; with Mercantile 10 the price is 100 -
// 100 × 10 × 0.03 = 70. From Mercantile 34 the sum drops below 1 and Offer_Identify raises it to
// 1.
constexpr double IDENTIFY_DISCOUNT_PER_POINT = 0.03;
// What a repair costs for an item the player does not know.
constexpr int32_t UNKNOWN_REPAIR_FACTOR = 5;
// A scroll's name is "Scroll of " and its spell's name.
constexpr size_t SCROLL_PREFIX_LENGTH = 10;
// Request_Question returns 1 for the first button and 2 for the second; every caller treats any
// other result as a refusal or a cancel.
constexpr int32_t ANSWER_FIRST = 1;
constexpr int32_t ANSWER_SECOND = 2;
constexpr const char* REPAIR_SOUND = "2_repair";

// Returns the object in a player slot without a null check; an empty slot is recognised by its
// empty Description, which the enquiry and repair paths test.
TItem& Player_Item(int32_t slot) {
    return *PInv->Item[size_t(slot)];
}

// With no Player loaded, every item counts as known. Otherwise an item is known when the player's
// Ability_ID for its Rarity is non-zero.
bool Item_Known(const TItem& item) {
    return !Player || Player->Ability_ID(item.Rarity) != 0;
}

// The merchant's price to repair the item, five times over when the player does not know it.
int32_t Repair_Price(const TItem& item, int32_t rating) {
    // For example, a cost of 12 becomes 60 for an unknown item. Both Trade_Repair_All and
    // Trade_Repair_Item apply this same factor.
    const int32_t price = item.Repair_Cost(rating);
    return Item_Known(item) ? price : price * UNKNOWN_REPAIR_FACTOR;
}

// Whether the repair of everything takes the item: charged and carried goods stay out of it.
bool Counts_For_All(const TItem& item) {
    // An item with no maximum condition has nothing to restore, so it is left out of the repair of
    // everything.
    if (item.CondMax <= 0) return false;
    switch (item.Item_Category) {
    case IC_QUIVER:
    case IC_WAND:
    case IC_WATERSKIN:
    case IC_QUEST:
    case IC_POWDERKEG: return false;
    default: return true;
    }
}

bool Shown_Without_Equipment(int32_t slot) {
    // These are the pack slots up to the gold cell and the belt slots, which stay visible when the
    // equipment window is closed.
    return (slot >= SLOT_FIRST_PACK && slot <= SLOT_GOLD_CELL) || (slot >= SLOT_FIRST_BELT && slot <= SLOT_LAST_BELT);
}

// Moves the gold from the player's purse to the merchant without checking the purse; every caller
// compares PInv->Gold with the price first.
void Take_Payment(int32_t price) {
    GoldTransaction(*PInv, -price);
    Merchant->Gold += price;
}

void Offer_Identify(const TTradeVisit& visit, const TItem& item) {
    const auto base = int32_t(double(item.Value) * IDENTIFY_SHARE);
    int32_t price = int32_t(double(base) - double(base) * double(Trade_Mercantile()) * IDENTIFY_DISCOUNT_PER_POINT);
    if (price < 1) price = 1;
    const int32_t answer =
        Request_Question(visit.line.Name() + ": You don't know what that is, eh? I'll tell you what it is for ^" +
                             std::to_string(price) + " ^gold. ",
                         "OK", "No Thanks");
    // "No Thanks" and any other way of closing the box both decline, and the player is reminded
    // that the item can still be sold.
    if (answer != ANSWER_FIRST) {
        Trade_Say(visit,
                  ": Hey, you don't need to know what it is to sell it to me. I'll still make you an offer for "
                  "it.");
        return;
    }
    if (PInv->Gold < price) {
        Trade_Say(visit, ": Sorry, you don't have enough gold.");
        Play_Notice();
        return;
    }
    // The name is copied first: the item itself is among those renamed known.
    const std::string name = item.Description;
    // Every pack, equipment and belt item with the same name becomes known by setting Rarity to 1.
    // Payment is taken only after this loop.
    for (int32_t s = SLOT_FIRST_PACK; s <= SLOT_LAST_BELT; ++s)
        if (Player_Item(s).Description == name) Player_Item(s).Rarity = 1;
    Take_Payment(price);
    Trade_Say(visit, ": Thank you!");
}

// Logs the spell name as a title line, then its description as a separate line in the spell-text
// colour.
void Show_Spell(const std::string& spell) {
    Add_Message(".: " + spell + " :.", TRADE_SPEECH_COLOUR);
    Add_Message(g_spell_description ? g_spell_description(spell) : std::string(), SPELL_TEXT);
}

}  // namespace

void Set_Spell_Description_Reader(TSpellDescriptionReader reader) {
    g_spell_description = reader;
}

// Items the player does not know always get the identification offer, even when the merchant does
// not deal in their group. Books are named only as "book".
void Trade_Enquire_Player_Item(const TTradeVisit& visit, int32_t slot, int32_t identified) {
    const TItem& item = Player_Item(slot);
    if (item.Description.empty()) return;
    if (identified == 0) {
        Offer_Identify(visit, item);
    } else if (!visit.line.Deals_In(item.Group())) {
        Trade_Say(visit, ": That's a fine item but I usually don't buy that sorta thing.");
    } else if (item.Item_Category == IC_BOOK) {
        Trade_Say(visit, ": That's a fine book. Are you lookin' to sell it?");
    } else {
        Trade_Say(visit, ": That's a fine " + item.Description + ". Are you lookin' to sell it?");
    }
}

void Trade_Enquire_Stock_Item(const TTradeVisit&, int32_t slot) {
    // Does nothing when there is no merchant or the stock slot is empty.
    const std::shared_ptr<TItem> item = Merchant ? Merchant->item[size_t(slot)] : nullptr;
    if (!item) return;
    if (item->Item_Category == IC_SCROLL) {
        const std::string& name = item->Description;
        // For example, "Scroll of Light" gives "Light". A name no longer than the prefix gives an
        // empty spell name.
        Show_Spell(name.size() > SCROLL_PREFIX_LENGTH ? name.substr(SCROLL_PREFIX_LENGTH) : std::string());
    } else if (item->Item_Category == IC_POTION) {
        Show_Spell(item->Description);
    }
}

void Trade_Repair_All(const TTradeVisit& visit) {
    const std::string name = visit.line.Name();
    const int32_t answer =
        Request_Question(name +
                             ": Want me to repair all of your gear? Sure, just tell me if you want me to fix "
                             "all the items in your inventory, or only what you currently have equipped. "
                             "Press ESC to cancel.",
                         "All Items", "Only Equipped");
    Request_Input_Flush();
    // Escape and any other answer cancel before anything is priced.
    if (answer != ANSWER_FIRST && answer != ANSWER_SECOND) return;
    const bool all = answer == ANSWER_FIRST;
    // "All Items" covers pack through belt; "Only Equipped" covers helm through boots.
    const int32_t first = all ? SLOT_FIRST_PACK : SLOT_HELM;
    const int32_t last = all ? SLOT_LAST_BELT : SLOT_BOOTS;
    // Equipped gear counts whenever it has a maximum condition, so the categories that
    // Counts_For_All excludes are included here.
    const auto counts = [&](const TItem& item) { return all ? Counts_For_All(item) : item.CondMax > 0; };

    const int32_t rating = Trade_Mercantile();
    int32_t total = 0;
    for (int32_t s = first; s <= last; ++s)
        if (counts(Player_Item(s))) total += Repair_Price(Player_Item(s), rating);
    if (total == 0) {
        Request_Question(all ? name + ": It doesn't look like you have any items in your inventory that need repairin'."
                             : name + ": It doesn't look like any of your equipped gear needs repairs at this time.",
                         "OK", MSGBOX_ONE_BUTTON);
        return;
    }
    const std::string what = all ? "everything in your inventory" : "everything that you currently have equipped";
    const int32_t deal = Request_Question(name + ": No problem, I can fix " + what + " for ^" + std::to_string(total) +
                                              " ^gold pieces. Do we have a deal?",
                                          "Yes", "No");
    // The purse is checked whatever the answer.
    if (PInv->Gold < total) {
        Add_Message("Hey, you don't have enough gold for this service!", TRADE_WARNING_COLOUR);
        return;
    }
    // This is reached only with enough gold. If the purse is short, the warning shows even after a
    // "No".
    if (deal != ANSWER_FIRST) return;
    SFX(REPAIR_SOUND);
    for (int32_t s = first; s <= last; ++s) {
        TItem& item = Player_Item(s);
        if (!counts(item)) continue;
        // Every counted item is set to full condition, including items that were already at full.
        item.CondCurrent = item.CondMax;
        // Only the icons on show pop: with the equipment window closed, the pack and the belt.
        if (GUI_Paperdoll || (all && Shown_Without_Equipment(s))) item.GFXEffect = 1;
    }
    Take_Payment(total);
    Add_Message(name + ": Good as new!", REPAIRED_ALL);
}

void Trade_Repair_Item(const TTradeVisit& visit, int32_t slot) {
    TItem& item = Player_Item(slot);
    if (item.Description.empty()) return;
    // The price is taken before the group check and is multiplied by the unknown-item factor
    // below, only after the merchant agrees to look at the item.
    int32_t price = item.Repair_Cost(Trade_Mercantile());
    if (!visit.line.Deals_In(item.Group())) {
        Trade_Say(visit,
                  ": That's not something I can repair. If it's damaged, you'll need to speak to someone else "
                  "about it.");
        Play_Notice();
        return;
    }
    // An item is refused as undamaged only when its current condition equals its maximum.
    if (item.CondCurrent == item.CondMax) {
        Trade_Say(visit,
                  ": This item does not need to be repaired at this time. If you wear it out, bring it back and "
                  "I'll fix it up for you.");
        Play_Notice();
        return;
    }
    const std::string name = visit.line.Name();
    std::string quote;
    if (Item_Known(item)) {
        quote = name + ": You need this " + item.Description +
                " repaired, do ya? Well I can restore it to perfect condition for ^" + std::to_string(price) +
                " ^gold ^pieces. How's that sound?";
    } else {
        price *= UNKNOWN_REPAIR_FACTOR;
        quote = name + ": You don't know what this is, eh? Well I can tell you it is very rare and it will require ^" +
                std::to_string(price) + " ^gold ^pieces to fix. Trust me, I do good work.";
    }
    // A zero price replaces either quote with the free offer, including for an unknown item,
    // because 0 × 5 is still 0.
    if (price == 0)
        quote = name + ": This " + item.Description +
                " requires only simple repairs and I'm feeling generous. If you want, I'll fix it up for free.";
    if (Request_Question(quote, "Yes", "No") != ANSWER_FIRST) return;
    // Gold is checked only after the player says yes; on failure nothing changes.
    if (PInv->Gold < price) {
        Trade_Say(visit,
                  ": Hold on there! You don't have enough gold to pay for these repairs. You tryin' to cheat me?");
        return;
    }
    item.CondCurrent = item.CondMax;
    Trade_Say(visit, ": There you go, good as new!");
    SFX(REPAIR_SOUND);
    item.GFXEffect = 1;
    Request_View(TViewMoment::REPAIR_POP);
    // A free repair moves no gold. Payment is the last step, after the item pops and the repair
    // view moment is requested.
    if (price != 0) Take_Payment(price);
}
