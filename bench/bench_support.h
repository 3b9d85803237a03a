// What the frame benchmarks share: the headless frame of a renderer with the start-up's state on
// the sample world, the frame's ending, and the three figures every frame is held against.
//
// - Work: the frame without its ending (the game's own work; on the software renderer the pixel
//   work too, as that renderer draws inside the calls). Budget: 1 ms median.
// - Whole: the frame and its ending (a one-pixel read that waits until the renderer has drawn
//   the frame, then the present).
// - Replay: the same frame's draw calls recorded once and replayed with the same ending: the
//   floor no game can go under on that renderer. Budget: Whole at most 1.3 times this.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/config_file.h"
#include "core/program_state.h"
#include "core/system.h"
#include "game/interface_wiring.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "ui/pointer.h"
#include "world/zone_files.h"

namespace bench {

// The game's frame.
inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;

// The built sample world's files folder, with a trailing "/".
inline std::string Files() {
    return std::string(QUENDRITH_FILES_DIR) + "/";
}

// Ends a frame as draw_bench does: waits until the renderer has drawn it, then presents it.
inline void EndFrame() {
    benchmark::DoNotOptimize(plat::GrabPixmap(0, 0, 1, 1));
    plat::Flip(false);
}

// The benchmark's own saved-games folder (with its "tmp") under the system's temporary folder,
// one per process, made the per-user data folder so that nothing of the user's is touched.
inline std::filesystem::path Work_Folder(const std::string& name) {
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("quendrith_" + name + "_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(work / "tmp");
    ::setenv("XDG_DATA_HOME", work.c_str(), 1);
    return work;
}

// The system object as start-up makes it (render window, options, timers), the data folders in
// the sample world (the music's left out: no music plays in a measured frame) and the saved games
// in `work`.
inline void Use_Sample_World(const std::filesystem::path& work) {
    Sys.Init_System();
    const std::string files = Files();
    MAPpath = files + "maps/";
    GFXpath = files + "gfx/";
    SNDpath = files + "sound/";
    DATpath = files + "data/";
    MODpath = (work / "mods").string() + "/";
    Sys.SavePath = work.string() + "/";
    Map_Filename.clear();
}

// What the start-up loads before its first screen: the first image set, the interface pictures,
// the fonts (English) and the pointer.
inline void Load_Startup_Screen_Assets() {
    Load_First_Image_Set();
    Load_Startup_Images();
    plat::RegisterEmbeddedFonts();
    Language = "english";
    Load_Startup_Fonts(Language);
    TPointer::Create();
}

// Why each renderer could not be used (it is tried once a run).
inline std::map<std::string, std::string>& Renderer_Failures() {
    static std::map<std::string, std::string> failed;
    return failed;
}

// Skips the benchmark, and every later one on the renderer, with `why`.
inline bool Fail(benchmark::State& state, const std::string& renderer, const std::string& why) {
    Renderer_Failures()[renderer] = why;
    state.SkipWithError(why.c_str());
    return false;
}

enum class TOpened { Failed, Kept, Fresh };

// The renderer's headless frame with the start-up's state on the sample world (saved games in the
// work folder `name`). Kept when that renderer is already open and `keep` holds; Fresh when it
// was opened now (the caller then sets up its scene); Failed, with the benchmark skipped, when the
// renderer cannot open or the sample world lacks `needed` (a path in the files folder).
inline TOpened Open_Headless(benchmark::State& state, const std::string& renderer, const std::string& needed,
                             const std::string& name, bool keep = true) {
    if (auto it = Renderer_Failures().find(renderer); it != Renderer_Failures().end()) {
        state.SkipWithError(it->second.c_str());
        return TOpened::Failed;
    }
    if (keep && plat::GraphicsOpen() && plat::GraphicsRenderer() == renderer) return TOpened::Kept;
    if (!plat::OpenHeadless(kWidth, kHeight, renderer)) {
        Fail(state, renderer, "no " + renderer + " renderer here: " + plat::GraphicsError());
        return TOpened::Failed;
    }
    if (!std::filesystem::exists(Files() + needed)) {
        Fail(state, renderer, "the sample world is not built");
        return TOpened::Failed;
    }
    static const std::filesystem::path work = Work_Folder(name);
    Use_Sample_World(work);
    Load_Startup_Screen_Assets();
    // The frame's drawer and end are hooks that a started program has set.
    Connect_Interface();
    return TOpened::Fresh;
}

// A frame to measure. `use` opens the renderer and the scene (false when the benchmark is
// skipped); `frame` builds one frame without its ending; `keep`, when given, puts the scene back
// between frames, outside the timing.
struct TFrameScene {
    std::function<bool(benchmark::State&, const std::string& renderer)> use;
    std::function<void()> frame;
    std::function<void()> keep;
};

inline void Keep(const TFrameScene& scene) {
    if (scene.keep) scene.keep();
}

// The frames a Work benchmark times. Its count is fixed: left to the library, the count would grow
// until the timed part alone filled the run's minimum time, while every frame also pays its
// untimed ending. On OpenGL through llvmpipe the game's part is a fraction of a millisecond and
// the ending (the renderer drawing the frame) up to a few hundred, so that run went on for minutes
// (on one core, the weather scene's full fog gave no figure within 150 s).
inline constexpr int kWorkFrames = 100;

inline void Work(benchmark::State& state, const std::string& renderer, const TFrameScene& scene) {
    if (!scene.use(state, renderer)) return;
    Keep(scene);
    scene.frame();
    EndFrame();
    for (auto _ : state) {
        scene.frame();
        state.PauseTiming();
        EndFrame();
        Keep(scene);
        state.ResumeTiming();
    }
}

inline void Whole(benchmark::State& state, const std::string& renderer, const TFrameScene& scene) {
    if (!scene.use(state, renderer)) return;
    Keep(scene);
    scene.frame();
    EndFrame();
    for (auto _ : state) {
        scene.frame();
        EndFrame();
        if (scene.keep) {
            state.PauseTiming();
            scene.keep();
            state.ResumeTiming();
        }
    }
}

inline void Replay(benchmark::State& state, const std::string& renderer, const TFrameScene& scene) {
    if (!scene.use(state, renderer)) return;
    Keep(scene);
    plat::StartDrawRecording();
    scene.frame();
    const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
    EndFrame();
    for (auto _ : state) {
        plat::ReplayDraws(calls);
        EndFrame();
    }
    state.counters["calls"] = double(calls.size());
}

// The names of a frame's three benchmarks.
struct TTripleNames {
    std::string work, whole, replay;
};

// Registers the three benchmarks of `scene` on both headless renderers, each named
// "<name>/<renderer><suffix>", in milliseconds.
inline void Register_Frame_Triple(const TTripleNames& names, const TFrameScene& scene, const std::string& suffix = "") {
    for (const char* r : {"software", "opengl"}) {
        const std::string renderer = r;
        const std::string tail = "/" + renderer + suffix;
        benchmark::RegisterBenchmark((names.work + tail).c_str(), Work, renderer, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kWorkFrames);
        benchmark::RegisterBenchmark((names.whole + tail).c_str(), Whole, renderer, scene)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((names.replay + tail).c_str(), Replay, renderer, scene)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
