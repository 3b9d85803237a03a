// The player file reader over arbitrary bytes: it ends, refuses a file cut short or damaged with
// a message, and what it accepts is a whole hero that writes back to a file read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/stream.h"
#include "save/player_file.h"
#include "save/save_io.h"

namespace {

std::string Written(const TPlayer_File& f) {
    TByte_Sink sink;
    if (!Write_Player_File(sink, f)) std::abort();
    return sink.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto s = plat::MemoryView(data, size);
    TPlayer_File file;
    std::string error;
    const bool ok = Read_Player_File(*s, file, error);
    if (ok != error.empty()) std::abort();
    if (!ok) return 0;
    if (file.Sex != 1 && file.Sex != 2) std::abort();
    for (const auto& item : file.Item)
        if (!item) std::abort();
    for (int32_t i = PLAYER_FILE_LAST_KEPT_RECIPE + 1; i < SYS_RECIPE_SIZE; ++i)
        if (file.Recipe[i] != 0) std::abort();
    if (file.Name.size() > size || file.DNA.size() > size) std::abort();
    // What was accepted writes a file that reads back to the same file.
    const std::string once = Written(file);
    auto again = plat::MemoryStream(once);
    TPlayer_File back;
    if (!Read_Player_File(*again, back, error)) std::abort();
    if (Written(back) != once) std::abort();
    return 0;
}
