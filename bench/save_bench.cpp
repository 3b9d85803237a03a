// Saving and loading a game on the sample world: a save with every sample zone visited (the
// header, the player file and the zone in memory written into the working folder, the working
// folder copied into a fresh folder, its list of files written, synced, checked, read back and
// swapped into the slot; budget: its CPU at most 15 ms, the whole save at most 30 ms on a quiet
// disk), the load's zone entering from the working folder (at most 30 ms), and the whole load
// (the slot's copy read whole, the game cleared, the zone entered, the turn of upkeep).
//
// Run from the release build, after the sample world is built:
//     cmake --build build --target save_bench sample_world && build/bench/save_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/config_file.h"
#include "core/program_state.h"
#include "core/system.h"
#include "game/game_reset.h"
#include "game/load_game.h"
#include "game/new_game.h"
#include "game/sample_hero.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "model/master_items.h"
#include "save/save_game.h"
#include "save/save_slots.h"
#include "ui/message_box.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kSlot = 5;
constexpr int kRepetitions = 30;

class TSaveFolder {
public:
    TSaveFolder() {
        path_ = fs::temp_directory_path() / ("quendrith_save_bench_" + std::to_string(::getpid()));
        fs::create_directories(path_ / "tmp");
        std::ofstream(path_ / SAVE_FOLDER_MARK) << "bench";
    }
    ~TSaveFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string Path() const { return path_.string() + "/"; }

private:
    fs::path path_;
};

double Best(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

void Repeat(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->ComputeStatistics("best", Best)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
}

// A game on the sample world that has walked through every sample zone and stands in the start
// zone again, with every zone's files in the working folder.
void Start_Travelled_Game(const TSaveFolder& folder) {
    Reset_Game(TResetScope::Program);
    const std::string files = std::string(QUENDRITH_FILES_DIR) + "/";
    MAPpath = files + "maps/";
    GFXpath = files + "gfx/";
    SNDpath = files + "sound/";
    DATpath = files + "data/";
    MODpath = folder.Path() + "mods/";
    Sys.SavePath = folder.Path();
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    Load_Master_Items();
    Start_Sample_Game();
    Player->Name = "Bench";
    for (const char* zone : {"5050", "5049", "4950", "old_mine", START_ZONE}) Load_Zone(zone, 0, ZONE_TRAVEL);
}

void BM_SaveWithEveryZoneVisited(benchmark::State& state) {
    TSaveFolder folder;
    Start_Travelled_Game(folder);
    for (auto _ : state) {
        if (!Save_Into_Slot(kSlot, "Bench")) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveWithEveryZoneVisited)->Apply(Repeat);

// The zone a load enters: from the working folder, as a visited zone.
void BM_LoadsZone(benchmark::State& state) {
    TSaveFolder folder;
    Start_Travelled_Game(folder);
    for (auto _ : state) Load_Zone(START_ZONE, 0, ZONE_IN_PLACE);
}
BENCHMARK(BM_LoadsZone)->Apply(Repeat);

// The whole load, with the two 100 ms pauses of emptying the working folder.
void BM_WholeLoad(benchmark::State& state) {
    TSaveFolder folder;
    Start_Travelled_Game(folder);
    if (!Save_Into_Slot(kSlot, "Bench")) state.SkipWithError("the save failed");
    for (auto _ : state) {
        if (Load_Slot(kSlot) != 1) state.SkipWithError("the load failed");
    }
}
BENCHMARK(BM_WholeLoad)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

}  // namespace
