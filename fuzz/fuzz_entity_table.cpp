// The creature table reader over arbitrary bytes: for each id looked for (a few fixed ones and
// one from the first byte) it ends, finds either no row or the first row whose id column is
// exactly that id, and fills a creature from it without throwing or reading past the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "creatures/entity_table.h"
#include "model/entity.h"
#include "platform/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int32_t from_data = size ? static_cast<int32_t>(data[0]) - 10 : 0;
    for (int32_t id : {0, 3, 6, 199, from_data}) {
        auto s = plat::MemoryView(data, size);
        TEntity_Row row;
        if (!Find_Entity_Row(*s, id, row)) continue;
        if (row[ENTITY_COLUMN_ID] != std::to_string(id)) std::abort();
        TEntity e;
        Fill_Entity_From_Row(e, row);
        if (e.ID != id || e.Name != row[1] || e.Sprite != row[ENTITY_COLUMN_SPRITE]) std::abort();
    }
    return 0;
}
