// The challenges' descriptions (challenges.txt) over arbitrary bytes: the file is read as the
// game reads it and every row's section is written to the message log, as a press on the row
// does. Each line of the file lands in one section at most, in its colour, and the log keeps
// its bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "fuzz_files.h"
#include "fuzz_fonts.h"
#include "game/game_stats_screen.h"
#include "platform/files.h"
#include "resources/tw_framework.h"

namespace {

// The rows the screen shows, and one past each end.
constexpr int32_t FIRST_ROW = -1;
constexpr int32_t LAST_ROW = 14;
constexpr const char* SECTION_MARK = "---";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_fonts::Load_Once();
    fuzz_files::Write("challenges.txt", data, size);
    std::string text;
    if (!plat::LoadText(fuzz_files::Folder() + "challenges.txt", text, plat::DataKind::Text)) std::abort();
    const std::vector<std::string> lines = TextBlockToLines(text);
    size_t marks = 0;
    for (const std::string& line : lines) marks += line == SECTION_MARK;
    size_t shown = 0;
    for (int32_t row = FIRST_ROW; row <= LAST_ROW; ++row) {
        for (const auto& [line, colour] : Challenge_Lines(text, row)) {
            if (row < 0 || (colour != 3 && colour != 5)) std::abort();
            if (colour == 5 && (line.empty() || line[0] != 'T')) std::abort();
            Add_Message(line, colour);
            ++shown;
        }
    }
    if (shown > lines.size() - marks) std::abort();
    if (Message_List.Count() > MESSAGE_LOG_LINES) std::abort();
    Reset_Message_Log_Globals();  // freed within the input: no leak scan after it
    return 0;
}
