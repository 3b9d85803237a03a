// The story files (narrative.txt and books.txt share one reader) over arbitrary bytes: the file
// is read as the game reads it, each line split into its text and its script, the text put in
// the message log and laid out for the text window in the game font. Nothing reads outside a
// line, no bracket of the file survives the split, and the layout stays inside its line table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "fuzz_files.h"
#include "fuzz_fonts.h"
#include "platform/draw.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "script/dialogue_file.h"
#include "script/narrative.h"

namespace {

// Lines of one input that are split and laid out; a story file's entries are numbered lines and
// a long input would only repeat the same work.
constexpr size_t LINES_TRIED = 64;
// The player's names put in for "<pn>": a plain one, and one holding the file's own marks.
const char* const NAMES[] = {"Ada", "[<pn>]<cr>"};

bool Has_Bracket(const std::string& s) {
    return s.find_first_of("[]") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_fonts::Load_Once();
    fuzz_files::Write("narrative.txt", data, size);
    std::string text;
    if (!Read_Dialogue_File(fuzz_files::Folder() + "narrative.txt", text, "narrative")) {
        // A damaged file (bytes that are not text) is refused whole and reported in the log.
        Reset_Message_Log_Globals();
        return 0;
    }
    const std::vector<std::string> lines = TextBlockToLines(text);
    // The window's wrap comes from its picture: any width the input picks, too narrow ones too.
    const int32_t wrap = size == 0 ? 0 : int32_t(data[0]) * 4 - 100;
    plat::SetImageFont(GameFont);
    for (size_t i = 0; i < lines.size() && i < LINES_TRIED; ++i) {
        for (const char* name : NAMES) {
            const TNarrativeLine line = Split_Narrative_Line(lines[i], name);
            if (name == NAMES[0] && (Has_Bracket(line.Text) || Has_Bracket(line.Script))) std::abort();
            if (line.Text.size() + line.Script.size() > lines[i].size() * 16) std::abort();
            Add_Message(line.Text, 5);
            const TNarrativeLayout layout =
                Layout_Narrative(line.Window_Text, wrap, [](const std::string& s) { return plat::TextWidth(s); });
            if (layout.Count < 1 || layout.Count >= NARRATIVE_MAX_LINES) std::abort();
            if (layout.Line.size() != size_t(NARRATIVE_MAX_LINES) || layout.Centred.size() != layout.Line.size())
                std::abort();
            if (layout.Pages() < 1) std::abort();
        }
    }
    if (Message_List.Count() > MESSAGE_LOG_LINES) std::abort();
    Reset_Message_Log_Globals();  // freed within the input: no leak scan after it
    return 0;
}
