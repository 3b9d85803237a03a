// One pass of the main loop without its drawing: the sample game started as the program starts
// it (the sample hero and his kit in the start zone), then moved into the busiest zone, the
// player idle in the player's stage, the pointer over the world view. The frame close and the
// present are left out (they are frame_bench's), so what is timed is the pass's own work: the
// death check, the action animation of the player and every creature, the pointer poll, the pack
// slot under the pointer, the windows' input, the gate and the player's input, the walk lock,
// the owed rounds, keyboard walking and the keys. Budget: the game's own work in a frame, at most
// 1 ms median on one core (with frame_bench's BM_GameWork, the drawing's part of it).
//
// Run from the release build, after the sample world is built:
//     cmake --build build --target pass_bench sample_world && build/bench/pass_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "game/main_loop.h"
#include "game/new_game.h"
#include "game/sample_hero.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "model/master_items.h"

namespace {

// The pointer on the world view, away from the hero.
constexpr int kPointerX = 600;
constexpr int kPointerY = 40;

void Skip_Close(int32_t) {
}
int32_t Skip_Present() {
    return 0;
}

// The sample game in `zone`; false, with the benchmark skipped, when the sample world is missing.
bool Use_Game(benchmark::State& state, const std::string& zone) {
    if (!std::filesystem::exists(bench::Files() + "maps/" + zone + ".map")) {
        state.SkipWithError("the sample world is not built");
        return false;
    }
    if (!plat::GraphicsOpen() && !plat::OpenHeadless(bench::kWidth, bench::kHeight, "software")) {
        state.SkipWithError(("no software renderer here: " + plat::GraphicsError()).c_str());
        return false;
    }
    static const std::filesystem::path work = bench::Work_Folder("pass");
    bench::Use_Sample_World(work);
    if (TOTAL_ITEMS == 0) Load_Master_Items();
    Load_First_Image_Set();
    Load_Startup_Images();
    if (!Pointer) TPointer::Create();
    Start_Sample_Game();
    if (zone != START_ZONE) Load_Zone(zone, 0, ZONE_IN_PLACE);
    Pointer->X = kPointerX;
    Pointer->Y = kPointerY;
    Main_Loop_Calls.Close_Frame = Skip_Close;
    Main_Loop_Calls.Xflip = Skip_Present;
    return true;
}

void BM_Pass(benchmark::State& state, const std::string& zone) {
    if (!Use_Game(state, zone)) return;
    Main_Loop_Pass();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Main_Loop_Pass());
    }
    state.counters["stage"] = double(Sys.STAGE);
}

const bool registered = [] {
    // "5049" holds the most creatures of the sample world; the start zone is the new game's.
    for (const char* zone : {"5049", "weeping_mountain"}) {
        benchmark::RegisterBenchmark((std::string("BM_Pass/") + zone).c_str(), BM_Pass, std::string(zone))
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
