// The saved-game header reader over arbitrary bytes: it ends, refuses a header short of its lines
// and values or out of range with a message, and what it accepts lies in range and writes back to
// a header read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/checks.h"
#include "platform/stream.h"
#include "save/header_file.h"
#include "save/save_io.h"
#include "world/weather.h"

namespace {

std::string Written(const TSave_Header& h) {
    TByte_Sink sink;
    if (!Write_Save_Header(sink, h)) std::abort();
    return sink.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto s = plat::MemoryView(data, size);
    TSave_Header header;
    std::string error;
    const bool ok = Read_Save_Header(*s, header, error);
    if (ok != error.empty()) std::abort();
    if (!ok) return 0;
    if (size < SAVE_HEADER_VALUE_BYTES) std::abort();
    if (!Plain_File_Name(header.Zone)) std::abort();
    if (header.CombatMode < 0 || header.CombatMode > 3) std::abort();
    if (header.Weather.EventType < WEATHER_NONE || header.Weather.EventType > WEATHER_WINTER_STORM) std::abort();
    if (header.Weather.num_of_elem < 0 || header.Weather.num_of_elem > SAVE_WEATHER_ELEMENTS_MAX) std::abort();
    for (int32_t v : header.NPCHistory)
        if (v < 0 || v > 255) std::abort();
    const std::string once = Written(header);
    auto again = plat::MemoryStream(once);
    TSave_Header back;
    if (!Read_Save_Header(*again, back, error)) std::abort();
    if (Written(back) != once) std::abort();
    (void)Valid_Save_Edition(header.Edition);
    return 0;
}
