/*
 * Looks up a spell's description in the data folder's description file and fills in its numbers.
 * The file is read whole and walked as pairs of a tag line and a text line; the text after the
 * first matching tag is kept. The "<dur>", "<min>" and "<max>" tags are then replaced with the
 * values of the first master spell of that name.
 */
#include "magic/magick_description.h"

#include <cstdio>
#include <memory>

#include "core/checks.h"
#include "core/program_state.h"
#include "core/system.h"
#include "model/spell.h"
#include "platform/files.h"
#include "platform/stream.h"

namespace {

void Replace_All(std::string& text, const std::string& tag, int32_t value) {
    const std::string with = std::to_string(value);
    // The search resumes just after the inserted number, so digits are never scanned again. For
    // example, with MinVal 3, "<min> to <max>" becomes "3 to <max>" and the next search starts at
    // offset 1.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + with.size()))
        text.replace(at, tag.size(), with);
}

}  // namespace

std::string Magick_Description(const std::string& name) {
    const std::string path = DATpath + MAGICK_DESCRIPTIONS_FILE;
    std::string bytes;
    std::string text;
    bool found = false;
    // A file that cannot be read, or holds no text, is told with its reason; the description is
    // then not found in it.
    if (Read_Data_Text(path, plat::DataKind::Text, "spell descriptions", false, bytes)) {
        auto in = plat::MemoryView(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const std::string tag = "<" + name + ">";
        while (!in->Eof()) {
            const std::string tag_line = in->ReadLine();
            // A tag line at the very end of the file pairs with an empty text line.
            const std::string text_line = in->Eof() ? std::string() : in->ReadLine();
            // Only the first line of each pair is compared, so a tag written on a text line is
            // never matched.
            if (tag_line != tag) continue;
            text = text_line;
            found = true;
            break;
        }
    }
    if (!found) {
        std::fprintf(stderr, "%s: %s description not found.\n", path.c_str(), name.c_str());
        return "";
    }
    // Index 0 is skipped and empty entries are passed over. Only the first spell with the name
    // supplies values. A described spell with no master entry keeps its tags as written.
    for (int32_t i = 1; i < SYS_SPELL_SIZE; ++i) {
        const auto& spell = Master_Spell[size_t(i)];
        if (!spell || spell->Name != name) continue;
        Replace_All(text, "<dur>", spell->Duration);
        Replace_All(text, "<min>", spell->MinVal);
        Replace_All(text, "<max>", spell->MaxVal);
        break;
    }
    return text;
}
