/*
 * Holds the player and the zone's creature list, with a reset that empties both. Experience is
 * added and clamped, and gains are logged. Each creature's own tile and its eight neighbours are
 * recorded in AreaTile. Generate_Entity places a new idle creature on a tile, derives its column
 * and row, and marks that cell occupied.
 */
#include "creatures/entity.h"

#include "core/checks.h"
#include "resources/tw_framework.h"
#include "ui/message_log.h"
#include "world/map_cells.h"

std::shared_ptr<TEntity> Player;
TList<TEntity> Entity_List;

void Reset_Entity_Globals() {
    Player.reset();
    Entity_List.Clear();
}

namespace {
constexpr int32_t MAX_EXPERIENCE = 699999;
}

int32_t TEntity::Update_Stats() {
    return 0;
}

int32_t TEntity::Gain_Experience(double amount) {
    // Summed in double so an int32 sum cannot overflow; 699000 + 5000 gives 704000, clamped to
    // 699999.
    const double total = double(Current_XP) + amount;
    if (total > MAX_EXPERIENCE) Current_XP = MAX_EXPERIENCE;
    else if (total < double(INT32_MIN)) Current_XP = INT32_MIN;
    else Current_XP = int32_t(total);
    // The cast truncates the logged amount, so 2.7 shows as "+2".
    if (amount > 0) Add_Message("+" + std::to_string(int64_t(amount)) + " experience points.", 3);
    return 0;
}

int32_t TEntity::UpdateZones() {
    AreaTile[0] = Valid_Tile(Tile) ? Tile : 0;
    for (int32_t dir = 1; dir <= 8; ++dir) {
        const int32_t n = Adjacent_Tile(Tile, dir);
        // A negative neighbour means beyond the map edge and is stored as 0.
        AreaTile[size_t(dir)] = n < 0 ? 0 : n;
    }
    return 0;
}

int32_t TEntity::Adjust_Light() {
    return 0;
}

int32_t TEntity::AreaCheck() {
    return 0;
}

int32_t TEntity::Check_HideInShadow() {
    return 0;
}

int32_t TEntity::Virtual_Level() const {
    return Current_Level;
}

std::shared_ptr<TEntity> Generate_Entity(int32_t id, int32_t tile) {
    auto e = std::make_shared<TEntity>();
    e->ID = id;
    if (!Valid_Tile(tile)) tile = 0;
    e->X = tile % MAP_COLUMNS;
    e->Y = tile / MAP_COLUMNS;
    e->IsYOdd = e->Y & 1;
    e->Tile = tile;
    e->HomeTile = tile;
    e->Action = 1;
    e->UpdateZones();
    // Tile 0 also stands for an off-map tile here, so no cell is marked for it.
    if (tile != 0) SetBit(Map_Tile[tile].Flag, TFLAG_OCCUPIED);
    return e;
}
