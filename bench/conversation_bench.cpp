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

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/game_images.h"
#include "core/program_state.h"
#include "core/startup_assets.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "game/sample_hero.h"
#include "game/zone_loading.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "script/conversation_page.h"
#include "script/conversation_step.h"
#include "script/conversation_window.h"
#include "script/dialogue_file.h"
#include "ui/pointer.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

void EndFrame() {
    benchmark::DoNotOptimize(plat::GrabPixmap(0, 0, 1, 1));
    plat::Flip(false);
}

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
    static std::map<std::string, std::string> failed;
    if (auto it = failed.find(renderer); it != failed.end()) {
        state.SkipWithError(it->second.c_str());
        return false;
    }
    if (plat::GraphicsOpen() && plat::GraphicsRenderer() == renderer) return true;
    if (!plat::OpenHeadless(kWidth, kHeight, renderer)) {
        failed[renderer] = "no " + renderer + " renderer here: " + plat::GraphicsError();
        state.SkipWithError(failed[renderer].c_str());
        return false;
    }
    const std::string files = std::string(QUENDRITH_FILES_DIR) + "/";
    if (!fs::exists(files + "maps/5050.map")) {
        failed[renderer] = "the sample world is not built";
        state.SkipWithError(failed[renderer].c_str());
        return false;
    }
    static const fs::path work = fs::temp_directory_path() / ("quendrith_talk_bench_" + std::to_string(::getpid()));
    fs::create_directories(work / "tmp");
    ::setenv("XDG_DATA_HOME", work.c_str(), 1);
    Sys.Init_System();
    MAPpath = files + "maps/";
    GFXpath = files + "gfx/";
    SNDpath = files + "sound/";
    DATpath = files + "data/";
    MODpath = (work / "mods").string() + "/";
    Sys.SavePath = work.string() + "/";
    Map_Filename.clear();
    Load_First_Image_Set();
    Load_Startup_Images();
    plat::RegisterEmbeddedFonts();
    Load_Startup_Fonts("english");
    TPointer::Create();
    Start_Sample_Game();
    Load_Zone("5050", 0, ZONE_IN_PLACE);
    std::shared_ptr<TEntity> elder;
    for (const auto& e : Entity_List)
        if (e->ID == 100) elder = e;
    std::string text;
    if (!elder || !Find_Dialogue_File(*elder, text)) {
        failed[renderer] = "the sample world has no elder to talk with";
        state.SkipWithError(failed[renderer].c_str());
        return false;
    }
    g_scene = TTalkScene{};
    g_scene.talk.npc = elder;
    g_scene.talk.images = Load_Conversation_Images();
    g_scene.talk.Branch_List = Dialogue_Branches(TextBlockToLines(text));
    g_scene.talk.Portrait_Slide = 0;
    g_scene.talk.Nameplate_Slide = 0;
    g_scene.step = Select_Dialogue_Step(g_scene.talk.Branch_List, g_scene.talk.Current_Branch, Player->Name,
                                        elder->Name);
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

void BM_TalkWork(benchmark::State& state, const std::string& renderer) {
    if (!Use_Scene(state, renderer)) return;
    Talk_Frame();
    EndFrame();
    for (auto _ : state) {
        Talk_Frame();
        state.PauseTiming();
        EndFrame();
        state.ResumeTiming();
    }
}

void BM_TalkFrame(benchmark::State& state, const std::string& renderer) {
    if (!Use_Scene(state, renderer)) return;
    Talk_Frame();
    EndFrame();
    for (auto _ : state) {
        Talk_Frame();
        EndFrame();
    }
}

void BM_TalkReplay(benchmark::State& state, const std::string& renderer) {
    if (!Use_Scene(state, renderer)) return;
    plat::StartDrawRecording();
    Talk_Frame();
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
        benchmark::RegisterBenchmark(("BM_TalkWork/" + renderer).c_str(), BM_TalkWork, renderer)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_TalkFrame/" + renderer).c_str(), BM_TalkFrame, renderer)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_TalkReplay/" + renderer).c_str(), BM_TalkReplay, renderer)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
