// The zone creature file reader over arbitrary bytes, in both layouts (the first byte picks:
// even fresh, odd visited): it must end, refuse a cut-short record with a message and never read
// past the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/stream.h"
#include "world/zone_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int32_t layout = (data[0] & 1) ? ZONE_VISITED : ZONE_FRESH;
    auto s = plat::MemoryView(data + 1, size - 1);
    std::vector<TZone_Creature> creatures;
    std::string error;
    const bool ok = Read_Zone_Creatures(*s, layout, creatures, error);
    if (ok != error.empty()) std::abort();
    for (const auto& c : creatures) {
        if (c.ID < 1 || c.ID > 255 || c.X < 0 || c.X > 255 || c.Y < 0 || c.Y > 255) std::abort();
        if (c.Script.size() > size) std::abort();
    }
    return 0;
}
