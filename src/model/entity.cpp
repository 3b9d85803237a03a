#include "model/entity.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/checks.h"
#include "core/system.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

std::shared_ptr<TEntity> Player;
TList<TEntity> Entity_List;
int32_t Turned_to_Stone = 0;

void Reset_Entity_Globals() {
    // Creatures that target each other would keep each other alive once the list lets go.
    for (const auto& e : Entity_List) {
        e->Target_Entity.reset();
        e->Target_Object.reset();
    }
    if (Player) Player->Target_Entity.reset();
    Player.reset();
    Entity_List.Clear();
    Turned_to_Stone = 0;
}

static_assert(ACTION_MELEE == 3 && ACTION_RANGED == 4 && ACTION_BOW == 5 && ACTION_CAST == 7);

int32_t TEntity::SetAction(int32_t code) {
    Action = code;
    ActionStage = 1;
    Staggered = false;
    Event_Point = Sys._60hz ? Sys._60hz->Ticks() : 0;
    return 0;
}

int32_t TEntity::Face(int32_t t) {
    const int32_t tx = t % MAP_COLUMNS;
    const int32_t ty = t / MAP_COLUMNS;
    const int32_t target_x = 64 * tx + ((ty & 1) != 0 ? 32 : 0);
    const int32_t own_x = 64 * X + (IsYOdd == 1 ? 32 : 0);
    const double dx = double(own_x - target_x);
    const double dy = double(16 * Y - 16 * ty);
    // The direction from the creature toward the target on screen: 0 east, growing clockwise.
    const int32_t a = int32_t(std::atan2(dy, dx) * 180.0 / std::numbers::pi + 180.0);
    // Each later threshold overrides the earlier ones; east wraps round through 360.
    constexpr int32_t from[9] = {0, 12, 50, 129, 167, 191, 230, 310, 348};
    constexpr int32_t facing[9] = {FACING_E,  FACING_SE, FACING_S,  FACING_SW, FACING_W,
                                   FACING_NW, FACING_N,  FACING_NE, FACING_E};
    for (size_t i = 0; i < 9; ++i)
        if (a >= from[i]) Facing = facing[i];
    return 0;
}

int32_t TEntity::Set_Tile(int32_t t) {
    return Set_Position(t % MAP_COLUMNS, t / MAP_COLUMNS);
}

int32_t TEntity::Set_Position(int32_t x, int32_t y) {
    X = x;
    Y = y;
    Tile = y * MAP_COLUMNS + x;
    IsYOdd = y & 1;
    return 0;
}

int32_t TEntity::UpdateZones() {
    const bool odd = IsYOdd != 0;
    AreaTile[0] = Tile;
    AreaTile[1] = Tile - 200;
    AreaTile[2] = odd ? Tile - 99 : Tile - 100;
    AreaTile[3] = Tile + 1;
    AreaTile[4] = odd ? Tile + 101 : Tile + 100;
    AreaTile[5] = Tile + 200;
    AreaTile[6] = odd ? Tile + 100 : Tile + 99;
    AreaTile[7] = Tile - 1;
    AreaTile[8] = odd ? Tile - 100 : Tile - 101;
    // The map's outer columns and rows have no neighbours beyond them; 0 reads as a wall.
    auto clear = [this](size_t a, size_t b, size_t c) { AreaTile[a] = AreaTile[b] = AreaTile[c] = 0; };
    if (X < 1) clear(6, 7, 8);
    if (X > MAP_COLUMNS - 2) clear(2, 3, 4);
    if (Y < 2) clear(8, 1, 2);
    if (Y > MAP_ROWS - 3) clear(4, 5, 6);
    // A position that is not on the map (X, Y and Tile out of step) yields no tile off it.
    for (int32_t& n : AreaTile)
        if (!Valid_Tile(n)) n = 0;
    return 0;
}

int32_t TEntity::Ability_Disarm(int32_t trap) {
    if (trap < 1 || trap > 10) return 0;
    const int32_t score = 3 * NET_SKILL[SKILL_SKULLDUGGERY] + NET_ATT[ATT_CONCENTRATION] / 3;
    return 40 + 10 * trap - score;
}

int32_t TEntity::Ability_PickLock(int32_t lock) {
    if (lock < 1 || lock > 10) return 0;
    const int32_t score = 3 * NET_SKILL[SKILL_PICK_LOCKS] + NET_ATT[ATT_DEXTERITY] / 3;
    return 50 + 10 * lock - score;
}

int32_t TEntity::Ability_ID(int32_t rarity) {
    static constexpr std::array<int32_t, 11> threshold = {0, 0, 3, 6, 10, 15, 20, 30, 45, 55, 65};
    if (rarity < 1 || rarity > 10) return 1;
    const int32_t score = 3 * NET_SKILL[SKILL_LORE] + NET_ATT[ATT_INTELLIGENCE] / 3;
    return threshold[size_t(rarity)] - score < 0 ? 1 : 0;
}

int32_t TEntity::Ability_Spot() {
    return NET_SKILL[SKILL_SPOT_HIDDEN] + NET_ATT[ATT_PERCEPTION] / 5;
}
