// A recorded run of the game replayed whole, as the program plays it (the launcher, the title,
// the game), on the virtual clock and so without any of its waits, once on each headless renderer,
// and every budget of the game measured on it in one table:
//
// - the game's own work in a frame (from the end of one present to the start of the next; on the
//   software renderer this holds the pixel work too): median and 99th percentile, over every frame
//   and over the frames of play; and the same less the drawing layer's pixel work
//   (plat::CountPixelWork: on the software renderer the pixels are drawn inside the drawing calls,
//   on OpenGL the calls only queue them), the game's own work on either renderer;
// - the whole frame (the own work and a one-pixel read that waits until the renderer has drawn
//   it) against a bare replay of the same frame's draw calls (a second replay of the recording
//   records each frame's calls and replays them before the present): medians and their ratio;
// - the creatures' stage (each Entity_Turn of the main loop) with the most creatures seen;
// - each zone load (Load_Zone, the name and the time), each save and each load of a slot;
// - start-up to the first title frame: the program body up to the launcher's first frame, then
//   from the launch to the title's first frame (the launcher's wait for the click left out), and
//   the program itself started and stopped on its title (software only, process start included);
// - the peak resident memory of each replay.
//
// The program runs beside the game, in the build's top folder, as it plays from there:
//     cmake --preset release && cmake --build build --target playthrough_bench quendrith sample_world
//     taskset -c 3 build/playthrough_bench [recording]
//     taskset -c 3 build/playthrough_bench --renderer=opengl     # one renderer only
//     taskset -c 3 build/playthrough_bench --replay-every=10     # every tenth frame's calls replayed
// Without a recording named it replays the checked-in play-through (the recording under
// tests/playthrough/), or bench/data/route.txt, a short route of its own, when there is none. A
// recording is a QUENDRITH_RECORD file (README "Scripted runs"); its shots and dumps are left out,
// and the replay ends two seconds of game time after its last line. QUENDRITH_CLOCK, when set,
// seeds it as it seeds any replay.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/fatal.h"
#include "core/system.h"
#include "core/work_probe.h"
#include "game/game_reset.h"
#include "game/main_loop.h"
#include "game/startup.h"
#include "game/state_dump.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The replay goes on this many frames after the recording's last line (the quit it holds, or the
// screen it ends on), then stops.
constexpr int64_t kTailFrames = 120;
// The whole frame against its replay: the budget's ratio.
constexpr double kReplayRatioBudget = 1.3;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = size_t(std::ceil(p / 100.0 * double(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}
double Median(const std::vector<double>& v) { return Percentile(v, 50); }

// The recording without its shots and dumps, and the frame of its last line.
std::string Replay_Text(const std::string& recording, int64_t& last_frame) {
    std::istringstream in(recording);
    std::ostringstream out;
    std::string line;
    last_frame = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int64_t frame = 0;
        std::string command;
        if (!line.empty() && line[0] != '#' && (words >> frame >> command)) {
            if (command == "shot" || command == "dump") continue;
            last_frame = std::max(last_frame, frame);
        }
        out << line << "\n";
    }
    return out.str();
}

struct TSpanTime {
    TWorkSpan span;
    std::string name;
    double ms;
    int64_t frames;  // the frames presented inside the span (a progress bar, a message)
};

// What one replay saw.
struct TRun {
    std::string renderer;
    std::vector<double> work, work_in_play, whole;
    // The own work less the drawing layer's pixel work (plat::CountPixelWork), every frame and
    // the frames of play.
    std::vector<double> game_work, game_work_in_play;
    // The replays of the frames' draw calls, by frame.
    std::map<int64_t, double> replay;
    std::vector<double> stage;
    int32_t most_creatures = 0;
    std::vector<TSpanTime> spans;
    double to_launcher = 0, launch_to_title = 0;
    long peak_kb = 0;
    int64_t frames = 0;
    std::string error;
};

// The replay in progress.
struct TReplay {
    bool record_draws = false;
    // With record_draws, the frames whose calls are replayed: every replay_every-th.
    int64_t replay_every = 1;
    int64_t last_frame = 0;
    TRun* run = nullptr;
    Clock::time_point body_start, frame_start;
    int64_t pixel_ns_at_start = 0;
    struct TOpenSpan {
        Clock::time_point start;
        TWorkSpan span;
        int64_t frame;
    };
    std::vector<TOpenSpan> open_spans;
    bool launcher_open = false, launcher_shown = false, title_entered = false, title_shown = false;
    Clock::time_point launcher_end;
    int32_t (*entity_turn)() = nullptr;
};
TReplay g;

class TReplayEnd {};

void Probe(TWorkSpan span, bool begins, const std::string& name) {
    const Clock::time_point now = Clock::now();
    if (begins) {
        g.open_spans.push_back({now, span, plat::FramesPresented()});
        if (span == TWorkSpan::Launcher) g.launcher_open = true;
        if (span == TWorkSpan::TitleMenu) g.title_entered = true;
        return;
    }
    for (size_t i = g.open_spans.size(); i-- > 0;) {
        const TReplay::TOpenSpan& open = g.open_spans[i];
        if (open.span != span) continue;
        if (span != TWorkSpan::Launcher && span != TWorkSpan::TitleMenu)
            g.run->spans.push_back({span, name, Ms(now - open.start), plat::FramesPresented() - open.frame});
        g.open_spans.erase(g.open_spans.begin() + std::ptrdiff_t(i));
        break;
    }
    if (span == TWorkSpan::Launcher) {
        g.launcher_open = false;
        g.launcher_end = now;
    }
}

int32_t Timed_Entity_Turn() {
    const Clock::time_point start = Clock::now();
    const int32_t result = g.entity_turn();
    g.run->stage.push_back(Ms(Clock::now() - start));
    g.run->most_creatures = std::max(g.run->most_creatures, Entity_List.Count());
    return result;
}

void Before_Present() {
    const Clock::time_point built = Clock::now();
    if (g.record_draws) {
        if (!plat::IsDrawRecording()) return;
        const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
        plat::GrabPixmap(0, 0, 1, 1);
        const Clock::time_point start = Clock::now();
        plat::ReplayDraws(calls);
        plat::GrabPixmap(0, 0, 1, 1);
        g.run->replay[plat::FramesPresented()] = Ms(Clock::now() - start);
        return;
    }
    const double work = Ms(built - g.frame_start);
    const double game_work = work - double(plat::PixelWorkNs() - g.pixel_ns_at_start) / 1e6;
    plat::GrabPixmap(0, 0, 1, 1);
    g.run->whole.push_back(Ms(Clock::now() - g.frame_start));
    g.run->work.push_back(work);
    g.run->game_work.push_back(game_work);
    if (InGame) {
        g.run->work_in_play.push_back(work);
        g.run->game_work_in_play.push_back(game_work);
    }
}

void After_Present() {
    const Clock::time_point now = Clock::now();
    if (g.launcher_open && !g.launcher_shown) {
        g.launcher_shown = true;
        g.run->to_launcher = Ms(now - g.body_start);
    }
    if (g.title_entered && !g.title_shown) {
        g.title_shown = true;
        g.run->launch_to_title = Ms(now - g.launcher_end);
    }
    g.run->frames = plat::FramesPresented();
    if (g.run->frames > g.last_frame + kTailFrames) throw TReplayEnd();
    if (g.record_draws && g.run->frames % g.replay_every == 0) plat::StartDrawRecording();
    g.pixel_ns_at_start = plat::PixelWorkNs();
    g.frame_start = Clock::now();
}

long Peak_Resident_Kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// The peak resident size starts again from the present size.
void Reset_Peak_Resident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Replays `text` once on `renderer`; with `record_draws` the replay of each frame's draw calls is
// measured, otherwise everything else.
void Replay_Once(const std::string& text, int64_t last_frame, const std::string& renderer, bool record_draws,
                 int64_t replay_every, TRun& run) {
    Reset_Game(TResetScope::Program);
    const fs::path saves = fs::temp_directory_path() / ("quendrith_playthrough_bench_" + std::to_string(::getpid()));
    fs::remove_all(saves);
    fs::create_directories(saves);
    ::setenv("XDG_DATA_HOME", saves.c_str(), 1);
    g = TReplay{};
    g.record_draws = record_draws;
    g.replay_every = std::max<int64_t>(1, replay_every);
    g.last_frame = last_frame;
    g.run = &run;
    g.entity_turn = Main_Loop_Calls.Entity_Turn;
    Main_Loop_Calls.Entity_Turn = Timed_Entity_Turn;
    plat::SetScriptedRenderer(renderer);
    plat::SetPresentWatch(Before_Present, After_Present);
    Set_Work_Probe(Probe);
    std::string error;
    if (!plat::StartScriptText(text, fs::current_path().string(), error)) {
        run.error = "the recording cannot be replayed: " + error;
        return;
    }
    plat::SetDumpWriter(Game_State_Dump);
    plat::SetAudioClock([] { return int64_t(plat::MilliSecs()); });
    plat::SetAudioDriver("Null");
    if (!record_draws) Reset_Peak_Resident();
    if (record_draws) plat::StartDrawRecording();
    plat::CountPixelWork(!record_draws);
    g.pixel_ns_at_start = plat::PixelWorkNs();
    g.body_start = g.frame_start = Clock::now();
    try {
        Program_Body();
        run.error = "the program body returned";
    } catch (const TReplayEnd&) {
    } catch (const TQuitProgram&) {
    } catch (const TFatalError& e) {
        run.error = std::string("fatal error: ") + e.what() + " " + e.Detail();
    }
    if (!record_draws) run.peak_kb = Peak_Resident_Kb();
    plat::CountPixelWork(false);
    plat::StopDrawRecording();
    plat::SetPresentWatch({}, {});
    Reset_Game(TResetScope::Game);
    plat::EndScriptedRun();
    plat::ShutdownAudio();
    plat::CloseGraphics();
    Reset_Game(TResetScope::Program);
    fs::remove_all(saves);
}

// The program beside this one started with a script that clicks the launcher and quits on the
// title's first frame: wall milliseconds from its start to its end, or -1.
double Program_To_Title() {
    const fs::path program = fs::path(plat::ExecutablePath()).parent_path() / "quendrith";
    const fs::path folder = fs::temp_directory_path() / ("quendrith_playthrough_start_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "title.txt";
    std::ofstream(script) << "0 move 250 430\n1 buttondown 1\n2 buttonup 1\n4 quit\n";
    const std::string script_env = "QUENDRITH_SCRIPT=" + script.string();
    const std::string data_env = "XDG_DATA_HOME=" + folder.string();
    std::vector<std::string> env_text = {script_env, data_env};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QUENDRITH_", 0) != 0 && v.rfind("XDG_DATA_HOME=", 0) != 0) env_text.push_back(v);
    }
    std::vector<char*> envp;
    for (auto& v : env_text) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = Ms(Clock::now() - start);
    fs::remove_all(folder);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// The checked-in play-through: the first recording (a file that begins with the recording's
// header line) under tests/playthrough/, by name; else the bench's own short route.
std::string Default_Recording() {
    const fs::path source = QUENDRITH_SOURCE_DIR;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(source / "tests" / "playthrough", ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string first;
        std::getline(in, first);
        if (!first.empty() && first.back() == '\r') first.pop_back();
        if (first == plat::kRecordHeader) return file.string();
    }
    return (source / "bench" / "data" / "route.txt").string();
}

const char* Span_Name(TWorkSpan span) {
    switch (span) {
    case TWorkSpan::ZoneLoad: return "zone load";
    case TWorkSpan::Save: return "save";
    case TWorkSpan::Load: return "load";
    default: return "span";
    }
}

void Print_Table(const std::vector<TRun>& measured, const std::vector<TRun>& replayed, double program_ms) {
    std::printf("| figure | budget |");
    for (const TRun& r : measured) std::printf(" %s |", r.renderer.c_str());
    std::printf("\n|---|---|");
    for (size_t i = 0; i < measured.size(); ++i) std::printf("---|");
    std::printf("\n");
    auto row = [&](const char* name, const char* budget, auto figure) {
        std::printf("| %s | %s |", name, budget);
        for (size_t i = 0; i < measured.size(); ++i) std::printf(" %s |", figure(measured[i], replayed[i]).c_str());
        std::printf("\n");
    };
    auto fmt = [](const char* f, auto... v) {
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, f, v...);
        return std::string(buffer);
    };
    row("frames replayed", "", [&](const TRun& m, const TRun&) { return fmt("%lld", (long long)m.frames); });
    row("own work, every frame: median / p99 (ms)", "1 ms median", [&](const TRun& m, const TRun&) {
        return fmt("%.3f / %.3f", Median(m.work), Percentile(m.work, 99));
    });
    row("own work, frames of play: median / p99 (ms)", "1 ms median", [&](const TRun& m, const TRun&) {
        return fmt("%.3f / %.3f (%zu)", Median(m.work_in_play), Percentile(m.work_in_play, 99), m.work_in_play.size());
    });
    row("own work less the pixel work, frames of play: median / p99 (ms)", "1 ms median",
        [&](const TRun& m, const TRun&) {
            return fmt("%.3f / %.3f", Median(m.game_work_in_play), Percentile(m.game_work_in_play, 99));
        });
    // The whole frames of the frames replayed, and their replays.
    auto pairs = [](const TRun& m, const TRun& r, std::vector<double>& whole, std::vector<double>& replay) {
        for (const auto& [frame, ms] : r.replay) {
            if (frame < 0 || size_t(frame) >= m.whole.size()) continue;
            whole.push_back(m.whole[size_t(frame)]);
            replay.push_back(ms);
        }
    };
    row("whole frame / replay of its calls: medians (ms), ratio", "1.3 x", [&](const TRun& m, const TRun& r) {
        std::vector<double> whole, replay;
        pairs(m, r, whole, replay);
        const double w = Median(whole), p = Median(replay);
        return fmt("%.3f / %.3f = %.2f", w, p, p > 0 ? w / p : 0.0);
    });
    row("frames replayed whose whole frame is over 1.3 x the replay", "", [&](const TRun& m, const TRun& r) {
        std::vector<double> whole, replay;
        pairs(m, r, whole, replay);
        size_t over = 0;
        for (size_t i = 0; i < whole.size(); ++i) over += whole[i] > kReplayRatioBudget * replay[i] ? 1 : 0;
        return fmt("%.1f %% of %zu", whole.empty() ? 0.0 : 100.0 * double(over) / double(whole.size()), whole.size());
    });
    row("creatures' stage: median / p99 / max (ms), stages, most creatures", "2 ms (100 creatures)",
        [&](const TRun& m, const TRun&) {
            return fmt("%.3f / %.3f / %.3f, %zu, %d", Median(m.stage), Percentile(m.stage, 99),
                       Percentile(m.stage, 100), m.stage.size(), m.most_creatures);
        });
    row("start-up to the launcher's first frame (ms)", "", [&](const TRun& m, const TRun&) { return fmt("%.1f", m.to_launcher); });
    row("launch to the title's first frame (ms)", "", [&](const TRun& m, const TRun&) { return fmt("%.1f", m.launch_to_title); });
    row("start-up to the title, in all (ms)", "1500 ms", [&](const TRun& m, const TRun&) {
        return fmt("%.1f", m.to_launcher + m.launch_to_title);
    });
    row("peak resident memory (MB)", "300 MB", [&](const TRun& m, const TRun&) { return fmt("%.1f", double(m.peak_kb) / 1024.0); });
    // Each zone load, save and load, in the order of the run.
    const size_t spans = measured.empty() ? 0 : measured[0].spans.size();
    for (size_t k = 0; k < spans; ++k) {
        const TSpanTime& s = measured[0].spans[k];
        const std::string name = std::string(Span_Name(s.span)) + " \"" + s.name + "\" (ms)";
        const char* budget = s.span == TWorkSpan::Save ? "100 ms" : s.span == TWorkSpan::ZoneLoad ? "30 ms" : "";
        row(name.c_str(), budget, [&](const TRun& m, const TRun&) {
            if (k >= m.spans.size()) return std::string("-");
            return m.spans[k].frames ? fmt("%.1f (%lld frames)", m.spans[k].ms, (long long)m.spans[k].frames)
                                     : fmt("%.1f", m.spans[k].ms);
        });
    }
    std::printf("\nThe program started and stopped on its title's first frame (software, wall): %.1f ms\n", program_ms);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> renderers = {"software", "opengl"};
    int64_t replay_every = 1;
    std::string recording_path = Default_Recording();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--renderer=", 0) == 0) renderers = {a.substr(11)};
        else if (a.rfind("--replay-every=", 0) == 0) replay_every = std::atoll(a.c_str() + 15);
        else recording_path = a;
    }
    std::ifstream in(recording_path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "playthrough_bench: cannot read the recording \"%s\"\n", recording_path.c_str());
        return 1;
    }
    std::stringstream whole;
    whole << in.rdbuf();
    int64_t last_frame = 0;
    const std::string text = Replay_Text(whole.str(), last_frame);
    // The OpenGL renderer draws through the offscreen video driver, without a display.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    std::printf("recording %s: %lld frames\n\n", recording_path.c_str(), (long long)last_frame);
    std::vector<TRun> measured, replayed;
    for (const std::string& renderer : renderers) {
        TRun m, r;
        m.renderer = r.renderer = renderer;
        Replay_Once(text, last_frame, renderer, false, 1, m);
        if (m.error.empty()) Replay_Once(text, last_frame, renderer, true, replay_every, r);
        for (const TRun* run : {&m, &r}) {
            if (!run->error.empty()) std::fprintf(stderr, "%s: %s\n", renderer.c_str(), run->error.c_str());
        }
        if (!m.error.empty() || !r.error.empty()) continue;
        if (m.frames != r.frames)
            std::fprintf(stderr, "%s: the two replays differ (%lld and %lld frames)\n", renderer.c_str(),
                         (long long)m.frames, (long long)r.frames);
        measured.push_back(std::move(m));
        replayed.push_back(std::move(r));
    }
    Print_Table(measured, replayed, Program_To_Title());
    return measured.size() == renderers.size() ? 0 : 1;
}
