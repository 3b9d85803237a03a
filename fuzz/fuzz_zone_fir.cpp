// The zone fire file reader over arbitrary bytes: every fire it keeps is on the map (others are
// dropped), a cut-short record is refused with a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/stream.h"
#include "world/zone_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto s = plat::MemoryView(data, size);
    std::vector<TFire_Tile> fires;
    std::string error;
    const bool ok = Read_Zone_Fires(*s, fires, error);
    if (ok != error.empty()) std::abort();
    if (ok && fires.size() > size / 8) std::abort();  // records off the map are dropped
    for (const auto& f : fires)
        if (!Valid_Tile(f.Tile)) std::abort();
    return 0;
}
