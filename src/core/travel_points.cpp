/*
 * Copies the fixed destination table into the three public arrays the rest of the game reads;
 * Reset puts them back to empty names and tile 0.
 */
#include "core/travel_points.h"

std::array<std::string, QT_COUNT> QT_Location;
std::array<std::string, QT_COUNT> QT_Map;
std::array<int32_t, QT_COUNT> QT_Tile{};

namespace {

struct TDestination {
    const char* Location;
    const char* Map;
    int32_t Tile;
};

// The order here fixes each destination's index i and so its number i + 1.
constexpr TDestination Destinations[QT_COUNT] = {
    {"Rockhammer", "5050", 10745},     {"Seawarden's Guild", "4950", 6339},
    {"Elderoak Forest", "4949", 9641}, {"Moonrise", "4849", 8580},
    {"Old Moonrise", "4849", 9525},    {"Mirkland", "5052", 2819},
    {"Ulgolek", "4949", 3271},         {"Macross Point", "5149", 6951},
    {"Castle Ruins", "5151", 4131},    {"Western Astral Pass", "4948", 13270},
    {"Alundar's Pass", "5047", 12548},
};

}  // namespace

void Init_QuickTravel_Points() {
    for (int32_t i = 0; i < QT_COUNT; ++i) {
        // Each const char* is copied into a std::string, so the tables own their text.
        QT_Location[i] = Destinations[i].Location;
        QT_Map[i] = Destinations[i].Map;
        QT_Tile[i] = Destinations[i].Tile;
    }
}

void Reset_QuickTravel_Points() {
    QT_Location.fill(std::string());
    QT_Map.fill(std::string());
    QT_Tile.fill(0);
}
