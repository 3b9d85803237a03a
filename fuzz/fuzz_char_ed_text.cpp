// The character editor's help texts (char_ed_text.txt) over arbitrary bytes: the file is read as
// the editor reads it and each focus code's line laid out as the editor draws it, in the game
// font. Every word lies in the help area's column and rows, and no tag is drawn as text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "frontend/char_editor.h"
#include "fuzz_files.h"
#include "fuzz_fonts.h"
#include "platform/draw.h"
#include "render/startup_assets.h"

namespace {

// The help area's corner: any will do, the layout is relative to it.
constexpr int32_t LEFT = 40;
constexpr int32_t TOP = 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_fonts::Load_Once();
    fuzz_files::Write(CHARED_HELP_FILE, data, size);
    DATpath = fuzz_files::Folder();
    const std::vector<std::string> lines = Read_Help_Texts("english", fuzz_files::Folder());
    if (lines.size() > size + 1) std::abort();
    plat::SetImageFont(GameFont);
    for (size_t focus = 1; focus <= size_t(HELP_LINES) && focus <= lines.size(); ++focus) {
        const std::string& line = lines[focus - 1];
        for (const THelpWord& w : Layout_Help_Line(line, LEFT, TOP, plat::TextWidth)) {
            if (w.Text.empty() || w.X < LEFT || w.Y < TOP) std::abort();
            // A row break costs at least one character of the line, a paragraph break four.
            if (w.Y > TOP + 2 * HELP_ROW_STEP * int32_t(line.size())) std::abort();
            if (w.Text.find('<') != std::string::npos) std::abort();
        }
    }
    return 0;
}
