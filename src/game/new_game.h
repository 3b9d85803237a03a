// The new-game set-up: turns the hero made in the character editor (or read from a premade
// player file) into a running game in the start zone.
#pragma once

#include <cstdint>
#include <string>

// The zone every new game begins in.
inline constexpr const char* START_ZONE = "weeping_mountain";
// The starting pose: facing south-east, the standing frame, idle, able to move.
inline constexpr int32_t NEW_GAME_FACING = 4;
inline constexpr int32_t NEW_GAME_FRAME = 11;
// Hunger and thirst of a new hero under the rule "Food Required"; 1000 (full) without it.
inline constexpr int32_t NEW_GAME_HUNGER = 620;
inline constexpr int32_t NEW_GAME_THIRST = 375;
inline constexpr int32_t NEW_GAME_FULL = 1000;
// The extended cell record of the start zone whose slots 5 and 6 receive the starting kit.
inline constexpr int32_t STARTING_CHEST_TILE = 11460;
inline constexpr int32_t STARTING_CHEST_SLOT_1 = 5;
inline constexpr int32_t STARTING_CHEST_SLOT_2 = 6;
// The artifact every hero starts with, in the first pack slot.
inline constexpr const char* STARTING_ARTIFACT = "Crux of Fire";
// The arrows of the bow kits, and how many.
inline constexpr const char* STARTING_ARROWS = "Arrow";
inline constexpr int32_t STARTING_ARROW_COUNT = 40;
// The spell a Virtuous hero starts with.
inline constexpr int32_t VIRTUOUS_START_SPELL = 25;
// The welcome line of a new game's message log.
inline constexpr const char* WELCOME_HINT =
    "Press F1 for keyboard shortcuts reference. Press F4 for helpful playing tips.";
inline constexpr const char* WELCOME_ARRIVAL = "A violent blast has brought you here. You do not recognise this place.";

// The starting kit by title number 1 to 25: the item of chest slot 5, and whether arrows go in
// slot 6.
struct TStartingKit {
    const char* Item;
    bool Arrows;
};
inline constexpr int32_t TITLE_COUNT = 25;
inline constexpr TStartingKit STARTING_KIT[TITLE_COUNT + 1] = {
    {"", false},          {"Short Sword", false}, {"Lock Pick", false}, {"Spark", false},       {"Fleshboil", false},
    {"Short Bow", true},  {"Buckler", false},     {"Dart", false},      {"Spark", false},       {"Dagger", false},
    {"Short Bow", true},  {"Short Sword", false}, {"Short Bow", true},  {"Divine Heal", false}, {"Divine Heal", false},
    {"Fleshboil", false}, {"Machete", false},     {"Dagger", false},    {"Spark", false},       {"Fleshboil", false},
    {"Hand Axe", false},  {"Cudgel", false},      {"Dagger", false},    {"Spark", false},       {"Fleshboil", false},
    {"Short Bow", true},
};

// The title number of an axiom and a class: 0, 5, 10, 15 or 20 for axiom 1 to 5 (0 for any
// other) plus 1 to 5 for class 1 to 5 (nothing for any other).
int32_t Title_Number(int32_t axiom, int32_t cls);

// The seed of the rule "Not-random": the sum of the name's UTF-16 code units times strength times
// intelligence, in wrapping 32-bit arithmetic.
int32_t New_Game_Seed(const std::string& name, int32_t strength, int32_t intelligence);

// The welcome line that names the game, its edition and its maker.
std::string Welcome_Line();

// Sets up the new game for the hero in `Player` with the inventory `PInv` and the rules in
// `Sys.Rules`: the progress tables cleared, the sprite sheet and starting pose, new weather, the
// start zone at its start tile, food values, clock, play time, an empty log, the player's stage,
// the seed and the challenges; then the first weather event, the artifact, the welcome lines, the
// spell-book page, the starting chest's kit, the Virtuous spell, the closing upkeep, InGame 1 and
// narrative 2. Without a hero it does nothing. Returns 0.
int32_t INIT_NEW_GAME();
