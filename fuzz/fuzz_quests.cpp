// The quest texts over arbitrary bytes: the reader must end, report a refused quest number as an
// error, and never write past the three tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/quest_texts.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = plat::DecodeText(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    const bool ok = Parse_Quest_Texts(text, error);
    if (ok != error.empty()) std::abort();
    // Every stored text is a piece of the input.
    for (int32_t q = 0; q < SYS_QUEST_SIZE; ++q)
        if (Quest_NA[size_t(q)].size() > text.size() || Quest_TX[size_t(q)].size() > text.size()) std::abort();
    return 0;
}
