// The spell descriptions (magick_descriptions.txt) over arbitrary bytes: the file is read as
// pairs of a tag line and a text line, and the described spell's figures go in for its tags.
// Every look-up ends, a text found comes from the file, and no figure tag is left in it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "fuzz_files.h"
#include "magic/magick_description.h"
#include "model/spell.h"
#include "platform/files.h"
#include "resources/tw_framework.h"

namespace {

// Names looked up per input: a spell of the sample world and the file's first tags.
constexpr size_t NAMES_TRIED = 4;
// Figures a spell may hold, the extremes included; the input picks them.
constexpr int32_t FIGURES[] = {0, 7, -3, INT32_MAX, INT32_MIN, 1000000};

int32_t Figure(const uint8_t* data, size_t size, size_t at) {
    return FIGURES[(at < size ? data[at] : 0) % (sizeof FIGURES / sizeof FIGURES[0])];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_files::Write(MAGICK_DESCRIPTIONS_FILE, data, size);
    DATpath = fuzz_files::Folder();
    const std::string text = plat::DecodeText(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> names = {"Spark"};
    for (const std::string& line : TextBlockToLines(text)) {
        if (names.size() >= NAMES_TRIED) break;
        if (line.size() >= 2 && line.front() == '<' && line.back() == '>')
            names.push_back(line.substr(1, line.size() - 2));
    }
    // Every name is a spell of the table, each with figures of its own.
    for (size_t k = 0; k < names.size(); ++k) {
        auto spell = std::make_shared<TSpell>();
        spell->Name = names[k];
        spell->Duration = Figure(data, size, 3 * k + 1);
        spell->MinVal = Figure(data, size, 3 * k + 2);
        spell->MaxVal = Figure(data, size, 3 * k + 3);
        Master_Spell[k + 1] = spell;
    }
    for (const std::string& name : names) {
        const std::string description = Magick_Description(name);
        // A figure is at most 11 characters for a 5-character tag; decoding at most doubles a byte.
        if (description.size() > 2 * size * 11 / 5 + 1) std::abort();
        for (const char* tag : {"<dur>", "<min>", "<max>"})
            if (description.find(tag) != std::string::npos) std::abort();
    }
    for (auto& spell : Master_Spell) spell.reset();  // freed within the input: no leak scan after it
    return 0;
}
