// The main of every test program. It sets the environment that tests need whatever runs them
// (CTest, a shell, a debugger): no sound device, no display, no shader cache in the home folder,
// a per-user data folder of its own. And it fails a test that leaves global state changed
// (support/leak_check.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "support/leak_check.h"

extern "C" {
// Sanitizer options built into the test programs, so no environment is needed for them.
const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
// Leaks inside system libraries (display and sound drivers) are not ours to fix; list them here
// with the reason when one shows up.
const char* __lsan_default_suppressions() {
    return "";
}
}

namespace {

std::vector<TLeakProbe>& Probes() {
    static std::vector<TLeakProbe> probes;
    return probes;
}

std::vector<std::function<void()>>& Baseline() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

std::string YesNo(bool set) {
    return set ? "set" : "none";
}

// The keys and buttons held (flushed or not: a key left held makes its next press no fresh
// press) and the typed characters waiting; empty when there are none.
std::string InputHeld() {
    std::ostringstream held;
    for (int code = 1; code <= 255; ++code)
        if (plat::KeyHeld(code)) held << " key " << code;
    for (int button = 1; button <= 5; ++button)
        if (plat::MouseHeld(button)) held << " button " << button;
    if (plat::PeekChar() != 0) held << " typed characters";
    return held.str();
}

// An environment variable the game reads: its value, or "(unset)".
TLeakProbe Environment(const char* name) {
    static const std::string kUnset = "(unset)";
    return {std::string("the environment's ") + name,
            [name] {
                const char* value = std::getenv(name);
                return value ? std::string(value) : kUnset;
            },
            [name](const std::string& start) {
                if (start == kUnset)
                    unsetenv(name);
                else
                    setenv(name, start.c_str(), 1);
            }};
}

// The platform's state, which every test program has.
std::vector<TLeakProbe> Platform_Probes() {
    std::vector<TLeakProbe> probes = {
        {"the clock", [] { return std::string(plat::IsVirtualClock() ? "virtual" : "real"); },
         [](const std::string&) { plat::UseRealClock(); }},
        {"a scripted run", [] { return std::string(plat::ScriptedRun() ? "running" : "none"); },
         [](const std::string&) { plat::EndScriptedRun(); }},
        {"the scripted run's message writer", [] { return YesNo(plat::MessageWriterSet()); },
         [](const std::string&) { plat::SetMessageWriter(nullptr); }},
        {"the scripted run's dump writer", [] { return YesNo(plat::DumpWriterSet()); },
         [](const std::string&) { plat::SetDumpWriter(nullptr); }},
        {"the scripted run's seed setter", [] { return YesNo(plat::SeedSetterSet()); },
         [](const std::string&) { plat::SetSeedSetter(nullptr); }},
        {"the scripted run's renderer", [] { return plat::ScriptedRenderer(); },
         [](const std::string& start) { plat::SetScriptedRenderer(start); }},
        {"the present's watchers", [] { return YesNo(plat::PresentWatchSet()); },
         [](const std::string&) { plat::SetPresentWatch(nullptr, nullptr); }},
        {"the input observer", [] { return YesNo(plat::InputObserverSet()); },
         [](const std::string&) { plat::SetInputObserver(nullptr); }},
        {"the input held", InputHeld, [](const std::string&) { plat::ResetInput(); }},
        // The default driver started by the first sound played is the start state too: a test
        // that plays a sound need not shut the driver down.
        {"the audio driver",
         [] {
             const std::string driver = plat::AudioDriverInForce();
             if (plat::AudioOnLoopback()) return driver + " on the audio clock";
             return driver == "FreeAudio" ? std::string() : driver;
         },
         [](const std::string&) { plat::ShutdownAudio(); }},
        {"the audio clock", [] { return YesNo(plat::AudioClockSet()); },
         [](const std::string&) { plat::SetAudioClock(nullptr); }},
        {"the audio device", [] { return plat::AudioDevice(); },
         [](const std::string& start) { plat::SetAudioDevice(start); }},
        {"the music streaming threshold", [] { return std::to_string(plat::StreamingThreshold()); },
         [](const std::string& start) { plat::SetStreamingThreshold(std::stod(start)); }},
        {"the file-fault hook", [] { return YesNo(plat::FileFaultHookSet()); },
         [](const std::string&) { plat::SetFileFaultHook(nullptr); }},
        {"the working folder",
         [] {
             std::error_code ec;
             return std::filesystem::current_path(ec).string();
         },
         [](const std::string& start) {
             std::error_code ec;
             std::filesystem::current_path(start, ec);
         }},
    };
    for (const char* name : {"XDG_DATA_HOME", "HOME", "QUENDRITH_SCRIPT", "QUENDRITH_WINDOW", "QUENDRITH_CLOCK",
                             "QUENDRITH_INTRO", "QUENDRITH_RECORD", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"})
        probes.push_back(Environment(name));
    return probes;
}

// Takes the probes' states before the first test and fails each test that leaves one changed.
class LeakCheck : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest&) override {
        for (const auto& step : Baseline()) step();
        for (const TLeakProbe& probe : Probes()) start_.push_back(probe.state());
    }
    // Runs after the fixture is gone, while the test's result still takes failures.
    void OnTestEnd(const testing::TestInfo&) override {
        std::string left;
        for (size_t i = 0; i < Probes().size(); ++i) {
            const TLeakProbe& probe = Probes()[i];
            const std::string now = probe.state();
            if (now == start_[i]) continue;
            left += "\n  " + probe.what + ": \"" + now + "\", found as \"" + start_[i] + "\"";
            probe.restore(start_[i]);
        }
        if (!left.empty()) ADD_FAILURE() << "The test left global state changed:" << left;
    }

private:
    std::vector<std::string> start_;
};

}  // namespace

int Add_Leak_Probes(std::vector<TLeakProbe> probes) {
    const int added = static_cast<int>(probes.size());
    for (TLeakProbe& probe : probes) Probes().push_back(std::move(probe));
    return added;
}

int Add_Leak_Baseline(std::function<void()> step) {
    Baseline().push_back(std::move(step));
    return static_cast<int>(Baseline().size());
}

int main(int argc, char** argv) {
    // Values set from outside win (0: do not overwrite).
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    testing::InitGoogleTest(&argc, argv);
    // The game makes its saved-games folders in the per-user data folder: tests (and the
    // programs they start) get a folder of their own, never the real one.
    const std::filesystem::path user_data =
        std::filesystem::path(testing::TempDir()) / ("quendrith_userdata_" + std::to_string(getpid()));
    std::error_code ec;
    std::filesystem::create_directories(user_data, ec);
    setenv("XDG_DATA_HOME", user_data.c_str(), 1);
    Add_Leak_Probes(Platform_Probes());
    testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
    const int status = RUN_ALL_TESTS();
    // Rules under test play sounds (on the silent device); close it before the program ends.
    plat::ShutdownAudio();
    std::filesystem::remove_all(user_data, ec);
    return status;
}
