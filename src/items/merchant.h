// Merchants: the merchant record of the running trade, the merchant table "merchants.csv", the
// merchant stock file that keeps a merchant's stock, gold and restock day between visits, and the
// weekly restock.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TItem;

// The stock's slots: 0 is never used; 1 to 79 are stored in the stock file.
inline constexpr int32_t MERCHANT_SLOTS = 81;
inline constexpr int32_t MERCHANT_STORED_SLOTS = 79;
// A table line holds 11 columns; text past the tenth comma is ignored.
inline constexpr int32_t MERCHANT_COLUMNS = 11;
// A merchant restocks at the first visit more than this many days after its last restock.
inline constexpr int32_t MERCHANT_RESTOCK_DAYS = 6;
// The merchant table in the data folder and the stock file's ending.
inline constexpr const char* MERCHANT_TABLE = "merchants.csv";
inline constexpr const char* MERCHANT_STOCK_EXT = ".mer";

// The merchant record of the running trade: the stock (slot 0 unused, empty slots null) and gold.
class TMerchant {
public:
    std::array<std::shared_ptr<TItem>, MERCHANT_SLOTS> item{};
    int32_t Gold = 0;
    int32_t ID_Level = 0;
    int32_t LastDayInv = 0;
};

// The merchant of the running trade; null outside the trade screen.
extern std::shared_ptr<TMerchant> Merchant;
// The current merchant's repair service: 0 none, 1 offered, 2 repair mode on.
extern int32_t Repair_Function;

// A merchant's table line cut into its columns, with the numbers it holds.
struct TMerchantLine {
    std::array<std::string, MERCHANT_COLUMNS> column{};
    std::string Name() const { return column[0]; }
    int32_t Restock_Gold() const;
    std::array<int32_t, 4> Deal_Groups() const;  // columns 2 to 5
    int32_t Repair() const;                      // column 6
    int32_t Tier() const;                        // column 7
    // True when the merchant buys and repairs items of the group.
    bool Deals_In(int32_t group) const;
};

// The first line of the table text that holds the id (exact case, anywhere in the line, before
// any conversion); false when none does.
bool Find_Merchant_Line(const std::string& table, const std::string& id, std::string& line);
// Removes the double quotes, replaces the symbolic constants and cuts the line at its commas:
// missing columns are empty, and what stands after a tenth comma is ignored.
TMerchantLine Split_Merchant_Line(const std::string& line);

// The stock file of the merchant: Sys.SavePath + "tmp/" + id + ".mer".
std::string Merchant_Stock_Path(const std::string& id);

// The contents of a merchant stock file.
struct TMerchantStock {
    int32_t day = 0;
    int32_t gold = 0;
    std::vector<std::shared_ptr<TItem>> items;
};
// Reads the stock day and, unless `header_only`, the gold and the item records. False, with the
// reason in `why`, for a file cut short, a count outside 0 to 79, a record that fails or bytes
// after the last record.
bool Read_Merchant_Stock(const std::string& bytes, TMerchantStock& out, bool header_only, std::string& why);
// Writes the stock file: the day, the count of occupied slots 1 to 79, the gold, then each
// occupied slot's item record in slot order. It is never found half written: the bytes go to
// "<path>.part", are synced and then renamed over the file. On failure the old file stays and false is
// returned with the reason in `why`.
bool Write_Merchant_Stock(const std::string& path, const TMerchant& merchant, int32_t day, std::string& why);

// Fills the empty stock of the merchant: the fixed stock named in columns 6 to 10, then the random
// stock of the four deal groups at levels around the tier, each new item stacked onto an equal
// stackable one or put in the next free slot; every item gets rarity 1. Returns the slot of the
// last random item placed or stacked, 0 when none was made.
int32_t Restock_Merchant(TMerchant& merchant, const TMerchantLine& line, int32_t rules);
// Orders the filled slots 1 to n: bubble passes for the groups 1, 2, 3, 4, 8 and 7 in turn, each
// moving an item of its group behind the next one while its category is greater.
void Order_Merchant_Stock(TMerchant& merchant);

// What one visit of the trade screen holds from its opening: the id, the table line and the day
// of the merchant's last restock (written back unchanged).
struct TTradeVisit {
    std::string id;
    TMerchantLine line;
    int32_t stock_day = 0;
    bool restocked = false;
};

// True for an id that may name a merchant and its stock file: letters, digits, blanks, "_", "-".
bool Merchant_Id_Allowed(const std::string& id);

// The opening of a visit: a new Merchant; the merchant's line from "merchants.csv" (not found, or
// no table: a log line and false, the trade not opened); Repair_Function from it; the trade-open
// bit of Sys.GUI_Mode; then the stock file, loaded when the last restock is at most six days old,
// or else (also for a missing or damaged file) a restock reseeded for the day under "Not-random",
// ordered and given the restock gold.
bool Open_Merchant(const std::string& id, TTradeVisit& visit);

// Drops the merchant of the running trade and its repair service.
void Reset_Merchant_Globals();
