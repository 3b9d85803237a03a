// The creatures' rules at the sizes of play: the creatures' stage of a zone with many creatures
// (budget: 0.5 ms for 100, 5 ms for 1,000), on the sample village and on open floor, the stage
// of ten spell casters with their spells chosen and resolved (budget: 2 ms), the close of a turn
// (the stage with the end-of-turn upkeep of a zone on fire), a blast among the creatures and the
// fire pass of a zone on fire (budget: 2 ms each), one attack, and the making of a creature
// from the table (a zone load makes every creature of the zone this way).
//
// Run from the release build, after the sample world is built (the benchmarks read its creature
// table, sheets and the pointer's tile map):
//     cmake --build build --target creature_bench sample_world && build/bench/creature_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/attack.h"
#include "creatures/creature_turn.h"
#include "creatures/derived_values.h"
#include "creatures/generation.h"
#include "creatures/spell_casting.h"
#include "game/zone_loading.h"
#include "magic/spell_effect.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "platform/pixmap.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/blast.h"
#include "turn/fire_pass.h"
#include "world/blast.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

constexpr int32_t kPlayerTile = 100 * MAP_COLUMNS + 50;
// On the square of the sample village, between the inn, the shop and the healer's house.
constexpr int32_t kVillageSquareTile = 100 * MAP_COLUMNS + 50;

// An open, fully lit zone with the player in its middle and the sample world's paths set.
bool Open_Zone(benchmark::State& state) {
    Reset_Entity_Globals();
    Reset_Inventory_Globals();
    Reset_Message_Log_Globals();
    Reset_System_Globals();
    Reset_Map_Cells();
    DATpath = QUENDRITH_FILES_DIR "/data/";
    GFXpath = QUENDRITH_FILES_DIR "/gfx/";
    std::string error;
    MouseMap = plat::LoadPixmapPNG(QUENDRITH_FILES_DIR "/gfx/iso_mousemap.png", &error);
    if (!MouseMap) {
        state.SkipWithError(("the sample world is not built: " + error).c_str());
        return false;
    }
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        Map_Tile[size_t(t)].Base = 1;
        Map_Tile[size_t(t)].LUM = 255;
    }
    SeedRnd(20261214);

    Player = std::make_shared<TEntity>();
    TEntity& p = *Player;
    p.Name = "Hero";
    for (size_t i = 1; i <= 8; ++i) p.ATTRIBUTE[i] = 10;
    p.GROSS_HP = 400;
    p.Set_Tile(kPlayerTile);
    p.Action = ACTION_IDLE;
    p.RoundsPerTurn = 1;
    p.UpdateZones();
    SetBit(Map_Tile[size_t(p.Tile)].Flag, TFLAG_OCCUPIED);
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    Update_Stats(p);
    p.Current_HP = p.MAX_HP;
    return true;
}

// The sample village "5050" (Rockhammer: houses with walls, furniture, trees, a well, a river),
// entered from the data folder, its own creatures taken out, the player on its square, every
// cell fully lit. False, with the benchmark skipped, when the sample world is not built.
bool Village_Zone(benchmark::State& state) {
    if (!Open_Zone(state)) return false;
    MAPpath = QUENDRITH_FILES_DIR "/maps/";
    SNDpath = QUENDRITH_FILES_DIR "/sound/";
    Sys.SavePath = std::filesystem::temp_directory_path().string() + "/quendrith_creature_bench_" +
                   std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(Sys.SavePath + "tmp");
    Map_Filename.clear();
    Load_Zone("5050", 0, ZONE_IN_PLACE);
    std::filesystem::remove_all(Sys.SavePath);
    if (Map_Filename != "5050") {
        state.SkipWithError("the sample world is not built (no zone 5050)");
        return false;
    }
    for (const auto& e : Entity_List) ClearBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED);
    Entity_List.Clear();
    for (auto& cell : Map_Tile) cell.LUM = 255;
    TEntity& p = *Player;
    ClearBit(Map_Tile[size_t(p.Tile)].Flag, TFLAG_OCCUPIED);
    p.Set_Tile(kVillageSquareTile);
    p.UpdateZones();
    SetBit(Map_Tile[size_t(p.Tile)].Flag, TFLAG_OCCUPIED);
    Reset_Message_Log_Globals();
    SeedRnd(20261214);
    return true;
}

// `count` creatures of the sample kinds on a grid around the player, two columns and four rows
// apart, on open cells only (walls, furniture and water are skipped): near ones fight, farther
// ones hear, chase or wander.
void Populate(int32_t count, int32_t only_kind = 0) {
    static constexpr int32_t kinds[] = {3, 6, 9, 10, 50, 52, 53, 54};
    int32_t placed = 0;
    for (int32_t ring = 1; placed < count && ring < MAP_ROWS; ++ring)
        for (int32_t dy = -ring; dy <= ring && placed < count; ++dy)
            for (int32_t dx = -ring; dx <= ring && placed < count; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const int32_t x = Player->X + 2 * dx, y = Player->Y + 4 * dy;
                const int32_t tile = y * MAP_COLUMNS + x;
                if (x < 1 || x > MAP_COLUMNS - 2 || !Valid_Tile(tile)) continue;
                const TTile& cell = Map_Tile[size_t(tile)];
                if (cell.Barrier != BARRIER_OPEN || CheckBit(cell.Flag, TFLAG_OCCUPIED)) continue;
                auto c = Generate_Entity(only_kind != 0 ? only_kind : kinds[placed % 8], tile);
                if (!c) continue;
                Entity_List.AddLast(c);
                ++placed;
            }
}

// `count` burning cells on the open floor round the player, in rings outward, one column and two
// rows apart (the creatures stand on the even columns of their grid, so none is on fire). They
// burn long enough never to go out within a measured turn.
std::vector<std::shared_ptr<TFire_Tile>> Light_Fires(int32_t count) {
    constexpr int32_t kBurnTurns = 50;
    std::vector<std::shared_ptr<TFire_Tile>> fires;
    for (int32_t ring = 1; int32_t(fires.size()) < count && ring < MAP_ROWS; ++ring)
        for (int32_t dy = -ring; dy <= ring && int32_t(fires.size()) < count; ++dy)
            for (int32_t dx = -ring; dx <= ring && int32_t(fires.size()) < count; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const int32_t x = Player->X + 2 * dx + 1, y = Player->Y + 2 * dy;
                const int32_t tile = y * MAP_COLUMNS + x;
                if (x < 1 || x > MAP_COLUMNS - 2 || !Valid_Tile(tile)) continue;
                TTile& cell = Map_Tile[size_t(tile)];
                if (cell.Barrier != BARRIER_OPEN || cell.Tile_Code != 0) continue;
                if (CheckBit(cell.Flag, TFLAG_OCCUPIED)) continue;
                SetBit(cell.Flag, TFLAG_BURNING);
                SetBit(cell.Light, CLIGHT_FIRE);
                auto fire = std::make_shared<TFire_Tile>();
                fire->Tile = tile;
                fire->Duration = kBurnTurns;
                Fire_List.AddLast(fire);
                fires.push_back(fire);
            }
    return fires;
}

// The creatures' stage of a zone of N creatures (only of kind `only_kind` when not 0), with
// `fire_count` burning cells. Every stage starts from the same zone: the creatures, the map's
// flags, the fires, the player, the clock, the weather and the generator are put back between
// stages, outside the timing, so each measured stage makes the same decisions. The stage ends
// with the close of the turn (Advance_Stage, the end-of-turn upkeep).
// With `only_kind`, each creature that starts a cast in the stage chooses its spell and the spell
// resolves at once, as its cast action does at the strike.
void Run_Stages(benchmark::State& state, int32_t only_kind = 0, int32_t fire_count = 0) {
    Populate(int32_t(state.range(0)), only_kind);
    const std::vector<std::shared_ptr<TFire_Tile>> fires = Light_Fires(fire_count);
    std::vector<int32_t> durations;
    for (const auto& f : fires) durations.push_back(f->Duration);
    std::vector<std::shared_ptr<TEntity>> list;
    std::vector<TEntity> saved;
    for (const auto& e : Entity_List) {
        list.push_back(e);
        saved.push_back(*e);
    }
    const TEntity saved_player = *Player;
    const int32_t saved_turns = Sys.TGTurns;
    const TWeather saved_weather = Weather;
    std::vector<int32_t> flags(MAP_TILES);
    for (int32_t t = 0; t < MAP_TILES; ++t) flags[size_t(t)] = Map_Tile[size_t(t)].Flag;

    int64_t casts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& e : list) e->Target_Entity.reset();
        Entity_List.Clear();
        for (size_t i = 0; i < list.size(); ++i) {
            *list[i] = saved[i];
            Entity_List.AddLast(list[i]);
        }
        Player->Target_Entity.reset();
        *Player = saved_player;
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Tile[size_t(t)].Flag = flags[size_t(t)];
        for (size_t i = 0; i < fires.size(); ++i) fires[i]->Duration = durations[i];
        Sys.TGTurns = saved_turns;
        Weather = saved_weather;
        Reset_Message_Log_Globals();
        SeedRnd(7);
        Sys.STAGE = 2;
        state.ResumeTiming();
        Entity_Turn();
        if (only_kind == 0) continue;
        for (const auto& e : list) {
            if (e->Action != ACTION_CAST) continue;
            NPC_Choose_Spell(*e);
            if (!e->Casting_Spell) continue;
            Spell_Effect(*e, 0);
            ++casts;
        }
    }
    state.counters["creatures"] = double(list.size());
    state.counters["fires"] = double(fires.size());
    if (only_kind != 0) state.counters["casts"] = benchmark::Counter(double(casts), benchmark::Counter::kAvgIterations);
    for (const auto& e : list) e->Target_Entity.reset();
    Fire_List.Clear();
    Reset_Entity_Globals();
}

// On the sample village, among its walls and objects: the case the budget is about.
void BM_CreatureStage(benchmark::State& state) {
    if (Village_Zone(state)) Run_Stages(state);
}
BENCHMARK(BM_CreatureStage)->Arg(25)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The close of a turn in the village on fire: the creatures' stage of 100 creatures and the
// end-of-turn upkeep with 100 burning cells, a rain event falling, a poisoned, regenerating,
// hungry player on a burning cell. Budget: the creatures' stage's 2 ms.
void BM_TurnClose(benchmark::State& state) {
    if (!Village_Zone(state)) return;
    SetBit(Map_Flags, ZONE_FLAG_OUTDOORS);
    SetBit(Map_Flags, ZONE_FLAG_RAIN);
    SetBit(Sys.Rules, RULE_FOOD_REQUIRED);
    Sys.TGTurns = 1439;  // the pass lands on midnight: a turn of every 4, 3, 8 and 20
    Weather.EventType = WEATHER_RAIN;
    Weather.EventStart = Sys.TGTurns - 200;
    Weather.NextEvent = Sys.TGTurns + 1000;
    TEntity& p = *Player;
    p.Effect[EFFECT_POISONED] = 3;
    p.Effect_Level[EFFECT_POISONED] = 1;
    p.Current_HP = p.MAX_HP - 10;
    p.Hunger = -5;
    p.Thirst = 500;
    SetBit(Map_Tile[size_t(p.Tile)].Flag, TFLAG_BURNING);
    Run_Stages(state, 0, 100);
}
BENCHMARK(BM_TurnClose)->Arg(100)->Unit(benchmark::kMicrosecond);

// On open floor, for comparison: every line of sight runs its full length. From 10 creatures to
// 1,000 (budget: 0.5 ms for 100, 5 ms for 1,000), the cost of a creature should stay flat.
void BM_CreatureStageOpen(benchmark::State& state) {
    if (Open_Zone(state)) Run_Stages(state);
}
BENCHMARK(BM_CreatureStageOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Ten Hedge Witches around the player on the sample village, casting "Fleshboil" at him.
constexpr int32_t kHedgeWitch = 55;
void BM_CasterStage(benchmark::State& state) {
    if (!Village_Zone(state)) return;
    if (!Master_Spell[1]) TSpell::Initialize();
    Run_Stages(state, kHedgeWitch);
}
BENCHMARK(BM_CasterStage)->Arg(10)->Unit(benchmark::kMicrosecond);

// The village as it stands before a hazard: its creatures (records and list), the player, the
// map's cells, the burning cells' turns; put back between measured runs, outside the timing.
class TZoneSnapshot {
public:
    TZoneSnapshot(const std::vector<std::shared_ptr<TFire_Tile>>& fires) : fires_(fires) {
        for (const auto& e : Entity_List) {
            list_.push_back(e);
            saved_.push_back(*e);
        }
        player_ = *Player;
        cells_.assign(Map_Tile.begin(), Map_Tile.end());
        for (const auto& f : fires_) durations_.push_back(f->Duration);
    }
    void Restore() const {
        for (const auto& e : list_) e->Target_Entity.reset();
        Entity_List.Clear();
        for (size_t i = 0; i < list_.size(); ++i) {
            *list_[i] = saved_[i];
            Entity_List.AddLast(list_[i]);
        }
        Player->Target_Entity.reset();
        *Player = player_;
        std::copy(cells_.begin(), cells_.end(), Map_Tile.begin());
        Fire_List.Clear();
        for (size_t i = 0; i < fires_.size(); ++i) {
            fires_[i]->Duration = durations_[i];
            Fire_List.AddLast(fires_[i]);
        }
        Reset_Message_Log_Globals();
        SeedRnd(7);
    }
    size_t Creatures() const { return list_.size(); }

private:
    std::vector<std::shared_ptr<TFire_Tile>> fires_;
    std::vector<int32_t> durations_;
    std::vector<std::shared_ptr<TEntity>> list_;
    std::vector<TEntity> saved_;
    TEntity player_;
    std::vector<TTile> cells_;
};

// A blast of power 200 on the village square among 100 creatures: the ring of cells, the
// creatures and objects it reaches. No frame is presented (no presenter is set outside the
// game). Budget: within the creatures' stage's 2 ms.
void BM_Blast(benchmark::State& state) {
    if (!Village_Zone(state)) return;
    Populate(int32_t(state.range(0)));
    const TZoneSnapshot snapshot({});
    const int32_t centre = Adjacent_Tile(Player->Tile, FACING_E);
    // The game connects the turn engine's blast at start-up; the benchmark does it here.
    Set_Blast_Rule(&Blast_At);
    for (auto _ : state) {
        state.PauseTiming();
        snapshot.Restore();
        state.ResumeTiming();
        Blast(centre, 200);
    }
    Set_Blast_Rule(nullptr);
    state.counters["creatures"] = double(snapshot.Creatures());
    for (const auto& e : Entity_List) e->Target_Entity.reset();
    Reset_Entity_Globals();
}
BENCHMARK(BM_Blast)->Arg(100)->Unit(benchmark::kMicrosecond);

// The end-of-turn fire pass of 200 burning cells among 100 creatures in the village. Budget:
// within the creatures' stage's 2 ms.
void BM_FirePass(benchmark::State& state) {
    if (!Village_Zone(state)) return;
    Populate(100);
    const auto fires = Light_Fires(int32_t(state.range(0)));
    const TZoneSnapshot snapshot(fires);
    for (auto _ : state) {
        state.PauseTiming();
        snapshot.Restore();
        state.ResumeTiming();
        Burn_Fires();
    }
    state.counters["fires"] = double(fires.size());
    Fire_List.Clear();
    for (const auto& e : Entity_List) e->Target_Entity.reset();
    Reset_Entity_Globals();
}
BENCHMARK(BM_FirePass)->Arg(200)->Unit(benchmark::kMicrosecond);

// One melee attack of a bandit on the player, from the roll to the wear of the armour.
void BM_Attack(benchmark::State& state) {
    if (!Open_Zone(state)) return;
    auto bandit = Generate_Entity(52, Adjacent_Tile(kPlayerTile, FACING_E));
    if (!bandit) {
        state.SkipWithError("no bandit in the sample table");
        return;
    }
    bandit->Target_Range = 64;
    SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
    int64_t n = 0;
    for (auto _ : state) {
        AI_Attack(bandit, Player, bandit->Attack_Damage_Type);
        Player->Current_HP = Player->MAX_HP;
        Player->Target_Entity.reset();
        if (++n % 50 == 0) Reset_Message_Log_Globals();
    }
    Reset_Entity_Globals();
}
BENCHMARK(BM_Attack);

// Making one creature from the table, the last kind of the sample table (its whole table is read).
void BM_GenerateEntity(benchmark::State& state) {
    if (!Open_Zone(state)) return;
    for (auto _ : state) {
        auto c = Generate_Entity(55, kPlayerTile + 2);
        benchmark::DoNotOptimize(c);
        ClearBit(Map_Tile[size_t(kPlayerTile + 2)].Flag, TFLAG_OCCUPIED);
    }
    Reset_Entity_Globals();
}
BENCHMARK(BM_GenerateEntity)->Unit(benchmark::kMicrosecond);

}  // namespace
