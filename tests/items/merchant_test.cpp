// Merchants: the table line's search and columns, the stock file's round trip and damage, the
// weekly restock with its fixed stock, stacking, order and gold, and the opening of a visit.
#include "items/merchant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "model/item.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/damaged_files.h"
#include "support/full_disk.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace {

std::shared_ptr<TItem> Stock_Item(const std::string& name, int32_t category, int32_t quantity = 1,
                                  int32_t combinable = 0) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    item->Item_Category = category;
    item->Quantity = quantity;
    item->Combinable = combinable;
    item->Value = 10;
    return item;
}

// The `s` suffix keeps the embedded zero byte, so "Zed,1" stands on a line of its own after
// "Brann,300".
TEST(MerchantTable, TheFirstLineHoldingTheIdWins) {
    using namespace std::string_literals;
    const std::string table = "Hilde the Trader,100\r\nOld Brann,200,1\nBrann,300\0Zed,1\nlast,9"s;
    std::string line;
    // "Brann" is first found inside "Old Brann", so that line wins over the exact "Brann,300"
    // further down.
    ASSERT_TRUE(Find_Merchant_Line(table, "Brann", line));
    EXPECT_EQ(line, "Old Brann,200,1");                      // part of a longer name, carriage return dropped
    EXPECT_FALSE(Find_Merchant_Line(table, "brann", line));  // exact case
    ASSERT_TRUE(Find_Merchant_Line(table, "last", line));
    EXPECT_EQ(line, "last,9");  // the last line without a line break
    EXPECT_FALSE(Find_Merchant_Line("", "x", line));
}

TEST(MerchantTable, TheLineIsCutIntoElevenColumns) {
    struct Case {
        const char* line;
        std::vector<std::string> columns;  // the first columns; the rest empty
    };
    // Group names become their numbers when the line is cut: GROUP_MISC reads "4" and GROUP_FOOD
    // "8".
    const std::vector<Case> cases = {
        {"Hilde,600,GROUP_MISC,GROUP_FOOD,,0,1,2,Torch,Lock Pick,Apple",
         {"Hilde", "600", "4", "8", "", "0", "1", "2", "Torch", "Lock Pick", "Apple"}},
        {"\"Smith, Brann\",12 gold", {"Smith", " Brann", "12 gold"}},  // quotes protect no comma
        {"Alone", {"Alone"}},
        {"a,b,", {"a", "b", ""}},
        // More than ten commas: what stands after the tenth is ignored.
        {"0,1,2,3,4,5,6,7,8,9,10,11,12", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    // Every one of the MERCHANT_COLUMNS columns is checked, so a column past the case's list must
    // come back empty rather than stale.
    for (const Case& c : cases) {
        const TMerchantLine line = Split_Merchant_Line(c.line);
        for (size_t k = 0; k < MERCHANT_COLUMNS; ++k)
            EXPECT_EQ(line.column[k], k < c.columns.size() ? c.columns[k] : "") << c.line << " column " << k;
    }
    // Columns 2 to 5 give the deal groups: "1", "GROUP_ARMOR" (2), "x" (0) and "7", hence {1, 2,
    // 0, 7}. Spaces around " 600 " and " 1" still read as numbers.
    const TMerchantLine line = Split_Merchant_Line("Hilde, 600 ,1,GROUP_ARMOR,x,7, 1,3");
    EXPECT_EQ(line.Restock_Gold(), 600);
    EXPECT_EQ(line.Deal_Groups(), (std::array<int32_t, 4>{1, 2, 0, 7}));
    EXPECT_EQ(line.Repair(), 1);
    EXPECT_EQ(line.Tier(), 3);
    // Deals_In checks the four deal groups. 2 is among them and 4 is not.
    EXPECT_TRUE(line.Deals_In(2));
    EXPECT_FALSE(line.Deals_In(4));
}

TEST(MerchantTable, IdsThatMayNameAFile) {
    // These ids are accepted because each may become part of a stock file's name. The refused ones
    // are empty, hold a slash, backslash, dot or line break.
    for (const char* id : {"Hilde", "old_brann-2", "Village Trader"}) EXPECT_TRUE(Merchant_Id_Allowed(id)) << id;
    for (const char* id : {"", "../x", "a/b", "a.b", "a\\b", "x\n"}) EXPECT_FALSE(Merchant_Id_Allowed(id)) << id;
}

// Each test gets its own temporary folder. SavePath and DATpath point into it, so stock files and
// the merchant table never touch shared data.
class MerchantFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        Load_Master_Items();
        folder_ = std::make_unique<TempFolder>("merchant");
        std::filesystem::create_directories(*folder_ / "tmp");
        std::filesystem::create_directories(*folder_ / "data");
        Sys.SavePath = folder_->string() + "/";
        DATpath = folder_->string() + "/data/";
        // Hilde: 600 gold, deal groups misc and food, repair 1, tier 2, fixed Torch, Lock Pick and
        // Apple. Brann's "No Such Ware" names no master item. Empty's "ab" is too short to name
        // one.
        Table(
            "Hilde,600,GROUP_MISC,GROUP_FOOD,0,0,1,2,Torch,Lock Pick,Apple\n"
            "Brann,900,GROUP_WEAPONS,GROUP_ARMOR,GROUP_WEAPONS,5,1,3,No Such Ware,,\n"
            "Empty,50,0,5,9,0,100,0,ab,,\n");
    }
    // The folder goes before the paths, and the state is reset again so no global value leaks into
    // the next test.
    void TearDown() override {
        folder_.reset();
        paths_.reset();
        Reset_Game_State();
    }
    void Table(const std::string& text) const {
        std::ofstream(*folder_ / "data" / "merchants.csv", std::ios::binary) << text;
    }
    // This is the same path the merchant code writes, so the tests read exactly what it produced.
    std::string Stock_File(const std::string& id) const { return Merchant_Stock_Path(id); }
    static std::string Bytes_Of(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put_Bytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Four bytes, least significant first. For example, Int(3) is 03 00 00 00 and Int(-1) is four
    // 0xFF bytes.
    static std::string Int(int32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i) s += char((uint32_t(v) >> (8 * i)) & 0xFF);
        return s;
    }
    // A stock of three items in slots 1, 3 and 5, with 777 gold, written for day `day`.
    void Write_Stock(const std::string& id, int32_t day) const {
        TMerchant m;
        m.item[1] = Stock_Item("Apple", IC_FOOD, 4, 1);
        m.item[3] = Stock_Item("Long Sword", IC_WEAPON);
        m.item[5] = Stock_Item("Torch", IC_TORCH, 6, 1);
        m.Gold = 777;
        std::string why;
        // An ASSERT in a helper only leaves the helper; the calling test goes on after a failure.
        ASSERT_TRUE(Write_Merchant_Stock(Stock_File(id), m, day, why)) << why;
    }

    std::unique_ptr<TSampleWorldPaths> paths_;
    std::unique_ptr<TempFolder> folder_;
};

TEST_F(MerchantFiles, TheStockComesBackCompacted) {
    Write_Stock("Hilde", 12);
    TMerchantStock stock;
    std::string why;
    // The items come back in slot order from index 0, with the gaps of slots 2 and 4 gone.
    ASSERT_TRUE(Read_Merchant_Stock(Bytes_Of(Stock_File("Hilde")), stock, false, why)) << why;
    EXPECT_EQ(stock.day, 12);
    EXPECT_EQ(stock.gold, 777);
    ASSERT_EQ(stock.items.size(), 3u);
    EXPECT_EQ(stock.items[0]->Description, "Apple");
    EXPECT_EQ(stock.items[0]->Quantity, 4);
    EXPECT_EQ(stock.items[2]->Description, "Torch");
    // The write goes through a ".part" file, which must be gone once it succeeds.
    EXPECT_FALSE(std::filesystem::exists(Stock_File("Hilde") + ".part"));
    // An empty stock writes the three numbers alone.
    TMerchant empty;
    ASSERT_TRUE(Write_Merchant_Stock(Stock_File("Brann"), empty, 3, why));
    // Day, item count and gold, each as four bytes: 3, 0, 0.
    EXPECT_EQ(Bytes_Of(Stock_File("Brann")), Int(3) + Int(0) + Int(0));
}

TEST_F(MerchantFiles, AFailedWriteKeepsTheOldFile) {
    Write_Stock("Hilde", 12);
    const std::string before = Bytes_Of(Stock_File("Hilde"));
    // The part cannot be made where a folder stands in its place.
    std::filesystem::create_directories(Stock_File("Hilde") + ".part");
    TMerchant m;
    std::string why;
    EXPECT_FALSE(Write_Merchant_Stock(Stock_File("Hilde"), m, 40, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(Bytes_Of(Stock_File("Hilde")), before);
}

// A link or a file left under the part's name is removed, never written through: the file
// outside keeps its bytes and the stock file is a plain file of its own.
TEST_F(MerchantFiles, TheStockIsNeverWrittenThroughALeftoverPart) {
    // The target lies outside the merchant folder, so writing through the link would show in its
    // bytes.
    TempFolder outside("merchant_outside");
    const std::string precious = (outside / "precious").string();
    for (const bool link : {true, false}) {
        Put_Bytes(precious, "precious");
        // Removing the previous pass's part lets each pass plant a fresh link.
        std::filesystem::remove(Stock_File("Hilde") + ".part");
        if (link)
            std::filesystem::create_symlink(precious, Stock_File("Hilde") + ".part");
        else
            std::filesystem::create_hard_link(precious, Stock_File("Hilde") + ".part");
        Write_Stock("Hilde", 12);
        EXPECT_EQ(Bytes_Of(precious), "precious") << link;
        // symlink_status does not follow links. Together with a link count of 1, this shows the
        // stock file shares no bytes with "precious".
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Stock_File("Hilde")))) << link;
        EXPECT_EQ(std::filesystem::hard_link_count(Stock_File("Hilde")), 1u) << link;
    }
}

TEST_F(MerchantFiles, AVisitLoadsWithinSixDaysAndRestocksAfter) {
    struct Case {
        int32_t today;
        bool restocked;
        int32_t stock_day;
    };
    // A visit on day 10 or 16 loads the day-10 stock, as does day 4, before it. Day 17, seven days
    // on, restocks and stamps 17.
    for (const Case c : {Case{10, false, 10}, Case{16, false, 10}, Case{17, true, 17}, Case{4, false, 10}}) {
        // The file is rewritten each pass, so every case starts from the same day-10 stock.
        Write_Stock("Hilde", 10);
        Sys.TGDays = c.today;
        Message_List.Clear();
        TTradeVisit visit;
        ASSERT_TRUE(Open_Merchant("Hilde", visit));
        EXPECT_EQ(visit.restocked, c.restocked) << c.today;
        EXPECT_EQ(visit.stock_day, c.stock_day);
        EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE), 1);
        // Hilde's table line has 1 in the repair column.
        EXPECT_EQ(Repair_Function, 1);
        if (!c.restocked) {
            EXPECT_TRUE(
                Log_Has_Line("Hilde: I don't believe I've gotten any new inventory since your last visit, "
                             "but please take a look."));
            // On loading, Long Sword moves from slot 3 to slot 2: the stock fills slots from 1 in
            // order, so slot 4 is empty after three items.
            EXPECT_EQ(Merchant->Gold, 777);
            EXPECT_EQ(Merchant->item[2]->Description, "Long Sword");
            EXPECT_EQ(Merchant->item[4], nullptr);
        } else {
            EXPECT_TRUE(
                Log_Has_Line("Hilde: I just got some new items recently. I'm sure I've got something of "
                             "interest to you."));
            // A restock takes its gold from the table's second column instead of the 777 on file.
            EXPECT_EQ(Merchant->Gold, 600);
        }
    }
}

TEST_F(MerchantFiles, DamagedStockFilesRestockAsIfThereWereNone) {
    Write_Stock("Hilde", 10);
    const std::string good = Bytes_Of(Stock_File("Hilde"));
    // These damaged cases include a cut header, a count outside 0 to 79, and a last record cut
    // short. The last case claims two items but holds only a 20-byte slice of the good file after
    // its 12-byte header.
    const std::vector<std::string> damaged = {
        "",
        Int(10).substr(0, 3),
        Int(10) + Int(80) + Int(5),       // count above 79
        Int(10) + Int(-1) + Int(5),       // count below 0
        good.substr(0, good.size() - 5),  // the last record cut short
        Int(10) + Int(2) + Int(5) + good.substr(12, 20),
    };
    for (const std::string& bytes : damaged) {
        Put_Bytes(Stock_File("Hilde"), bytes);
        Sys.TGDays = 11;
        TTradeVisit visit;
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(Open_Merchant("Hilde", visit));
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(visit.restocked) << bytes.size();
        EXPECT_EQ(visit.stock_day, 11);
        EXPECT_EQ(Merchant->Gold, 600);
        // Each damaged file is reported with exactly one line on stderr, and the visit restocks as
        // if no file existed.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(MerchantFiles, AnUnknownIdOrNoTableOpensNothing) {
    TTradeVisit visit;
    // The id match is case-sensitive, so "hilde" is not found. The failure is logged and trade
    // mode stays off.
    EXPECT_FALSE(Open_Merchant("hilde", visit));
    EXPECT_TRUE(Log_Has_Line("OH NO...BAD ERROR! > Looking for hilde... ID not found; EOF reached."));
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE), 0);
    std::filesystem::remove(*folder_ / "data" / "merchants.csv");
    // Without the table file no merchant opens, even for a known id.
    EXPECT_FALSE(Open_Merchant("Hilde", visit));
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE), 0);
}

// A zero byte ends a line of the table like a line feed: the table is read, not refused.
TEST_F(MerchantFiles, AZeroByteEndsALineOfTheTable) {
    // A line feed follows only Hilde's line; the zero byte alone separates Brann's line from it.
    Table(std::string("Brann,900,GROUP_WEAPONS,GROUP_ARMOR,GROUP_WEAPONS,5,1,3,No Such Ware,,") + std::string(1, '\0') +
          "Hilde,600,GROUP_MISC,GROUP_FOOD,0,0,1,2,Torch,Lock Pick,Apple\n");
    TTradeVisit visit;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Open_Merchant("Hilde", visit));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(visit.line.Name(), "Hilde");
}

TEST_F(MerchantFiles, AnUnusableTableIsToldWithItsReasonBeforeTheIdIsNotFound) {
    const auto table = *folder_ / "data" / "merchants.csv";
    for (const DamagedFile& d : Damaged_Files(plat::DataKind::Table)) {
        Make_Damaged(table, d.kind, plat::DataKind::Table);
        // Each damaged table must be reported with its path and reason.
        Expect_Told(DATpath + "merchants.csv: " + d.reason, d.name, [] {
            TTradeVisit visit;
            EXPECT_FALSE(Open_Merchant("Hilde", visit));
        });
        // The id-not-found line still comes after the damage report.
        EXPECT_EQ(Last_Line(), "OH NO...BAD ERROR! > Looking for Hilde... ID not found; EOF reached.") << d.name;
        EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE), 0) << d.name;
    }
}

TEST_F(MerchantFiles, AStockThatCannotBeWrittenSaysWhy) {
    TMerchant m;
    m.Gold = 5;
    std::string why;
    {
        // The scope ends the full disk before the reason is checked.
        const FullDisk full(0);
        EXPECT_FALSE(Write_Merchant_Stock(Stock_File("Hilde"), m, 3, why));
    }
    // The reason carries the system's error text after a colon.
    EXPECT_NE(why.find(": File too large"), std::string::npos) << why;
}

TEST_F(MerchantFiles, TheRestockFillsFixedThenRandomStock) {
    // Quantities are random, so five runs check the ranges: the first fixed item 3 to 8, the
    // second 5 to 10.
    for (int i = 0; i < 5; ++i) {
        TMerchant m;
        const int32_t last = Restock_Merchant(m, Split_Merchant_Line("Hilde,600,0,0,0,0,1,2,Torch,Lock Pick,Apple"), 0);
        // Hilde's deal groups are all 0 here, so the return is 0 and only the three fixed items
        // are stocked.
        EXPECT_EQ(last, 0);  // no deal group: no random item
        ASSERT_TRUE(m.item[1] && m.item[2] && m.item[3]);
        EXPECT_EQ(m.item[4], nullptr);
        EXPECT_EQ(m.item[1]->Description, "Torch");
        EXPECT_GE(m.item[1]->Quantity, 3);
        EXPECT_LE(m.item[1]->Quantity, 8);
        EXPECT_GE(m.item[2]->Quantity, 5);
        EXPECT_LE(m.item[2]->Quantity, 10);
        EXPECT_EQ(m.item[3]->Description, "Apple");
    }
    // The repair and tier columns are scanned first: two characters name nothing, three or more
    // name an item (a placeholder when no master item bears the name), in column order.
    TMerchant m;
    // In this line the repair column "10" has two characters, so it names nothing, and Apple lands
    // in slot 1. "ab" adds nothing either.
    Restock_Merchant(m, Split_Merchant_Line("X,1,0,0,0,0,10,Apple,ab,,"), 0);
    EXPECT_EQ(m.item[1]->Description, "Apple");
    EXPECT_EQ(m.item[2], nullptr);
    TMerchant t;
    // Here the repair column "100" has three characters, so it names an item. No master item bears
    // that name, so it takes slot 1 as the placeholder "Widget (100)", before Torch and Apple.
    Restock_Merchant(t, Split_Merchant_Line("X,1,0,0,0,0,100,Torch,Apple"), 0);
    ASSERT_TRUE(t.item[1] && t.item[2] && t.item[3]);
    EXPECT_EQ(t.item[1]->Description, "Widget (100)");
    EXPECT_EQ(t.item[2]->Description, "Torch");
    EXPECT_EQ(t.item[3]->Description, "Apple");
    // Random stock: every item of rarity 1, stackable equals on one slot, slots without gaps.
    TMerchant r;
    // Brann deals in groups 4, 8 and 4, so random stock follows the fixed Torch, and the returned
    // last slot is beyond 1.
    const int32_t last = Restock_Merchant(r, Split_Merchant_Line("Brann,9,4,8,4,0,1,3,Torch"), 0);
    EXPECT_GT(last, 1);
    int32_t n = 0;
    while (n + 1 < MERCHANT_SLOTS && r.item[size_t(n + 1)]) ++n;
    EXPECT_GE(last, 1);
    EXPECT_LE(last, n);
    for (int32_t s = 1; s <= n; ++s) {
        EXPECT_EQ(r.item[size_t(s)]->Rarity, 1);
        for (int32_t t = s + 1; t <= n; ++t)
            if (r.item[size_t(s)]->Combinable != 0) {
                EXPECT_NE(r.item[size_t(s)]->Description, r.item[size_t(t)]->Description) << s << " " << t;
            }
    }
    // Every slot past n must be empty, so no item sits after a gap.
    for (int32_t s = n + 1; s < MERCHANT_SLOTS; ++s) EXPECT_EQ(r.item[size_t(s)], nullptr);
}

TEST_F(MerchantFiles, NotRandomRestocksTheSameOnTheSameDay) {
    // RULE_NOT_RANDOM with a fixed seed and day must make both restocks identical.
    Sys.Rules = 1 << RULE_NOT_RANDOM;
    Sys.Seed = 4242;
    Sys.TGDays = 30;
    std::vector<std::string> first;
    for (int pass = 0; pass < 2; ++pass) {
        // Removing the stock file makes each visit restock instead of loading the first pass's
        // file.
        std::filesystem::remove(Stock_File("Brann"));
        TTradeVisit visit;
        ASSERT_TRUE(Open_Merchant("Brann", visit));
        std::vector<std::string> names;
        for (const auto& item : Merchant->item)
            if (item) names.push_back(item->Description + "x" + std::to_string(item->Quantity));
        if (pass == 0)
            first = names;
        else
            EXPECT_EQ(names, first);
    }
    EXPECT_GT(first.size(), 5u);
    // The fixed name that no master item bears stands in stock as a placeholder.
    EXPECT_NE(std::find(first.begin(), first.end(), "Widget (No Such Ware)x0"), first.end());
}

TEST(MerchantOrder, SixPassesByGroupAndCategory) {
    TMerchant m;
    // Categories: 2 arrows, 1 weapon (group 1); 5 armour (group 2); 23 food (8); 15 potion (7).
    const std::vector<std::pair<const char*, int32_t>> stock = {{"Arrows", 2}, {"Mail", 5},    {"Sword", 1},
                                                                {"Bread", 23}, {"Elixir", 15}, {"Axe", 1}};
    // The stock fills slots 1 to 6 in listed order, leaving slot 0 unused as the merchant code
    // does.
    for (size_t k = 0; k < stock.size(); ++k) m.item[k + 1] = Stock_Item(stock[k].first, stock[k].second);
    Order_Merchant_Stock(m);
    std::vector<std::string> names;
    for (size_t k = 1; k <= stock.size(); ++k) names.push_back(m.item[k]->Description);
    // Weapons: Arrows (2) stays before Mail (5), a greater category. Armour: Mail passes Sword.
    // Food: Bread passes Elixir and Axe. Alchemy: Elixir passes Axe. Arrows stay in front of the
    // Sword of the smaller category: the passes are no full sort.
    EXPECT_EQ(names, (std::vector<std::string>{"Arrows", "Sword", "Mail", "Axe", "Elixir", "Bread"}));
    // Nothing or one item: nothing to order.
    TMerchant one;
    // A lone item must stay where it is after ordering.
    one.item[1] = Stock_Item("Sword", 1);
    Order_Merchant_Stock(one);
    EXPECT_EQ(one.item[1]->Description, "Sword");
}

}  // namespace
