#include "platform/scripted_run.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/run_script.h"
#include "platform/stream.h"
#include "platform/timers.h"
#include "platform/window.h"

namespace plat {
namespace {

// Sixty seconds of the 60 Hz virtual clock.
constexpr int64_t kStuckFrames = 60 * 60;

struct ScriptState {
    bool active = false;
    bool window = false;
    std::vector<RunEvent> events;
    size_t next = 0;       // first event not yet carried out
    size_t next_shot = 0;  // first shot or dump not yet carried out
    std::string base_dir;
    std::function<std::string()> dump_writer;
    std::function<void(const std::string&)> message_writer;
    std::function<void(int32_t)> seed_setter;

    FILE* record = nullptr;
    std::string record_path;  // where the recording goes at the end
    std::string record_part;  // the file it is written to meanwhile
    // True once a frame has been presented while recording: before that the program has shown
    // nothing and read nothing, and a start that fails must leave an earlier recording alone.
    bool record_begun = false;
    // QUENDRITH_INTRO=1: the run plays the intro.
    bool intro = false;
};

ScriptState& State() {
    static ScriptState state;
    return state;
}

std::string Resolve(const std::string& name) {
    std::filesystem::path p(name);
    if (p.is_absolute() || State().base_dir.empty()) return name;
    return (std::filesystem::path(State().base_dir) / p).string();
}

// QUENDRITH_INTRO=1, read by every start of a scripted or recorded run (a script given as text
// too, as a replay inside a benchmark is), so that it plays the intro the run was made with.
bool IntroAsked() {
    const char* intro = std::getenv("QUENDRITH_INTRO");
    return intro && std::string_view(intro) == "1";
}

bool IsCapture(RunCommand kind) {
    return kind == RunCommand::Shot || kind == RunCommand::Dump;
}

// Commands that act on the frame about to be presented rather than feed input after it: a seed
// goes with the captures so that it lands exactly where a dump of the same frame read the state.
bool BeforePresent(RunCommand kind) {
    return IsCapture(kind) || kind == RunCommand::Seed;
}

// Ends the program at once with `status`, the recording (if any) put in place first.
[[noreturn]] void Stop(int status) {
    EndScriptedRun();
    std::fflush(stderr);
    std::_Exit(status);
}

// A shot or dump that cannot be written ends the run: what it was to check cannot be checked.
[[noreturn]] void OutputFailed(const char* what, const std::string& why) {
    std::fprintf(stderr, "Scripted run: could not write the %s %s; stopping (status %d).\n", what, why.c_str(),
                 kOutputFailedStatus);
    Stop(kOutputFailedStatus);
}

// Writes a shot's or dump's bytes whole. The part file is the script's to make: one already
// there (a link, another file, a part a stopped run left) is never written through nor removed.
void WriteCapture(const char* what, const std::string& path, const std::string& bytes) {
    std::string why;
    if (!WriteFileWhole(path, bytes, &why, LeftoverPart::Refuse)) OutputFailed(what, why);
}

void Shot(const std::string& name) {
    const std::string path = Resolve(name);
    auto frame = GrabPixmap(0, 0, GraphicsWidth(), GraphicsHeight());
    std::string encoded;
    std::string why;
    if (!frame) OutputFailed("screenshot", path + ": no frame to capture");
    if (!EncodePixmapPNG(*frame, kShotCompression, encoded, &why)) OutputFailed("screenshot", path + ": " + why);
    WriteCapture("screenshot", path, encoded);
}

void Dump(const std::string& name) {
    const std::string path = Resolve(name);
    std::string text = "frame " + std::to_string(FramesPresented() + 1) + "\n";
    text += "clock " + std::to_string(MilliSecs()) + "\n";
    if (State().dump_writer) text += State().dump_writer();
    WriteCapture("dump", path, text);
}

void Feed(const RunEvent& e) {
    switch (e.kind) {
    case RunCommand::KeyDown: FeedKey(e.a, true); break;
    case RunCommand::KeyUp: FeedKey(e.a, false); break;
    case RunCommand::Type: FeedText(e.text); break;
    case RunCommand::Move: FeedMouseMove(e.a, e.b); break;
    case RunCommand::ButtonDown: FeedButton(e.a, true); break;
    case RunCommand::ButtonUp: FeedButton(e.a, false); break;
    case RunCommand::Wheel: FeedWheel(e.a); break;
    case RunCommand::Quit: FeedCloseRequest(); break;
    case RunCommand::Message:
        if (State().message_writer) State().message_writer(e.text);
        break;
    case RunCommand::Shot:
    case RunCommand::Dump:
    case RunCommand::Seed: break;
    }
}

// Input read before the first present belongs to frame 0, as a script would feed it.
void RecordInput(const InputEvent& in) {
    ScriptState& s = State();
    if (!s.record) return;
    RunEvent e;
    e.frame = FramesPresented();
    switch (in.kind) {
    case InputKind::KeyDown:
        if (in.b) return;  // auto-repeat replays as a key still held
        e.kind = RunCommand::KeyDown;
        e.a = in.a;
        break;
    case InputKind::KeyUp:
        e.kind = RunCommand::KeyUp;
        e.a = in.a;
        break;
    case InputKind::Char:
        // Characters are reported only when typed apart (text input, a script's `type`); the
        // Backspace, Tab, Enter and Escape a key makes come with the key and replay from it. A
        // control character typed apart is kept too, or a script's typed Enter would be lost.
        e.kind = RunCommand::Type;
        AppendUtf8(e.text, in.codepoint);
        break;
    case InputKind::Move:
        e.kind = RunCommand::Move;
        e.a = in.a;
        e.b = in.b;
        break;
    case InputKind::ButtonDown:
    case InputKind::ButtonUp:
        if (in.a < 1 || in.a > 3) return;
        e.kind = in.kind == InputKind::ButtonDown ? RunCommand::ButtonDown : RunCommand::ButtonUp;
        e.a = in.a;
        break;
    case InputKind::Wheel:
        if (in.a == 0) return;
        e.kind = RunCommand::Wheel;
        e.a = in.a;
        break;
    case InputKind::Close: e.kind = RunCommand::Quit; break;
    case InputKind::Suspend: return;
    }
    const std::string line = FormatRunEvent(e) + "\n";
    std::fwrite(line.data(), 1, line.size(), s.record);
}

// The reason a record file may not be written, or empty when it may: it must not be the script
// being played, nor any file but an earlier recording (its first line is the header).
std::string RecordFileRefusal(const std::string& path, const std::string& script) {
    if (!script.empty() && SameFile(path, script)) return "it is the script being played";
    const int32_t kind = FileType(path);
    if (kind == FILETYPE_NONE) return {};
    if (kind != FILETYPE_FILE) return "it is not a file";
    std::string first;
    {
        std::unique_ptr<Stream> in = ReadFile(path, DataKind::Script);
        if (!in) return "it cannot be read to see whether it is a recording";
        first = in->ReadLine();
    }
    if (!first.starts_with(kRecordHeader))
        return std::string("it exists and is not a recording (its first line is not \"") + std::string(kRecordHeader) +
               "\")";
    return {};
}

// Writes the recording to "<path>.part"; EndScriptedRun moves it into place.
bool StartRecording(const std::string& path, const std::string& script, std::string& error) {
    ScriptState& s = State();
    if (const std::string why = RecordFileRefusal(path, script); !why.empty()) {
        error = "refused the record file \"" + path + "\": " + why;
        return false;
    }
    s.record_part = path + ".part";
    std::string why;
    s.record = CreateFileExclusive(s.record_part, &why);
    if (!s.record) {
        error = "cannot write the record file \"" + s.record_part + "\": " + why;
        return false;
    }
    s.record_path = path;
    s.record_begun = false;
    std::fprintf(s.record, "%s\n", std::string(kRecordHeader).c_str());
    SetInputObserver(RecordInput);
    return true;
}

// Stops recording and deletes what was recorded (the run did not start).
void AbandonRecording() {
    ScriptState& s = State();
    if (!s.record) return;
    SetInputObserver(nullptr);
    std::fclose(s.record);
    s.record = nullptr;
    DeleteFile(s.record_part);
}

// Closes the recording and moves it into place; a recording that could not be written whole
// is left under its part name, with a message. A run that ends before its first frame (no
// display, a fatal error at start) recorded nothing, and the earlier file stays as it was.
void FinishRecording() {
    ScriptState& s = State();
    if (!s.record) return;
    if (!s.record_begun) {
        AbandonRecording();
        return;
    }
    SetInputObserver(nullptr);
    const bool written = std::ferror(s.record) == 0;
    const bool closed = std::fclose(s.record) == 0;
    s.record = nullptr;
    std::string why = written && closed ? std::string() : "the disk refused part of it";
    if (why.empty() && !SyncFile(s.record_part)) why = "it could not be put on the disk";
    if (why.empty()) RenameFile(s.record_part, s.record_path, &why);
    if (!why.empty())
        std::fprintf(stderr, "Recorded run: the recording stays in \"%s\" (%s)\n", s.record_part.c_str(), why.c_str());
}

// False, with the line in `error`, when a shot or dump would replace the script being played.
bool CapturesSpareScript(const std::string& script, std::string& error) {
    for (const RunEvent& e : State().events) {
        if (IsCapture(e.kind) && SameFile(Resolve(e.text), script)) {
            error = "line " + std::to_string(e.line) + ": \"" + e.text + "\" is the script being played";
            return false;
        }
    }
    return true;
}

}  // namespace

bool StartScriptText(const std::string& text, const std::string& base_dir, std::string& error) {
    ScriptState& s = State();
    std::vector<RunEvent> events;
    if (!ParseRunScript(text, events, error)) return false;
    s.events = std::move(events);
    s.next = s.next_shot = 0;
    s.base_dir = base_dir;
    s.active = true;
    const char* window = std::getenv("QUENDRITH_WINDOW");
    s.window = window && std::string_view(window) == "1";
    s.intro = IntroAsked();
    int64_t start = 100000;
    if (const char* clock = std::getenv("QUENDRITH_CLOCK")) {
        char* end = nullptr;
        const long long v = std::strtoll(clock, &end, 10);
        if (end && *end == 0 && v >= 0 && v < (1LL << 31)) start = v;
    }
    UseVirtualClock(start);
    // Events of frame 0 are there before the first frame is drawn.
    ScriptAfterPresent();
    return true;
}

bool StartScriptedRun(std::string& error) {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    auto absolute = [&](const char* name) {
        return std::filesystem::path(name).is_absolute() ? std::string(name) : (cwd / name).string();
    };
    // The script is read before the record file is made, and the record file is refused when it
    // is the script.
    const char* script = std::getenv("QUENDRITH_SCRIPT");
    const bool scripted = script && *script;
    State().intro = IntroAsked();
    std::string text;
    std::string why;
    if (scripted && !LoadBytes(script, text, DataKind::Script, &why)) {
        error = std::string("cannot read the script \"") + script + "\": " + why;
        return false;
    }
    if (const char* record = std::getenv("QUENDRITH_RECORD"); record && *record) {
        if (!StartRecording(absolute(record), scripted ? absolute(script) : std::string(), error)) return false;
    }
    if (scripted && (!StartScriptText(text, cwd.string(), error) || !CapturesSpareScript(absolute(script), error))) {
        State().active = false;
        AbandonRecording();
        error = std::string("script \"") + script + "\", " + error;
        return false;
    }
    return true;
}

void EndScriptedRun() {
    ScriptState& s = State();
    FinishRecording();
    s.active = false;
    s.intro = false;
    s.events.clear();
    s.next = s.next_shot = 0;
}

bool ScriptedRun() {
    return State().active;
}
bool ScriptedHeadless() {
    return State().active && !State().window;
}
bool ScriptedRunSkipsIntro() {
    return (State().active || State().record != nullptr) && !State().intro;
}

void SetDumpWriter(std::function<std::string()> writer) {
    State().dump_writer = std::move(writer);
}

void SetMessageWriter(std::function<void(const std::string&)> writer) {
    State().message_writer = std::move(writer);
}

void SetSeedSetter(std::function<void(int32_t)> setter) {
    State().seed_setter = std::move(setter);
}

bool DumpWriterSet() {
    return static_cast<bool>(State().dump_writer);
}
bool MessageWriterSet() {
    return static_cast<bool>(State().message_writer);
}
bool SeedSetterSet() {
    return static_cast<bool>(State().seed_setter);
}

void ScriptBeforePresent() {
    ScriptState& s = State();
    if (!s.active) return;
    const int64_t frame = FramesPresented() + 1;
    while (s.next_shot < s.events.size() && s.events[s.next_shot].frame <= frame) {
        const RunEvent& e = s.events[s.next_shot++];
        if (e.kind == RunCommand::Shot)
            Shot(e.text);
        else if (e.kind == RunCommand::Dump)
            Dump(e.text);
        else if (e.kind == RunCommand::Seed && s.seed_setter)
            s.seed_setter(e.a);
    }
}

void ScriptAfterPresent() {
    ScriptState& s = State();
    if (s.record) {
        std::fflush(s.record);
        // Called once before any frame too, for a script's frame-0 input.
        if (FramesPresented() > 0) s.record_begun = true;
    }
    if (!s.active) return;
    const int64_t frame = FramesPresented();
    while (s.next < s.events.size() && s.events[s.next].frame <= frame) {
        const RunEvent& e = s.events[s.next++];
        if (!BeforePresent(e.kind)) Feed(e);
    }
    const int64_t last = s.events.empty() ? 0 : s.events.back().frame;
    if (s.next >= s.events.size() && frame > last + kStuckFrames) {
        std::fprintf(stderr,
                     "Scripted run: the script ended at frame %lld and the program was still "
                     "running 60 seconds later (frame %lld); stopping.\n",
                     static_cast<long long>(last), static_cast<long long>(frame));
        Stop(kStuckStatus);
    }
}

}  // namespace plat
