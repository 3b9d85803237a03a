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
// - the creatures' stage (each Entity_Turn of the main loop) with the most creatures seen; a stage
//   that presented frames (a story scene's message box waiting for its click) is counted apart;
// - each zone's loads (Load_Zone): its first in the run and the later ones; each save and each
//   load of a slot, in order;
// - start-up to the first title frame: the program body up to the launcher's first frame, then
//   from the launch to the title's first frame (the launcher's wait for the click left out), and
//   the program itself started and stopped on its title (software only, process start included);
// - the peak resident memory of each replay.
//
// The program runs beside the game, in the build's top folder, as it plays from there:
//     cmake --preset release && cmake --build build --target playthrough_bench quendrith sample_world
//     (cd build && taskset -c 5 ./playthrough_bench ../tests/playthrough_premade)
//     (cd build && taskset -c 5 ./playthrough_bench --renderer=opengl)    # one renderer only
//     (cd build && taskset -c 5 ./playthrough_bench --replay-every=10)    # every tenth frame's calls replayed
// It replays a play-through's folder as the play-through test does (support/playthrough_folder.h):
// the recording with the route's checkpoints put back in (their dumps, and the "seed" lines that
// pin the generator), with the folder's env settings, and then checks every checkpoint's dump
// against the folder's expected/: a replay that left the route is reported as such and measured
// not at all. Without a folder named it replays the first play-through (tests/playthrough/). A
// recording file (a QUENDRITH_RECORD file, README "Scripted runs") may be named instead: it is
// replayed unchecked, as it holds no route. Shots are left out, and the replay ends two seconds
// of game time after its last line. QUENDRITH_CLOCK, when set, seeds it as it seeds any replay.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/fatal.h"
#include "core/random.h"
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
#include "support/playthrough_folder.h"
#include "world/zone_files.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The replay goes on this many frames after the recording's last line (the quit it holds, or the
// screen it ends on), then stops.
constexpr int64_t kTailFrames = 120;
// The whole frame against its replay: the budget's ratio.
constexpr double kReplayRatioBudget = 1.3;
// The other budgets the table holds its figures against, in milliseconds.
constexpr double kOwnWorkBudgetMs = 1;
constexpr double kStageBudgetMs = 2;
constexpr double kZoneLoadBudgetMs = 30;
constexpr double kSaveBudgetMs = 100;
constexpr double kStartupBudgetMs = 1500;
constexpr double kMemoryBudgetMb = 300;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = size_t(std::ceil(p / 100.0 * double(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}
double Median(const std::vector<double>& v) {
    return Percentile(v, 50);
}

// A replay: the script (without shots) and the frame of its last line; for a play-through's
// folder, its settings and each checkpoint's dump with the compared lines it must hold.
struct TSource {
    std::string name;
    std::string script;
    int64_t last_frame = 0;
    std::vector<std::string> settings;
    std::vector<std::pair<std::string, std::string>> expected_dumps;
};

// The script without its shots, and the frame of its last line.
std::string Without_Shots(const std::string& script, int64_t& last_frame) {
    std::ostringstream out;
    last_frame = 0;
    for (const std::string& line : playthrough::Lines(script)) {
        std::istringstream words(line);
        int64_t frame = 0;
        std::string command;
        if (line[0] != '#' && (words >> frame >> command)) {
            if (command == "shot") continue;
            last_frame = std::max(last_frame, frame);
        }
        out << line << "\n";
    }
    return out.str();
}

// A play-through's folder, replayed as its test replays it, or a recording file, unchecked. With
// `until` the folder's route is replayed up to its checkpoint of that name and no further.
bool Read_Source(const fs::path& path, const std::string& until, TSource& source, std::string& error) {
    source.name = path.string();
    const bool folder = fs::is_directory(path);
    const std::string recording = playthrough::Read_File(folder ? path / "recording.txt" : path);
    if (recording.rfind(plat::kRecordHeader, 0) != 0) {
        error = "no recording in \"" + (folder ? path / "recording.txt" : path).string() + "\"";
        return false;
    }
    std::string script = recording;
    int64_t until_frame = -1;
    if (folder) {
        const std::vector<playthrough::TCheckpoint> checkpoints =
            playthrough::Checkpoints(playthrough::Read_File(path / "route.txt"));
        for (const playthrough::TCheckpoint& c : checkpoints) {
            if (c.command != "dump" || until_frame >= 0) continue;
            source.expected_dumps.emplace_back(c.file, playthrough::Read_File(path / "expected" / c.file));
            if (!until.empty() && c.file.rfind(until, 0) == 0) until_frame = std::atoll(c.line.c_str());
        }
        if (!until.empty() && until_frame < 0) {
            error = "no checkpoint \"" + until + "\" in \"" + (path / "route.txt").string() + "\"";
            return false;
        }
        if (source.expected_dumps.empty()) {
            error = "no checkpoint in \"" + (path / "route.txt").string() + "\"";
            return false;
        }
        script = playthrough::Replay_Script(recording, checkpoints);
        source.settings = playthrough::Settings(path);
    }
    source.script = Without_Shots(script, source.last_frame);
    if (until_frame >= 0) source.last_frame = until_frame;
    return true;
}

// The first checkpoint whose dump (written into `folder`) is missing or differs from the lines
// it must hold, told in `error`; false when the replay left the route.
bool Stayed_On_Route(const TSource& source, const fs::path& folder, std::string& error) {
    for (const auto& [file, expected] : source.expected_dumps) {
        if (!fs::exists(folder / file)) {
            error = "the replay left the route: no dump at the checkpoint \"" + file + "\"";
            return false;
        }
        const std::vector<std::string> got =
            playthrough::Lines(playthrough::Compared_Lines(playthrough::Read_File(folder / file)));
        const std::vector<std::string> want = playthrough::Lines(expected);
        if (got == want) continue;
        size_t i = 0;
        while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
        error = "the replay left the route at the checkpoint \"" + file + "\": expected \"" +
                (i < want.size() ? want[i] : std::string("(nothing)")) + "\", replayed \"" +
                (i < got.size() ? got[i] : std::string("(nothing)")) + "\"";
        return false;
    }
    return true;
}

struct TSpanTime {
    TWorkSpan span;
    std::string name;
    double ms;
    int64_t frames;  // the frames presented inside the span (a progress bar, a message)
    double cpu_ms;   // the process's CPU time in it, every thread's: its cost on one core
};

// What one replay saw.
struct TRun {
    std::string renderer;
    std::vector<double> work, work_in_play, whole;
    // The own work less the drawing layer's pixel work (plat::CountPixelWork), every frame and
    // the frames of play.
    std::vector<double> game_work, game_work_in_play;
    // The replays of the frames' draw calls, by frame (the replaying run's), and the whole
    // frames and replays of the frames replayed, paired (the measuring run's).
    std::map<int64_t, double> replay;
    std::vector<double> paired_whole, paired_replay;
    std::vector<double> stage;
    // Stages that presented frames: a scene of the story run from a creature's turn or a timer
    // opened a message box and waited there for its click, so the time is the box's frames, not
    // the creatures' work. Left out of `stage`, counted with their longest.
    size_t stages_holding_frames = 0;
    double longest_holding_frames = 0;
    int32_t most_creatures = 0;
    // The slowest stage: its frame and zone.
    double slowest_stage = 0;
    int64_t slowest_stage_frame = 0;
    std::string slowest_stage_zone;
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
        double cpu_start;
    };
    std::vector<TOpenSpan> open_spans;
    bool launcher_open = false, launcher_shown = false, title_entered = false, title_shown = false;
    Clock::time_point launcher_end;
    int32_t (*entity_turn)() = nullptr;
};
TReplay g;

class TReplayEnd {};

// Milliseconds of CPU time the process has used, all its threads.
double Process_Cpu_Ms() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void Probe(TWorkSpan span, bool begins, const std::string& name) {
    const Clock::time_point now = Clock::now();
    const double cpu = Process_Cpu_Ms();
    if (begins) {
        g.open_spans.push_back({now, span, plat::FramesPresented(), cpu});
        if (span == TWorkSpan::Launcher) g.launcher_open = true;
        if (span == TWorkSpan::TitleMenu) g.title_entered = true;
        return;
    }
    for (size_t i = g.open_spans.size(); i-- > 0;) {
        const TReplay::TOpenSpan& open = g.open_spans[i];
        if (open.span != span) continue;
        if (span != TWorkSpan::Launcher && span != TWorkSpan::TitleMenu)
            g.run->spans.push_back(
                {span, name, Ms(now - open.start), plat::FramesPresented() - open.frame, cpu - open.cpu_start});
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
    const int64_t frames_before = plat::FramesPresented();
    const int32_t result = g.entity_turn();
    const double ms = Ms(Clock::now() - start);
    g.run->most_creatures = std::max(g.run->most_creatures, Entity_List.Count());
    if (plat::FramesPresented() != frames_before) {
        ++g.run->stages_holding_frames;
        g.run->longest_holding_frames = std::max(g.run->longest_holding_frames, ms);
        return result;
    }
    g.run->stage.push_back(ms);
    if (ms > g.run->slowest_stage) {
        g.run->slowest_stage = ms;
        g.run->slowest_stage_frame = plat::FramesPresented();
        g.run->slowest_stage_zone = Map_Filename;
    }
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
void Reset_Peak_Resident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Replays `text` once on `renderer`; with `record_draws` the replay of each frame's draw calls is
// measured, otherwise everything else.
void Replay_Once(const TSource& source, const std::string& renderer, bool record_draws, int64_t replay_every,
                 TRun& run) {
    Reset_Game(TResetScope::Program);
    // The run's own folder: its saved games below it, the checkpoints' dumps in it.
    const fs::path folder = fs::temp_directory_path() / ("quendrith_playthrough_bench_" + std::to_string(::getpid()));
    const fs::path saves = folder / "userdata";
    fs::remove_all(folder);
    fs::create_directories(saves);
    ::setenv("XDG_DATA_HOME", saves.c_str(), 1);
    g = TReplay{};
    g.record_draws = record_draws;
    g.replay_every = std::max<int64_t>(1, replay_every);
    g.last_frame = source.last_frame;
    g.run = &run;
    g.entity_turn = Main_Loop_Calls.Entity_Turn;
    Main_Loop_Calls.Entity_Turn = Timed_Entity_Turn;
    plat::SetScriptedRenderer(renderer);
    plat::SetPresentWatch(Before_Present, After_Present);
    Set_Work_Probe(Probe);
    std::string error;
    if (!plat::StartScriptText(source.script, folder.string(), error)) {
        run.error = "the recording cannot be replayed: " + error;
        return;
    }
    plat::SetDumpWriter(Game_State_Dump);
    // The route's "seed" lines pin the generator at its checkpoints, as in the game.
    plat::SetSeedSetter(SeedRnd);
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
    if (run.error.empty()) Stayed_On_Route(source, folder, run.error);
    fs::remove_all(folder);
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

// The measuring run's whole frames of the frames the replaying run replayed, beside their replays.
void Pair_Replays(TRun& m, const TRun& r) {
    for (const auto& [frame, ms] : r.replay) {
        if (frame < 0 || size_t(frame) >= m.whole.size()) continue;
        m.paired_whole.push_back(m.whole[size_t(frame)]);
        m.paired_replay.push_back(ms);
    }
}

const char* Span_Name(TWorkSpan span) {
    switch (span) {
    case TWorkSpan::ZoneLoad: return "zone load";
    case TWorkSpan::Save: return "save";
    case TWorkSpan::Load: return "load";
    default: return "span";
    }
}

// `figure`, marked when `value` is over `budget`.
std::string Held(const std::string& figure, double value, double budget) {
    return value > budget ? figure + " (over)" : figure;
}

// A zone's loads in the run: the first, and the later ones (returns, and entries after a load or
// a new game).
struct TZoneLoads {
    std::string name;
    double first = 0;
    int64_t first_frames = 0;  // the frames presented inside the first load (a message, a scene)
    double first_cpu = 0;
    std::vector<double> later;
};

std::vector<TZoneLoads> Zone_Loads(const TRun& run) {
    std::vector<TZoneLoads> zones;
    for (const TSpanTime& s : run.spans) {
        if (s.span != TWorkSpan::ZoneLoad) continue;
        auto it = std::find_if(zones.begin(), zones.end(), [&](const TZoneLoads& z) { return z.name == s.name; });
        if (it == zones.end())
            zones.push_back({s.name, s.ms, s.frames, s.cpu_ms, {}});
        else
            it->later.push_back(s.ms);
    }
    return zones;
}

void Print_Table(const std::vector<TRun>& measured, double program_ms) {
    std::printf("| figure | budget |");
    for (const TRun& r : measured) std::printf(" %s |", r.renderer.c_str());
    std::printf("\n|---|---|");
    for (size_t i = 0; i < measured.size(); ++i) std::printf("---|");
    std::printf("\n");
    auto row = [&](const std::string& name, const char* budget, auto figure) {
        std::printf("| %s | %s |", name.c_str(), budget);
        for (const TRun& m : measured) std::printf(" %s |", figure(m).c_str());
        std::printf("\n");
    };
    auto fmt = [](const char* f, auto... v) {
        char buffer[200];
        std::snprintf(buffer, sizeof buffer, f, v...);
        return std::string(buffer);
    };
    auto median_p99 = [&](const std::vector<double>& v, double budget) {
        return Held(fmt("%.3f / %.3f", Median(v), Percentile(v, 99)), Median(v), budget);
    };
    row("frames replayed", "", [&](const TRun& m) { return fmt("%lld", (long long)m.frames); });
    row("own work, every frame: median / p99 (ms)", "1 ms median",
        [&](const TRun& m) { return median_p99(m.work, kOwnWorkBudgetMs); });
    row("own work, frames of play: median / p99 (ms)", "1 ms median", [&](const TRun& m) {
        return median_p99(m.work_in_play, kOwnWorkBudgetMs) + fmt(" (%zu frames)", m.work_in_play.size());
    });
    row("own work less the pixel work, frames of play: median / p99 (ms)", "1 ms median",
        [&](const TRun& m) { return median_p99(m.game_work_in_play, kOwnWorkBudgetMs); });
    row("whole frame / replay of its calls: medians (ms), ratio", "1.3 x", [&](const TRun& m) {
        const double w = Median(m.paired_whole), p = Median(m.paired_replay);
        const double ratio = p > 0 ? w / p : 0.0;
        return Held(fmt("%.3f / %.3f = %.2f", w, p, ratio), ratio, kReplayRatioBudget);
    });
    row("frames replayed whose whole frame is over 1.3 x the replay", "", [&](const TRun& m) {
        size_t over = 0;
        for (size_t i = 0; i < m.paired_whole.size(); ++i)
            over += m.paired_whole[i] > kReplayRatioBudget * m.paired_replay[i] ? 1 : 0;
        const size_t n = m.paired_whole.size();
        return fmt("%.1f %% of %zu", n == 0 ? 0.0 : 100.0 * double(over) / double(n), n);
    });
    row("creatures' stage: median / p99 / max (ms), stages, most creatures", "2 ms (100 creatures)",
        [&](const TRun& m) {
            return Held(fmt("%.3f / %.3f / %.3f, %zu, %d", Median(m.stage), Percentile(m.stage, 99),
                            Percentile(m.stage, 100), m.stage.size(), m.most_creatures),
                        Percentile(m.stage, 100), kStageBudgetMs);
        });
    row("the slowest creatures' stage: frame, zone", "", [&](const TRun& m) {
        return fmt("%lld, \"%s\"", (long long)m.slowest_stage_frame, m.slowest_stage_zone.c_str());
    });
    row("stages holding a message box's frames (left out above): stages, longest (ms)", "",
        [&](const TRun& m) { return fmt("%zu, %.1f", m.stages_holding_frames, m.longest_holding_frames); });
    row("start-up to the launcher's first frame (ms)", "", [&](const TRun& m) { return fmt("%.1f", m.to_launcher); });
    row("launch to the title's first frame (ms)", "", [&](const TRun& m) { return fmt("%.1f", m.launch_to_title); });
    row("start-up to the title, in all (ms)", "1500 ms", [&](const TRun& m) {
        const double total = m.to_launcher + m.launch_to_title;
        return Held(fmt("%.1f", total), total, kStartupBudgetMs);
    });
    row("peak resident memory (MB)", "300 MB", [&](const TRun& m) {
        const double mb = double(m.peak_kb) / 1024.0;
        return Held(fmt("%.1f", mb), mb, kMemoryBudgetMb);
    });
    row("zone loads: zones, first loads and later loads", "", [&](const TRun& m) {
        size_t later = 0;
        const std::vector<TZoneLoads> zones = Zone_Loads(m);
        for (const TZoneLoads& z : zones) later += z.later.size();
        return fmt("%zu zones, %zu later loads", zones.size(), later);
    });
    // Each zone's first load and its later ones, in the order the run first entered them.
    const std::vector<TZoneLoads> zones = measured.empty() ? std::vector<TZoneLoads>{} : Zone_Loads(measured[0]);
    for (const TZoneLoads& zone : zones) {
        row("zone load \"" + zone.name + "\": first (CPU) / later, median and max (ms), later loads", "30 ms",
            [&](const TRun& m) {
                const std::vector<TZoneLoads> own = Zone_Loads(m);
                auto it =
                    std::find_if(own.begin(), own.end(), [&](const TZoneLoads& z) { return z.name == zone.name; });
                if (it == own.end()) return std::string("-");
                std::string text = Held(fmt("%.1f", it->first), it->first, kZoneLoadBudgetMs);
                text += fmt(" (%.1f)", it->first_cpu);
                if (it->first_frames) text += fmt(" (%lld frames)", (long long)it->first_frames);
                if (it->later.empty()) return text;
                const double most = Percentile(it->later, 100);
                return text + " / " +
                       Held(fmt("%.1f, %.1f, %zu", Median(it->later), most, it->later.size()), most, kZoneLoadBudgetMs);
            });
    }
    // Each save and load of a slot, in the order of the run.
    auto is_slot = [](const TSpanTime& s) { return s.span == TWorkSpan::Save || s.span == TWorkSpan::Load; };
    std::vector<TSpanTime> slots;
    if (!measured.empty())
        std::copy_if(measured[0].spans.begin(), measured[0].spans.end(), std::back_inserter(slots), is_slot);
    for (size_t k = 0; k < slots.size(); ++k) {
        const TSpanTime& s = slots[k];
        const std::string name = std::string(Span_Name(s.span)) + " \"" + s.name + "\" (ms)";
        const bool save = s.span == TWorkSpan::Save;
        row(name, save ? "100 ms" : "", [&](const TRun& m) {
            std::vector<TSpanTime> own;
            std::copy_if(m.spans.begin(), m.spans.end(), std::back_inserter(own), is_slot);
            if (k >= own.size()) return std::string("-");
            std::string text =
                own[k].frames ? fmt("%.1f (%lld frames)", own[k].ms, (long long)own[k].frames) : fmt("%.1f", own[k].ms);
            return save ? Held(text, own[k].ms, kSaveBudgetMs) : text;
        });
    }
    std::printf("\nThe program started and stopped on its title's first frame (software, wall): %.1f ms\n", program_ms);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> renderers = {"software", "opengl"};
    int64_t replay_every = 1;
    fs::path path = fs::path(QUENDRITH_SOURCE_DIR) / "tests" / "playthrough";
    std::string until;
    bool measure_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--renderer=", 0) == 0)
            renderers = {a.substr(11)};
        else if (a.rfind("--until=", 0) == 0)
            until = a.substr(8);
        else if (a == "--measure-only")
            measure_only = true;
        else if (a.rfind("--replay-every=", 0) == 0)
            replay_every = std::atoll(a.c_str() + 15);
        else
            path = a;
    }
    TSource source;
    std::string error;
    if (!Read_Source(path, until, source, error)) {
        std::fprintf(stderr, "playthrough_bench: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %lld frames, %zu checkpoints checked", source.name.c_str(), (long long)source.last_frame,
                source.expected_dumps.size());
    for (const std::string& setting : source.settings) std::printf(", %s", setting.c_str());
    std::printf("\n\n");
    // The replay runs with the folder's settings, without a window, as the test's program does.
    ::unsetenv("QUENDRITH_WINDOW");
    for (const std::string& setting : source.settings) {
        const size_t equals = setting.find('=');
        if (equals != std::string::npos)
            ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
    // The OpenGL renderer draws through the offscreen video driver, without a display.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    std::vector<TRun> measured;
    for (const std::string& renderer : renderers) {
        TRun m, r;
        m.renderer = r.renderer = renderer;
        Replay_Once(source, renderer, false, 1, m);
        if (m.error.empty() && !measure_only) Replay_Once(source, renderer, true, replay_every, r);
        for (const TRun* run : {&m, &r})
            if (!run->error.empty()) std::fprintf(stderr, "%s: %s\n", renderer.c_str(), run->error.c_str());
        if (!m.error.empty() || !r.error.empty()) break;
        if (!measure_only && m.frames != r.frames)
            std::fprintf(stderr, "%s: the two replays differ (%lld and %lld frames)\n", renderer.c_str(),
                         (long long)m.frames, (long long)r.frames);
        Pair_Replays(m, r);
        measured.push_back(std::move(m));
    }
    if (measured.size() != renderers.size()) return 1;
    Print_Table(measured, Program_To_Title());
    return 0;
}
