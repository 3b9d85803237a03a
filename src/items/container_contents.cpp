#include "items/container_contents.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/random.h"
#include "core/system.h"
#include "items/forging.h"
#include "model/entity.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "world/map_cells.h"

namespace {

// A stored loot level of 0 counts as the first level; -1 follows the player's level.
constexpr int32_t LOOT_LEVEL_LOWEST = 1;
constexpr int32_t LOOT_LEVEL_HIGHEST = 10;
constexpr int32_t LOOT_LEVEL_OF_PLAYER = -1;
constexpr double PLAYER_LEVELS_PER_LOOT_LEVEL = 2.5;
// On an object of tile code 4 a stored level of 11 asks for the rich table and a level of 4 to 6.
constexpr int32_t LOOT_LEVEL_RICH = 11;
constexpr int32_t RICH_LEVEL_LOW = 4;
constexpr int32_t RICH_LEVEL_HIGH = 6;
// The band that makes a gold pile rather than an item.
constexpr int32_t BAND_GOLD = 8;

// The gold piles' icons by amount, smallest first, and where each larger one starts.
constexpr int32_t ICON_GOLD_ONE = 81;
constexpr int32_t ICON_GOLD_FEW = 82;
constexpr int32_t ICON_GOLD_MANY = 83;
constexpr int32_t ICON_GOLD_HOARD = 84;
constexpr int32_t GOLD_MANY_ABOVE = 20;
constexpr int32_t GOLD_HOARD_ABOVE = 150;

// One row of the tables a random container rolls in: the cell it matches, its thresholds and the
// range of the number of rolls. Rows are tested top to bottom; a later match overrides.
struct TLootRow {
    int32_t tile_code;
    int32_t obj_low, obj_high;  // 0, 0: any object
    bool rich;                  // tile code 4 rows: for the rich level 11 (true) or any other
    TLootTable table;
    int32_t rolls_low, rolls_high;
};

constexpr int32_t ANY = 0;
constexpr std::array<TLootRow, 12> LOOT_ROWS = {{
    {2, ANY, ANY, false, {20, 40, 60, 65, 70, 75, 75, 100}, 2, 4},  // chests and the like
    {2, 9, 12, false, {10, 40, 50, 60, 80, 85, 85, 100}, 1, 3},     // drawers
    {2, 5, 8, false, {10, 20, 30, 45, 55, 75, 100, 100}, 1, 3},     // cabinets
    {2, 75, 76, false, {10, 10, 10, 20, 20, 30, 30, 100}, 1, 2},    // vases
    {2, 124, 127, false, {15, 30, 35, 40, 45, 55, 55, 100}, 1, 2},  // coffins
    {1, 13, 13, false, {5, 10, 15, 25, 30, 40, 60, 100}, 1, 2},     // barrel
    {1, 53, 53, false, {5, 10, 15, 25, 30, 40, 60, 100}, 1, 2},     // broken barrel
    {1, 167, 167, false, {10, 20, 20, 20, 20, 40, 60, 100}, 1, 3},  // heap of junk
    {1, 87, 90, false, {20, 40, 50, 55, 60, 70, 80, 100}, 1, 3},    // corpses
    {4, ANY, ANY, false, {10, 20, 30, 40, 50, 60, 80, 100}, 1, 2},
    {4, ANY, ANY, true, {30, 60, 70, 70, 70, 70, 70, 100}, 1, 2},
    {3, ANY, ANY, false, {5, 10, 15, 20, 25, 30, 35, 100}, 1, 2},  // remains
}};

// The master gold piles by loot level: 1-2, 3-5, 6-8, 9-10.
const char* Gold_Pile_Name(int32_t level) {
    if (level <= 2) return "Small Gold (1-9)";
    if (level <= 5) return "Medium Gold (9-29)";
    if (level <= 8) return "Large Gold (30-99)";
    return "Huge Gold (100-400)";
}

std::string Upper_Case(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Settles the record's loot level in place and returns it.
int32_t Settle_Loot_Level(TTInfo& rec) {
    if (rec.Value == 0) rec.Value = LOOT_LEVEL_LOWEST;
    if (rec.Value == LOOT_LEVEL_OF_PLAYER) {
        const int32_t level = Player ? Player->Current_Level : 0;
        const auto loot = int32_t(double(level) / PLAYER_LEVELS_PER_LOOT_LEVEL);
        rec.Value = std::clamp(loot, LOOT_LEVEL_LOWEST, LOOT_LEVEL_HIGHEST);
    }
    return rec.Value;
}

bool Bare_Name(const std::shared_ptr<TItem>& item) {
    return item && !item->Description.empty() && item->Item_Category == 0;
}

// Every slot holding a bare name becomes the named item; the others stay as they are.
void Make_Named_Items(TTInfo& rec, int32_t level) {
    for (auto& slot : rec.Item)
        if (Bare_Name(slot)) slot = Forge_Specific(slot->Description, Sys.Rules, level);
}

bool Row_Matches(const TLootRow& row, const TTile& cell, int32_t level) {
    if (cell.Tile_Code != row.tile_code) return false;
    if (row.tile_code == 4) return row.rich == (level == LOOT_LEVEL_RICH);
    return row.obj_low == ANY || (row.obj_low <= cell.Obj && cell.Obj <= row.obj_high);
}

// Chooses the table of the cell, drawing the number of rolls of every matching row in row order.
// The rich row first replaces the loot level.
int32_t Choose_Table(TTInfo& rec, TLootTable& table) {
    table = {};
    int32_t rolls = 0;
    if (rec.Tile < 0 || rec.Tile >= MAP_TILES) return 0;
    const TTile& cell = Map_Tile[size_t(rec.Tile)];
    const int32_t level = rec.Value;
    for (const TLootRow& row : LOOT_ROWS) {
        if (!Row_Matches(row, cell, level)) continue;
        if (row.rich) rec.Value = Rand(RICH_LEVEL_LOW, RICH_LEVEL_HIGH);
        table = row.table;
        rolls = Rand(row.rolls_low, row.rolls_high);
    }
    return rolls;
}

// The item of one band (1 to 7) at the loot level, as container contents.
std::shared_ptr<TItem> Make_Band_Item(int32_t band, int32_t level) {
    switch (band) {
    case 1: return Forge_Weapon(level, 0, Sys.Rules);
    case 2: return Forge_Armor(level, Sys.Rules);
    case 3: return Forge_Magick(level, Sys.Rules);
    case 4: return Forge_Misc(level, 0, Sys.Rules);
    case 5: return Forge_Book(level, 0, Sys.Rules);
    case 6: return Forge_Alchemy(level, 0);
    default: return Forge_Food(level, 0, Sys.Rules);
    }
}

void Roll_Random_Contents(TTInfo& rec) {
    Sys.SetSeed(rec.Tile);
    for (auto& slot : rec.Item) slot = std::make_shared<TItem>();
    TLootTable table;
    const int32_t rolls = Choose_Table(rec, table);
    const int32_t level = rec.Value;
    size_t next = 0;
    for (int32_t roll = 1; roll <= rolls; ++roll) {
        const int32_t band = Loot_Band(table, Rand(1, 100));
        if (band == 0) continue;
        rec.Item[next++] = band == BAND_GOLD ? ::Make_Gold_Pile(level) : Make_Band_Item(band, level);
    }
}

}  // namespace

int32_t Loot_Band(const TLootTable& table, int32_t roll) {
    int32_t below = 0;
    for (size_t n = 0; n < table.size(); ++n) {
        if (below < roll && roll <= table[n]) return int32_t(n) + 1;
        below = table[n];
    }
    return 0;
}

void Name_Gold_Pile(TItem& pile) {
    pile.Icon = ICON_GOLD_ONE;
    pile.Description = "1 Gold Piece";
    if (pile.Value <= 1) return;
    pile.Icon = ICON_GOLD_FEW;
    pile.Description = std::to_string(pile.Value) + " Gold Pieces";
    if (pile.Value > GOLD_MANY_ABOVE) pile.Icon = ICON_GOLD_MANY;
    if (pile.Value > GOLD_HOARD_ABOVE) pile.Icon = ICON_GOLD_HOARD;
}

std::shared_ptr<TItem> Make_Gold_Pile(int32_t level) {
    // A level outside the tables is held to them, so the pile is never worth nothing.
    const int32_t held = std::clamp(level, LOOT_LEVEL_LOWEST, LOOT_LEVEL_HIGHEST);
    std::shared_ptr<TItem> pile = Forge_Specific(Gold_Pile_Name(held), Sys.Rules, 0);
    Name_Gold_Pile(*pile);
    return pile;
}

int32_t Generate_Contents() {
    if (!Selected_Ext_Tile) return 0;
    TTInfo& rec = *Selected_Ext_Tile;
    const int32_t level = Settle_Loot_Level(rec);
    const std::string keyword = rec.Item[0] ? Upper_Case(rec.Item[0]->Description) : std::string();
    if (keyword == NAME_EMPTY) {
        rec.Item[0] = std::make_shared<TItem>();
    } else if (keyword == NAME_RANDOM) {
        Roll_Random_Contents(rec);
    } else {
        Make_Named_Items(rec, level);
    }
    return 0;
}
