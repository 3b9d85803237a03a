// Zones: entering a sample zone from the data folder (budget: at most 30 ms) and writing the zone
// in memory into the working folder, synced to the disk, as leaving it and every save do (part of
// the 100 ms budget of a saved game).
//
// Run from the release build, after the sample world is built:
//     cmake --build build --target zone_bench sample_world && build/bench/zone_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "game/zone_loading.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

// A working folder of its own under the system's temporary folder, removed at the end.
class TWorkFolder {
public:
    TWorkFolder() {
        path_ = fs::temp_directory_path() / ("quendrith_zone_bench_" + std::to_string(::getpid()));
        fs::create_directories(path_ / "tmp");
    }
    ~TWorkFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string Path() const { return path_.string() + "/"; }

private:
    fs::path path_;
};

void Use_Sample_World(const TWorkFolder& work) {
    const std::string files = std::string(QUENDRITH_FILES_DIR) + "/";
    MAPpath = files + "maps/";
    GFXpath = files + "gfx/";
    SNDpath = files + "sound/";
    DATpath = files + "data/";
    MODpath = work.Path() + "mods/";
    Sys.SavePath = work.Path();
    if (!Player) Player = std::make_shared<TEntity>();
}

// Entering a zone of the sample world that has not been visited: its files come from the data
// folder, its creatures from the creature table. 5049 holds the most creatures.
void BM_LoadZone(benchmark::State& state) {
    TWorkFolder work;
    Use_Sample_World(work);
    if (!fs::exists(MAPpath + "5049.map")) {
        state.SkipWithError("the sample world is not built");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(work.Path() + "tmp");
        fs::create_directories(work.Path() + "tmp");
        Map_Filename.clear();
        Reset_Message_Log_Globals();
        state.ResumeTiming();
        Load_Zone("5049", 0, ZONE_IN_PLACE);
    }
    state.counters["creatures"] = double(Entity_List.Count());
    Reset_Entity_Globals();
}
BENCHMARK(BM_LoadZone)->Unit(benchmark::kMillisecond);

// Writing the zone in memory (5049 with its creatures) into the working folder: four files
// written beside the old ones, synced, renamed into place, the folder synced.
void BM_SaveWorld(benchmark::State& state) {
    TWorkFolder work;
    Use_Sample_World(work);
    if (!fs::exists(MAPpath + "5049.map")) {
        state.SkipWithError("the sample world is not built");
        return;
    }
    Load_Zone("5049", 0, ZONE_IN_PLACE);
    for (auto _ : state) {
        std::string error;
        if (Save_World(&error) != 0) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    Reset_Entity_Globals();
}
BENCHMARK(BM_SaveWorld)->Unit(benchmark::kMillisecond);

}  // namespace
