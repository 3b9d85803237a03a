// The zone map file reader over arbitrary bytes: it must end, refuse a damaged or cut-short file
// with a message, and never read past the end. The first byte picks what the rest is read as:
// 0 a fresh zone map file, 1 a visited one, 2 fresh extended tile records alone, 3 visited ones
// alone (a whole zone file is too long for the fuzzer to reach its records), 4 a header alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/item.h"
#include "platform/stream.h"
#include "world/zone_files.h"

namespace {

void Check_Records(const std::vector<std::shared_ptr<TTInfo>>& records) {
    for (const auto& rec : records) {
        if (!rec || !Valid_Tile(rec->Tile)) std::abort();
        for (const auto& item : rec->Item)
            if (!item) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0] % 5;
    auto s = plat::MemoryView(data + 1, size - 1);
    std::string error;
    bool ok = false;
    if (mode <= 1) {
        TZone_Map map;
        ok = Read_Zone_Map(*s, mode == 0 ? ZONE_FRESH : ZONE_VISITED, map, error);
        if (ok) {
            if (map.Tiles.size() != size_t(MAP_TILES)) std::abort();
            Check_Records(map.Ext_Tiles);
        }
    } else if (mode <= 3) {
        std::vector<std::shared_ptr<TTInfo>> records;
        ok = Read_Ext_Tiles(*s, mode == 2 ? ZONE_FRESH : ZONE_VISITED, records, error);
        if (ok) Check_Records(records);
    } else {
        TZone_Header header;
        ok = Read_Zone_Header(*s, header, error);
    }
    if (ok != error.empty()) std::abort();
    return 0;
}
