// A conversation frame: the elder of Rockhammer ("5050") on the first page of his dialogue (a
// statement of four lines and three responses, the pointer on the first), drawn over the game
// frame once the portraits have slid in. On both headless renderers:
//
// - BM_TalkWork: the game's work of one conversation frame (the game frame and the window over
//   it, handed to the renderer); the frame's ending is left out. Budget: 1 ms median.
// - BM_TalkFrame: the same with the frame's ending (a one-pixel read that waits for the
//   renderer, then the present).
// - BM_TalkReplay: the frame's draw calls recorded once and replayed with the same ending.
//   Budget: BM_TalkFrame at most 1.3 times this.
//
//     cmake --build build --target conversation_bench sample_world && build/bench/conversation_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "game/sample_hero.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "script/conversation_page.h"
#include "script/conversation_step.h"
#include "script/conversation_window.h"
#include "script/dialogue_file.h"

namespace {

// The conversation of the scene.
struct TTalkScene {
    TConversation talk;
    TConversationStep step;
    TConversationPage page;
};
TTalkScene g_scene;

// The renderer with a game on the sample world in "5050" and the elder's first page; false, with
// the benchmark skipped, when the renderer or the sample world is missing.
bool Use_Scene(benchmark::State& state, const std::string& renderer) {
    switch (bench::Open_Headless(state, renderer, "maps/5050.map", "talk")) {
    case bench::TOpened::Failed: return false;
    case bench::TOpened::Kept: return true;
    case bench::TOpened::Fresh: break;
    }
    Start_Sample_Game();
    Load_Zone("5050", 0, ZONE_IN_PLACE);
    std::shared_ptr<TEntity> elder;
    for (const auto& e : Entity_List)
        if (e->ID == 100) elder = e;
    std::string text;
    if (!elder || !Find_Dialogue_File(*elder, text))
        return bench::Fail(state, renderer, "the sample world has no elder to talk with");
    g_scene = TTalkScene{};
    g_scene.talk.npc = elder;
    g_scene.talk.images = Load_Conversation_Images();
    g_scene.talk.Branch_List = Dialogue_Branches(TextBlockToLines(text));
    g_scene.talk.Portrait_Slide = 0;
    g_scene.talk.Nameplate_Slide = 0;
    g_scene.step =
        Select_Dialogue_Step(g_scene.talk.Branch_List, g_scene.talk.Current_Branch, Player->Name, elder->Name);
    plat::SetImageFont(GameFont);
    g_scene.page = Layout_Conversation_Page(
        g_scene.step.Dialogue_Text, g_scene.step.Response_Count,
        [](const std::string& s) { return int32_t(plat::TextWidth(s)); }, g_scene.talk.No_Responses);
    const auto tops = Response_Row_Tops(g_scene.page);
    Pointer->X = 300;
    Pointer->Y = tops[1] + 8;
    return true;
}

void Talk_Frame() {
    Draw_Game_Screen();
    Draw_Conversation_Window(g_scene.talk, g_scene.step, g_scene.page);
}

const bool registered = [] {
    bench::Register_Frame_Triple({"BM_TalkWork", "BM_TalkFrame", "BM_TalkReplay"}, {Use_Scene, Talk_Frame, {}});
    return true;
}();

}  // namespace
