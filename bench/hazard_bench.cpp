// The hazards at the sizes of play, each within the creatures' stage budget of 2 ms a turn: a
// blast of power 200 among 100 creatures (its presented frames left out: on open floor it reaches
// no object that shows one), and the end-of-turn fire pass over 200 burning cells, a quarter of
// them under breakable remains.
//
// Run from the release build, after the sample world is built (the creatures' table and sheets,
// the pointer's tile map):
//     cmake --build build --target hazard_bench sample_world && build/bench/hazard_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/startup_assets.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "items/inventory.h"
#include "platform/pixmap.h"
#include "resources/tw_framework.h"
#include "turn/fire_pass.h"
#include "world/blast.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kCentre = 100 * MAP_COLUMNS + 50;
// The player watches from far enough away that no blast reaches him.
constexpr int32_t kPlayerTile = 60 * MAP_COLUMNS + 50;
constexpr int32_t kBlastPower = 200;
constexpr int32_t kRemainsEvery = 4;

// Open, lit floor everywhere, a player and an empty inventory. False, with the benchmark
// skipped, when the sample world is not built.
bool Open_Zone(benchmark::State& state) {
    Reset_Entity_Globals();
    Reset_Inventory_Globals();
    Reset_Message_Log_Globals();
    Reset_System_Globals();
    Reset_Map_Cells();
    Reset_Effect_Lists();
    DATpath = QUENDRITH_FILES_DIR "/data/";
    GFXpath = QUENDRITH_FILES_DIR "/gfx/";
    std::string error;
    MouseMap = plat::LoadPixmapPNG(QUENDRITH_FILES_DIR "/gfx/iso_mousemap.png", &error);
    if (!MouseMap) {
        state.SkipWithError(("the sample world is not built: " + error).c_str());
        return false;
    }
    for (auto& cell : Map_Tile) {
        cell.Base = 1;
        cell.LUM = 255;
    }
    SeedRnd(20261215);
    Player = std::make_shared<TEntity>();
    Player->Name = "Hero";
    Player->Tile = kPlayerTile;
    Player->X = kPlayerTile % MAP_COLUMNS;
    Player->Y = kPlayerTile / MAP_COLUMNS;
    Player->GROSS_HP = 400;
    Player->Action = ACTION_IDLE;
    PInv = std::make_shared<TInventory>();
    Player->Update_Stats();
    Player->Current_HP = Player->MAX_HP;
    return true;
}

// `count` sample creatures on every open cell round the centre, nearest first.
void Crowd(int32_t count) {
    static constexpr int32_t kinds[] = {3, 6, 9, 10};
    int32_t placed = 0;
    for (int32_t ring = 0; placed < count && ring < 40; ++ring)
        for (int32_t dy = -ring; dy <= ring && placed < count; ++dy)
            for (int32_t dx = -ring; dx <= ring && placed < count; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const int32_t tile = kCentre + dy * MAP_COLUMNS + dx;
                auto c = Generate_Entity(kinds[placed % 4], tile);
                if (!c) continue;
                Entity_List.AddLast(c);
                ++placed;
            }
}

void BM_Blast(benchmark::State& state) {
    if (!Open_Zone(state)) return;
    Crowd(int32_t(state.range(0)));
    std::vector<std::shared_ptr<TEntity>> list;
    std::vector<TEntity> saved;
    for (const auto& e : Entity_List) {
        list.push_back(e);
        saved.push_back(*e);
    }
    const std::array<TTile, MAP_TILES> cells = Map_Tile;
    for (auto _ : state) {
        state.PauseTiming();
        Entity_List.Clear();
        for (size_t i = 0; i < list.size(); ++i) {
            *list[i] = saved[i];
            Entity_List.AddLast(list[i]);
        }
        Map_Tile = cells;
        FX_List.Clear();
        Message_List.Clear();
        SeedRnd(20261215);
        state.ResumeTiming();
        Blast(kCentre, kBlastPower);
    }
    Entity_List.Clear();
}
BENCHMARK(BM_Blast)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_FirePass(benchmark::State& state) {
    if (!Open_Zone(state)) return;
    const int32_t count = int32_t(state.range(0));
    std::vector<std::shared_ptr<TTInfo>> remains;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t tile = kCentre + (k / 20) * 2 * MAP_COLUMNS + (k % 20) * 2 - 20;
        TTile& cell = Map_Tile[size_t(tile)];
        SetBit(cell.Flag, TFLAG_BURNING);
        SetBit(cell.Light, CLIGHT_FIRE);
        if (k % kRemainsEvery == 0) {
            cell.Obj = 87;
            cell.Tile_Code = TC_REMAINS;
            auto pile = std::make_shared<TTInfo>();
            pile->Tile = tile;
            pile->HP = pile->MAX_HP = 100000;
            Ext_Tile_List.AddLast(pile);
            remains.push_back(pile);
        }
    }
    const std::array<TTile, MAP_TILES> cells = Map_Tile;
    for (auto _ : state) {
        state.PauseTiming();
        Map_Tile = cells;
        Fire_List.Clear();
        for (int32_t k = 0; k < count; ++k) {
            auto fire = std::make_shared<TFire_Tile>();
            fire->Tile = kCentre + (k / 20) * 2 * MAP_COLUMNS + (k % 20) * 2 - 20;
            fire->Duration = 50;
            Fire_List.AddLast(fire);
        }
        for (const auto& r : remains) r->HP = r->MAX_HP;
        FX_List.Clear();
        Message_List.Clear();
        SeedRnd(20261215);
        state.ResumeTiming();
        Burn_Fires();
    }
    Fire_List.Clear();
    Ext_Tile_List.Clear();
}
BENCHMARK(BM_FirePass)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
