// Add_Message runs inside turns (attacks write several lines each): a short line, a long line
// that wraps into three, and a word too wide for any line.
#include "core/message_log.h"

#include <benchmark/benchmark.h>

#include <string>

#include "platform/embedded_fonts.h"
#include "render/startup_assets.h"

namespace {

void With_Game_Font() {
    static const bool loaded = [] {
        plat::RegisterEmbeddedFonts();
        Load_Startup_Fonts("english");
        return true;
    }();
    (void)loaded;
}

void Add(benchmark::State& state, const std::string& text) {
    With_Game_Font();
    for (auto _ : state) {
        Add_Message(text, 5);
        // The log stays full, as in a long game: every message also drops old lines.
    }
    Reset_Message_Log_Globals();
}

void BM_AddMessage_Short(benchmark::State& state) {
    Add(state, "You have successfully picked the lock!");
}
BENCHMARK(BM_AddMessage_Short);

void BM_AddMessage_LongLine(benchmark::State& state) {
    std::string text;
    while (text.size() < 300) text += "The skeleton swings its rusty blade and strikes your shield arm hard. ";
    Add(state, text);
}
BENCHMARK(BM_AddMessage_LongLine);

void BM_AddMessage_OverwideWord(benchmark::State& state) {
    Add(state, "Found: " + std::string(200, 'W') + " end");
}
BENCHMARK(BM_AddMessage_OverwideWord);

}  // namespace
