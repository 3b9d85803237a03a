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
#include <string>

#include "bench_support.h"
#include "frontend/char_editor.h"
#include "model/entity.h"
#include "model/master_items.h"
#include "platform/image.h"
#include "platform/input.h"

namespace {

// The pointer over the third row of the available skills.
constexpr int kPointerX = 200;
constexpr int kPointerY = 400;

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
    // A full frame: every choice made, a portrait, a name, twelve known skills.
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

const bool registered = [] {
    bench::Register_Frame_Triple({"BM_EditorWork", "BM_EditorWholeFrame", "BM_EditorReplay"},
                                 {Use_Editor, Editor_Frame, {}});
    return true;
}();

}  // namespace
