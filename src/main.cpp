// The program's entry: the platform's start-up, then the program body.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "core/fatal.h"
#include "core/message_log.h"
#include "core/random.h"
#include "game/frame.h"
#include "game/game_reset.h"
#include "game/startup.h"
#include "game/state_dump.h"
#include "platform/audio.h"
#include "platform/notice.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"

namespace {

// The log colour of a script's "message" lines: light grey.
constexpr int32_t SCRIPTED_MESSAGE_COLOUR = 5;

int Run() {
    // A script names its files relative to the folder the program was started in, so it is
    // read before the program body moves into the application folder.
    std::string error;
    if (!plat::StartScriptedRun(error)) Fatal("Scripted run: " + error);
    plat::SetDumpWriter(Game_State_Dump);
    // A script's "message" lines go to the log.
    plat::SetMessageWriter([](const std::string& text) { Add_Message(text, SCRIPTED_MESSAGE_COLOUR); });
    plat::SetSeedSetter(SeedRnd);
    if (plat::ScriptedRun()) {
        // No sound device, and sound timing on the run's own clock so runs repeat to the bit.
        plat::SetAudioClock([] { return int64_t(plat::MilliSecs()); });
        plat::SetAudioDriver("Null");
    }
    return Program_Body();
}

void Shutdown() {
    // The running game goes first: its creatures may hold one another as targets, which only the
    // game's reset lets go.
    Reset_Game(TResetScope::Game);
    plat::EndScriptedRun();
    plat::ShutdownAudio();
    plat::CloseGraphics();
}

}  // namespace

int main() {
    // A file-size limit must not end the program unseen in the middle of a write: ignored, the
    // signal becomes a write that fails (EFBIG), which every writer reports, and a save that
    // fails so keeps the previous one.
    std::signal(SIGXFSZ, SIG_IGN);
    int status = 0;
    try {
        status = Run();
    } catch (const TQuitProgram&) {
        // The player quit: the window and the sound close below.
        status = 0;
    } catch (const TFatalError& e) {
        plat::Notify(e.what(), true);
        if (!e.Detail().empty()) std::fprintf(stderr, "%s\n", e.Detail().c_str());
        status = 1;
    } catch (const std::exception& e) {
        plat::Notify(std::string("Unexpected error: ") + e.what(), true);
        status = 1;
    }
    Shutdown();
    return status;
}
