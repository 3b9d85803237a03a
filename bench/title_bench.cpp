// The title screen: its entry (the pictures, the looping sound and the 1000 pre-fill steps of fire
// and smoke: the title's share of the start-up's 1.5 s) and one frame of it on both headless
// renderers.
// - BM_TitleEntry: TTitleScreen::Enter, from nothing loaded to the first frame's state.
// - BM_TitleWork: one pass of the title's frame loop up to the present (the picture, the particles,
//   the menu, the spawn; the draw calls handed to the renderer). Budget: 1 ms median.
// - BM_TitleWhole: the same with the frame's ending (GrabPixmap of one pixel and the present).
// - BM_TitleReplay: the frame's draw calls recorded once and replayed with the same ending.
//   Budget: BM_TitleWhole at most 1.3 times this.
//
// Run from the release build, after the sample world is built:
//     cmake --build build --target title_bench sample_world && build/bench/title_bench
// The whole start to the first title frame is measured on the program itself: bench/README.md.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/game_images.h"
#include "core/program_state.h"
#include "core/startup_assets.h"
#include "core/system.h"
#include "frontend/title.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "ui/pointer.h"

namespace fs = std::filesystem;

namespace {

void EndFrame() {
    benchmark::DoNotOptimize(plat::GrabPixmap(0, 0, 1, 1));
    plat::Flip(false);
}

// A headless frame of the renderer with the start-up's pictures and fonts and the pointer; false,
// with the benchmark skipped, when the renderer or the sample world is missing.
bool Use_Title(benchmark::State& state, const std::string& renderer) {
    static std::map<std::string, std::string> failed;
    if (auto it = failed.find(renderer); it != failed.end()) {
        state.SkipWithError(it->second.c_str());
        return false;
    }
    if (plat::GraphicsOpen() && plat::GraphicsRenderer() == renderer) return true;
    if (!plat::OpenHeadless(1024, 768, renderer)) {
        failed[renderer] = "no " + renderer + " renderer here: " + plat::GraphicsError();
        state.SkipWithError(failed[renderer].c_str());
        return false;
    }
    const std::string files = std::string(QUENDRITH_FILES_DIR) + "/";
    if (!fs::exists(files + "gfx/menu_screen.png")) {
        failed[renderer] = "the sample world is not built";
        state.SkipWithError(failed[renderer].c_str());
        return false;
    }
    static const fs::path work = fs::temp_directory_path() / ("quendrith_title_bench_" + std::to_string(::getpid()));
    fs::create_directories(work);
    ::setenv("XDG_DATA_HOME", work.c_str(), 1);
    plat::SetAudioDriver("Null");
    Sys.Init_System();
    GFXpath = files + "gfx/";
    SNDpath = files + "sound/";
    DATpath = files + "data/";
    Sys.SavePath = work.string() + "/";
    Load_First_Image_Set();
    Load_Startup_Images();
    plat::RegisterEmbeddedFonts();
    Load_Startup_Fonts("english");
    TPointer::Create();
    return true;
}

void BM_TitleEntry(benchmark::State& state) {
    if (!Use_Title(state, "software")) return;
    for (auto _ : state) {
        TTitleScreen title;
        title.Enter();
        benchmark::DoNotOptimize(title);
    }
}

void BM_TitleWork(benchmark::State& state, const std::string& renderer) {
    if (!Use_Title(state, renderer)) return;
    TTitleScreen title;
    title.Enter();
    for (auto _ : state) {
        title.Frame();
        state.PauseTiming();
        EndFrame();
        state.ResumeTiming();
    }
}

void BM_TitleWhole(benchmark::State& state, const std::string& renderer) {
    if (!Use_Title(state, renderer)) return;
    TTitleScreen title;
    title.Enter();
    for (auto _ : state) {
        title.Frame();
        EndFrame();
    }
}

void BM_TitleReplay(benchmark::State& state, const std::string& renderer) {
    if (!Use_Title(state, renderer)) return;
    TTitleScreen title;
    title.Enter();
    plat::StartDrawRecording();
    title.Frame();
    const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
    EndFrame();
    for (auto _ : state) {
        plat::ReplayDraws(calls);
        EndFrame();
    }
    state.counters["calls"] = double(calls.size());
}

void Register() {
    benchmark::RegisterBenchmark("BM_TitleEntry", BM_TitleEntry)->Unit(benchmark::kMillisecond);
    for (const std::string renderer : {"software", "opengl"}) {
        benchmark::RegisterBenchmark(("BM_TitleWork/" + renderer).c_str(), BM_TitleWork, renderer)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_TitleWhole/" + renderer).c_str(), BM_TitleWhole, renderer)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_TitleReplay/" + renderer).c_str(), BM_TitleReplay, renderer)
            ->Unit(benchmark::kMillisecond);
    }
}

const int registered = (Register(), 0);

}  // namespace
