// The character editor's frame for a new character at rest (its opening roll done), the pointer
// over an origin so that the highlight is drawn. On both headless renderers:
//
// - BM_EditorWork: the editor's own work of a frame (clear, Draw, Update: the layout, highlight
//   and choice marks, the pointer poll, the known-skill list, the scroll thumbs and the hit
//   tests); the frame's ending is left out. Budget: 1 ms median.
// - BM_EditorWholeFrame: the same with the frame's ending (a one-pixel read that waits for the
//   renderer, then the present).
// - BM_EditorReplay: the same frame's draw calls recorded once and replayed with the same ending.
//   Budget: BM_EditorWholeFrame at most 1.3 times this.
//
// Run from the release build, after the sample world is built:
//     cmake --build build --target editor_bench sample_world && build/bench/editor_bench
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "frontend/char_editor.h"
#include "items/master_items.h"
#include "platform/input.h"

namespace {

// The pointer over the third origin.
constexpr int kPointerX = 280;
constexpr int kPointerY = 220;

// A headless frame of the renderer with the editor open on the sample world; false, with the
// benchmark skipped, when the renderer or the sample world is missing.
bool Use_Editor(benchmark::State& state, const std::string& renderer) {
    switch (bench::Open_Headless(state, renderer, "gfx/ch_ed_qx.png", "editor", CharEd != nullptr)) {
    case bench::TOpened::Failed: return false;
    case bench::TOpened::Kept: return true;
    case bench::TOpened::Fresh: break;
    }
    MUSpath = bench::Files() + "music/";
    if (TOTAL_ITEMS == 0) Load_Master_Items();
    TCharEd::NewCharEd(1);
    for (int i = 0; i < 25; ++i) {
        CharEd->Draw();
        CharEd->Update();
    }
    plat::MoveMouse(kPointerX, kPointerY);
    return true;
}

void Editor_Frame() {
    plat::Cls();
    CharEd->Draw();
    CharEd->Update();
}

const bool registered = [] {
    bench::Register_Frame_Triple({"BM_EditorWork", "BM_EditorWholeFrame", "BM_EditorReplay"},
                                 {Use_Editor, Editor_Frame, {}});
    return true;
}();

}  // namespace
