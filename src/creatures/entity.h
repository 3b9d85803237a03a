// The creatures: the record shared by the player and every creature of the zone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/tlist.h"

// Entries of TEntity::Effect: index = effect id 1 to 30, entry 0 unused.
inline constexpr int32_t ENTITY_EFFECT_SLOTS = 31;
// Entries of TEntity::NET_SKILL: index = skill id 1 to 26, entry 0 unused.
inline constexpr int32_t ENTITY_NET_SKILL_SLOTS = 27;

// One creature or the player. For now it holds what a zone carries of a creature; the rest of
// the record comes with the creatures' rules.
class TEntity {
public:
    int32_t ID = 0;          // creature-table id; 0 for the player
    std::string Name;
    int32_t X = 0;           // column
    int32_t Y = 0;           // row
    int32_t Tile = 0;        // Y * 100 + X
    int32_t IsYOdd = 0;      // Y and 1
    int32_t Action = 0;      // 0 DEATH, 1 IDLE
    int32_t MAX_HP = 0;
    int32_t Current_XP = 0;  // experience points, at most 699999
    int32_t FLAG = 0;        // bit set of creature states
    int32_t Facing = 0;      // 1 to 8, clockwise from north
    int32_t Frame = 0;       // animation frame
    int32_t Alignment = 0;   // 0 hostile, 1 neutral, 2 angered
    int32_t Mobility = 0;
    int32_t Current_HP = 0;
    int32_t HomeTile = 0;    // the tile the creature returns to
    std::string Script;      // run when the creature is used; empty: none
    // Turns left of each timed effect by effect id (1 to 30).
    std::array<int32_t, ENTITY_EFFECT_SLOTS> Effect{};
    // Net skills by skill id (1 to 26; 7 is Cartography), entry 0 unused.
    std::array<int32_t, ENTITY_NET_SKILL_SLOTS> NET_SKILL{};
    int32_t Current_Level = 1;
    int32_t Dist_To_Player = 0;  // whole distance units to the player
    int32_t RoundsPerTurn = 1;   // 2 while hasted
    // Sound names of the creature's actions; empty for none.
    std::string SND_IDLE;
    std::string SND_WALK;
    std::string SND_ATTACK;
    std::string SND_HURT;
    std::string SND_DIE;
    // The creature's current target; cleared when the zone's creatures go.
    std::shared_ptr<TEntity> Target_Entity;
    // The creature's tile (index 0) and its eight neighbours by direction 1 to 8; 0 beyond the
    // map edge.
    std::array<int32_t, 9> AreaTile{};

    // Recomputes the derived values from base values, effects and equipment. Returns 0.
    int32_t Update_Stats();
    // Adds experience (capped at 699999) and, for an amount above 0, writes "+", its integer part
    // and " experience points." to the message log in colour 3. Returns 0.
    int32_t Gain_Experience(double amount);
    // Fills AreaTile from Tile. Returns 0.
    int32_t UpdateZones();
    // Sets the creature's light colour and fall-off from the light it carries. Returns 0.
    int32_t Adjust_Light();
    // The player's passive search of the neighbouring cells. Returns 0.
    int32_t AreaCheck();
    // Sets or clears the player's hidden-in-shadows state. Returns 0.
    int32_t Check_HideInShadow();
    // The level (1 to 30) the creature's experience reaches.
    int32_t Virtual_Level() const;
};

// The player: never in Entity_List; present from the start of a game until it is cleared.
extern std::shared_ptr<TEntity> Player;

// The creatures of the current zone (the player is never in it).
extern TList<TEntity> Entity_List;

// Makes the creature of table id `id` standing on `tile` (column, row, home tile and idle action
// from the tile) and marks the cell occupied. The caller adds it to Entity_List. A tile off the
// map places it at 0 without marking a cell.
std::shared_ptr<TEntity> Generate_Entity(int32_t id, int32_t tile);

// For tests: no player, no creatures.
void Reset_Entity_Globals();
