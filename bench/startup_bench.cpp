// Start-up: the pictures, fonts and sounds the program loads before its title screen (the most of
// the 1.5 s budget of a start; the rest is the window, the configuration and the tables).
//
// Run from the release build, after the sample world is built:
//     cmake --build build --target startup_bench sample_world && build/bench/startup_bench
// The whole start to the title screen is measured on the program itself (bench/README.md).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/embedded_fonts.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "sound/startup_sounds.h"
#include "ui/pointer_sounds.h"

namespace {

// Each load of the set is timed on its own and repeated, for the median and the best.
constexpr int kRepetitions = 20;

double Best(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

// The core pictures (the map's sheets, the item sheets, the interface), the game's fonts and the
// core sounds, in the order of a start, each set dropped again outside the timing.
void BM_StartupAssets(benchmark::State& state) {
    const std::string files = std::string(QUENDRITH_FILES_DIR) + "/";
    GFXpath = files + "gfx/";
    SNDpath = files + "sound/";
    if (!std::filesystem::exists(GFXpath + "iso_base.png")) {
        state.SkipWithError("the sample world is not built");
        return;
    }
    plat::RegisterEmbeddedFonts();
    for (auto _ : state) {
        Load_First_Image_Set();
        Load_Startup_Images();
        Load_Startup_Fonts("english");
        Load_Startup_Sounds();
        state.PauseTiming();
        Reset_Game_Images();
        Reset_Startup_Assets();
        Reset_Startup_Sounds();
        Reset_Pointer_Sounds();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupAssets)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("best", Best)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

}  // namespace
