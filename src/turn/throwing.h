// The rules of a throw that the thrown-weapon timeline (Anim_Player_Ranged) plays: the look of the
// projectile by the thrown item's name, the flask a name stands for, the volley of the multi-throw
// feat, and the centres of an incinerator-fuel explosion.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The flasks a thrown item may be, by its exact name; 0 for anything else.
inline constexpr int32_t FLASK_NONE = 0;
inline constexpr int32_t FLASK_DEMON_OIL_I = 1;
inline constexpr int32_t FLASK_DEMON_OIL_II = 2;
inline constexpr int32_t FLASK_DEMON_OIL_III = 3;
inline constexpr int32_t FLASK_CHARM_CLOUD = 4;
inline constexpr int32_t FLASK_TOXIC_AURA = 5;
inline constexpr int32_t FLASK_INCINERATOR = 6;

// The projectile kind a thrown item flies as (a kind of TLinePlot::Create): "Spear", unless a word
// of the name (case counting, also inside a longer word) picks "Demon", "Dart", "Stone", "Knife" or
// "Axe"; the last word of the list that the name holds wins.
std::string Thrown_Projectile_Kind(const std::string& name);

// The flask an item of this shown name is: the whole name, case counting; FLASK_NONE otherwise.
int32_t Thrown_Flask_Kind(const std::string& name);

// The flask's burst where it lands, through ScatterEffect, then the glass breaking at
// `glass_tile`: the demon oils fire of radius 1 to 3, charm mist and toxic fumes of radius 2 on a
// creature and 3 elsewhere (`wide`). No burst and no glass for any other kind, incinerator fuel
// among them (its explosion is its own). A burst tile off the map bursts nothing. Returns 0.
int32_t Flask_Burst(int32_t tile, int32_t glass_tile, int32_t flask, bool wide);

// The volley of the multi-throw feat: how many extra throws a thrown-weapon skill allows (2, and
// one more past each of 10, 11, 13, 15, 17 and 19, at most 8).
int32_t Volley_Size(int32_t skill);
// Where one extra throw lands, from a draw of 1 to 9 about the target's tile: the eight
// neighbours clockwise from north (by the row's parity, plain index arithmetic, so a column at the
// map's side wraps into the next or previous row), 9 the tile itself. -1 when the tile lies off
// the zone's cells or the draw is outside 1 to 9: such a throw lands nowhere.
int32_t Volley_Tile(int32_t target_tile, int32_t draw);

// The five centres of an incinerator-fuel explosion about the tile it lands on: the tile, then
// three rows up one column left, three up two right, three down two right, three down one left
// (fixed index offsets on every row). A centre off the zone's cells holds -1.
inline constexpr int32_t INCINERATOR_CENTRES = 5;
std::array<int32_t, INCINERATOR_CENTRES> Incinerator_Centres(int32_t tile);
// The explosion: the glass breaking, five fire bursts of radius 3 and then five blasts (50 at the
// centre, 20 at the others), each but the last shown in a frame of its own. Returns 0.
int32_t Incinerator_Blast(int32_t tile);
