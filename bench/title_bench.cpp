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

#include <optional>
#include <string>

#include "bench_support.h"
#include "frontend/title.h"
#include "platform/audio.h"

namespace {

// A headless frame of the renderer with the start-up's pictures and fonts and the pointer, the
// sound silent; false, with the benchmark skipped, when the renderer or the sample world is
// missing.
bool Use_Title(benchmark::State& state, const std::string& renderer) {
    static const bool silent = plat::SetAudioDriver("Null");
    (void)silent;
    return bench::Open_Headless(state, renderer, "gfx/menu_screen.png", "title") != bench::TOpened::Failed;
}

// The title screen each frame benchmark measures, entered anew for each.
std::optional<TTitleScreen> g_title;

bool Use_Entered_Title(benchmark::State& state, const std::string& renderer) {
    if (!Use_Title(state, renderer)) return false;
    g_title.emplace();
    g_title->Enter();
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

void Register() {
    benchmark::RegisterBenchmark("BM_TitleEntry", BM_TitleEntry)->Unit(benchmark::kMillisecond);
    bench::Register_Frame_Triple({"BM_TitleWork", "BM_TitleWhole", "BM_TitleReplay"},
                                 {Use_Entered_Title, [] { g_title->Frame(); }, {}});
}

const int registered = (Register(), 0);

}  // namespace
