#include "items/merchant.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/notes.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "items/forging.h"
#include "items/trade_mode.h"
#include "model/item.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

std::shared_ptr<TMerchant> Merchant;
int32_t Repair_Function = 0;

namespace {

// The columns of the table line.
constexpr size_t COL_GOLD = 1;
constexpr size_t COL_FIRST_GROUP = 2;
constexpr size_t COL_REPAIR = 6;
constexpr size_t COL_TIER = 7;
// The fixed stock is scanned from the repair column on: a repair or tier value of three or more
// characters is taken as an item name like the name columns after them.
constexpr size_t COL_FIRST_STOCK = COL_REPAIR;
// The log colour of a merchant not found (a merchant's words take the trade's speech colour).
constexpr int32_t MERCHANT_ERROR_COLOUR = 2;
// A fixed stock column names an item only from this many characters on.
constexpr size_t STOCK_NAME_MIN = 3;

// The fixed goods that come in stacks of their own: a text of the name and the stack's range;
// tested in this order, the last match wins.
struct TFixedStack {
    const char* text;
    int32_t low, high;
};
constexpr std::array<TFixedStack, 6> FIXED_STACKS = {{
    {"Healing Elixir", 3, 5},
    {"Mana Potion", 3, 5},
    {"Potion of Absolute Restoration", 1, 2},
    {"Elixir of Cure Ailment", 1, 3},
    {"Lock Pick", 5, 10},
    {"Torch", 3, 8},
}};

// The item groups the stock is ordered by, pass by pass.
constexpr std::array<int32_t, 6> ORDER_GROUPS = {1, 2, 3, 4, 8, 7};

// How many items the restock makes for a deal group; 0 for a code that is no dealt group.
int32_t Group_Count(int32_t group) {
    switch (group) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7: return Rand(9, 12);
    case 6: return Rand(3, 5);
    case 8: return Rand(6, 8);
    default: return 0;
    }
}

std::shared_ptr<TItem> Make_Group_Item(int32_t group, int32_t level, int32_t rules) {
    switch (group) {
    case 1: return Forge_Weapon(level, 1, rules);
    case 2: return Forge_Armor(level, rules);
    case 3: return Forge_Magick(level, rules);
    case 4: return Forge_Misc(level, 1, rules);
    case 6: return Forge_Book(level, 1, rules);
    case 7: return Forge_Alchemy(level, 1);
    default: return Forge_Food(level, 1, rules);
    }
}

// Stacks the item onto the first equal stackable item of the stock or puts it in the first empty
// slot; returns the slot.
int32_t Place_Stock_Item(TMerchant& merchant, const std::shared_ptr<TItem>& item) {
    for (int32_t j = 1; j < MERCHANT_SLOTS; ++j) {
        auto& slot = merchant.item[size_t(j)];
        if (!slot) {
            slot = item;
            return j;
        }
        if (slot->Description == item->Description && slot->Combinable != 0) {
            slot->Quantity += item->Quantity;
            return j;
        }
    }
    return 0;  // never reached: a restock fills at most 53 slots
}

int32_t Occupied(const TMerchant& merchant) {
    int32_t n = 0;
    for (int32_t s = 1; s <= MERCHANT_STORED_SLOTS; ++s) n += merchant.item[size_t(s)] ? 1 : 0;
    return n;
}

std::string Holding_Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int32_t TMerchantLine::Restock_Gold() const {
    return TextToInt(column[COL_GOLD]);
}

std::array<int32_t, 4> TMerchantLine::Deal_Groups() const {
    std::array<int32_t, 4> groups{};
    for (size_t k = 0; k < groups.size(); ++k) groups[k] = TextToInt(column[COL_FIRST_GROUP + k]);
    return groups;
}

int32_t TMerchantLine::Repair() const {
    return TextToInt(column[COL_REPAIR]);
}
int32_t TMerchantLine::Tier() const {
    return TextToInt(column[COL_TIER]);
}

bool TMerchantLine::Deals_In(int32_t group) const {
    for (const int32_t g : Deal_Groups())
        if (g == group) return true;
    return false;
}

bool Find_Merchant_Line(const std::string& table, const std::string& id, std::string& line) {
    size_t start = 0;
    while (start < table.size()) {
        size_t end = table.find_first_of(std::string("\n\0", 2), start);
        if (end == std::string::npos) end = table.size();
        std::string text;
        for (size_t i = start; i < end; ++i)
            if (table[i] != '\r') text += table[i];
        if (text.find(id) != std::string::npos) {
            line = text;
            return true;
        }
        start = end + 1;
    }
    return false;
}

TMerchantLine Split_Merchant_Line(const std::string& line) {
    std::string plain;
    for (const char c : line)
        if (c != '"') plain += c;
    plain = ConvertLine(plain);
    TMerchantLine out;
    size_t col = 0;
    for (const char c : plain) {
        if (c == ',') {
            if (++col >= out.column.size()) break;
            continue;
        }
        out.column[col] += c;
    }
    return out;
}

std::string Merchant_Stock_Path(const std::string& id) {
    return Sys.SavePath + "tmp/" + id + MERCHANT_STOCK_EXT;
}

bool Read_Merchant_Stock(const std::string& bytes, TMerchantStock& out, bool header_only, std::string& why) {
    auto s = plat::MemoryStream(bytes);
    out = TMerchantStock{};
    out.day = s->ReadInt();
    const int32_t count = s->ReadInt();
    if (s->Failed()) {
        why = "the file is cut short";
        return false;
    }
    if (header_only) return true;
    if (count < 0 || count > MERCHANT_STORED_SLOTS) {
        why = "its count of items " + std::to_string(count) + " is outside 0 to 79";
        return false;
    }
    out.gold = s->ReadInt();
    for (int32_t k = 0; k < count; ++k) {
        auto item = std::make_shared<TItem>();
        if (item->Load_Item(*s) != 0 || s->Failed()) {
            why = "item " + std::to_string(k + 1) + " of " + std::to_string(count) + " cannot be read";
            return false;
        }
        out.items.push_back(std::move(item));
    }
    if (s->Failed()) {
        why = "the file is cut short";
        return false;
    }
    // Nothing follows the last record: more bytes mean a count or a record that was damaged.
    if (!s->Eof()) {
        why = "bytes follow its last item record";
        return false;
    }
    return true;
}

bool Write_Merchant_Stock(const std::string& path, const TMerchant& merchant, int32_t day, std::string& why) {
    const std::string target = plat::ResolvePath(path);
    const std::string part = target + ".part";
    {
        std::string refused;
        auto s = plat::WriteNewFile(part, &refused);
        if (!s) {
            why = "cannot create " + part + ": " + refused;
            return false;
        }
        s->WriteInt(day);
        s->WriteInt(Occupied(merchant));
        s->WriteInt(merchant.Gold);
        std::vector<std::string> notes;
        for (int32_t slot = 1; slot <= MERCHANT_STORED_SLOTS; ++slot) {
            const auto& item = merchant.item[size_t(slot)];
            if (item) item->Save_Item(*s, &notes);
        }
        Write_Notes(notes);
        if (s->Failed() || !s->Close()) {
            why = "cannot write " + part + ": " + System_Reason();
            plat::DeleteFile(part);
            return false;
        }
    }
    if (!plat::SyncFile(part)) {
        plat::DeleteFile(part);
        why = "cannot put " + part + " on the disk";
        return false;
    }
    std::string rename_why;
    if (!plat::RenameFile(part, target, &rename_why)) {
        plat::DeleteFile(part);
        why = "cannot replace " + target + ": " + rename_why;
        return false;
    }
    plat::SyncDir(Holding_Folder(target));
    return true;
}

int32_t Restock_Merchant(TMerchant& merchant, const TMerchantLine& line, int32_t rules) {
    // Fixed stock: columns 6 to 10 in order; the repair and tier columns hold one or two
    // characters and so name nothing unless longer.
    size_t n = 1;
    for (size_t c = COL_FIRST_STOCK; c < line.column.size(); ++c) {
        if (line.column[c].size() < STOCK_NAME_MIN) continue;
        auto item = Forge_Specific(line.column[c], rules, 0);
        item->Rarity = 1;
        for (const TFixedStack& stack : FIXED_STACKS)
            if (item->Description.find(stack.text) != std::string::npos) item->Quantity = Rand(stack.low, stack.high);
        merchant.item[n++] = item;
    }
    // Random stock, group by group in column order.
    int32_t last = 0;
    const int32_t tier = line.Tier();
    for (const int32_t group : line.Deal_Groups()) {
        const int32_t count = Group_Count(group);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t level = Rand(tier, tier + 1);
            auto item = Make_Group_Item(group, level, rules);
            item->Rarity = 1;
            last = Place_Stock_Item(merchant, item);
        }
    }
    return last;
}

void Order_Merchant_Stock(TMerchant& merchant) {
    size_t n = 0;
    while (n + 1 < merchant.item.size() && merchant.item[n + 1]) ++n;
    for (const int32_t group : ORDER_GROUPS) {
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (size_t i = 1; i + 1 <= n; ++i) {
                auto& a = merchant.item[i];
                auto& b = merchant.item[i + 1];
                if (a->Group() == group && a->Item_Category > b->Item_Category) {
                    std::swap(a, b);
                    swapped = true;
                }
            }
        }
    }
}

bool Merchant_Id_Allowed(const std::string& id) {
    if (id.empty()) return false;
    for (const char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

namespace {

// Reads the stock file of the visit into Merchant; false when a restock is due (no file, an old
// stock, or a damaged file, which is told on standard error).
bool Load_Stock(TTradeVisit& visit) {
    const std::string path = Merchant_Stock_Path(visit.id);
    std::string bytes;
    if (plat::FileType(path) != plat::FILETYPE_FILE || !plat::LoadBytes(path, bytes, plat::DataKind::Zone))
        return false;
    TMerchantStock stock;
    std::string why;
    if (Read_Merchant_Stock(bytes, stock, true, why) && Sys.TGDays > stock.day + MERCHANT_RESTOCK_DAYS) return false;
    if (why.empty()) Read_Merchant_Stock(bytes, stock, false, why);
    if (!why.empty()) {
        std::fprintf(stderr, "The merchant stock file %s is damaged (%s); the merchant restocks.\n", path.c_str(),
                     why.c_str());
        return false;
    }
    visit.stock_day = stock.day;
    Trade_Say(visit, ": I don't believe I've gotten any new inventory since your last visit, but please take a look.");
    Merchant->Gold = stock.gold;
    for (size_t k = 0; k < stock.items.size(); ++k) Merchant->item[k + 1] = stock.items[k];
    return true;
}

void Restock(TTradeVisit& visit) {
    visit.stock_day = Sys.TGDays;
    visit.restocked = true;
    if (CheckBit(Sys.Rules, RULE_NOT_RANDOM) != 0) SeedRnd(int32_t(uint32_t(Sys.Seed) + uint32_t(visit.stock_day)));
    Trade_Say(visit, ": I just got some new items recently. I'm sure I've got something of interest to you.");
    Restock_Merchant(*Merchant, visit.line, Sys.Rules);
    Order_Merchant_Stock(*Merchant);
    Merchant->Gold = visit.line.Restock_Gold();
}

}  // namespace

bool Open_Merchant(const std::string& id, TTradeVisit& visit) {
    visit = TTradeVisit{};
    visit.id = id;
    Merchant = std::make_shared<TMerchant>();
    std::string table;
    std::string line;
    const std::string path = DATpath + MERCHANT_TABLE;
    // A table that cannot be read, or holds no text, is told with its reason before the merchant
    // is not found in it.
    if (!Read_Data_Text(path, plat::DataKind::Table, "merchant table", false, table) ||
        !Find_Merchant_Line(table, id, line)) {
        Add_Message("OH NO...BAD ERROR! > Looking for " + id + "... ID not found; EOF reached.", MERCHANT_ERROR_COLOUR);
        return false;
    }
    visit.line = Split_Merchant_Line(line);
    Repair_Function = visit.line.Repair();
    SetBit(Sys.GUI_Mode, GUI_MODE_TRADE);
    if (!Load_Stock(visit)) Restock(visit);
    return true;
}

void Reset_Merchant_Globals() {
    Merchant = nullptr;
    Repair_Function = 0;
}
