// Zones: entering a sample zone, on a first visit from the data folder (its kinds' sheets new, or
// met in the game before a new game) and on a return from the working folder (budget: at most
// 30 ms; the CPU column is the whole process's, the sheets' worker threads included, as if on one
// core), and writing the zone in memory into the working folder,
// synced to the disk, as leaving it and every save do (part of the 100 ms budget of a saved game).
//
// Run from the release build, after the sample world is built:
//     cmake --build build --target zone_bench sample_world && build/bench/zone_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "game/game_reset.h"
#include "game/zone_loading.h"
#include "model/entity.h"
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

// Each zone load is timed on its own and repeated, so the figures give the median and the best
// of many loads (the first loads of a run pay for the process's first touch of its memory).
constexpr int kLoadRepetitions = 40;

double Best(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

void Repeat_Loads(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kLoadRepetitions)
        ->ComputeStatistics("best", Best)
        ->ReportAggregatesOnly(true)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}

// Forgets every creature sheet of the zone kinds, as if the game had never shown them.
void Forget_Zone_Sheets() {
    for (int32_t id = 1; id < 110; ++id) Entity_Sprite[size_t(id)].reset();
    Forget_Kept_Entity_Sheets();
}

// The working folder emptied, as a new game finds it.
void Empty_Working_Folder(const TWorkFolder& work) {
    fs::remove_all(work.Path() + "tmp");
    fs::create_directories(work.Path() + "tmp");
}

// The creatures of the last load counted, then the zone and its sheets let go.
void End_Loads(benchmark::State& state) {
    state.counters["creatures"] = double(Entity_List.Count());
    Reset_Entity_Globals();
    Forget_Zone_Sheets();
}

// A first visit: entering `zone` with an empty working folder, so its files come from the data
// folder, and no sheet of its kinds and none of its pictures yet decoded.
void First_Visit_Loads(benchmark::State& state, const std::string& zone) {
    TWorkFolder work;
    Use_Sample_World(work);
    if (!fs::exists(MAPpath + zone + ".map")) {
        state.SkipWithError("the sample world is not built");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Empty_Working_Folder(work);
        Map_Filename.clear();
        Reset_Message_Log_Globals();
        Forget_Zone_Sheets();
        state.ResumeTiming();
        Load_Zone(zone, 0, ZONE_IN_PLACE);
    }
    End_Loads(state);
}

// The woods "5049": 8 creatures of 6 kinds, the most of the sample world.
void BM_LoadZone_FirstVisit(benchmark::State& state) {
    First_Visit_Loads(state, "5049");
}
BENCHMARK(BM_LoadZone_FirstVisit)->Apply(Repeat_Loads);

// The coast "4950", whose backdrop is the sample world's largest picture.
void BM_LoadZone_FirstVisitCoast(benchmark::State& state) {
    First_Visit_Loads(state, "4950");
}
BENCHMARK(BM_LoadZone_FirstVisitCoast)->Apply(Repeat_Loads);

// The first visit of a new game (or of a game loaded) to "5049", whose kinds the game before met:
// the game's reset between keeps the decoded sheets, which are the data's, and the load takes
// them back. Its files come from the data folder, as on a first visit.
void BM_LoadZone_FirstVisitAfterNewGame(benchmark::State& state) {
    TWorkFolder work;
    Use_Sample_World(work);
    if (!fs::exists(MAPpath + "5049.map")) {
        state.SkipWithError("the sample world is not built");
        return;
    }
    Forget_Zone_Sheets();
    for (auto _ : state) {
        state.PauseTiming();
        Map_Filename.clear();
        Load_Zone("5049", 0, ZONE_IN_PLACE);
        Reset_Game(TResetScope::Game);
        Use_Sample_World(work);
        Empty_Working_Folder(work);
        state.ResumeTiming();
        Load_Zone("5049", 0, ZONE_IN_PLACE);
    }
    End_Loads(state);
}
BENCHMARK(BM_LoadZone_FirstVisitAfterNewGame)->Apply(Repeat_Loads);

// A return: `zone` and `neighbour` have both been visited and written into the working folder;
// every load walks from the neighbour back into the zone, read from the working folder (its saved
// creatures, flags and automap). Leaving the neighbour (its exit script and writing it) is not
// timed.
void Return_Loads(benchmark::State& state, const std::string& zone, const std::string& neighbour) {
    TWorkFolder work;
    Use_Sample_World(work);
    if (!fs::exists(MAPpath + zone + ".map") || !fs::exists(MAPpath + neighbour + ".map")) {
        state.SkipWithError("the sample world is not built");
        return;
    }
    Map_Filename.clear();
    for (const std::string& visited : {zone, neighbour}) {
        Load_Zone(visited, 0, ZONE_IN_PLACE);
        std::string error;
        if (Save_World(&error) != 0) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        Map_Filename.clear();
        Load_Zone(neighbour, 0, ZONE_IN_PLACE);
        Map_Filename.clear();
        Reset_Message_Log_Globals();
        state.ResumeTiming();
        Load_Zone(zone, 0, ZONE_IN_PLACE);
    }
    End_Loads(state);
}

// The woods "5049", the most creatures of the sample world, from "5050".
void BM_LoadZone_Return(benchmark::State& state) {
    Return_Loads(state, "5049", "5050");
}
BENCHMARK(BM_LoadZone_Return)->Apply(Repeat_Loads);

// The coast "4950", whose backdrop is the sample world's largest picture, from "5049".
void BM_LoadZone_ReturnCoast(benchmark::State& state) {
    Return_Loads(state, "4950", "5049");
}
BENCHMARK(BM_LoadZone_ReturnCoast)->Apply(Repeat_Loads);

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
