// The character editor's frame for a new character at rest (its opening roll done), with every
// choice made, a portrait, a name and a dozen known skills, the pointer over a skill row of the
// available list so that the hover bar and the longest help line (several rows, colour tags) are
// drawn. On both headless renderers:
//
// - BM_EditorWork: the editor's own work of a frame (clear, Draw, Update: the layout, choice
//   marks, points, thumbs, portrait, attributes, name and titles, both skill lists with the hover
//   bar, the help text's layout, the top layer; the pointer poll, the known-skill list, the scroll
//   thumbs and the hit tests); the frame's ending is left out. Budget: 1 ms median.
// - BM_EditorWholeFrame: the same with the frame's ending (a one-pixel read that waits for the
//   renderer, then the present).
// - BM_EditorReplay: the same frame's draw calls recorded once and replayed with the same ending.
//   Budget: BM_EditorWholeFrame at most 1.3 times this.
//
// Run from the release build, after the sample world is built:
//     cmake --build build --target editor_bench sample_world && build/bench/editor_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/config_file.h"
#include "core/game_images.h"
#include "core/program_state.h"
#include "core/startup_assets.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "frontend/char_editor.h"
#include "items/master_items.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "ui/pointer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// The pointer over the third row of the available skills.
constexpr int kPointerX = 200;
constexpr int kPointerY = 400;

void EndFrame() {
    benchmark::DoNotOptimize(plat::GrabPixmap(0, 0, 1, 1));
    plat::Flip(false);
}

// A headless frame of the renderer with the editor open on the sample world; false, with the
// benchmark skipped, when the renderer or the sample world is missing.
bool Use_Editor(benchmark::State& state, const std::string& renderer) {
    static std::map<std::string, std::string> failed;
    if (auto it = failed.find(renderer); it != failed.end()) {
        state.SkipWithError(it->second.c_str());
        return false;
    }
    if (plat::GraphicsOpen() && plat::GraphicsRenderer() == renderer && CharEd) return true;
    if (!plat::OpenHeadless(kWidth, kHeight, renderer)) {
        failed[renderer] = "no " + renderer + " renderer here: " + plat::GraphicsError();
        state.SkipWithError(failed[renderer].c_str());
        return false;
    }
    const std::string files = std::string(QUENDRITH_FILES_DIR) + "/";
    if (!fs::exists(files + "gfx/ch_ed_qx.png")) {
        failed[renderer] = "the sample world is not built";
        state.SkipWithError(failed[renderer].c_str());
        return false;
    }
    static const fs::path work = fs::temp_directory_path() / ("quendrith_editor_bench_" + std::to_string(::getpid()));
    fs::create_directories(work / "tmp");
    ::setenv("XDG_DATA_HOME", work.c_str(), 1);
    Sys.Init_System();
    GFXpath = files + "gfx/";
    SNDpath = files + "sound/";
    MUSpath = files + "music/";
    DATpath = files + "data/";
    Sys.SavePath = work.string() + "/";
    Load_First_Image_Set();
    Load_Startup_Images();
    plat::RegisterEmbeddedFonts();
    Language = "english";
    Load_Startup_Fonts(Language);
    TPointer::Create();
    if (TOTAL_ITEMS == 0) Load_Master_Items();
    TCharEd::NewCharEd(1);
    for (int i = 0; i < 25; ++i) {
        CharEd->Draw();
        CharEd->Update();
    }
    Player->Sex = 2;
    Player->Origin = 3;
    Player->Axiom = 2;
    Player->Class = 5;
    Player->Name = "Mirabel";
    CharEd->portrait = plat::LoadImage(GFXpath + "port7.png");
    CharEd->TITLE_SKILL = 22;
    for (size_t s = 1; s <= 24; s += 2) CharEd->Known_Skill[s] = int32_t(s % 7 + 1);
    // The longest help line shows for the hovered skill.
    const auto longest = std::max_element(CharEd->TextBlock.begin(), CharEd->TextBlock.end(),
                                          [](const auto& a, const auto& b) { return a.size() < b.size(); });
    if (longest != CharEd->TextBlock.end() && CharEd->TextBlock.size() > 43) CharEd->TextBlock[42] = *longest;
    plat::MoveMouse(kPointerX, kPointerY);
    return true;
}

void Editor_Frame() {
    plat::Cls();
    CharEd->Draw();
    CharEd->Update();
}

void BM_EditorWork(benchmark::State& state, const std::string& renderer) {
    if (!Use_Editor(state, renderer)) return;
    Editor_Frame();
    EndFrame();
    for (auto _ : state) {
        Editor_Frame();
        state.PauseTiming();
        EndFrame();
        state.ResumeTiming();
    }
}

void BM_EditorWholeFrame(benchmark::State& state, const std::string& renderer) {
    if (!Use_Editor(state, renderer)) return;
    for (auto _ : state) {
        Editor_Frame();
        EndFrame();
    }
}

void BM_EditorReplay(benchmark::State& state, const std::string& renderer) {
    if (!Use_Editor(state, renderer)) return;
    plat::StartDrawRecording();
    Editor_Frame();
    const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
    EndFrame();
    for (auto _ : state) {
        plat::ReplayDraws(calls);
        EndFrame();
    }
    state.counters["calls"] = double(calls.size());
}

const bool registered = [] {
    for (const char* r : {"software", "opengl"}) {
        const std::string renderer = r;
        benchmark::RegisterBenchmark(("BM_EditorWork/" + renderer).c_str(), BM_EditorWork, renderer)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_EditorWholeFrame/" + renderer).c_str(), BM_EditorWholeFrame, renderer)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_EditorReplay/" + renderer).c_str(), BM_EditorReplay, renderer)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
